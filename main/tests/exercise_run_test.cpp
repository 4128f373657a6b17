#include <limits>

#include "main/results/comparison.h"
#include "main/results/definitions.h"
#include "main/tests/training.h"
#include "platform/task_keys.h"

namespace hub {
namespace {

using namespace testing;
using formats::Output;
using formats::RunMode;
using ExerciseRun = Training;

TEST_F(ExerciseRun, HandsOverSettingsInstructionAndColumnsAndStoresTheResult) {
    installation.writeBytes("ii/R.DAT", "old");
    settings.runModeFlags.set(RunMode::SeedFromClock);
    settings.runModeFlags.set(RunMode::HalfFewerTasks);
    runExercise(1, 4, [&] {
        EXPECT_FALSE(installation.has("ii/R.DAT"));
        EXPECT_EQ(savedSettings().runSeed, 1234500);
        EXPECT_THAT(installation.readLines("ii/INSTRU"),
                    ElementsAre("", " Instructions for Apples: Hard", _, " Second block"));
        EXPECT_TRUE(platform::AreTaskKeysDisabled());
        scores(7.25)();
    });
    EXPECT_FALSE(platform::AreTaskKeysDisabled());
    EXPECT_THAT(started(), ElementsAre("STANDIN.EXE|STAND 1 4-2  6 2~/"));
    EXPECT_EQ(recordCount("GW"), 1);
    EXPECT_EQ(recordCount("EW"), 1);
    for (const char* history : {"results/v/1", "results/VV/xy/1"}) {
        EXPECT_THAT(installation.readLines(history), ElementsAre("   7.2500,03.02.2025,14:05:09,104"));
    }
    EXPECT_TRUE(installation.has("results/R/xy.REP"));
    EXPECT_THAT(shown, ElementsAre("feedback", "menu", "last command"));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(ExerciseRun, AResultThatAsksForNoFeedbackLineIsStoredWithoutAnEmptyWindow) {
    formats::GeneralResultRecord general = generalRecord(3);
    general.resultState = {formats::ResultLine::Heading};
    settings.runModeFlags.clear(RunMode::AskToCompare);
    const formats::TaskCountRecord tasks{.tasksDone = 10, .lists = {.values = std::vector(10, 1)}};
    runExercise(1, 1, leaves(formats::ResultWriter().add(general).add(tasks).text()));
    EXPECT_EQ(recordCount("GW"), 1);
    EXPECT_THAT(shown, ElementsAre("menu", "last command"));

    // The offer to compare is something to answer, so that page is shown.
    settings.runModeFlags.set(RunMode::AskToCompare);
    runExercise(1, 1, leaves(formats::ResultWriter().add(general).add(tasks).text()));
    EXPECT_EQ(recordCount("GW"), 2);
    EXPECT_THAT(feedbackPages, SizeIs(1));
}

TEST_F(ExerciseRun, StoresOnlyWhatTheSettingsAskForAndTheHistoryThatItWillShow) {
    settings.outputFlags = {};
    settings.runModeFlags = {RunMode::AskToCompare, RunMode::CompareWithHistory};
    runExercise(1, 1, scores(1));
    settings.runModeFlags.set(RunMode::OwnHistory);
    runExercise(2, 1, scores(1));
    runExercise(3, 1, cancels());
    EXPECT_EQ(recordCount("GW") + recordCount("EW") + recordCount("SW"), 0);
    EXPECT_TRUE(installation.has("results/v/1") && installation.has("results/VV/xy/2"));
    EXPECT_FALSE(installation.has("results/v/2") || installation.has("results/VV/xy/1") ||
                 installation.has("results/R/xy.REP"));
}

TEST_F(ExerciseRun, AFailedOrGarbledRunGivesAMessageStoresNothingAndLeavesTheMenu) {
    runExercise(1, 1, scores(1));
    const std::vector<std::pair<Play, std::string>> failures{
        {isMissing(), "MAIN:CreateProcess failed: "},
        {[] {}, "R.DAT could not be opened (The file could not be located.)"},
        {leaves(""), "damaged"},
        {leaves("OK\r\n"), "damaged"},
        {leaves("\"g\",110,60,50,1.5"), "damaged"},
        {leaves("garbage" + base::repeat(",1", 40)), "damaged"},
        {leaves("segmentation fault\ncore dumped"), "damaged"},
        {leaves("internal error"), "damaged"}};
    for (const auto& [play, message] : failures) {
        messages.clear();
        shown.clear();
        runExercise(1, 1, play);
        EXPECT_THAT(messages, ElementsAre(HasSubstr(message)));
        EXPECT_THAT(shown, ElementsAre("menu"));
        EXPECT_FALSE(platform::AreTaskKeysDisabled());
    }
    EXPECT_EQ(recordCount("GW") + recordCount("EW") + recordCount("SW"), 2);
    EXPECT_THAT(installation.readLines("results/v/1"), SizeIs(1));
    EXPECT_THAT(installation.errorLog().back(), EndsWith(" ENO0101"));
    runExercise(1, 1, scores(2));
    EXPECT_EQ(recordCount("GW"), 2);
}

TEST_F(ExerciseRun, FaultyListsAreReportedAndTheGeneralResultStays) {
    const std::string general = formats::ResultWriter().add(generalRecord(1)).text();
    runExercise(1, 1, leaves(general + "\"e\",41\n" + base::repeat(" 1,", 41)));
    runExercise(1, 1, leaves(general + "\"e\",5\n 1, 0"));
    runExercise(1, 1, leaves("\"c\",41,1,\"A\",0,0,0\n" + base::repeat(" 1,", 41)));
    EXPECT_THAT(messages,
                ElementsAre("nEW is 41\nMaximum is 40", "error reading R.Dat:EW:empty vl", "nEW is 41\nMaximum is 40"));
    EXPECT_EQ(recordCount("GW"), 2);
    EXPECT_EQ(recordCount("EW"), 0);
    EXPECT_EQ(recordCount("SW"), 1);
}

TEST_F(ExerciseRun, ListEntriesWithOrWithoutABlankAreStoredAlike) {
    const std::string general = formats::ResultWriter().add(generalRecord(75)).text();
    std::vector<std::vector<std::string>> stored;
    for (const char* list : {" 1, 1, 0, 1,", "1,1,0,1,", "1,1, 0, 1,"}) {
        runExercise(1, 1, leaves(general + "\"e\",4\r\n" + list + "\r\n"));
        EXPECT_THAT(state.run.lists.values, ElementsAre(1, 1, 0, 1)) << list;
        const formats::DbfTable tasks(installation.path("results/EW.DBF"), state.codePage());
        stored.push_back(tasks.record(tasks.recordCount()).values);
    }
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(stored[1], stored[0]);
    EXPECT_EQ(stored[2], stored[0]);
}

TEST_F(ExerciseRun, SumsOfPointsBecomePointsPerTask) {
    formats::GeneralResultRecord record = generalRecord(110, 1);
    record.firstHalfScore = 60;
    runExercise(1, 1, leaves(formats::ResultWriter().add(record).text()));
    EXPECT_THAT(
        (std::array{state.run.general.score, state.run.general.firstHalfScore, state.run.general.secondHalfScore}),
        ElementsAre(1, 2, -999));
    EXPECT_EQ(state.alternative.definitionRecord, 2);

    state.alternative.taskCount = 1;
    willRun({leaves(formats::ResultWriter().add(record).text())});
    StartExercise(session);
    settle();
    EXPECT_EQ(state.run.general.score, 10);
    EXPECT_EQ(state.run.general.firstHalfScore, -999);
}

TEST_F(ExerciseRun, ACancelIsStoredAsSuchAndKeepsTheResultThatCameBeforeIt) {
    runExercise(1, 1, cancels());
    EXPECT_EQ(recordCount("GW"), 0);
    EXPECT_FALSE(installation.has("results/v/1"));
    const formats::DbfTable tasks(installation.path("results/EW.DBF"), state.codePage());
    EXPECT_THAT(tasks.record(1).values, Contains("  2083")) << "values, times, current program and cancelled";
    EXPECT_THAT(shown, ElementsAre("menu", "last command"));

    formats::GeneralResultRecord record = generalRecord(4);
    record.stateWord1 = record.stateWord2 = {formats::RunState::Adaptive, formats::RunState::Practice};
    const auto cancelledLater =
        leaves(formats::ResultWriter().add(record).add(formats::CancelRecord{.tasksDone = 12}).text());
    runExercise(1, 1, cancelledLater);
    EXPECT_THAT(installation.readLines("results/v/1"), ElementsAre(EndsWith(",-101")));
    const formats::DbfTable events(installation.path("results/SW.DBF"), state.codePage());
    ASSERT_EQ(events.recordCount(), 3);
    EXPECT_THAT(base::join(events.record(2).values, ""), HasSubstr("Y    -1"));
    EXPECT_THAT(base::join(events.record(3).values, ""), AllOf(HasSubstr("2025020314:05:09"), HasSubstr("-    12")));

    state.alternative.code = 4601;
    willRun({cancelledLater});
    settings.generalFlags.set(formats::General::QuitAfterRun);
    StartExercise(session);
    settle();
    EXPECT_FALSE(installation.has("results/v/46"));
    EXPECT_EQ(shown.back(), "closed");
}

TEST_F(ExerciseRun, DoesNotStartWithoutMousePersonOrInstruction) {
    ASSERT_TRUE(LoadAlternative(state, 1, 1));
    state.alternative.optionBits.set(formats::AlternativeBit::NeedsMouse);
    state.mousePresent = false;
    EXPECT_FALSE(StartExercise(session));
    state.mousePresent = true;
    settings.feedbackFlags.set(formats::Feedback::WarnOfDefaultPerson);
    answers = {false};
    EXPECT_FALSE(StartExercise(session));
    ReadPersonCodeFile(state, "K12");
    state.alternative.instructionSection = 3;
    EXPECT_FALSE(StartExercise(session));
    settle();
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_THAT(questions, SizeIs(1));
    EXPECT_THAT(messages, ElementsAre(state.texts[MenuText::mouseNeeded], StartsWith("MAIN:input past end: ")));
}

TEST_F(ExerciseRun, TaskCountsShrinkToEvenNumbersOfAtLeastTwo) {
    const std::array<std::array<int, 3>, 7> cases{
        {{0, 1, 1}, {0, 7, 7}, {0x400, 7, 6}, {0x400, 1, 2}, {0x800, 40, 20}, {0x800, 0, 0}, {0xC00, 10, 2}}};
    for (const auto [word, count, scaled] : cases) {
        settings.runModeFlags = base::Flags<RunMode>(word);
        EXPECT_EQ(ScaleTaskCount(state, count), scaled);
    }
}

TEST_F(ExerciseRun, TheSettingsChooseBetweenAnAlternativesTwoPrograms) {
    const base::Flags restricted{formats::AlternativeBit::ProgramRestricted};
    installation.writeBytes(
        "dbf/AL5USA.DBF",
        formats::buildAlternativesTable(
            {{.name = "both", .code = 101, .olderProgram = "OLD", .program = "NEW"},
             {.name = "both", .optionBits = restricted, .code = 102, .olderProgram = "OLD", .program = "NEW"},
             {.name = "new only", .optionBits = restricted, .code = 103, .program = "NEW"}},
            state.codePage()));
    const std::vector<std::pair<int, std::string>> cases{
        {0, "OLD OLD NEW "}, {0x2000, "NEW OLD - "}, {0x6000, "NEW NEW NEW "}};
    for (const auto& [word, expected] : cases) {
        settings.runModeFlags = base::Flags<RunMode>(word);
        std::string chosen;
        for (int number = 1; number <= 3; ++number)
            chosen += (LoadAlternative(state, 1, number) ? state.alternative.programName : "-") + ' ';
        EXPECT_EQ(chosen, expected);
    }
    for (const auto [exercise, number] : {std::array{1, 0}, {1, 4}, {0, 1}, {70, 1}})
        EXPECT_FALSE(LoadAlternative(state, exercise, number));
    EXPECT_THAT(messages, IsEmpty());
}

class Feedback : public Training {
public:
    Feedback() {
        const std::vector<std::string> texts{"well",   "value", "first",    "second",   "equal",
                                             "better", "worse", "compare?", "tasks/\\", "answers/\\",
                                             "time/s", "help/", "looks/",   "wrong/",   ", early/"};
        std::ranges::copy(texts, state.texts.MenuTexts.begin() + 110);
        general = {.score = 9.5,
                   .firstHalfScore = 5,
                   .secondHalfScore = 4.5,
                   .meanTime = 1.25,
                   .rightCount = 8,
                   .wrongCount = 3,
                   .helpCount = 2,
                   .taskNo = 7,
                   .scoreLabel = "Own ",
                   .definitionRecord = 12};
    }

    std::vector<std::string> lines(int resultState) {
        general.resultState = base::Flags<formats::ResultLine>(resultState);
        return buildFeedback(state).lines;
    }

    formats::GeneralResultRecord& general = state.run.general;
};

TEST_F(Feedback, ShowsTheLinesThatTheExerciseAsksFor) {
    installation.writeLines("ii/FB.DAT", {"Schön", "two"});
    EXPECT_THAT(lines(2599), ElementsAre("time 1.250 s", "Schön", "two", "",
                                         EndsWith(ReadGwDefinition(state, 12).text.substr(1) + " value    9.5000 ")));
    EXPECT_EQ(buildFeedback(state).heading, "well");
    EXPECT_THAT(lines(0x1D8), ElementsAre("tasks 11 8", "answers 11 8", "help 2", "looks 2", "wrong 3.", ""));
    general.firstHalfWrongCount = 1;
    general.helpCount = -999;
    state.alternative.code = 1702;
    EXPECT_THAT(lines(0x1C8), ElementsAre("tasks 6 8", "wrong 3, early 1.", ""));

    installation.remove("ii/FB.DAT");
    EXPECT_THAT(lines(0x820), ElementsAre("time 1.250 s", ""));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("FB.DAT could not be opened")));
    settings.feedbackFlags.clear(formats::Feedback::FinalResult);
    EXPECT_THAT(lines(0xFFF), IsEmpty());
    EXPECT_EQ(buildFeedback(state).question, "compare?");
}

TEST_F(Feedback, CountsThatFillTheirFieldsAddUpToTheirRightSum) {
    general.rightCount = std::numeric_limits<int>::max();
    general.wrongCount = 6;
    EXPECT_THAT(lines(0x18), ElementsAre("tasks 2147483653 2147483647", "answers 2147483653 2147483647", ""));
    // Where the tasks done are counted, a task number at the floor of its field does not wrap round to the top.
    state.alternative.code = 1702;
    general.taskNo = std::numeric_limits<int>::min();
    EXPECT_THAT(lines(0x08), ElementsAre("tasks -2147483648 2147483647", ""));
}

TEST_F(Feedback, JudgesTheHalvesByWhatIsBetterInThatExercise) {
    EXPECT_THAT(lines(0x600), ElementsAre("", "Own value    9.5000 ", "", "Own first    5.0000 ",
                                          "Own second    4.5000 ", "", "better"));
    general.definitionRecord = 10;
    EXPECT_EQ(lines(0x600).back(), "worse");
    general.secondHalfScore = 6;
    EXPECT_EQ(lines(0x600).back(), "better");
    general.secondHalfScore = 5;
    EXPECT_EQ(lines(0x600).back(), "equal");
    settings.feedbackFlags.clear(formats::Feedback::FinalComparison);
    EXPECT_THAT(lines(0x600), SizeIs(2));
}

TEST_F(Feedback, ALevelReplacesTheScoresAndIsNotMistakenForItsScale) {
    general.level = 19;
    state.alternative.optionBits.set(formats::AlternativeBit::LevelPerTask);
    state.alternative.taskCount = 21;
    EXPECT_THAT(lines(0x600), ElementsAre("", "Level reached: 19 (on a scale from 0 to 21)"));
}

using Comparison = Training;

TEST_F(Comparison, TheHistoryHoldsTheValuesOfOneAlternativeAndMode) {
    settings.runModeFlags.clear(RunMode::OwnHistory);
    LoadAlternative(state, 1, 1);
    installation.writeLines("results/v/1", {"   2.0000,01.02.98,10:00:00,101", "", "  50.0000,01.02.2020,10:00:00,-101",
                                            "  60.0000,01.02.2020,10:00:00,104", "   7.0000,02.02.2020,11:00:00,101"});
    ValueHistory history = readValueHistory(state, 101, Occasion::AfterRun);
    ASSERT_THAT(history.entries, SizeIs(2));
    EXPECT_FALSE(history.personal);
    EXPECT_EQ(history.entries[0].date, "01.02.1998");
    EXPECT_EQ(history.mean, 4.5);
    EXPECT_TRUE(history.isRecord(7.00004));
    EXPECT_FALSE(history.isRecord(6.9999));
    EXPECT_FALSE(readValueHistory(state, -101, Occasion::AfterRun).isRecord(50)) << "the only value is no record";
    state.alternative.definitionRecord = 11;
    settings.runModeFlags.set(RunMode::OwnHistory);
    EXPECT_EQ(readValueHistory(state, 101, Occasion::FromMenu).best, 2);
    EXPECT_FALSE(readValueHistory(state, 101, Occasion::FromMenu).personal);
    installation.writeLines("results/VV/xy/1", {"   3.0000,03.02.2020,10:00:00,101"});
    const ValueHistory own = readValueHistory(state, 101, Occasion::AfterRun);
    EXPECT_TRUE(own.personal);
    EXPECT_THAT(own.entries, ElementsAre(Field(&ValueHistory::Entry::value, 3)));
}

TEST_F(Comparison, AfterARunOnlyTheFirstAndTheLastTwoNormGroupsAreListed) {
    const std::vector<formats::DbfField> fields(6, {"F", 'C', 9});
    std::vector<std::vector<std::string>> groups, norms(5 * 1280);
    for (const std::string name : {"a", "b", "c", "d", "e"}) {
        norms[groups.size() * 1280 + 20] = {name == "d" ? "9" : "10", "-999", "2", "-999", "4", "55.5"};
        groups.push_back({"", name, name});
    }
    installation.writeBytes("dbf/GRDEF.DBF", formats::buildDbfTable(fields, groups, state.codePage()));
    installation.writeBytes("dbf/NORMS.DBF", formats::buildDbfTable(fields, norms, state.codePage()));
    state.menu.minimumNormCount = 10;
    const auto listed = [&](Occasion occasion) {
        std::string names;
        for (const auto& row : buildNormPage(state, occasion).rows) names += row.at(0) + ' ';
        return names;
    };
    LoadAlternative(state, 2, 1);
    EXPECT_EQ(listed(Occasion::FromMenu), "Group a b c e ");
    EXPECT_EQ(listed(Occasion::AfterRun), "Group a e ");
    EXPECT_THAT(buildNormPage(state, Occasion::AfterRun).rows.at(1),
                ElementsAre("a", "   ------", "   2.0000", "   10", "-999.0000", "   4.0000", "  55.5"));
    state.run.general.level = 3;
    EXPECT_THAT(buildNormPage(state, Occasion::AfterRun).notes, ElementsAre(state.texts[MenuText::normsNotApplicable]));
    LoadAlternative(state, 3, 1);
    EXPECT_THAT(buildNormPage(state, Occasion::FromMenu).notes, Contains(state.texts[MenuText::noNorms]));
}

}  // namespace
}  // namespace hub
