#include <chrono>
#include <filesystem>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "testing/damage.h"
#include "tools/6admin/tests/admin_fixture.h"

namespace admin_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace key = platform::key;

std::vector<formats::DbfField> numberedFields(int count, int length) {
    std::vector<formats::DbfField> fields;
    for (int i = 1; i <= count; ++i) fields.push_back({"F" + std::to_string(i), 'C', length});
    return fields;
}

class Tables : public AdminTest {
protected:
    using AdminTest::AdminTest;

    /// Opens the menu entry in that row.
    void openEntry(int row) {
        start("MEN");
        for (int i = 0; i < row; ++i) player->press(key::down);
        player->press(key::enter);
    }
};

/// Old files of the export folder, and whether deleting the old value files first takes them away.
constexpr std::pair<const char*, bool> oldFiles[] = {
    // A digit 1 to 6 and at most one more character.
    {"1", true},
    {"6", true},
    {"10", true},
    {"69", true},
    {"1x", true},
    {"6\u00E4", true},
    // The files of exercises 7, 8 and 9.
    {"7", true},
    {"8", true},
    {"9", true},
    // Whatever else.
    {"07", false},
    {"70", false},
    {"99", false},
    {"100", false},
    {"123", false},
    {"7x", false},
    {"1xy", false},
    {"4.txt", false},
    {"ab", false}};

class Export : public Tables {
protected:
    using Tables::Tables;

    void SetUp() override {
        auto run = [](const std::string& code, const std::string& date, const std::string& value,
                      const std::string& adapted) {
            std::vector<std::string> row(27);
            row[10] = code;
            row[11] = date;
            row[12] = "10:20:30";
            row[18] = value;
            row[26] = adapted;
            return row;
        };
        home.writeBytes("results/GW.dbf", formats::buildDbfTable(numberedFields(27, 10),
                                                                 {run("1234", "20260309", "12.5", "-999"),
                                                                  run("1299", "20251231", "3", "5"),
                                                                  run("99", "20260101", "-0.25", "-999")},
                                                                 page));
        home.writeText("results/V/12", "old");
        for (const auto& [name, deleted] : oldFiles) home.writeText("results/V/" + std::string(name), "old");
    }
};

TEST_F(Export, EachRunGoesToTheFileOfItsExerciseAndOnlyTheOldValueFilesAreDeleted) {
    openEntry(1);
    ASSERT_TRUE(player->shows("Delete the old value files first?")) << player->screenText();
    player->click("OK");
    EXPECT_TRUE(player->shows(" 3 records done.")) << player->screenText();
    EXPECT_EQ(home.readBytes("results/V/12"),
              "  12.5000,09.03.2026,10:20:30,1234\r\n   3.0000,31.12.2025,10:20:30,-1299\r\n");
    EXPECT_EQ(home.readBytes("results/V/0"), "  -0.2500,01.01.2026,10:20:30,99\r\n");
    for (const auto& [name, deleted] : oldFiles)
        EXPECT_EQ(home.has("results/V/" + std::string(name)), !deleted) << name;
    player->press(key::escape);
    EXPECT_TRUE(player->shows("Quit  (ESC)"));
    player->press(key::escape);
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Export, AppendingKeepsTheOldLines) {
    openEntry(1);
    player->click("NO");
    EXPECT_TRUE(player->shows("\u25C9 NO"));
    player->click("OK");
    EXPECT_TRUE(player->shows(" 3 records done."));
    EXPECT_TRUE(home.readBytes("results/V/12").starts_with("old\r\n  12.5000"));
    for (const auto& [name, deleted] : oldFiles) EXPECT_TRUE(home.has("results/V/" + std::string(name))) << name;
}

// One run exported is one record, in the singular; the language's own word for done follows it.
class ExportOfOne : public Tables, public testing::WithParamInterface<const char*> {
protected:
    ExportOfOne() : Tables(GetParam()) {}
};

