#include "formats/dbase.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

using Kind = DbfError::Kind;

constexpr int descriptorSize = 32;  // also the size of the header's fixed part
constexpr int nameSize = 11;
constexpr int memoBlockSize = 512;
constexpr char versionII = 2;
constexpr char versionIII = 3;
constexpr char versionWithMemo = '\x83';
constexpr char headerEnd = '\x0D';
constexpr char endMark = '\x1A';
constexpr std::string_view whiteSpace = " \t\r\n";

int littleEndian(std::string_view bytes) {
    unsigned value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<int>(value);
}

std::string littleEndian(int value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string dateAndCount(const base::DateTime& date, int recordCount) {
    return littleEndian(date.year % 100, 1) + littleEndian(date.month, 1) + littleEndian(date.day, 1) +
           littleEndian(recordCount, 4);
}

std::string zeroPadded(std::string bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

std::string_view describe(Kind kind) {
    switch (kind) {
        case Kind::CannotOpen:
            return "table cannot be opened";
        case Kind::DbaseII:
        case Kind::NotDbase:
            return "not a dBASE III table";
        case Kind::FieldsUnreadable:
        case Kind::HeaderEndMissing:
            return "table header is damaged";
        case Kind::Truncated:
            return "table is shorter than its header says";
        case Kind::RecordLength:
            return "record does not fit the table";
        case Kind::WriteFailed:
            break;
    }
    return "table cannot be written";
}

}  // namespace

DbfError::DbfError(Kind kind, std::string_view path, int systemError)
    : std::runtime_error(std::string(describe(kind)) + ": " + std::string(path)),
      kind_(kind),
      path_(path),
      systemError_(systemError) {}

const std::string& DbfRecord::field(int number) const {
    static const std::string missing;
    return number >= 1 && number <= std::ssize(values) ? values[number - 1] : missing;
}

std::string DbfRecord::trimmed(int number) const {
    return base::trim(field(number));
}

int DbfRecord::integer(int number) const {
    return base::leadingInt(field(number));
}

double DbfRecord::real(int number) const {
    return base::leadingNumber(field(number));
}

DbfTable::DbfTable(std::string_view path, base::CodePage page, Access access) : path_(path), page_(page) {
    try {
        const bool writing = access == Access::Write;
        file_ = std::make_unique<base::File>(path, writing ? base::File::Mode::Update : base::File::Mode::Read);
        if (writing && !file_->lockPatiently()) throw DbfError(Kind::CannotOpen, path, EBUSY);
        readHeader();
        checkCount();
    } catch (const base::Error& error) {
        throw DbfError(Kind::CannotOpen, path, error.systemError());
    }
}

DbfTable::DbfTable(DbfTable&&) noexcept = default;
DbfTable& DbfTable::operator=(DbfTable&&) noexcept = default;
DbfTable::~DbfTable() = default;

void DbfTable::readHeader() {
    const std::string header = zeroPadded(file_->read(0, descriptorSize), descriptorSize);
    if (header[0] == versionII) throw DbfError(Kind::DbaseII, path_);
    if (header[0] != versionIII && header[0] != versionWithMemo) throw DbfError(Kind::NotDbase, path_);
    recordCount_ = littleEndian(header.substr(4, 4));
    headerLength_ = littleEndian(header.substr(8, 2));
    recordLength_ = littleEndian(header.substr(10, 2));
    if (recordCount_ < 0) throw DbfError(Kind::NotDbase, path_);

    const size_t size = std::max((headerLength_ - 1) / descriptorSize - 1, 0) * descriptorSize;
    const std::string descriptors = file_->read(descriptorSize, size + 1);
    if (descriptors.size() < size) throw DbfError(Kind::FieldsUnreadable, path_);
    if (descriptors[size] != headerEnd) throw DbfError(Kind::HeaderEndMissing, path_);
    for (size_t at = 0; at < size; at += descriptorSize) {
        const char* name = &descriptors[at];
        fields_.push_back({.name = std::string(name, strnlen(name, nameSize)),
                           .type = descriptors[at + 11],
                           .length = littleEndian(descriptors.substr(at + 16, 1)),
                           .decimals = littleEndian(descriptors.substr(at + 17, 1))});
    }
}

void DbfTable::checkCount() const {
    // The count comes from a header that a crash, a disk fault or a copy cut short may have damaged: it is weighed
    // against the file before anything is reckoned with it. A record that the file ends inside is no record, nor is
    // the end mark, even where the file goes on behind it: a table that holds fewer records than it counts is
    // damaged, and is neither read, lest a cut field pass for a value, nor written to, lest a gap open.
    const long long room = std::max<long long>(file_->size() - headerLength_, 0);
    const long long whole = recordLength_ > 0 ? room / recordLength_ : 0;
    if (recordCount_ > whole) throw DbfError(Kind::Truncated, path_);
    if (recordCount_ > 0 && file_->read(offsetOf(recordCount_), 1) == std::string(1, endMark)) {
        throw DbfError(Kind::Truncated, path_);
    }
}

long long DbfTable::offsetOf(int number) const {
    return headerLength_ + (number - 1LL) * recordLength_;
}

DbfRecord DbfTable::record(int number) const {
    std::string bytes;
    try {
        if (number >= 1 && number <= recordCount_) bytes = file_->read(offsetOf(number), recordLength_);
    } catch (const base::Error& error) {
        throw DbfError(Kind::CannotOpen, path_, error.systemError());
    }
    const std::string_view text = bytes.c_str();  // a zero byte ends the record
    DbfRecord record;
    record.deleted = text.starts_with('*');
    size_t start = 1;
    for (const DbfField& field : fields_) {
        record.values.push_back(base::decode(text.substr(std::min(start, text.size()), field.length), page_));
        start += field.length;
    }
    return record;
}

DbfRecord DbfTable::recordOrFirst(int number) const {
    return record(number >= 1 && number - 1 <= recordCount_ ? number : 1);
}

std::string DbfTable::recordBytes(std::string_view text) const {
    std::string bytes = base::encode(text, page_);
    if (bytes.empty() || std::ssize(bytes) != recordLength_) throw DbfError(Kind::RecordLength, path_);
    return bytes;
}

void DbfTable::stampHeader(const base::DateTime& today, int recordCount) {
    file_->write(1, dateAndCount(today, recordCount));
    file_->sync();
    recordCount_ = recordCount;
}

void DbfTable::append(std::string_view text, const base::DateTime& today) {
    const std::string bytes = recordBytes(text);
    const long long offset = offsetOf(recordCount_ + 1);
    bool whole = false;
    try {
        // Other programs read up to the end mark whatever the header says, so the old mark is replaced last.
        file_->write(offset, endMark + bytes.substr(1) + endMark);
        file_->write(offset, bytes.substr(0, 1));
        file_->sync();
        whole = true;
        stampHeader(today, recordCount_ + 1);
    } catch (const base::Error& error) {
        // A full disk may have taken part of the record. It goes again, with all that lies beyond the counted
        // records, or a reader that goes by the file's size would take it for a record.
        if (!whole) cutAfterRecords(offset);
        throw DbfError(Kind::WriteFailed, path_, error.systemError());
    }
}

void DbfTable::cutAfterRecords(long long end) {
    try {
        file_->write(end, std::string(1, endMark));
        file_->truncate(end + 1);
    } catch (const base::Error&) {
        // The next append writes over it all the same.
    }
}

void DbfTable::replace(int number, std::string_view text, const base::DateTime& today) {
    const std::string bytes = recordBytes(text);
    if (number < 1 || number > recordCount_) throw DbfError(Kind::WriteFailed, path_, EINVAL);
    try {
        file_->write(offsetOf(number), bytes);
        stampHeader(today, recordCount_);
    } catch (const base::Error& error) {
        throw DbfError(Kind::WriteFailed, path_, error.systemError());
    }
}

std::string buildDbfTable(const std::vector<DbfField>& fields, const std::vector<std::vector<std::string>>& rows,
                          base::CodePage page, const base::DateTime& date) {
    std::string descriptors;
    int recordLength = 1;
    for (const DbfField& field : fields) {
        if (field.name.size() >= nameSize || field.length < 1 || field.length > 255) {
            throw std::invalid_argument("bad name or length of field " + field.name);
        }
        descriptors += zeroPadded(zeroPadded(field.name, nameSize) + field.type, 16) +
                       zeroPadded(littleEndian(field.length, 1) + littleEndian(field.decimals, 1), 16);
        recordLength += field.length;
    }
    const bool hasMemo = std::ranges::count(fields, 'M', &DbfField::type) > 0;
    const int headerLength = descriptorSize + static_cast<int>(descriptors.size()) + 1;
    std::string bytes = (hasMemo ? versionWithMemo : versionIII) + dateAndCount(date, static_cast<int>(rows.size())) +
                        littleEndian(headerLength, 2) + littleEndian(recordLength, 2);
    bytes = zeroPadded(bytes, descriptorSize) + descriptors + headerEnd;

    for (const auto& row : rows) {
        if (row.size() > fields.size()) throw std::invalid_argument("more values than fields: " + base::join(row, "|"));
        std::string text = " ";
        for (size_t i = 0; i < fields.size(); ++i) {
            const DbfField& field = fields[i];
            const std::string value = i < row.size() ? row[i] : "";
            if (base::length(value) > field.length) {
                throw std::invalid_argument(base::format("\"%s\" is longer than the %d characters of field %s",
                                                         value.c_str(), field.length, field.name.c_str()));
            }
            const bool numeric = field.type == 'N' || field.type == 'M';
            text += numeric ? base::padLeft(value, field.length) : base::padRight(value, field.length);
        }
        bytes += base::encode(text, page);
    }
    return bytes + endMark;
}

int DbfMemoBuilder::nextBlock() const {
    return 1 + static_cast<int>(blocks_.size()) / memoBlockSize;
}

int DbfMemoBuilder::add(std::string_view text) {
    const int block = nextBlock();
    blocks_ += base::encode(text, page_) + endMark + endMark;
    blocks_.resize((blocks_.size() + memoBlockSize - 1) / memoBlockSize * memoBlockSize);
    return block;
}

std::string DbfMemoBuilder::bytes() const {
    return zeroPadded(zeroPadded(littleEndian(nextBlock(), 4), 16) + versionIII, memoBlockSize) + blocks_;
}

std::string readDbfMemo(std::string_view path, int block, base::CodePage page) {
    const base::File file(path, base::File::Mode::Read);
    std::string bytes;
    for (long long next = block; next >= 1 && bytes.find(endMark) == std::string::npos; ++next) {
        const std::string more = file.read(next * memoBlockSize, memoBlockSize);
        if (more.empty()) break;
        bytes += more;
    }
    return base::decode(bytes.substr(0, bytes.find(endMark)), page);
}

std::string DbfCharField(std::string_view text, int width) {
    return base::fit(base::trim(text, whiteSpace), width);
}

std::string DbfIntField(int value, int width) {
    const std::string text = std::to_string(value);
    return base::padLeft(std::ssize(text) > width ? "-1" : text, width);
}

std::string DbfLongFieldClamped(int value, int width) {
    constexpr int notMeasured = -30000;
    constexpr int lowest = -99999;
    const std::string text = std::to_string(value == notMeasured ? lowest : std::clamp(value, lowest, 999999));
    return base::padLeft(std::ssize(text) > width ? std::to_string(lowest) : text, width);
}

std::string DbfRealField(double value, int width, int decimals) {
    if (std::isnan(value)) return std::string(width, ' ');
    for (int places = decimals; places >= 0 && std::isfinite(value); --places) {
        std::string text = base::format("%*.*f", width, places, value);
        if (std::ssize(text) == width) return text;
    }
    return (value < 0 ? "-" : "9") + std::string(width - 1, '9');
}

bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(whiteSpace) == std::string_view::npos;
}

}  // namespace formats
