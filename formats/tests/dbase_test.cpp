#include "formats/dbase.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "base/file.h"
#include "testing/held_file.h"
#include "testing/scratch_folder.h"

namespace formats {
namespace {

using Kind = DbfError::Kind;
using Values = std::vector<std::string>;
constexpr auto page = base::CodePage::Oem850;
constexpr base::DateTime today{2004, 3, 27};

class Dbase : public testing::Test {
protected:
    void SetUp() override { base::writeFile(path, twoRecords); }

    DbfTable writable() const { return DbfTable(path, page, DbfTable::Access::Write); }

    static Kind failure(const auto& action) {
        try {
            action();
        } catch (const DbfError& error) {
            return error.kind();
        }
        throw std::logic_error("nothing failed");
    }

    // Exits with 1 when the append reports a failure. Unless `survive` is set, the kernel kills the process mid-write.
    void appendWithRoomFor(size_t bytes, bool survive) const {
        if (survive) std::signal(SIGXFSZ, SIG_IGN);
        const rlimit room{twoRecords.size() + bytes, RLIM_INFINITY};
        const rlimit noCoreFile{};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        setrlimit(RLIMIT_FSIZE, &room);
        _exit(failure([&] { writable().append(" Lost   9", today); }) == Kind::WriteFailed);
    }

