#include <set>

#include "base/file.h"
#include "formats/command_line.h"
#include "main/series/series_runner.h"
#include "main/state/messages.h"
#include "main/state/settings.h"
#include "main/tests/training.h"

namespace hub {
namespace {

using namespace testing;

class Series : public Training {
public:
    // These series are the guest's; the question that the guest's every start brings has a test of its own.
    Series() {
        settings.feedbackFlags.clear(formats::Feedback::WarnOfDefaultPerson);
        WriteVvor(state);
        ownSettings = RunSettings::of(settings).line();
    }

    void run(const std::vector<std::string>& body, const std::vector<Play>& plays) {
        commands.clear();
        shown.clear();
        messages.clear();
        writeSeries("series/S0", body);
        willRun(plays);
        ASSERT_TRUE(startSeries(session, standardSeriesPath(state, '0'), SeriesOrigin::Standard));
        settle();
        EXPECT_FALSE(state.series.active);
        EXPECT_EQ(RunSettings::of(settings).line(), ownSettings);
        EXPECT_EQ(RunSettings::of(savedSettings()).line(), ownSettings);
    }

    void runPersonal(const std::vector<Play>& plays) {
        commands.clear();
        willRun(plays);
        EXPECT_TRUE(LoadPersonalSeries(session));
        settle();
    }

