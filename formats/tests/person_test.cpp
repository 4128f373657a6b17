#include "formats/person.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/random.h"
#include "formats/person_files.h"
#include "testing/error_of.h"
#include "testing/scratch_folder.h"

namespace formats {
namespace {

using base::ErrorCode;
using test::errorOf;

constexpr auto page = base::CodePage::Oem850;

// A relative path where the working folder is gone (it was removed) leads nowhere; it is the same place only as
// another spelling of the same relative path, and asking never ends the program.
TEST(Places, WithoutAWorkingFolderARelativePathIsOnlyItsOwnPlace) {
    namespace fs = std::filesystem;
    test::ScratchFolder scratch;
    const fs::path before = fs::current_path();
    fs::create_directories(scratch.path() / "gone");
    fs::current_path(scratch.path() / "gone");
    fs::remove(scratch.path() / "gone");
    bool same = false, other = true;
    EXPECT_NO_THROW(same = samePlace("ii\\", "ii"));
    EXPECT_NO_THROW(other = samePlace("ii", "results"));
    fs::current_path(before);
    EXPECT_TRUE(same);
    EXPECT_FALSE(other);
}

class Person : public testing::Test {
protected:
    test::ScratchFolder folder;
    const std::string pdat = folder / "P.DAT";
    const PersonData mueller{"Müller, Jörg", {70, 2, -1, 0, 0, 0, 12345678, 0, 5}, "früh, spät", "ÄB-7"};
};

TEST_F(Person, BothLayoutsKeepCommasAndUmlauts) {
    const std::string start = "M\x81ller, J\x94rg\r\n70,2,-1,0,0,0,12345678,0,5\r\n\"fr\x81h, sp\x84t\"";
    WritePDat(pdat, mueller, page);
    EXPECT_EQ(folder.read("P.DAT"), start +
                                        "\r\n\"\xC4"
                                        "B-7\"");
    EXPECT_EQ(ReadPDat(pdat, page), mueller);
    WritePDat(pdat, mueller, page, PersonLayout::ThreeLines);
    EXPECT_EQ(folder.read("P.DAT"), start +
                                        ",\"\x8E"
                                        "B-7\"\r\n");
    EXPECT_EQ(ReadPDat(pdat, page), mueller);
}

TEST_F(Person, ACodeIsOptionalButNeverAPath) {
    for (const std::string tail : {"", "\"t\"\r\n\"\"", "\"t\",\"\"\r\n"}) {
        folder.write("P.DAT", "Name\r\n1,2\r\n" + tail);
        EXPECT_EQ(ReadPDat(pdat, page).code, "xy");
    }
    folder.write("P.DAT", "Name\r\n1,2\r\n\"t\",\"..\"");
    EXPECT_EQ(errorOf([&] { ReadPDat(pdat, page); }), ErrorCode::BadFileName);
    EXPECT_EQ(errorOf([&] { writePersonCodeFile(folder / "", {{}, {}, {}, "../x"}, page); }), ErrorCode::BadFileName);
    folder.write("P.DAT", "Name\r\n");
    EXPECT_EQ(errorOf([&] { ReadPDat(pdat, page); }), ErrorCode::InputPastEnd);
}

TEST_F(Person, CodeFilesHideTheName) {
    writePersonCodeFile(folder / "", mueller, page);
    EXPECT_THAT(folder.read("ÄB-7"), testing::Not(testing::HasSubstr("ller")));
    EXPECT_EQ(ReadPersonCodeFile(folder / "", "ÄB-7", page), mueller);
    EXPECT_EQ(ReadPersonCodeFile(folder / "", "", page), std::nullopt);

    folder.write("__1", "\"Plain\"\r\n34,2\r\n\"old\"\r\n");
    EXPECT_EQ(ReadPersonCodeFile(folder / "", "a/1", page), (PersonData{"Plain", {34, 2}, "old", "__1"}));
    storeMedication(folder / "", "__1", {2, "say \"new\""}, page);
    EXPECT_EQ(folder.read("__1"), "\"Plain\"\r\n34,2,0,0,0,0,0,0,2\r\n\"say 'new'\",\"__1\"\r\n");
}

/// Bytes of every value but the line ends, with a line break after each of `lines` pieces, as a file that a copy
/// filled with noise leaves.
std::string randomLines(int seed, int lines) {
    base::Random random(seed);
    std::string bytes;
    for (int line = 0; line < lines; ++line) {
        for (int count = random.between(20, 80); count > 0; --count) {
            const char byte = static_cast<char>(random.below(256));
            bytes += byte == '\r' || byte == '\n' ? 'x' : byte;
        }
        bytes += random.chance(0.5) ? "\r\n" : "\n";
    }
    return bytes;
}

TEST_F(Person, ACodeFileWhoseLinesAreNoPersonsIsRefusedAndLeftAsItIs) {
    const std::pair<std::string, ErrorCode> files[]{
        {"Anna\r\n34,2,x\r\n\"t\"\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n34.5,2\r\n\"t\"\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n\r\n\"t\"\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n,,\r\n\"t\"\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n34,2\r\nt\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n34,2\r\n\r\n\"t\"\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n34,2\r\n\"t\" x\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n34,2\r\n\"t\",K1\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n34,2\r\n\"t\",\"..\"\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n34,2\r\n\"t\",\"K1\",3\r\n", ErrorCode::InvalidFileFormat},
        {"Anna\r\n34,2\r\n\"t\r\nmore\r\n", ErrorCode::InvalidFileFormat},
        {"An\"na\r\n34,2\r\n\"t\"\r\n", ErrorCode::InvalidFileFormat},
        {"\"Anna\r\n34,2\r\n\"t\"\r\n", ErrorCode::InvalidFileFormat},
        // Cut short: the file ends before the third line is whole.
        {"", ErrorCode::InputPastEnd},
        {"Anna", ErrorCode::InputPastEnd},
        {"Anna\r\n34,2,0,0", ErrorCode::InputPastEnd},
        {"Anna\r\n34,2\r\n", ErrorCode::InputPastEnd},
        {"Anna\r\n34,2\r\n\"te", ErrorCode::InputPastEnd},
        {"Anna\r\n34,2\r\n\"t\",", ErrorCode::InputPastEnd},
        {"Anna\r\n34,2\r\n\"t\",\"K", ErrorCode::InputPastEnd},
    };
    std::vector<std::pair<std::string, ErrorCode>> cases(std::begin(files), std::end(files));
    for (int seed = 0; seed < 20; ++seed)
        cases.emplace_back(randomLines(seed, 3 + seed % 3), ErrorCode::InvalidFileFormat);
    for (const auto& [bytes, error] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        folder.write("K1", bytes);
        EXPECT_EQ(errorOf([&] { ReadPersonCodeFile(folder / "", "K1", page); }), error);
        EXPECT_EQ(errorOf([&] { storeMedication(folder / "", "K1", {2, "new"}, page); }), error);
        EXPECT_EQ(folder.read("K1"), bytes);
    }
}

TEST_F(Person, EveryCodeFileTheSuiteWritesIsReadBack) {
    const PersonData people[]{mueller,
                              {},
                              {"\"Quoted\" \tname\r\n", {-1, -1, -1, -1, -1, -1, -1, -1, -1}, "a, b\nc", "K1"},
                              {"@@@", {0, 1}, "", "@-$%&#9"}};
    for (PersonData person : people) {
        if (person.code == unknownPersonCode) person.code = "K1";
        SCOPED_TRACE(person.code);
        writePersonCodeFile(folder / "", person, page);
        const PersonData read = ReadPersonCodeFile(folder / "", person.code, page).value();
        EXPECT_EQ(read.values, person.values);
        storeMedication(folder / "", person.code, {4, "\"4\", twice"}, page);
        EXPECT_EQ(ReadPersonCodeFile(folder / "", person.code, page).value().text, "'4', twice");
    }
    // Older and hand-made forms: a quoted name, fewer values, no code, line feeds only, no final line end.
    for (const char* bytes : {"\"Plain\"\r\n34,2\r\n\"old\"\r\n", "Carl Cut\r\n34,1,0,0,0,0,0,0,0\r\n\"\"\r\n",
                              "Anna\n 34 , -2 ,, 5\n  \"old\" , \"K1\" \n", "Anna\r\n34\r\n\"old\"",
                              "Anna\r\n34\r\n\"old\"\r\nwhatever follows\r\n"}) {
        SCOPED_TRACE(bytes);
        folder.write("K1", bytes);
        EXPECT_NE(ReadPersonCodeFile(folder / "", "K1", page), std::nullopt);
    }
    folder.write("K1", "\"Anna\"\n 34 , -2 ,, 5\n  \"old\" , \"K1\" \n");
    EXPECT_EQ(ReadPersonCodeFile(folder / "", "K1", page), (PersonData{"Anna", {34, -2, 0, 5}, "old", "K1"}));
}

TEST_F(Person, MedicationIsReadWithOrWithoutQuotes) {
    for (const char* cancel : {"c", "C\r\n", "\"c\"\r\n"}) {
        folder.write("M.DAT", cancel);
        EXPECT_FALSE(ReadMDat(folder / "M.DAT", page)) << cancel;
    }
    const std::pair<const char*, const char*> answers[]{
        {"3,Morning", "Morning"}, {"3,\"fr\x81h, 2\"", "früh, 2"}, {"3", ""}};
    for (const auto& [line, text] : answers) {
        folder.write("M.DAT", line);
        const Medication medication = ReadMDat(folder / "M.DAT", page).value();
        EXPECT_EQ(medication.value, 3);
        EXPECT_EQ(medication.text, text);
    }
}

}  // namespace
}  // namespace formats