TEST_P(ExportOfOne, SaysRecordInTheSingular) {
    std::vector<std::string> row(27);
    row[10] = "1234";
    row[11] = "20260309";
    row[18] = "1";
    row[26] = "-999";
    home.writeBytes("results/GW.dbf", formats::buildDbfTable(numberedFields(27, 10), {row}, page));
    openEntry(1);
    player->click("OK");
    const std::string done = std::string(GetParam()) == "D" ? " 1 record erledigt." : " 1 record done.";
    EXPECT_TRUE(player->shows(done)) << player->screenText();
    EXPECT_TRUE(home.has("results/V/12"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ExportOfOne, testing::Values("USA", "D"));

TEST_F(Export, ABadTableOrFolderIsReportedAndNoValueFileIsLost) {
    openEntry(1);
    retype(home.folder() + "nowhere", 1);
    player->click("OK");
    expectMessage("nowhere\nPlease check the name and the folder.");
    retype("results/V", 1);
    home.writeText("results/GW.dbf", "no table");
    player->click("OK");
    expectMessage("not a dbIII-file: results");
    EXPECT_TRUE(player->shows("Quit")) << "back in the menu";
    EXPECT_EQ(home.readBytes("results/V/12"), "old\r\n");

    home.writeBytes("results/GW.dbf", formats::buildDbfTable(numberedFields(27, 10), {}, page));
    player->press(key::enter);
    player->click("OK");
    expectMessage("no records in results");
    EXPECT_TRUE(home.has("results/V/12"));
}

// The value files are named by their exercise in the folder that the user names: a folder of any name that the
// drive takes gets them, and one that the drive refuses is named as not found, the service program going on.
TEST_F(Export, GoesIntoAFolderOfAnyNameThatTheDriveTakesAndNamesALongerOneAsNotFound) {
    for (const size_t length : {236u, 255u, 256u, 300u}) {
        SCOPED_TRACE(length);
        const std::string folder = "results/" + std::string(length, 'v');
        const bool taken = length <= 255;
        if (taken) base::createFolder(home.path(folder));
        openEntry(1);
        retype(folder, 1);
        player->click("OK");
        if (taken) {
            EXPECT_TRUE(player->shows(" 3 records done.")) << player->screenText();
            EXPECT_EQ(home.readBytes(folder + "/0"), "  -0.2500,01.01.2026,10:20:30,99\r\n");
        } else {
            expectMessage(folder + "\nPlease check the name and the folder.");
        }
        player->press(key::escape);
        ASSERT_FALSE(player->ended());
        EXPECT_TRUE(player->shows("Quit")) << "back in the menu";
    }
    EXPECT_EQ(home.readBytes("results/V/12"), "old\r\n") << "the other folder is left alone";
}

/// The message about a table that holds fewer records than its header counts.
std::string damagedTable(const std::string& language, const std::string& path) {
    return (language == "D" ? "beschädigte Tabelle, sie enthält weniger Datensätze, als ihr Kopf angibt: "
                            : "damaged table, it holds fewer records than its header says: ") +
           path;
}

// A results table that holds fewer records than it counts makes no line of the end mark or of a cut record: the
// export says that the table is damaged, in the user's language, and writes and deletes nothing.
class DamagedExport : public Export, public testing::WithParamInterface<std::tuple<const char*, test::TableDamage>> {
protected:
    DamagedExport() : Export(std::get<0>(GetParam())) {}
};

TEST_P(DamagedExport, WritesAndDeletesNothingAndSaysSo) {
    const auto [language, damage] = GetParam();
    const std::string damaged = test::damageTable(home.readBytes("results/GW.dbf"), damage);
    home.writeBytes("results/GW.dbf", damaged);
    const std::vector<std::string> before = base::listFiles(home.path("results/V"));
    for (const bool deleting : {true, false}) {
        SCOPED_TRACE(deleting ? "deleting the old files first" : "appending");
        openEntry(1);
        if (!deleting) player->press(key::down);
        player->click("OK");
        expectMessage(damagedTable(language, "results"));
        EXPECT_TRUE(player->shows(std::string(language) == "D" ? "Beenden" : "Quit")) << "back in the menu";
        EXPECT_EQ(base::listFiles(home.path("results/V")), before);
        for (const std::string& name : before) EXPECT_EQ(home.readBytes("results/V/" + name), "old\r\n") << name;
        EXPECT_EQ(home.readBytes("results/GW.dbf"), damaged);
    }
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndDamages, DamagedExport,
                         testing::Combine(testing::Values("USA", "D"), testing::ValuesIn(test::everyTableDamage)));

class Tidy : public Tables {
protected:
    using Tables::Tables;

    void SetUp() override {
        std::string bytes = formats::buildDbfTable(
            fields(),
            {{"a", "", "", "", "", "", "", "", "", "QQabc"}, {"b"}, {"c", "", "", "", "", "", "", "", "", "QQde"}},
            page);
        bytes = base::replace(bytes, "QQ", "  ");
        home.writeBytes("dbf/AL5USA.DBF", bytes);
        // The third alternative was deleted.
        bytes[headerLength() + 2 * recordLength] = '*';
        home.writeBytes("dbf/AL5USA.DBF", bytes);
    }
    static std::vector<formats::DbfField> fields() {
        std::vector<formats::DbfField> all = numberedFields(9, 3);
        all.push_back({"F10", 'C', 6});
        return all;
    }
    static constexpr int recordLength = 1 + 9 * 3 + 6;
    int headerLength() const {
        const std::string bytes = home.readBytes("dbf/AL5USA.DBF");
        return static_cast<unsigned char>(bytes[8]) + 256 * static_cast<unsigned char>(bytes[9]);
    }
    std::string record(int number) const {
        return home.readBytes("dbf/AL5USA.DBF").substr(headerLength() + (number - 1) * recordLength, recordLength);
    }
};

TEST_F(Tidy, LeadingBlanksOfTheOlderProgramMoveToItsEndAndDeletedRecordsStayDeleted) {
    const std::string untouched = record(2);
    ASSERT_EQ(record(3).front(), '*');
    openEntry(2);
    ASSERT_TRUE(player->shows("Alternatives table whose")) << player->screenText();
    EXPECT_EQ(textBox()->text(), "dbf\\AL5USA.DBF");
    player->click("OK");
    expectMessage(" 3 records done.");
    EXPECT_EQ(record(1), " a" + std::string(26, ' ') + "abc   ");
    EXPECT_EQ(record(2), untouched);
    EXPECT_EQ(record(3), "*c" + std::string(26, ' ') + "de    ");
    const std::string header = home.readBytes("dbf/AL5USA.DBF").substr(1, 3);
    EXPECT_EQ(header, std::string({26, 3, 9}));
    EXPECT_FALSE(std::filesystem::exists(home.path("dbf/.AL5USA.DBF.tidying"))) << "the copy that was tidied is gone";
}

TEST_F(Tidy, ATableThatHoldsFewerRecordsThanItCountsIsReportedAndLeftAsItIs) {
    const std::string whole = home.readBytes("dbf/AL5USA.DBF");
    for (const test::TableDamage damage : test::everyTableDamage) {
        SCOPED_TRACE(test::nameOf(damage));
        const std::string damaged = test::damageTable(whole, damage);
        home.writeBytes("dbf/AL5USA.DBF", damaged);
        openEntry(2);
        ASSERT_TRUE(player->shows("Alternatives table whose")) << player->screenText();
        player->click("OK");
        expectMessage(damagedTable("USA", "dbf\\AL5USA.DBF"));
        EXPECT_TRUE(player->shows("Quit")) << "back in the menu";
        EXPECT_EQ(home.readBytes("dbf/AL5USA.DBF"), damaged);
        EXPECT_FALSE(std::filesystem::exists(home.path("dbf/.AL5USA.DBF.tidying")));
    }
}

// Enter answers the button that has the focus: from the path box that is OK, on Cancel it leaves the table alone.
TEST_F(Tidy, EnterOnCancelLeavesTheTableAsItIs) {
    const std::string before = home.readBytes("dbf/AL5USA.DBF");
    openEntry(2);
    ASSERT_TRUE(player->shows("Alternatives table whose")) << player->screenText();
    player->press(key::tab);
    player->press(key::tab);
    ASSERT_EQ(focused(), "Cancel");
    player->press(key::enter);
    EXPECT_FALSE(player->messageBox().has_value()) << *player->messageBox();
    EXPECT_TRUE(player->shows("Quit")) << "back in the menu";
    EXPECT_EQ(home.readBytes("dbf/AL5USA.DBF"), before);

    player->press(key::enter);
    ASSERT_TRUE(player->shows("Alternatives table whose")) << player->screenText();
    player->press(key::enter);
    expectMessage(" 3 records done.");
    EXPECT_NE(home.readBytes("dbf/AL5USA.DBF"), before);
}

// The copy that is tidied is named after the table: a table whose own name the drive takes is tidied whatever its
// length, the copy's name shortened at a letter's boundary, and one whose name the drive refuses is not found, with
// the service program still running.
TEST_F(Tidy, ATableOfAnyNameThatTheDriveTakesIsTidiedAndALongerOneIsNotFound) {
    const std::string bytes = home.readBytes("dbf/AL5USA.DBF");
    const std::string firstTidied = " a" + std::string(26, ' ') + "abc   ";
    const auto tables = [&] { return base::listFiles(home.path("dbf") + "/", "*", base::HiddenNames::Listed); };
    const std::vector<std::string> before = tables();
    // "ä" is two bytes: the cut of the longest names falls inside one unless it is made between letters.
    for (const std::string& name :
         {std::string(232, 'n') + ".DBF", std::string(244, 'n') + ".DBF", std::string(251, 'n') + ".DBF",
          "n" + base::repeat("\u00E4", 125) + ".DBF", std::string(252, 'n') + ".DBF", std::string(296, 'n') + ".DBF"}) {
        SCOPED_TRACE(name.size());
        const bool taken = name.size() <= 255;
        namespace fs = std::filesystem;
        // Who may read the table stays as it was.
        constexpr fs::perms readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
        if (taken) {
            home.writeBytes("dbf/" + name, bytes);
            fs::permissions(home.path("dbf/" + name), readable);
        }
        openEntry(2);
        ASSERT_TRUE(player->shows("Alternatives table whose")) << player->screenText();
        retype("dbf/" + name);
        player->click("OK");
        if (taken) {
            expectMessage(" 3 records done.");
            EXPECT_EQ(home.readBytes("dbf/" + name).substr(headerLength(), recordLength), firstTidied);
            EXPECT_EQ(fs::status(home.path("dbf/" + name)).permissions(), readable);
        } else {
            expectMessage("This file was not found:\ndbf/" + name);
        }
        ASSERT_TRUE(player->shows("Alternatives table whose")) << "the form stays";
        player->press(key::escape);
        ASSERT_FALSE(player->ended()) << player->exitCode();
        EXPECT_TRUE(player->shows("Quit")) << "back in the menu";
        std::vector<std::string> files = tables();
        std::erase(files, name);
        EXPECT_EQ(files, before) << "nothing left beside the table";
        if (taken) base::removeFile(home.path("dbf/" + name));
    }
    EXPECT_EQ(home.readBytes("dbf/AL5USA.DBF"), bytes);
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

// So is a table whose whole path is as long as the drive takes one: its copy, which lies beside it, is named shorter.
TEST_F(Tidy, ATableWhosePathIsAsLongAsTheDriveTakesIsTidied) {
    const std::string bytes = home.readBytes("dbf/AL5USA.DBF");
    std::string folder = home.path("dbf");
    while (folder.size() < 3800) folder += "/" + std::string(200, 'd');
    base::createFolder(folder);
    // The longest path that the drive takes, the byte that ends it not counted.
    const std::string table = folder + "/" + std::string(4095 - folder.size() - 1 - 4, 't') + ".DBF";
    ASSERT_EQ(table.size(), 4095u);
    base::File(table, base::File::Mode::Create).write(0, bytes);
    openEntry(2);
    ASSERT_TRUE(player->shows("Alternatives table whose")) << player->screenText();
    retype(table);
    player->click("OK");
    expectMessage(" 3 records done.");
    ASSERT_FALSE(player->ended()) << player->exitCode();
    EXPECT_EQ(base::readFile(table).substr(headerLength(), recordLength), " a" + std::string(26, ' ') + "abc   ");
    EXPECT_THAT(base::listFiles(folder + "/", "*", base::HiddenNames::Listed), ElementsAre(base::fileNameOf(table)));
}

// A table without records has nothing to tidy: that is said, in either language as the export says it, and the
// table is not written at all; a missing table lets the path be mended first.
class EmptyTidy : public Tidy, public testing::WithParamInterface<const char*> {
protected:
    EmptyTidy() : Tidy(GetParam()) {}
};

TEST_P(EmptyTidy, SaysThatTheTableHoldsNoRecordsAndWritesNothing) {
    const bool german = std::string(GetParam()) == "D";
    home.writeBytes("dbf/EMPTY.DBF", formats::buildDbfTable(fields(), {}, page));
    const std::string bytes = home.readBytes("dbf/EMPTY.DBF");
    const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(home.path("dbf/EMPTY.DBF"), written);
    openEntry(2);
    retype("dbf/nothing.dbf");
    player->click("OK");
    expectMessage((german ? "Diese Datei wurde nicht gefunden:" : "This file was not found:") +
                  std::string("\ndbf/nothing.dbf"));
    retype("dbf/EMPTY.DBF");
    player->click("OK");
    expectMessage("no records in dbf/EMPTY.DBF");
    EXPECT_TRUE(player->shows(german ? "Beenden" : "Quit")) << "back in the menu, as from the export";
    EXPECT_EQ(home.readBytes("dbf/EMPTY.DBF"), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(home.path("dbf/EMPTY.DBF")), written) << "not written again";
    EXPECT_FALSE(std::filesystem::exists(home.path("dbf/.EMPTY.DBF.tidying")));
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, EmptyTidy, testing::Values("USA", "D"));

// A table reached through a symbolic link is tidied where the link leads, as every file is written, and the link
// stays; its copy lies beside that table, and nothing is left beside either.
class LinkedTidy : public Tidy, public testing::WithParamInterface<const char*> {
protected:
    LinkedTidy() : Tidy(GetParam()) {}
};

TEST_P(LinkedTidy, TidiesTheTableThatTheLinkNamesAndKeepsTheLink) {
    namespace fs = std::filesystem;
    const bool german = std::string(GetParam()) == "D";
    const std::string bytes = formats::buildDbfTable(fields(), {{"a", "", "", "", "", "", "", "", "", "QQabc"}}, page);
    home.writeBytes("real/target.dbf", base::replace(bytes, "QQ", "  "));
    constexpr fs::perms readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(home.path("real/target.dbf"), readable);
    base::createFolder(home.path("tsym"));
    // Named past the installation's own paths, which would take the link for one of the build's files.
    const std::string link = home.folder() + "tsym/link.dbf";
    fs::create_symlink("../real/target.dbf", link);
    openEntry(2);
    ASSERT_TRUE(player->shows(german ? "Alternativentabelle" : "Alternatives table whose")) << player->screenText();
    retype("tsym/link.dbf");
    player->click("OK");
    expectMessage(german ? " 1 record erledigt." : " 1 record done.");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../real/target.dbf");
    const std::string tidied = home.readBytes("real/target.dbf");
    EXPECT_EQ(tidied.substr(headerLength(), recordLength), " a" + std::string(26, ' ') + "abc   ");
    EXPECT_EQ(fs::status(home.path("real/target.dbf")).permissions(), readable);
    const auto listed = [&](const std::string& folder) {
        return base::listFiles(home.path(folder) + "/", "*", base::HiddenNames::Listed);
    };
    EXPECT_THAT(listed("real"), ElementsAre("target.dbf"));
    EXPECT_THAT(listed("tsym"), ElementsAre("link.dbf"));
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, LinkedTidy, testing::Values("USA", "D"));

}  // namespace
}  // namespace admin_test