    std::string ownSettings;
    const std::string personal = "series/PS/xy";
};

TEST_F(Series, RunsItsStepsInOrderAndEndsAsItsLastLineSays) {
    run({"3,1", "65", "80", "1,4", "95"}, {scores(1), [] {}, leaves("i")});
    EXPECT_THAT(started(), ElementsAre(HasSubstr(" 3 1"), "PUZZLE.EXE|~/", HasSubstr(" 1 4")));
    EXPECT_THAT(shown, ElementsAre("feedback", "menu"));
    EXPECT_TRUE(installation.has("series/S0"));

    installation.writeLines("ll/USA/ET.INF", {"Schluss", "", "Danke", "*", "a note"});
    run({"94"}, {});
    EXPECT_THAT(shown, ElementsAre("closing text: Schluss//Danke"));
    installation.remove("ll/USA/ET.INF");
    run({"94"}, {});
    EXPECT_THAT(shown, ElementsAre("closing text: " + state.texts[MenuText::finished]));
    run({"96,1,2,3,4", "98"}, {});
    EXPECT_THAT(shown, ElementsAre("closed"));
}

TEST_F(Series, WithoutAnEndCodeOrBeyondItsLimitEndsAtTheMenu) {
    run({}, {});
    EXPECT_THAT(shown, ElementsAre("menu"));
    run({"2,1", "a note", "3,1", "98"}, {scores(1)});
    EXPECT_THAT(startedExercises(), ElementsAre("2,1"));
    EXPECT_THAT(shown, ElementsAre("feedback", "menu"));

    std::vector<std::string> tooLong(600, "80");
    tooLong.insert(tooLong.end(), {"2,1", "98"});
    run(tooLong, {});
    EXPECT_THAT(messages, ElementsAre(StartsWith("more than 600 exercises")));
    EXPECT_THAT(shown, ElementsAre("menu"));
}

TEST_F(Series, ItsRestAfterABreakOrACancelBecomesThePersonalSeries) {
    run({"3,1", "97,Break", "1,4", "2,1", "95"}, {scores(1)});
    EXPECT_THAT(messages, ElementsAre("Break"));
    EXPECT_THAT(questions, ElementsAre(state.texts[LanguageText::saveRestQuestion]));
    EXPECT_EQ(installation.readLines(personal).at(9), "Rest of series");
    EXPECT_THAT(seriesBody(personal), ElementsAre("1,4", "2,1", "95"));

    runPersonal({scores(1), cancels()});
    EXPECT_THAT(seriesBody(personal), ElementsAre("2,1", "95"));
    EXPECT_THAT(questions, SizeIs(1)) << "a personal series keeps its rest without asking";
    answers = {false};
    run({"4,1", "94"}, {cancels()});
    EXPECT_THAT(shown, ElementsAre(StartsWith("closing text")));

    runPersonal({scores(1)});
    EXPECT_THAT(startedExercises(), ElementsAre("2,1"));
    EXPECT_FALSE(installation.has(personal));
}

TEST_F(Series, TheGuestIsAskedBeforeEachExerciseAndARefusalEndsTheSeries) {
    settings.feedbackFlags.set(formats::Feedback::WarnOfDefaultPerson);
    WriteVvor(state);
    ownSettings = RunSettings::of(settings).line();
    answers = {true, false};
    run({"2,1", "3,1", "4,1", "95"}, {scores(1), scores(2)});
    EXPECT_THAT(startedExercises(), ElementsAre("2,1"));
    EXPECT_THAT(questions, ElementsAre(HasSubstr(state.texts[LanguageText::noPersonNotice]),
                                       HasSubstr(state.texts[LanguageText::noPersonNotice])));
    EXPECT_EQ(recordCount("GW"), 1);

    questions.clear();
    ReadPersonCodeFile(state, "K12");
    run({"2,1", "3,1", "95"}, {scores(1), scores(2)});
    EXPECT_THAT(startedExercises(), ElementsAre("2,1", "3,1"));
    EXPECT_THAT(questions, IsEmpty()) << "a chosen person is not asked about";
}

TEST_F(Series, RepeatsAnExerciseUntilItsGoalIsReachedOrGivesUp) {
    run({"93,80.5,2,4,1", "2,1", "95"}, {scores(75), scores(80.5), scores(0)});
    EXPECT_THAT(startedExercises(), ElementsAre("4,1", "4,1", "2,1"));
    EXPECT_THAT(messages, ElementsAre(state.texts[MenuText::repeatNotice]));
    run({"93,3,5,4,1", "95"}, {scores(4, 12), leaves("i"), scores(3, 12)});
    EXPECT_THAT(startedExercises(), SizeIs(3)) << "lower is better, and a demonstration reaches nothing";

    run({"93,80,2,4,1", "2,1", "98"}, {scores(75), scores(75), scores(75)});
    EXPECT_THAT(startedExercises(), ElementsAre("4,1", "4,1", "4,1"));
    EXPECT_THAT(questions, ElementsAre(StartsWith(state.texts[LanguageText::goalMissed] + '\n')));
    EXPECT_THAT(seriesBody(personal), ElementsAre("93,80,2,4,1", "2,1", "98"));
    EXPECT_EQ(shown.back(), "closed");
}

TEST_F(Series, ARepetitionThatLeavesNothingDoesNotStoreTheLastResultAgain) {
    run({"93,80,2,4,1", "95"}, {scores(75), [] {}});
    EXPECT_EQ(recordCount("GW"), 1);
}

TEST_F(Series, FixedSettingsHoldForItsExercisesAndItsRest) {
    run({"96,ignored,B101,0,1,2045", "91", "2,1,14", "97,Pause", "3,1,6", "4,1,6", "95"}, {[&] {
            EXPECT_EQ(RunSettings::of(savedSettings()).line(), "96,5,0,1,2045");
            cancels()();
        }});
    EXPECT_THAT(formats::ExerciseCommandLine::parse(commands.at(0).arguments.at(0)).taskCount, AnyOf(14, 6));
    EXPECT_THAT(seriesBody(personal), ElementsAre("96,5,0,1,2045", "91", _, "97,Pause", _, _, "95"));
    run({"2,1,14", "95"}, {scores(1)});
    EXPECT_EQ(formats::ExerciseCommandLine::parse(commands.at(0).arguments.at(0)).taskCount, 10);
}

TEST_F(Series, EveryFailureStopsItAndGivesTheOwnSettingsBack) {
    const std::vector<std::tuple<std::string, std::vector<Play>, std::string>> cases{
        {"2,1", {isMissing()}, "CreateProcess failed"},
        {"65", {isMissing()}, "CreateProcess failed"},
        {"2,1", {[] {}}, "could not be opened"},
        {"2,2", {}, "Alternative not found. Series cancelled"},
        {"5,1", {}, "Alternative not found. Series cancelled"}};
    for (const auto& [step, plays, message] : cases) {
        run({"96,1,2,3,4", "96,5,6,1,8", step, "3,1", "95"}, plays);
        EXPECT_THAT(messages, ElementsAre(HasSubstr(message)));
        EXPECT_THAT(shown, ElementsAre("menu"));
        EXPECT_THAT(commands, SizeIs(plays.size()));
    }
    EXPECT_THROW(run({"96,1,2,3,4", "2,1", "95"}, {[&] { fatalError(state, "gone"); }}), Ended);
    EXPECT_EQ(RunSettings::of(savedSettings()).line(), ownSettings);
}

TEST_F(Series, ShufflingReachesEveryOrderOfTheEntriesBehindIt) {
    std::set<std::vector<std::string>> orders;
    for (int round = 0; round < 40; ++round) {
        run({"1,1", "91", "2,1", "3,1", "4,1", "95"}, std::vector(4, leaves("i")));
        orders.insert(startedExercises());
    }
    EXPECT_THAT(orders,
                AllOf(SizeIs(6), Each(AllOf(ElementsAre("1,1", _, _, _), IsSupersetOf({"2,1", "3,1", "4,1"})))));
}

TEST_F(Series, WithTheLogbookItComesFromThatProgramAndOnlyItsRunsGoToTheJournal) {
    settings.generalFlags.set(formats::General::Logbook);
    installation.writeBytes("dbf/OLB.DBF", "blank");
    runPersonal({[&] { writeSeries("results/VV/xy/OSERIE", {"2,1", "3,1", "95"}); }, scores(7.5), [] {}, cancels()});
    EXPECT_THAT(started(),
                ElementsAre("LOGBOOK.EXE|~/results/VV/xy|~/series/", HasSubstr(" 2 1"),
                            "JOURNAL.EXE|~/results/VV/xy|~/dbf/|7.5000|8|2|-999.0000|14:05:09|0", HasSubstr(" 3 1")));
    EXPECT_EQ(installation.readBytes("results/VV/xy.DBF"), "blank");
    EXPECT_THAT(seriesBody("results/VV/xy/OSERIE"), ElementsAre("3,1", "95"));
    commands.clear();
    runExercise(1, 1, scores(1));
    EXPECT_THAT(commands, SizeIs(1));
}

TEST_F(Series, TheLogbookTableThatAnotherProgramMadeAMomentBeforeKeepsItsRecords) {
    settings.generalFlags.set(formats::General::Logbook);
    installation.writeBytes("dbf/OLB.DBF", "blank");
    bool made = false;
    base::setFileFault([&](base::FileChange change, const std::string& path, std::int64_t&) {
        if (change == base::FileChange::Rename && path.ends_with("xy.DBF") && !made) {
            made = true;
            base::File(path, base::File::Mode::Create).write(0, "records");
        }
        return 0;
    });
    runPersonal({[&] { writeSeries("results/VV/xy/OSERIE", {"2,1", "95"}); }, scores(7.5), [] {}});
    base::setFileFault({});
    EXPECT_TRUE(made);
    EXPECT_EQ(installation.readBytes("results/VV/xy.DBF"), "records");
}

}  // namespace
}  // namespace hub
