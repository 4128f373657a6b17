#include <gmock/gmock.h>

#include <cstdlib>

#include "base/path.h"
#include "base/text.h"
#include "formats/dbase.h"
#include "formats/person.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "testing/damage.h"
#include "testing/installation.h"
#include "testing/player.h"

namespace {

namespace key = platform::key;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

constexpr auto page = base::CodePage::Oem850;
const formats::PersonData anna{"Anna Öst", {70, 2, 1, 1, 1, 1, 4711, 1, 2}, "old", "ANNA"};

class Entry : public testing::Test {
protected:
    explicit Entry(const std::string& language = "USA") : home(language) {}

    void SetUp() override { formats::writePersonCodeFile(home.path("codes"), anna, page); }

    void start(const std::string& tail) {
        home.saveSettings();
        player.reset();
        player.emplace(home.folder(), "-2" + home.folder() + tail);
    }
    void keepLogbook() { home.settings().generalFlags.set(formats::General::Logbook); }

    void ownQuestionnaire(const std::string& name, const std::string& blocks) {
        home.writeText(home.languageFile(name), base::repeat("0,", 16) + "0\nTitle\nBad text\nBad number\n" +
                                                    base::repeat("-\n", 10) + "Cancel\nBack\nDone\n-\n-1\n" + blocks);
    }

    void choose(int row) {
        for (int i = 0; i < row; ++i) player->press(key::down);
        player->press(key::enter);
    }
    void erase() {
        while (!typed().empty()) player->press(key::backspace);
    }
    /// Types an answer that must be refused with `message`, and clears the box again.
    void expectRefusal(const std::string& answer, std::string_view message) {
        player->type(answer + "\n");
        EXPECT_TRUE(player->shows(message)) << answer << '\n' << player->screenText();
        EXPECT_THAT(player->takeSounds(), ElementsAre("warn.wav"));
        player->press(key::enter);
        player->press(key::backspace);
        EXPECT_EQ(base::upper(typed()), base::upper(answer.substr(0, answer.size() - 1))) << "it stays, to be mended";
        erase();
    }

    std::string typed() const {
        for (const platform::Control* control : player->controls()) {
            if (dynamic_cast<const platform::TextBox*>(control)) return control->text();
        }
        return {};
    }
    void clickRow(const std::string& item) {
        for (const platform::Control* control : player->controls()) {
            const auto* list = dynamic_cast<const platform::ListBox*>(control);
            if (!list) continue;
            const auto found = std::ranges::find(list->items(), item);
            if (found != list->items().end())
                return player->click(list->rowBounds(found - list->items().begin()).centre());
        }
        FAIL() << "no row " << item;
    }

    std::string focused() const {
        const platform::Control* focus = player->topForm() ? player->topForm()->focus() : nullptr;
        return focus ? focus->text() : "";
    }
    /// Tabs round to the button of that caption.
    void tabTo(const std::string& caption) {
        for (int step = 0; step < 12 && focused() != caption; ++step) player->press(key::tab);
        ASSERT_EQ(focused(), caption);
    }

    formats::PersonData stored(const std::string& code) const {
        return formats::ReadPersonCodeFile(home.path("codes"), code, page).value();
    }

