#include "formats/person.h"

#include <gmock/gmock.h>

#include "testing/error_of.h"
#include "testing/scratch_folder.h"

namespace formats {
namespace {

using base::ErrorCode;
using test::errorOf;

constexpr auto page = base::CodePage::Oem850;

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
