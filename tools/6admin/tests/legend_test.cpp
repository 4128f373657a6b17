#include <fstream>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/font.h"
#include "testing/damage.h"
#include "testing/typed_names.h"
#include "tools/6admin/tests/admin_fixture.h"

namespace admin_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Legend : public AdminTest {
protected:
    void SetUp() override {
        std::vector<formats::DbfField> fields;
        for (const char* code : {"D", "USA", "F", "NL", "I", "PL", "H", "P", "N", "E", "YU", "TR"})
            fields.push_back({code, 'C', 20});
        const std::vector<std::vector<std::string>> names{
            {"Zahlen", "Numbers", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "Numeros"},
            {"Alphabet", "alphabet", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "Alfabeto"},
            {}};
        home.writeBytes("dbf/TABLE.DBF", formats::buildDbfTable(fields, names, page));
        formats::AlternativeRecord first{.name = "First", .code = 101, .exerciseFile = "lex1"};
        formats::AlternativeRecord second{.name = "Second", .code = 201, .exerciseFile = "lex2"};
        home.writeBytes("dbf/AL5USA.DBF", formats::buildAlternativesTable({first, second}, page));
        home.writeBytes("dbf/AL5E.DBF", formats::buildAlternativesTable({first, second}, page));
        home.writeText("ll/USA/LEX1", "head\n///  Intro  \nline a\n///\nline b\n///");
        home.remove("ll/USA/LEX2");
        home.settings().path(formats::Path::ReportTarget) = home.folder() + "*";
    }

    static std::string rule() { return std::string(76, '\xC4'); }
};

TEST_F(Legend, EveryNumberGetsABlockInSortedOrderAndTheProgramEndsWhenDone) {
    start("///");
    ASSERT_TRUE(player->shows("Save as")) << player->screenText();
    EXPECT_EQ(textBox()->text(), home.folder() + "LEGENDA.TXT");
    player->press(platform::key::enter);

    ASSERT_TRUE(player->shows("done.")) << player->screenText();
    EXPECT_THAT(list()->items(),
                ElementsAre("     file: ", "Numbers Zahlen N3 N4 N5 file: LEX1", "ll\\USA\\LEX2 not found!"));
    const std::string text = home.readBytes("LEGENDA.TXT");
    EXPECT_EQ(text, base::join({rule(), "     file: ", rule(),  // the unused number
                                rule(), "Numbers Zahlen N3 N4 N5 file: LEX1", rule(), "Intro", "line a", "line b",
                                "",  // after a mark that ends the file
                                rule(), "alphabet Alphabet A3 A4 A5 file: LEX2", rule(), ""},
                               "\r\n"));
    player->press(platform::key::enter);
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Legend, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    home.writeText("LEGENDA.TXT", "old");
    start("///");
    player->press(platform::key::enter);
    ASSERT_TRUE(player->shows("already exists")) << player->screenText();
    player->click("No");
    EXPECT_FALSE(player->shows("already exists"));
    player->click("Cancel");
    EXPECT_TRUE(player->ended());
    EXPECT_EQ(home.readBytes("LEGENDA.TXT"), "old\r\n");

    start("///");
    player->press(platform::key::enter);
    player->click("Yes");
    ASSERT_TRUE(player->shows("done.")) << player->screenText();
    EXPECT_TRUE(base::readFile(home.path("LEGENDA.TXT")).starts_with(rule()));
}

TEST_F(Legend, ALanguageFarDownTheListNamesItsOwnFieldFirst) {
    home.settings().languageCode = "E";
    home.writeText("ll/E/LEX1", "///");
    for (const char* file : {"admin", "prb"})
        home.writeBytes(std::string("ll/E/") + file, home.readBytes(std::string("ll/USA/") + file));
    start("///");
    player->press(platform::key::enter);
    ASSERT_TRUE(player->shows("done.")) << player->screenText();
    const std::vector<std::string> lines = home.readLines("LEGENDA.TXT");
    EXPECT_THAT(lines, testing::Contains("Numeros Zahlen Numbers N3 N4 N5 file: LEX1"));
}

TEST_F(Legend, AMissingTableIsReportedAndEndsTheProgram) {
    home.remove("dbf/AL5USA.DBF");
    start("///");
    player->press(platform::key::enter);
    expectMessage("This file was not found:\ndbf\\AL5USA.DBF\n");
    EXPECT_TRUE(player->ended());
    EXPECT_FALSE(home.has("LEGENDA.TXT"));

    home.writeText("dbf/AL5USA.DBF", "not a table at all, really not");
    start("///");
    player->press(platform::key::enter);
    expectMessage("not a dbIII-file:");
    EXPECT_TRUE(player->ended());
}

