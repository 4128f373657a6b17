#include <cerrno>

#include "base/file.h"
#include "base/path.h"
#include "formats/start_files.h"
#include "main/menu/menu_file.h"
#include "main/person/identification.h"
#include "main/runner/single_instance.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/state/settings.h"
#include "main/tests/training.h"
#include "testing/damage.h"

namespace hub {
namespace {

using namespace testing;
using formats::General;

TEST(StartOptions, KeepTheFolderAsTypedAndPutTheRestInCapitals) {
    const std::array<std::array<std::string, 3>, 4> cases{
        {{" k12 a1203 i=/home/Eva Groß/v ", "K12 A1203", "/home/Eva Groß/v\\"},
         {"I=/x/", "", "/x/"},
         {"jörg ps", "JÖRG PS", ""},
         {"", "", ""}}};
    for (const auto& [line, rest, folder] : cases) {
        EXPECT_EQ(StartOptions::parse(line).commandRest, rest);
        EXPECT_EQ(StartOptions::parse(line).vvorDirectory, folder);
    }
}

TEST(SingleInstance, IsFreeAgainWhenTheFirstHasEnded) {
    const test::ScratchFolder folder;
    {
        const SingleInstance first(folder / "");
        EXPECT_TRUE(first.isFirst());
        EXPECT_FALSE(SingleInstance(folder / "").isFirst());
        EXPECT_FALSE(SingleInstance(folder / "").isFirst());
    }
    EXPECT_TRUE(SingleInstance(folder / "").isFirst());
}

class StartUp : public Training {
public:
    void replaceMenus(const std::vector<std::string>& menus) {
        std::vector<std::string> lines = installation.readLines("ii/VKON5USA");
        lines.insert(lines.erase(lines.begin() + 6, std::ranges::find(lines, "**")), menus.begin(), menus.end());
        installation.writeLines("ii/VKON5USA", lines);
        loadLanguage(state);
    }

    std::vector<std::string> menuBar() const {
        std::vector<std::string> menus;
        for (const Menu& menu : state.menu.menus) {
            menus.push_back(menu.title + ':');
            for (const MenuItem& item : menu.items)
                menus.back() += base::format(" %s=%d", item.caption.c_str(), int(item.action));
        }
        return menus;
    }