    const test::ScratchFolder folder;
    const std::string path = folder / "TABLE.DBF";
    const std::string twoRecords = buildDbfTable({{"NAME", 'C', 5}, {"AGE", 'N', 3}}, {{"Jörg", "7"}, {"Eva"}}, page);
};

TEST_F(Dbase, AppendWritesTheRecordInTheCodePageAndStampsTheHeader) {
    writable().append(" Käte  42", today);
    const std::string bytes = base::readFile(path);
    EXPECT_EQ(bytes.substr(0, 12), std::string("\x03\x04\x03\x1B\x03\0\0\0\x61\0\x09\0", 12));
    EXPECT_EQ(bytes.substr(96), "\r J\x94rg   7 Eva      K\x84te  42\x1A");
    EXPECT_EQ(DbfTable(path, page).record(3).values, (Values{"Käte ", " 42"}));
}

TEST_F(Dbase, ATableThatAnotherProgramHoldsIsNotWrittenButCanBeRead) {
    for (const test::Hold hold : {test::Hold::WholeFile, test::Hold::Records}) {
        SCOPED_TRACE(test::nameOf(hold));
        const std::string before = base::readFile(path);
        const int count = DbfTable(path, page).recordCount();
        {
            const test::HeldFile held(path, hold);
            try {
                writable().append(" Lost   9", today);
                ADD_FAILURE() << "written under the other program's lock";
            } catch (const DbfError& error) {
                EXPECT_EQ(error.kind(), Kind::CannotOpen);
                EXPECT_EQ(error.systemError(), EBUSY);
            }
            EXPECT_EQ(DbfTable(path, page).recordCount(), count) << "readers are not kept out";
        }
        EXPECT_EQ(base::readFile(path), before);
        writable().append(" Käte  42", today);
    }
    EXPECT_EQ(DbfTable(path, page).recordCount(), 4);
}

TEST_F(Dbase, NumbersOutsideTheTable) {
    const DbfTable table(path, page);
    for (int number : {-1, 0, 4}) {
        EXPECT_EQ(table.record(number).values, (Values{"", ""}));
        EXPECT_EQ(table.recordOrFirst(number).trimmed(1), "Jörg");
    }
    EXPECT_EQ(table.recordOrFirst(3).field(1), "");
    EXPECT_EQ(table.record(1).field(3), "");
}

TEST_F(Dbase, DamagedFilesAreRefusedWithTheirCause) {
    const std::pair<std::string, Kind> cases[] = {
        {"\x02" + twoRecords.substr(1), Kind::DbaseII},
        {"", Kind::NotDbase},
        {twoRecords.substr(0, 70), Kind::FieldsUnreadable},
        {twoRecords.substr(0, 96), Kind::HeaderEndMissing},
    };
    for (const auto& [bytes, kind] : cases) {
        base::writeFile(path, bytes);
        EXPECT_EQ(failure([&] { DbfTable(path, page); }), kind);
    }
    EXPECT_EQ(failure([&] { DbfTable(path + "x", page); }), Kind::CannotOpen);

    // Without its end mark a table still holds every record it counts.
    base::writeFile(path, twoRecords.substr(0, twoRecords.size() - 1));
    writable().append(" Next   5", today);
    EXPECT_EQ(DbfTable(path, page).record(3).trimmed(1), "Next");
}

TEST_F(Dbase, ATableThatHoldsFewerRecordsThanItCountsIsNeitherReadNorWritten) {
    // The records are 9 bytes long; the header counts them in bytes 4 to 7.
    const auto counting = [&](char count, const std::string& records) {
        return twoRecords.substr(0, 4) + std::string{count, 0, 0, 0} + twoRecords.substr(8, 89) + records;
    };
    const std::string records = twoRecords.substr(97, 18);
    const std::pair<const char*, std::string> cases[] = {
        {"the end mark where a third record would begin", counting(3, records + "\x1A")},
        {"the end mark and blanks to the length of a record", counting(3, records + "\x1A" + std::string(8, ' '))},
        {"cut inside the last record", counting(2, records.substr(0, 13))},
        {"cut inside the last record's last field", counting(2, records.substr(0, 17))},
        {"nothing but the end mark", counting(1, "\x1A")},
    };
    for (const auto& [damage, bytes] : cases) {
        SCOPED_TRACE(damage);
        base::writeFile(path, bytes);
        EXPECT_EQ(failure([&] { DbfTable(path, page); }), Kind::Truncated);
        EXPECT_EQ(failure([&] { writable(); }), Kind::Truncated);
        EXPECT_EQ(base::readFile(path), bytes);
    }
    base::writeFile(path, counting(2, records + "\x1A"));
    EXPECT_EQ(DbfTable(path, page).record(2).values, (Values{"Eva  ", "   "})) << "the cases are damaged, not wrong";
}

TEST_F(Dbase, ACountThatTheFileCannotHoldIsRefusedBeforeItIsReckonedWith) {
    // The count stands in bytes 4 to 7 of the header, least significant first.
    const auto counting = [&](std::string count) { return twoRecords.substr(0, 4) + count + twoRecords.substr(8); };
    for (const std::string& count : {std::string("\xff\xff\xff\x7f", 4), std::string("\x04\0\0\0", 4)}) {
        const std::string damaged = counting(count);
        base::writeFile(path, damaged);
        EXPECT_EQ(failure([&] { DbfTable(path, page); }), Kind::Truncated);
        EXPECT_EQ(failure([&] { writable(); }), Kind::Truncated);
        EXPECT_EQ(base::readFile(path), damaged);
    }
}

TEST_F(Dbase, AWrongLengthOrASecondWriterChangesNothing) {
    DbfTable table = writable();
    EXPECT_EQ(failure([&] { table.append(" too long!", today); }), Kind::RecordLength);
    EXPECT_EQ(failure([&] { table.replace(3, " Anna   1", today); }), Kind::WriteFailed);
    EXPECT_EQ(failure([&] { writable(); }), Kind::CannotOpen);
    EXPECT_EQ(base::readFile(path), twoRecords);
    table.replace(2, " Anna   1", today);
    EXPECT_EQ(table.record(2).integer(2), 1);
}

TEST_F(Dbase, AKillOrAFullDiskAtAnyByteOfAnAppendLosesNothing) {
    for (size_t room = 0; room < 9; ++room) {
        base::writeFile(path, twoRecords);
        EXPECT_EXIT(appendWithRoomFor(room, true), testing::ExitedWithCode(1), "");
        EXPECT_EQ(base::readFile(path), twoRecords) << "no part of the record is left behind the counted ones";
        EXPECT_EXIT(appendWithRoomFor(room, false), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_TRUE(base::readFile(path).starts_with(twoRecords));

        writable().append(" Next   5", today);
        EXPECT_EQ(DbfTable(path, page).recordCount(), 3);
        EXPECT_EQ(base::readFile(path).substr(97), " J\x94rg   7 Eva      Next   5\x1A");
    }
}

TEST_F(Dbase, MemoTextsSpanBlocks) {
    DbfMemoBuilder memos(page);
    const std::string longText(511, 'x');
    EXPECT_EQ(memos.add(longText), 1);
    EXPECT_EQ(memos.add("Übung\r\nzwei"), 3);
    base::writeFile(path, memos.bytes());
    EXPECT_EQ(readDbfMemo(path, 1, page), longText);
    EXPECT_EQ(readDbfMemo(path, 3, page), "Übung\r\nzwei");
    EXPECT_EQ(readDbfMemo(path, 0, page), "");
    EXPECT_EQ(readDbfMemo(path, 4, page), "");
}

TEST(DbaseFields, AlwaysKeepTheirWidth) {
    const std::pair<std::string, std::string> cases[] = {
        {DbfCharField(" \täbc  ", 5), "äbc  "},
        {DbfCharField("äbcdef", 3), "äbc"},
        {DbfIntField(123456, 4), "  -1"},
        {DbfLongFieldClamped(-30000, 6), "-99999"},
        {DbfLongFieldClamped(1234567, 6), "999999"},
        {DbfLongFieldClamped(-5, 6), "    -5"},
        {DbfRealField(-999, 9, 4), "-999.0000"},
        {DbfRealField(12345.5, 9, 4), "12345.500"},
        {DbfRealField(9999.99999, 9, 4), "10000.000"},
        {DbfRealField(-1e30, 9, 4), "-99999999"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace formats