TEST_F(Legend, ATableThatHoldsFewerRecordsThanItCountsIsReportedAndNoLegendIsWritten) {
    for (const std::string table : {"TABLE.DBF", "AL5USA.DBF"}) {
        const std::string whole = home.readBytes("dbf/" + table);
        for (const test::TableDamage damage : test::everyTableDamage) {
            SCOPED_TRACE(table + " " + test::nameOf(damage));
            home.writeBytes("dbf/" + table, test::damageTable(whole, damage));
            start("///");
            player->press(platform::key::enter);
            expectMessage("damaged table, it holds fewer records than its header says: dbf\\" + table);
            EXPECT_TRUE(player->waitForEnd(5));
            EXPECT_FALSE(home.has("LEGENDA.TXT"));
        }
        home.writeBytes("dbf/" + table, whole);
    }
}

// The form that stands for the desktop's save dialog speaks the installation's language, as that dialog would.
class GermanLegend : public AdminTest {
protected:
    GermanLegend() : AdminTest("D") {}
};

TEST_F(GermanLegend, TheSaveFormAsksInGerman) {
    home.settings().path(formats::Path::ReportTarget) = home.folder() + "*";
    home.writeText("LEGENDA.TXT", "old");
    start("///");
    ASSERT_TRUE(player->shows("Speichern unter")) << player->screenText();
    EXPECT_TRUE(player->shows("Abbrechen"));
    EXPECT_FALSE(player->shows("Cancel"));
    player->press(platform::key::enter);
    ASSERT_TRUE(player->shows("ist schon vorhanden")) << player->screenText();
    EXPECT_TRUE(player->shows("Nein"));
    player->press(platform::key::escape);
    player->press(platform::key::escape);
    EXPECT_TRUE(player->waitForEnd(5));
}

// The question shows No with the focus, so Enter must answer No unless the user has moved to Yes.
struct ReplaceCase {
    const char* language;
    const char* question;
    const char* yes;
    const char* no;
    const char* done;
};

class ReplacingLegend : public AdminTest, public testing::WithParamInterface<ReplaceCase> {
protected:
    ReplacingLegend() : AdminTest(GetParam().language) {}

    void SetUp() override {
        home.settings().path(formats::Path::ReportTarget) = home.folder() + "*";
        home.writeBytes("LEGENDA.TXT", old);
    }
    const std::string old = "old legend\r\n\xC4\xC4 kept\r\n";
};