    int exitCodeOfLoading() {
        try {
            loadInstallation(state);
            return 0;
        } catch (const Ended& ended) {
            return ended.exitCode;
        }
    }
};

TEST_F(StartUp, TheMenuFileGivesTheBarAndHidesTheMenuOfTheColourCaption) {
    replaceMenus({" Files", "*", "Tools", "\"Op&en\",1", "Print,0", "*", "Hidden", "Series,4", "x,33, Tints ", "y,7",
                  "*", "Last", "z,6", "End,60"});
    EXPECT_THAT(menuBar(), ElementsAre("&Files:", "&Tools: Op&en=1 Print=0", "&Last: End=60",
                                       "&Help: &Manual=90 Tints=92 System information=94"));
    EXPECT_THAT(messages, ElementsAre("MAIN:Menu number is zero \nPrint"));
    EXPECT_EQ(state.menu.find(ActionCode::ExerciseBoard).value().title(), "Tools  Open");
    EXPECT_TRUE(state.menu.find(ActionCode::StartSeries));
    EXPECT_FALSE(state.menu.find(ActionCode::Norms));
}

TEST_F(StartUp, ARequiredFileThatIsMissingOrShortEndsTheProgramWithALoggedMessage) {
    for (const std::string name : {"ii/VKON5USA", "ll/USA/WTXT5", "dbf/table.dbf", "VVOR"}) {
        SCOPED_TRACE(name);
        const std::string bytes = installation.readBytes(name);
        installation.remove(name);
        EXPECT_EQ(exitCodeOfLoading(), 1);
        EXPECT_THAT(messages.back(), HasSubstr(base::fileNameOf(name)));
        installation.writeBytes(name, bytes.substr(0, name.ends_with("dbf") ? 40 : bytes.size() / 2));
        EXPECT_EQ(exitCodeOfLoading(), 1);
        installation.writeBytes(name, bytes);
    }
    EXPECT_THAT(messages.at(0), EndsWith("VKON5USA could not be opened (The file could not be located.)\n"));
    EXPECT_THAT(messages.at(1), StartsWith("MAIN:input past end\n"));
    EXPECT_THAT(installation.errorLog().at(0), StartsWith("03-02-2025,14:05:09,File "));
    EXPECT_EQ(exitCodeOfLoading(), 0);
}

TEST_F(StartUp, ASettingsFileThatEndsAfterItsFoldersLogsInTheExchangeFolderThatItNames) {
    std::vector<std::string> lines = installation.readLines("VVOR");
    lines.resize(20);
    installation.writeLines("VVOR", lines);
    EXPECT_EQ(exitCodeOfLoading(), 1);
    const std::string message = "MAIN:input past end\n" + installation.path("VVOR");
    EXPECT_THAT(messages, ElementsAre(message));
    ASSERT_THAT(installation.errorLog(), SizeIs(2));
    EXPECT_EQ(installation.errorLog().at(0), "03-02-2025,14:05:09,MAIN:input past end");
    EXPECT_THAT(installation.errorLog().at(1), EndsWith("VVOR ENO0000"));
}

TEST_F(StartUp, StartsFromExactlyTheSettingsThatTheUpdateKeeps) {
    const std::string shipped = installation.readBytes("VVOR");
    std::vector<std::string> lines = base::splitLines(shipped);
    const auto firstLines = [&](size_t count) {
        return base::joinLines(std::vector(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)));
    };
    // A line break that crept in among the folders shifts them all.
    std::vector<std::string> shifted = lines;
    shifted.insert(shifted.begin() + 12, "");
    // Each damage that a file may suffer, and whether the program is expected to start from what it leaves.
    std::vector<std::pair<std::string, std::optional<bool>>> cases{
        {shipped, true},
        {"", false},
        {shipped.substr(0, shipped.size() / 3), false},
        {firstLines(formats::vvorLinesWithoutColours), true},
        {firstLines(formats::vvorLinesWithoutColours + 1), false},
        {shipped + "0\r\n", true},
        {shipped + "\r\nanother line\r\n", true},
        {base::replace(shipped, "\r\n", "\n"), true},
        {base::joinLines(shifted), false},
        {base::replace(shipped, "\r\nUSA\r\n", "\r\nusa\r\n"), true},
        {base::replace(shipped, "\r\nUSA\r\n", "\r\nXY\r\n"), false},
    };
    base::Random random(58);
    for (int round = 0; round < 20; ++round) {
        test::damageFile(installation, "VVOR", test::Damage::Garbled, random);
        cases.emplace_back(installation.readBytes("VVOR"), std::nullopt);
        installation.writeBytes("VVOR", shipped);
    }
    for (const auto& [bytes, expected] : cases) {
        installation.writeBytes("VVOR", bytes);
        const bool starts = exitCodeOfLoading() == 0;
        EXPECT_EQ(formats::mainProgramStartsFrom(bytes, installation.folder()), starts) << bytes;
        if (expected) {
            EXPECT_EQ(starts, *expected) << bytes;
        }
    }
}

TEST_F(StartUp, GoesOnWithoutCharsetAndHelpLines) {
    installation.remove("charset");
    installation.remove("dbf/hlp5USA.DBF");
    installation.settings().bitsPerPixel = 24;
    installation.saveSettings();
    EXPECT_EQ(exitCodeOfLoading(), 0);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("nBitPPixel"), EndsWith("Charset set to 0"),
                                      StartsWith("MAIN:no menu-helpline:")));
    EXPECT_FALSE(settings.generalFlags.has(General::MenuHelpLine));
}

TEST_F(StartUp, ACodeWithAnExerciseRunsItForThatPersonAndEnds) {
    willRun({[&] {
        EXPECT_EQ(installation.readLines("ii/P.DAT").at(0), "Eva Groß");
        scores(5)();
    }});
    beginSession(session, "K12 A0104");
    settle();
    EXPECT_THAT(startedExercises(), ElementsAre("1,4"));
    EXPECT_THAT(questions, IsEmpty());
    EXPECT_THAT(shown, ElementsAre("feedback", "closed"));
    EXPECT_FALSE(installation.has("ii/P.DAT"));
}

