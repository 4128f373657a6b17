#include "formats/opinion_file.h"

#include <gtest/gtest.h>

#include "base/file.h"
#include "formats/variant_file.h"

#include "testing/scratch_folder.h"

namespace formats {
namespace {

using namespace std::string_literals;

TEST(OpinionFile, ChangingACountKeepsTheOtherBytesAndRecords) {
    const test::ScratchFolder folder;
    // Two records: no 3 and yes 5 with odd spare bytes; then no 300 (0x012C) and yes -2.
    folder.write("MEIN",
                 "\x03\x00\xAA\xBB\x05\x00\xCC\xDD"
                 "\x2C\x01\x00\x00\xFE\xFF\x00\x00"s);
    const std::string path = folder / "MEIN";

    OpinionRecord first = readOpinion(path, 1);
    EXPECT_EQ(first.noCount, 3);
    EXPECT_EQ(first.yesCount, 5);
    EXPECT_EQ(readOpinion(path, 2).noCount, 300);
    EXPECT_EQ(readOpinion(path, 2).yesCount, -2);

    first.add(true);
    writeOpinion(path, 1, first);
    EXPECT_EQ(folder.read("MEIN"),
              "\x03\x00\xAA\xBB\x06\x00\xCC\xDD"
              "\x2C\x01\x00\x00\xFE\xFF\x00\x00"s);
}

TEST(OpinionFile, ARecordBeyondTheEndReadsAsZeroAndWritingThereExtendsTheFile) {
    const test::ScratchFolder folder;
    const std::string path = folder / "MEIN";
    EXPECT_EQ(readOpinion(path, 4), OpinionRecord{});  // no file at all
    writeZeroOpinions(path, 2);
    EXPECT_EQ(folder.read("MEIN"), std::string(16, '\0'));
    EXPECT_EQ(readOpinion(path, 3), OpinionRecord{});

    writeOpinion(path, 4, {.noCount = 1, .yesCount = 258});
    EXPECT_EQ(folder.read("MEIN"), std::string(24, '\0') + "\x01\x00\x00\x00\x02\x01\x00\x00"s);
    EXPECT_THROW(readOpinion(path, 0), std::exception);
}

TEST(OpinionFile, TheFirstRecordsAreWrittenTogetherAndThoseBehindThemKept) {
    const test::ScratchFolder folder;
    const std::string path = folder / "MEIN";
    writeOpinionPairs(path, {{1, 2}, {3, 4}, {5, 6}});
    writeOpinions(path, {{.noCount = 9, .yesCount = 8}, {}});
    EXPECT_EQ(folder.read("MEIN"),
              "\x09\x00\x00\x00\x08\x00\x00\x00"
              "\x00\x00\x00\x00\x00\x00\x00\x00"
              "\x05\x00\x00\x00\x06\x00\x00\x00"s);
    // More records than the file holds extend it; a missing file is made.
    writeOpinions(folder / "NEW", {{}, {.noCount = 1}});
    EXPECT_EQ(folder.read("NEW"), std::string(8, '\0') + "\x01"s + std::string(7, '\0'));
}

// A count or a variant written into a file that was missing when it was looked for, and that another program made a
// moment before it is opened: what that program wrote stays.
TEST(OpinionFile, ACountOrVariantWrittenIntoAFileMadeAMomentBeforeKeepsWhatItHolds) {
    const test::ScratchFolder folder;
    const std::string theirs =
        "\x01\x00\x00\x00\x02\x00\x00\x00"
        "\x03\x00\x00\x00\x04\x00\x00\x00"s;
    bool made = false;
    base::setFileFault([&](base::FileChange change, const std::string& path, std::int64_t&) {
        if (change == base::FileChange::Open && !made) {
            made = true;
            base::File(path, base::File::Mode::Create).write(0, theirs);
        }
        return 0;
    });
    writeOpinion(folder / "MEIN", 1, {.noCount = 9, .yesCount = 8});
    made = false;
    writeVar(folder / "VAR", 2, 'C');
    base::setFileFault({});
    EXPECT_EQ(folder.read("MEIN"), "\x09\x00\x00\x00\x08\x00\x00\x00"s + theirs.substr(8));
    EXPECT_EQ(folder.read("VAR"), theirs.substr(0, 1) + "C" + theirs.substr(2));
}

TEST(OpinionFile, PairsGoNoFirstThenYes) {
    const test::ScratchFolder folder;
    const std::string path = folder / "MEIN";
    writeOpinionPairs(path, {{7, 1}, {0, 40000}});
    // A count too large for the file stops at its largest.
    EXPECT_EQ(folder.read("MEIN"),
              "\x07\x00\x00\x00\x01\x00\x00\x00"
              "\x00\x00\x00\x00\xFF\x7F\x00\x00"s);
}

TEST(OpinionFile, TheShareIsRoundedHalvesToEvenAndDoesNotOverflow) {
    struct Case {
        int yes, no, percent;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 50}, Case{3, 5, 38}, Case{1, 7, 12}, Case{328, 0, 100},
                         Case{32767, 32767, 50}, Case{20000, 12767, 61}}) {
        EXPECT_EQ((OpinionRecord{.noCount = c.no, .yesCount = c.yes}.yesPercent()), c.percent)
            << c.yes << " yes, " << c.no << " no";
    }
    OpinionRecord full{.noCount = mostOpinionCount, .yesCount = 0};
    full.add(false);
    EXPECT_EQ(full.noCount, mostOpinionCount);
}

}  // namespace
}  // namespace formats
