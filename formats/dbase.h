#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "base/date_time.h"

namespace base {
class File;
}

/// dBASE III tables and their memo files. Records and fields are counted from 1; texts are UTF-8 outside the file.
namespace formats {

struct DbfField {
    std::string name;  // at most 10 ASCII characters
    char type = 'C';   // C text, N number, D date, L logical, M memo (length 10)
    int length = 0;
    int decimals = 0;
};

/// Why a table could not be opened or changed. Each program words its own message from the kind.
class DbfError : public std::runtime_error {
public:
    /// Truncated: the table holds fewer records than its header counts (the file ends inside one of them, or the end
    /// mark stands where one should begin), so it is neither read nor written to.
    enum class Kind {
        CannotOpen,
        DbaseII,
        NotDbase,
        FieldsUnreadable,
        HeaderEndMissing,
        Truncated,
        RecordLength,
        WriteFailed
    };

    DbfError(Kind kind, std::string_view path, int systemError = 0);

    Kind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    int systemError() const { return systemError_; }

private:
    Kind kind_;
    std::string path_;
    int systemError_;
};

/// The fields of one record as stored, with their padding. A field that the record lacks is empty.
struct DbfRecord {
    std::vector<std::string> values;
    /// The deletion flag is set: the record counts as removed.
    bool deleted = false;

    const std::string& field(int number) const;
    std::string trimmed(int number) const;
    int integer(int number) const;
    double real(int number) const;
};

/// An open table. Everything that fails throws DbfError.
class DbfTable {
public:
    /// Only one program at a time can have a table open for writing. A table is opened only when it holds all the
    /// records that its header counts: a shorter one is damaged.
    enum class Access { Read, Write };

    DbfTable(std::string_view path, base::CodePage page, Access access = Access::Read);
    DbfTable(DbfTable&&) noexcept;
    DbfTable& operator=(DbfTable&&) noexcept;
    ~DbfTable();

    int recordCount() const { return recordCount_; }
    /// With the deletion flag.
    int recordLength() const { return recordLength_; }
    const std::vector<DbfField>& fields() const { return fields_; }

    /// Records marked as deleted are read like any other; a number outside the table gives empty fields.
    DbfRecord record(int number) const;
    /// As record(), but a number that is neither in the table nor directly behind it gives the first record.
    DbfRecord recordOrFirst(int number) const;

    /// `text` is the whole record, beginning with the blank of its deletion flag. The record is on disk before the
    /// header counts it, so whatever interrupts an append leaves the table as it was.
    void append(std::string_view text, const base::DateTime& today);
    void replace(int number, std::string_view text, const base::DateTime& today);

private:
    void readHeader();
    void checkCount() const;
    long long offsetOf(int number) const;
    std::string recordBytes(std::string_view text) const;
    void stampHeader(const base::DateTime& today, int recordCount);
    /// Leaves the end mark at `end` and nothing behind it.
    void cutAfterRecords(long long end);

    std::string path_;
    base::CodePage page_;
    std::unique_ptr<base::File> file_;
    std::vector<DbfField> fields_;
    int recordCount_ = 0;
    int headerLength_ = 0;
    int recordLength_ = 0;
};

/// The bytes of a whole table. Values of N and M fields are right-aligned, all others left-aligned; missing ones are
/// blank. A value that is too long for its field throws std::invalid_argument.
std::string buildDbfTable(const std::vector<DbfField>& fields, const std::vector<std::vector<std::string>>& rows,
                          base::CodePage page, const base::DateTime& date = {});

/// Collects the texts of a memo file (".DBT"), to which the M fields of a table point by block number.
class DbfMemoBuilder {
public:
    explicit DbfMemoBuilder(base::CodePage page) : page_(page) {}

    /// The number of the block at which the text begins.
    int add(std::string_view text);
    std::string bytes() const;

private:
    int nextBlock() const;

    base::CodePage page_;
    std::string blocks_;
};

/// Empty for a block outside the file and for block 0, the header, which is what a blank M field points to.
/// Throws base::Error when the file cannot be read.
std::string readDbfMemo(std::string_view path, int block, base::CodePage page);

/// The text trimmed, then cut or padded to the width.
std::string DbfCharField(std::string_view text, int width);
/// Right-aligned; -1 when the number does not fit.
std::string DbfIntField(int value, int width);
/// Limited to -99999 .. 999999; the "not measured" value -30000 and numbers that do not fit become -99999.
std::string DbfLongFieldClamped(int value, int width);
/// Always `width` characters: a number that is too wide first loses decimals and is then limited to what fits.
std::string DbfRealField(double value, int width, int decimals);
bool IsBlankText(std::string_view text);

}  // namespace formats