TEST_F(StartUp, ACodeWithASeriesStartsItOnceThePersonIsConfirmed) {
    writeSeries("series/S3", {"3,1", "95"});
    writeSeries("series/SERIE", {"2,1", "95"});
    willRun({scores(1), scores(1)});
    for (const char* rest : {"K12 S3", "K12 PS", "K12"}) {
        beginSession(session, rest);
        settle();
    }
    EXPECT_THAT(startedExercises(), ElementsAre("3,1", "2,1"));
    EXPECT_EQ(questions.at(0), "Ms Eva Groß, 70 years");
    EXPECT_THAT(shown, Not(Contains("closed")));
}

TEST_F(StartUp, EndsForAnUnknownCodeARefusedPersonOrADeclinedSeries) {
    beginSession(session, "NOBODY A0101");
    answers = {false, true, false};
    beginSession(session, "K12 S3");
    beginSession(session, "K12 PS");
    EXPECT_THAT(messages, ElementsAre("Code not found"));
    EXPECT_THAT(shown, ElementsAre("closed", "closed", "closed"));
    EXPECT_THAT(commands, IsEmpty());
}

TEST_F(StartUp, WithoutTheMenuAsksUntilThePersonIsKnownThenStartsTheirSeries) {
    settings.generalFlags.set(General::StartWithoutMenu);
    settings.generalFlags.set(General::AskMedication);
    writeSeries("series/PS/K12", {"4,1", "94"});
    // No code, and not that new person; a code, but cancelled; a code, and new medication.
    answers = {false, false, true, false, true, true, true};
    willRun({[] {}, [&] { installation.writeLines("ii/M.DAT", {"3,\"Früh, spät\""}); }, scores(1)});
    beginSession(session, "");
    settle();
    EXPECT_THAT(started(),
                ElementsAre("6INTAKE.EXE|-2~/ INTAKE P.DAT", "6INTAKE.EXE|-2~/ MED M.DAT K12", StartsWith("STANDIN")));
    EXPECT_THAT(questions.back(), EndsWith("\n\n(none)"));
    EXPECT_THAT(installation.readLines("ii/P.DAT"),
                ElementsAre("Eva Groß", "70,2,0,0,0,0,55,0,3", "\"Früh, spät\"", "\"K12\""));
    EXPECT_THAT(shown.back(), StartsWith("closing text"));
}

TEST_F(StartUp, AnotherPersonsMedicationIsNotTakenOver) {
    settings.generalFlags.set(General::AskMedication);
    installation.writeLines("ii/M.DAT", {"3,\"left over\""});
    EXPECT_TRUE(choosePerson(session));
    EXPECT_EQ(state.person.text, "none");
}

// Another person's answer that cannot be removed would be taken for this person's: the intake is not started, and the
// message names the file and why, the program going on.
TEST_F(StartUp, AnotherPersonsMedicationThatCannotBeRemovedIsNamedAndNotTakenOver) {
    settings.generalFlags.set(General::AskMedication);
    installation.writeLines("ii/M.DAT", {"3,\"left over\""});
    base::setFileFault([](base::FileChange change, const std::string& path, std::int64_t&) {
        return change == base::FileChange::Remove && path.ends_with("M.DAT") ? EROFS : 0;
    });
    bool chosen = false;
    EXPECT_NO_THROW(chosen = choosePerson(session));
    base::setFileFault(nullptr);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(state.person.text, "none");
    EXPECT_THAT(started(), Not(Contains(HasSubstr(" MED ")))) << "no intake of the medication";
    EXPECT_THAT(messages, ElementsAre("The file\n" + installation.path("ii/M.DAT") +
                                      "\ncould not be removed: The drive is write-protected.\nThe medication can "
                                      "therefore not be entered."));
    EXPECT_EQ(installation.readLines("ii/M.DAT"), std::vector<std::string>{"3,\"left over\""});
}

TEST_F(StartUp, NumbersMayBeBinaryAndNamesMayBringTheirOwnFolder) {
    EXPECT_EQ(ParseNumber(state, " B101"), 5);
    EXPECT_EQ(ParseNumber(state, "101"), 101);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(ParseNumber(state, "b102"), 4);
    EXPECT_THAT(messages, SizeIs(1));
    for (const char* path : {"/x/y.dbf", "sub\\y.dbf"})
        EXPECT_EQ(DataFilePath(state, formats::Path::Tables, path), path);
}

}  // namespace
}  // namespace hub