    test::Installation home;
    std::optional<test::Player> player;
};

TEST_F(Entry, ANewPersonIsHandedOverAndCanBeFoundByCode) {
    start(" INTAKE P.DAT");
    player->type("\n  \n");
    EXPECT_FALSE(player->shows("Back")) << "a blank name is no answer";
    erase();
    player->type("Müller, \"Jörg\"Ж\n");
    EXPECT_THAT(player->takeSounds(), testing::SizeIs(3));
    expectRefusal("121", "outside the allowed range");
    player->type("6x-4\n");
    for (const int row : {0, 3, 1, 2, 8}) choose(row);
    player->type("99999999\n");
    choose(2);
    choose(1);
    player->takeSounds();
    player->type("früh:");
    clickRow("amantadine");
    player->type("1,5\n");
    EXPECT_TRUE(player->shows("Save"));
    expectRefusal("xy", "already in use");
    home.writeBytes("codes/jm", "another person");
    expectRefusal("JM", "already in use");
    player->type("../jä-1\n");

    ASSERT_TRUE(player->ended());
    EXPECT_THAT(home.readLines("ii/P.DAT"),
                ElementsAre("Müller. Jörg", "64,1,4,2,3,9,99999999,3,2", "\"früh: amantadine 1.5\",\"J-1\""));
    EXPECT_EQ(stored("J-1"), formats::ReadPDat(home.path("ii/P.DAT"), page));
    EXPECT_EQ(formats::DbfTable(home.path("results/INTAKEJ.DBF"), page).recordCount(), 0);
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Entry, ANewPersonIsRefusedACodeWhoseSeriesOrResultsAreThereWithoutItsCodeFile) {
    // A data folder with person codes of its own, whose series folder is the installation's, as it is set up.
    using formats::Path;
    const std::string group = home.path("gruppe") + '/';
    formats::VvorSettings settings = home.settings();
    settings.path(Path::PersonCodes) = group + "codes/";
    settings.path(Path::Exchange) = group + "ii/";
    settings.path(Path::Results) = group + "results/";
    settings.path(Path::ReportTarget) = group + "results/r/*";
    for (const char* folder : {"codes", "ii", "results/r"}) base::createFolder(group + folder);
    formats::WriteVvor(group, settings);
    // The installation's Lena Wolf has a personal series, and Karl Weiß may start one at any time; two others'
    // results lie where the data folder keeps them.
    formats::writePersonCodeFile(home.path("codes"), {.name = "Lena Wolf", .values = {50, 2}, .code = "LW01"}, page);
    formats::writePersonCodeFile(home.path("codes"), {.name = "Karl Weiss", .values = {61, 1}, .code = "KW04"}, page);
    home.writeBytes("series/PS/LW01", "her series");
    home.writeBytes("gruppe/results/vv/VV02/1", "a value history");
    home.writeBytes("gruppe/results/r/RR03.REP", "a report");
    // A report that waits for the report file of WR05, which the next start would write.
    home.writeBytes("gruppe/results/REPORTS.waiting", ">" + group + "results/r/WR05.REP\n|a report that waits\n");
    ownQuestionnaire("INTAKE", "0,11,s,20,0,,,,\nName?\n*\n0,12,s,8,1,,,,\nCode?\n*\n***\n");
    home.saveSettings();
    player.emplace(home.folder(), "-2" + group + " INTAKE P.DAT");

    player->type("Lea Wendt\n");
    for (const char* code : {"LW01", "KW04"}) expectRefusal(code, "Bad text");
    // No person has these codes: the files are named, so that the user can find them.
    expectRefusal("VV02", home.path("gruppe/results/vv/VV02"));
    expectRefusal("RR03", "No person has the code RR03, but its files are still there:\n" +
                              home.path("gruppe/results/r/RR03.REP") + "\nPlease choose another code.");
    expectRefusal("WR05", home.path("gruppe/results/REPORTS.waiting"));
    player->type("LW02\n");

    ASSERT_TRUE(player->ended());
    EXPECT_EQ(formats::ReadPersonCodeFile(group + "codes", "LW02", page).value().name, "Lea Wendt");
    EXPECT_EQ(home.readBytes("series/PS/LW01"), "her series");
    EXPECT_FALSE(home.has("series/PS/LW02"));
    EXPECT_FALSE(home.has("gruppe/codes/LW01"));
    EXPECT_FALSE(home.has("gruppe/codes/KW04"));
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

/// The person entry in each language.
class EntryIn : public Entry, public testing::WithParamInterface<const char*> {
protected:
    EntryIn() : Entry(GetParam()) {}

    bool german() const { return std::string(GetParam()) == "D"; }
};

TEST_P(EntryIn, ACodeWhoseFilesAreLeftWithoutItsCodeFileIsRefusedWithThoseFilesNamed) {
    using formats::Path;
    // A data folder that shares the installation's person codes and keeps its series apart.
    const std::string apart = home.path("Apart") + '/';
    formats::VvorSettings settings = home.settings();
    settings.path(Path::PersonCodes) = home.folder() + "codes/";
    settings.path(Path::Series) = apart + "series/";
    settings.path(Path::Exchange) = apart + "ii/";
    for (const char* folder : {"ii", "series/PS"}) base::createFolder(apart + folder);
    formats::WriteVvor(apart, settings);
    ownQuestionnaire("INTAKE", "0,11,s,20,0,,,,\nName?\n*\n0,12,s,8,1,,,,\nCode?\n*\n***\n");
    home.saveSettings();
    // What a deletion of Şule Yıldız in the data folder left: her series and a value history in the installation.
    home.writeBytes("series/PS/SY01", "her series");
    home.writeBytes("results/VV/SY01/3", "her values");
    const std::string said = german() ? "Keine Person hat den Code SY01, aber seine Dateien sind noch da:"
                                      : "No person has the code SY01, but its files are still there:";
    const std::string asked = german() ? "Bitte wählen Sie einen anderen Code." : "Please choose another code.";

    for (const std::string& folder : {home.folder(), apart}) {
        SCOPED_TRACE(folder);
        player.reset();
        player.emplace(home.folder(), "-2" + folder + " INTAKE P.DAT");
        player->type("Sule Yildiz\nSY01\n");
        // In whatever order the settings name them.
        for (const std::string& part : {said, home.path("series/PS/SY01"), home.path("results/VV/SY01"), asked})
            EXPECT_TRUE(player->shows(part)) << part << '\n' << player->screenText();
        for (const test::ScreenText& text : player->texts()) EXPECT_FALSE(text.clipped) << text.text;
        EXPECT_THAT(player->takeSounds(), ElementsAre("warn.wav"));
        player->press(key::enter);
        player->press(key::escape);
        ASSERT_TRUE(player->ended());
        EXPECT_FALSE(home.has("codes/SY01"));
    }
    EXPECT_EQ(home.readBytes("series/PS/SY01"), "her series");
    EXPECT_EQ(home.readBytes("results/VV/SY01/3"), "her values");

    // A new person of the code in the data folder would also be given what is left in its own series.
    home.remove("results/VV/SY01/3");
    home.remove("results/VV/SY01");
    home.writeBytes("Apart/series/PS/SY01", "a series of the data folder");
    player.emplace(home.folder(), "-2" + apart + " INTAKE P.DAT");
    player->type("Sule Yildiz\n");
    expectRefusal("SY01", home.path("Apart/series/PS/SY01") + '\n' + home.path("series/PS/SY01") + '\n');

    // Where nothing is left, as after the whole deletion, the code is hers.
    home.remove("Apart/series/PS/SY01");
    home.remove("series/PS/SY01");
    player.emplace(home.folder(), "-2" + home.folder() + " INTAKE P.DAT");
    player->type("Sule Yildiz\nSY01\n");
    ASSERT_TRUE(player->ended());
    EXPECT_EQ(stored("SY01").name, "Sule Yildiz");
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, EntryIn, testing::Values("USA", "D"));

TEST_F(Entry, ARefusalThatNamesAFileDeepInItsFoldersStaysOnTheScreen) {
    // Series kept far down, as a data folder on a network share may keep them.
    const std::string deep = "Gruppe am Dienstag mit einem langen Namen/Serien des Jahres 2026 und der Jahre davor/";
    home.settings().path(formats::Path::Series) = home.folder() + deep;
    ownQuestionnaire("INTAKE", "0,12,s,8,1,,,,\nCode?\n*\n***\n");
    home.writeBytes(deep + "PS/SY01", "her series");
    start(" INTAKE P.DAT");

    player->type("SY01\n");
    ASSERT_TRUE(player->shows("No person has the code SY01, but its files are still there:"));
    EXPECT_THAT(player->takeSounds(), ElementsAre("warn.wav"));
    // The path is wrapped rather than cut off at the screen's edge; every character of it is there.
    std::string shown;
    for (const test::ScreenText& text : player->texts()) {
        EXPECT_FALSE(text.clipped) << text.text;
        if (text.text.starts_with("No person")) shown = text.text;
    }
    // A line is broken at a blank, which it drops, or within a name too long for the line.
    const auto letters = [](const std::string& text) { return base::replace(base::replace(text, "\n", ""), " ", ""); };
    EXPECT_EQ(letters(shown), letters("No person has the code SY01, but its files are still there:" +
                                      home.path(deep + "PS/SY01") + "Please choose another code."));
    EXPECT_GT(std::ranges::count(shown, '\n'), 2) << shown;
    player->press(key::enter);
    player->press(key::escape);
    ASSERT_TRUE(player->ended());
}

// Files far deeper still: the refusal would be higher than the screen, so its lines take more of the screen's width and
// smaller letters, and all of it is shown with OK.
TEST_F(Entry, ARefusalHigherThanTheScreenStaysOnTheScreenWithItsButton) {
    const std::string deep = base::repeat("Gruppe am Dienstag mit einem langen Namen/", 25);
    home.settings().path(formats::Path::Series) = home.folder() + deep;
    home.settings().path(formats::Path::Results) = home.folder() + deep + "results/";
    ownQuestionnaire("INTAKE", "0,12,s,8,1,,,,\nCode?\n*\n***\n");
    home.writeBytes(deep + "PS/SY01", "her series");
    home.writeBytes(deep + "results/vv/SY01/3", "her values");
    home.saveSettings();
    const platform::Rect screen{0, 0, 1024, 768};
    player.emplace(home.folder(), "-2" + home.folder() + " INTAKE P.DAT", test::PlayerSetup{.screen = screen.size()});

    player->type("SY01\n");
    ASSERT_TRUE(player->shows("No person has the code SY01, but its files are still there:"));
    EXPECT_TRUE(screen.contains(player->topForm()->bounds()));
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        player->saveScreenshot(std::string(folder) + "/6intake-refusal-1024x768.png");
    }
    std::string shown;
    for (const test::ScreenText& text : player->texts()) {
        EXPECT_FALSE(text.clipped) << text.text;
        EXPECT_TRUE(screen.contains(text.bounds)) << text.text;
        if (text.text.starts_with("No person")) shown = text.text;
    }
    const auto ok = player->find("OK");
    ASSERT_TRUE(ok.has_value());
    EXPECT_TRUE(screen.contains(ok->bounds));
    const auto letters = [](const std::string& text) { return base::replace(base::replace(text, "\n", ""), " ", ""); };
    EXPECT_EQ(letters(shown),
              letters("No person has the code SY01, but its files are still there:" + home.path(deep + "PS/SY01") +
                      home.path(deep + "results/vv/SY01") + "Please choose another code."));
    player->press(key::enter);
    player->press(key::escape);
    ASSERT_TRUE(player->ended());
}

TEST_F(Entry, ALetterTheCodePageLacksIsEnteredAsItWillBeStored) {
    start(" INTAKE P.DAT");
    player->type("Łukasz Wąsik – Şule");
    EXPECT_EQ(typed(), "Lukasz Wasik - Sule") << "shown as stored, before it is accepted";
    EXPECT_THAT(player->takeSounds(), IsEmpty());
    player->type("\n64\n");
    for (const int row : {0, 3, 1, 2, 8}) choose(row);
    player->type("99999999\n");
    choose(2);
    choose(1);
    player->takeSounds();
    player->type("5 € „ok“ Yıldız");
    EXPECT_EQ(typed(), "5 EUR ok Yıldız");
    EXPECT_THAT(player->takeSounds(), ElementsAre("warn.wav", "warn.wav")) << "a quote stays refused";
    player->type("\nłw-1\n");

    ASSERT_TRUE(player->ended());
    EXPECT_THAT(home.readLines("ii/P.DAT"),
                ElementsAre("Lukasz Wasik - Sule", "64,1,4,2,3,9,99999999,3,2", "\"5 EUR ok Yıldız\",\"LW-1\""));
    EXPECT_EQ(stored("LW-1").name, "Lukasz Wasik - Sule");
}

TEST_F(Entry, StepsBackShowEarlierAnswersAndMayChangeTheWay) {
    keepLogbook();
    ownQuestionnaire("INTAKEJ",
                     "7,1,m,0,0\nFirst\n*\na,1,b,2,*\n"
                     "2,2,n,12,5\nSecond\n*\n"
                     "0,13,M,0,0\nThird\n*\nc,1,d,2,*\n"
                     "1,14,n,4,9999\nFourth\n*\n"
                     "-1,10,s,9,0,skipped,unmet,,\nNever\n*\n"
                     "0,20,x,0,0\nNotice\n*\n"
                     "-1,12,s,8,1,AUTO,,,\nNever\n*\n****\n");
    start(" INTAKE p.dat");
    choose(1);
    expectRefusal("99999999999", "Bad number");
    expectRefusal("0", "Bad number");
    player->type("-1\n\n1999\n");
    ASSERT_TRUE(player->shows("Notice"));
    player->press(key::f5);
    EXPECT_EQ(typed(), "1999");
    player->click("Back");
    player->press(key::f5);
    EXPECT_EQ(typed(), "-1");
    player->press(key::f5);
    EXPECT_FALSE(player->shows("Back"));
    player->keyDown(key::enter);
    player->keyDown(key::enter);
    player->keyUp(key::enter);
    EXPECT_TRUE(player->shows("Second")) << "b was still marked, and a held Enter answers only once";
    player->press(key::f5);
    player->press(key::up);
    player->press(key::enter);
    choose(1);
    player->press(key::enter);

    EXPECT_EQ(stored("AUTO"), (formats::PersonData{"", {1, 2, -1, -1, -1, -1, -1, -1, -1}, "skipped", "AUTO"}));
    const formats::DbfRecord record = formats::DbfTable(home.path("results/INTAKEJ.DBF"), page).record(1);
    EXPECT_EQ(record.field(8) + record.field(9), " 2  -1");
}

TEST_F(Entry, CancellingChangesNoPerson) {
    const std::string before = home.readBytes("ii/P.DAT");
    const std::function<void()> ways[]{[&] { player->press(key::escape); }, [&] { player->click("Cancel"); },
                                       [&] { player->requestClose(); }};
    for (const auto& cancel : ways) {
        start("");
        player->type("Someone\n50\n");
        cancel();
        EXPECT_TRUE(player->ended());

        home.writeText("ii/M.DAT", "2,\"somebody else's\"");
        start(" MED M.DAT ANNA");
        choose(1);
        player->type("new");
        cancel();
        EXPECT_EQ(home.readBytes("ii/M.DAT"), "\"c\"\r\n");
    }
    EXPECT_EQ(home.readBytes("ii/P.DAT"), before);
    EXPECT_EQ(stored("ANNA"), anna);
    EXPECT_THAT(base::listFiles(home.path("codes")), ElementsAre("ANNA"));
}

// Enter goes forward from the answer, but answers the button that has the focus where the user has moved to one.
TEST_F(Entry, EnterAnswersTheButtonThatHasTheFocus) {
    const std::string before = home.readBytes("ii/P.DAT");
    start("");
    player->type("Someone\n");
    ASSERT_TRUE(player->shows("Back (F5)")) << player->screenText();
    tabTo("Back (F5)");
    player->press(key::enter);
    EXPECT_FALSE(player->shows("Back (F5)")) << "back at the first question";
    EXPECT_EQ(typed(), "Someone");

    tabTo("OK");
    player->press(key::enter);
    EXPECT_TRUE(player->shows("Back (F5)")) << "on at the second question";
    tabTo("Cancel (Esc)");
    player->press(key::enter);
    EXPECT_TRUE(player->ended());
    EXPECT_EQ(home.readBytes("ii/P.DAT"), before);
    EXPECT_THAT(base::listFiles(home.path("codes")), ElementsAre("ANNA"));
}

TEST_F(Entry, MedicationIsPickedFromTheListChosenLast) {
    home.writeText("ii/GXX", "a\nb\nc\nUSA,X,D,\n");
    start(" MED M.DAT ANNA");
    choose(1);
    player->click("USA ▼");
    player->press(key::escape);
    ASSERT_FALSE(player->ended()) << "Esc only closes the chooser";
    player->type(" ");
    choose(2);
    EXPECT_THAT(home.readLines("ii/GXX"), ElementsAre("a", "b", "c", "D,X,USA,"));
    for (int i = 0; i < 4; ++i) clickRow("Acetylsalicylsäure");
    EXPECT_THAT(player->takeSounds(), ElementsAre("warn.wav")) << "the fourth does not fit";
    erase();
    player->press(key::tab);
    player->press(key::down);
    player->type(" \n");

    formats::PersonData expected = anna;
    expected.text = " Agomelatin ";
    EXPECT_EQ(home.readBytes("ii/M.DAT"), "2,\" Agomelatin \"\r\n");
    EXPECT_EQ(stored("ANNA"), expected);

    start(" MED M.DAT ANNA");
    choose(0);
    EXPECT_EQ(home.readBytes("ii/M.DAT"), "1,\"no medication\"\r\n");
}

TEST_F(Entry, AMedicationIsNeverWrittenIntoACodeFileThatHoldsNoPerson) {
    const std::string noise = "\x8f\x01zq\x7f\xe1\r\n\xfe\xfd,,7x\x02\r\n\x13\x14\x15\x9c\r\n";
    home.writeBytes("codes/ANNA", noise);
    start(" MED M.DAT ANNA");
    choose(0);
    EXPECT_THAT(player->messageBox(), Optional(HasSubstr("Invalid file format")));
    EXPECT_EQ(home.readBytes("codes/ANNA"), noise) << "rewritten, it would pass for a person's";
    EXPECT_THAT(home.errorLog(), ElementsAre(HasSubstr("Invalid file format")));
}

TEST_F(Entry, AQuestionMayBringItsOwnList) {
    ownQuestionnaire("MED", "0,10,t,0,0,,,,\nWhich?\n*\ntea,\"milk, warm\"\n*\n***\n");
    start(" MED M.DAT ANNA");
    clickRow("milk, warm");
    player->click("Done");
    EXPECT_EQ(stored("ANNA").text, " milk, warm ");
}

TEST_F(Entry, TheJournalTakesEveryAnswerInItsColumn) {
    keepLogbook();
    std::string blocks, keys;
    for (int number = 1; number <= 54; ++number) {
        const bool text = (number >= 10 && number <= 12) || number >= 50;
        blocks += base::format("0,%d,%s\n?\n*\n", number, text ? "s,70,0,,,," : "n,5,99999");
        keys += number == 11 ? base::repeat("ä", 40) : std::to_string(number == 2 ? 12345 : number);
        keys += '\n';
    }
    ownQuestionnaire("INTAKEJ", blocks + "***\n");
    start(" INTAKE P.DAT");
    player->type(keys);

    start(" FRAG");
    expectRefusal("NOBODY", "no person with this code");
    player->type("anna\n");
    for (int rating = 0; rating < 12; ++rating) choose(rating % 5);
    player->type("100\n");

    const formats::DbfTable journal(home.path("results/INTAKEJ.DBF"), page);
    const auto row = [&](int number) {
        std::vector<std::string> fields = journal.record(number).values;
        for (std::string& field : fields) field = base::trim(field);
        return base::join(fields, " ");
    };
    EXPECT_EQ(journal.recordLength(), 472);
    EXPECT_EQ(row(1), base::repeat("ä", 36) +
                          " 7 12 1 -1 6 3 13 14 50 51 52 53 54 15 16 17 20260309 9 10 i 22 23 24 25 26 27 28 29 30 31 "
                          "32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48");
    EXPECT_THAT(row(2),
                AllOf(HasSubstr(" ANNA "), HasSubstr(" f 1 2 3 4 5 1 2 3 4 5 1 2 -1 "), testing::EndsWith(" 100")));
    EXPECT_EQ(stored("ANNA"), anna);
}

TEST_F(Entry, ABadJournalIsNamedAndCostsNoOtherData) {
    keepLogbook();
    const std::string table = home.readBytes("results/INTAKEJ.DBF");
    // The same journal with one blank record more, to be cut inside it.
    ASSERT_TRUE(table.ends_with('\x1A'));
    const int recordLength = static_cast<unsigned char>(table[10]) + 256 * static_cast<unsigned char>(table[11]);
    std::string withOne = test::damageTable(table, test::TableDamage::CountsOneMore);
    withOne.insert(withOne.size() - 1, std::string(recordLength, ' '));
    const std::pair<std::string, const char*> cases[]{
        {test::damageTable(table, test::TableDamage::CountsOneMore),
         "6intake.exe:File is shorter than its header says "},
        {test::damageTable(withOne, test::TableDamage::CutInLastRecord),
         "6intake.exe:File is shorter than its header says "},
        {'\x02' + table.substr(1), "6intake.exe:File is DBASE 2"},
        {'\x04' + table.substr(1), "6intake.exe:File is not DBASE "},
        {table.substr(0, 100), "6intake.exe:Header-Ende fehlt "},
        {formats::buildDbfTable({{"NAME", 'C', 10}}, {}, page), "6Intake.EXE:reclen error writing IntakeJ.DBF"},
        {"", "6Intake.exe File open Error "}};
    for (const auto& [bytes, message] : cases) {
        bytes.empty() ? home.remove("results/INTAKEJ.DBF") : home.writeBytes("results/INTAKEJ.DBF", bytes);
        start(" MED M.DAT ANNA");
        player->type("\n\n");
        EXPECT_THAT(player->messageBox(), Optional(HasSubstr(message)));
        EXPECT_EQ(home.readBytes("ii/M.DAT"), "1,\"no medication\"\r\n");
        if (!bytes.empty()) {
            EXPECT_EQ(home.readBytes("results/INTAKEJ.DBF"), bytes);
        }
    }
}

TEST_F(Entry, BadFilesAndArgumentsEndWithAMessageAndNoAnswer) {
    struct Case {
        std::string tail, file, content, report;
    };
    const std::string med = " MED M.DAT ANNA";
    const std::string head = base::repeat("0\n", 35);
    const Case cases[]{{" MED M.DAT ..\\VVOR", "", "", "Intake:load, 52"},
                       {" INTAKE ..\\VVOR", "", "", "Intake:load, 52"},
                       {" NONE M.DAT", "", "", "Intake:load, 53"},
                       {med, "ll/USA/MED", "0,0\n", "Intake:load, 62"},
                       {med, "ll/USA/MED", head + "0,9,m,2,0\nCut off\n*\nno,1\n", "form1:einlesen, 62"},
                       {med, "ll/USA/MED", head + "0,55,n,2,9\n?\n*\n***\n", "form1:einlesen, 9"},
                       {med, "ll/USA/MED", head + "***\n", "form1:einlesen, 5"},
                       {med, "ii/GXX", "a\nb\nc\n", "Intake:readGXX, 62"},
                       {med, "ii/GXX", "a\nb\nc\n\n", "form1:einlesen, 5"},
                       {med, "ll/med_USA", "Title\nno end\n", "Intake:ReadMedFile, 62"}};
    for (const Case& each : cases) {
        const std::string intact = each.file.empty() ? "" : home.readBytes(each.file);
        if (!each.file.empty()) home.writeText(each.file, each.content);
        home.writeText("ii/M.DAT", "2,\"somebody else's\"");
        start(each.tail);
        EXPECT_THAT(player->messageBox(), Optional(testing::StartsWith("Fehler\n6intake\n"))) << each.report;
        player->press(key::enter);
        EXPECT_TRUE(player->ended());
        EXPECT_THAT(home.errorLog().back(), HasSubstr("03-09-202610:00:006intake," + each.report));
        EXPECT_EQ(formats::ReadMDat(home.path("ii/M.DAT"), page).has_value(), !base::contains(each.tail, "M.DAT"));
        if (!each.file.empty()) home.writeBytes(each.file, intact);
    }

    start(" MED M.DAT NOBODY");
    player->press(key::enter);
    EXPECT_THAT(player->messageBox(), Optional(HasSubstr("Intake:speichern\n 53")));
}

// VELMORA_SCREENSHOTS=folder saves a picture of each step.
TEST(ShippedQuestionnaires, RunToTheirEndWithNothingClippedOrCovered) {
    const char* pictures = std::getenv("VELMORA_SCREENSHOTS");
    constexpr platform::Size small{1024, 768}, wide{1366, 768}, large{1920, 1080};
    constexpr std::pair<platform::Size, platform::Size> screens[] = {{wide, wide}, {large, large}, {large, small}};
    for (const char* language : {"USA", "D"}) {
        for (const auto& [screen, playArea] : screens) {
            test::Installation home(language);
            home.settings().screenWidth = playArea.width;
            home.settings().screenHeight = playArea.height;
            int person = 0;
            for (const bool logbook : {false, true}) {
                home.settings().generalFlags.set(formats::General::Logbook, logbook);
                home.saveSettings();
                const std::string code = std::to_string(++person);
                for (const std::string& tail :
                     {std::string(" INTAKE P.DAT"), " MED M.DAT " + code, std::string(" FRAG")}) {
                    test::Player player(home.folder(), "00" + tail, {.screen = screen});
                    for (int step = 0; step < 30 && !player.ended(); ++step) {
                        if (pictures && logbook) {
                            player.saveScreenshot(base::format("%s/%s-%s-%d-on-%d-%02d.png", pictures, language,
                                                               tail.substr(1, tail.find(' ', 1) - 1).c_str(),
                                                               playArea.width, screen.width, step));
                        }
                        for (const test::ScreenText& text : player.texts()) EXPECT_FALSE(text.clipped) << text.text;
                        for (const platform::Control* a : player.controls()) {
                            for (const platform::Control* b : player.controls()) {
                                const bool button = dynamic_cast<const platform::Button*>(a);
                                EXPECT_FALSE(button && a != b && a->bounds().grown(-1).intersects(b->bounds()))
                                    << a->text() << " covers " << b->text();
                            }
                        }
                        player.press(key::down);
                        player.type(code + "\n");
                    }
                    EXPECT_TRUE(player.ended()) << language << tail << player.screenText();
                }
            }
            EXPECT_EQ(formats::DbfTable(home.path("results/INTAKEJ.DBF"), page).recordCount(), 3);
            EXPECT_THAT(home.errorLog(), IsEmpty());
        }
    }
}

}  // namespace