TEST_P(ReplacingLegend, EnterAnswersTheFocusedButtonAndEscapeAnswersNo) {
    const ReplaceCase& wording = GetParam();
    start("///");
    player->press(platform::key::enter);
    ASSERT_TRUE(player->shows(wording.question)) << player->screenText();
    EXPECT_EQ(focused(), wording.no);

    player->press(platform::key::enter);
    EXPECT_FALSE(player->shows(wording.question)) << player->screenText();
    EXPECT_EQ(home.readBytes("LEGENDA.TXT"), old);
    ASSERT_EQ(player->topForm()->focus(), textBox());
    EXPECT_TRUE(textBox()->usable());

    // Esc is No even where Yes has the focus.
    player->press(platform::key::enter);
    ASSERT_TRUE(player->shows(wording.question)) << player->screenText();
    player->press(platform::key::tab);
    EXPECT_EQ(focused(), wording.yes);
    player->press(platform::key::escape);
    EXPECT_FALSE(player->shows(wording.question)) << player->screenText();
    EXPECT_EQ(home.readBytes("LEGENDA.TXT"), old);

    player->press(platform::key::enter);
    ASSERT_TRUE(player->shows(wording.question)) << player->screenText();
    player->press(platform::key::tab);
    EXPECT_EQ(focused(), wording.yes);
    player->press(platform::key::enter);
    ASSERT_TRUE(player->shows(wording.done)) << player->screenText();
    EXPECT_TRUE(home.readBytes("LEGENDA.TXT").starts_with(std::string(76, '\xC4') + "\r\n"));
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

// The question's first line names the file: a path too long for it keeps its end, the file's name, behind a mark.
TEST_F(Legend, TheQuestionAboutALongPathShowsItsEnd) {
    const std::string folder = home.folder() + std::string(200, 'f') + "/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "LEGENDA.TXT") << "old";
    for (const platform::Size screen : {platform::Size{640, 480}, platform::Size{1024, 768}}) {
        start("///", {.screen = screen});
        retype(folder + "LEGENDA.TXT");
        player->press(platform::key::enter);
        const auto question = player->find("already exists");
        ASSERT_TRUE(question.has_value()) << player->screenText();
        EXPECT_FALSE(question->clipped) << question->text;
        EXPECT_TRUE(question->text.starts_with(platform::leftOutMark)) << question->text;
        EXPECT_TRUE(question->text.ends_with("ffff/LEGENDA.TXT already exists.\nDo you want to replace it?"))
            << question->text;
        player->click("No");
        player->click("Cancel");
        EXPECT_TRUE(player->ended());
    }
    EXPECT_EQ(base::readFile(folder + "LEGENDA.TXT"), "old");
}

// The suite's paths find a file whatever the case of its name and without trailing blanks and dots: the question names
// the file that the typed name leads to, No keeps it, and Yes writes the legend into it, under no other name.
TEST_P(ReplacingLegend, ANameThatLeadsToTheFileAsksAboutThatFile) {
    const ReplaceCase& wording = GetParam();
    const std::string question = home.folder() + "LEGENDA.TXT " + wording.question;
    for (const std::string& typed : test::spellingsOf("legenda.txt")) {
        SCOPED_TRACE("[" + typed + "]");
        for (const bool replace : {false, true}) {
            home.writeBytes("LEGENDA.TXT", old);
            start("///");
            retype(home.folder() + typed);
            player->press(platform::key::enter);
            ASSERT_TRUE(player->shows(question)) << player->screenText();
            if (replace) player->press(platform::key::tab);
            player->press(platform::key::enter);
            if (!replace) {
                EXPECT_FALSE(player->shows(wording.question)) << player->screenText();
                EXPECT_EQ(home.readBytes("LEGENDA.TXT"), old);
                player->press(platform::key::escape);
                EXPECT_TRUE(player->waitForEnd(5));
                EXPECT_EQ(home.readBytes("LEGENDA.TXT"), old);
                continue;
            }
            ASSERT_TRUE(player->shows(wording.done)) << player->screenText();
            EXPECT_TRUE(home.readBytes("LEGENDA.TXT").starts_with(std::string(76, '\xC4') + "\r\n"));
            EXPECT_THAT(base::listFiles(home.folder(), "LEGENDA*"), ElementsAre("LEGENDA.TXT"));
            player->press(platform::key::enter);
            EXPECT_TRUE(player->waitForEnd(5));
        }
    }
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ReplacingLegend,
                         testing::Values(ReplaceCase{"USA", "already exists", "Yes", "No", "done."},
                                         ReplaceCase{"D", "ist schon vorhanden", "Ja", "Nein", "erledigt."}),
                         [](const auto& info) { return std::string(info.param.language); });

// A double quote would end the name where the suite quotes one; the main program's legend refuses it too.
struct QuoteCase {
    const char* language;
    const char* refusal;
    const char* caption;
    const char* cancel;
};

class QuotedLegend : public AdminTest, public testing::WithParamInterface<QuoteCase> {
protected:
    QuotedLegend() : AdminTest(GetParam().language) {}
};

TEST_P(QuotedLegend, ANameWithADoubleQuoteIsRefusedWithTheQuoteNamedAndTheFormStays) {
    const QuoteCase& wording = GetParam();
    home.settings().path(formats::Path::ReportTarget) = home.folder() + "*";
    start("///");
    ASSERT_TRUE(player->shows(wording.caption)) << player->screenText();
    const std::string typed = home.folder() + "a\"b.txt";
    retype(typed);
    player->press(platform::key::enter);
    expectMessage(std::string(wording.refusal) + typed + "\n");
    EXPECT_TRUE(player->shows(wording.caption)) << player->screenText();
    EXPECT_EQ(textBox()->text(), typed);
    EXPECT_FALSE(player->ended());
    player->click(wording.cancel);
    EXPECT_TRUE(player->waitForEnd(5));
    EXPECT_FALSE(home.has("a\"b.txt"));
    EXPECT_FALSE(home.has("b.txt"));
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, QuotedLegend,
    testing::Values(QuoteCase{"USA", "The suite's files cannot hold these characters of the path: \"\n", "Save as",
                              "Cancel"},
                    QuoteCase{"D", "Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: \"\n",
                              "Speichern unter", "Abbrechen"}),
    [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace admin_test
