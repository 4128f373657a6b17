#include "runtime/forms/exercise.h"

#include "runtime/run/palette.h"
#include "runtime/run/record.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using testing::ElementsAre;
constexpr Profile withPractice{.logId = "toy", .offer = Offer::Practice};

void readColours(Session& session) {
    session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
}

/// Reads the toy exercise's colours; the alternative's mode word is 7.
int readModeWordSeven(Session& session) {
    readColours(session);
    return 7;
}

RunFacts modeWordFacts(const int& modeWord) {
    return RunFacts{.modeWord = modeWord};
}

Tally playDigits(Session& session, int&) {
    return DigitForm(session).play();
}

Ending endWithTally(Session&, const int&, const Tally& tally) {
    return Ending{.tally = &tally};
}

class ExerciseTableTest : public ToyExercise {
protected:
    /// Plays a run that ends in a message box, answers the box, and returns the cancel record that the run left.
    std::string cancelRecordOf(const Profile& profile, const ExerciseTable<int, Tally>& table) {
        test::Player& failed = play(profile, table);
        EXPECT_TRUE(failed.messageBox());
        failed.press(platform::key::enter);
        EXPECT_TRUE(failed.ended());
        return installation.readLines("ii/R.DAT").at(0);
    }

    /// Plays a run with practice, accepts it and answers its two tasks.
    test::Player& playThroughPractice(const ExerciseTable<int, Tally>& table) {
        test::Player& player = play(withPractice, table);
        player.press(platform::key::space);
        player.press('Y');
        EXPECT_TRUE(player.waitFor("P1/2", 4)) << player.screenText();
        player.type("9 9 ");
        return player;
    }
};

TEST_F(ExerciseTableTest, TakesItsStepsInOrderAndGoesStraightOnFromAPracticeThatEndsItself) {
    std::vector<std::string> steps;
    const ExerciseTable<int, Tally> table{
        .plan = digitPlan,
        .read =
            [&](Session& session) {
                steps.push_back("read");
                readColours(session);
                return 7;
            },
        .facts = modeWordFacts,
        .load =
            [&](Session& session, int&) {
                steps.push_back("load after describing " + std::to_string(record(session).general.modeWord));
            },
        .chosen = [&](Session&, int&,
                      const StartChoice& choice) { steps.push_back(choice.offerAccepted ? "accepted" : "declined"); },
        .play =
            [&](Session& session, int&) {
                steps.push_back(session.phase.practice ? "practice" : "counted");
                return DigitForm(session).play();
            },
        .end = endWithTally,
        .practiceEnd = PracticeEnd::OwnScreen,
    };
    test::Player& player = playThroughPractice(table);
    EXPECT_FALSE(player.shows("The practice is over"));
    EXPECT_TRUE(player.shows("1/3")) << player.screenText();
    player.type("1 2 3 ");

    ASSERT_TRUE(player.ended());
    EXPECT_THAT(steps, ElementsAre("read", "load after describing 7", "accepted", "practice", "counted"));
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(1, 2, 3));
    EXPECT_EQ(installation.result().general.value().modeWord, 7);
}

// The optional steps come in their order around the usual ones: the plan chosen from what was read, the demonstration
// that a run may be made of alone, the reading once the loaded step is noted, the choice, and what follows the result.
TEST_F(ExerciseTableTest, TakesTheOptionalStepsInTheirPlaces) {
    static constexpr ResultPlan listsAtStart{.lists = {formats::ListFlag::Values},
                                             .noted = {.lists = RecordStep::Start}};
    static constexpr ResultPlan statesWhenLoaded{.lists = {formats::ListFlag::Values, formats::ListFlag::Times},
                                                 .input = Input::MouseOrKeys,
                                                 .noted = {.lists = RecordStep::Loaded, .states = RecordStep::Loaded}};
    std::vector<std::string> steps;
    const ExerciseTable<int, Tally> table{
        .plan = listsAtStart,
        .read =
            [&](Session& session) {
                // The chosen plan's lists are not noted before it is chosen.
                steps.push_back("read with lists " + std::to_string(record(session).general.listFlags.word()));
                readColours(session);
                return 7;
            },
        .planOf = [](const int&) -> const ResultPlan& { return statesWhenLoaded; },
        .facts = modeWordFacts,
        .load =
            [&](Session& session, int&) {
                steps.push_back("load with states " + std::to_string(record(session).general.stateWord1.word()));
            },
        .wholeRun =
            [&](Session& session, int&) {
                steps.push_back("no demonstration alone, lists " +
                                std::to_string(record(session).general.listFlags.word()));
                return false;
            },
        .prepare =
            [&](Session& session, int& read) {
                steps.push_back("prepare with states " + std::to_string(record(session).general.stateWord1.word()));
                read = 1;
            },
        .start = [](Session&, const int& offer) { return StartScreen{.offer = offer == 1}; },
        .chosen = [&](Session&, int&,
                      const StartChoice& choice) { steps.push_back(choice.offerAccepted ? "accepted" : "declined"); },
        .play =
            [&](Session& session, int&) {
                steps.push_back("play");
                return DigitForm(session).play();
            },
        .end =
            [&](Session&, const int&, const Tally& tally) {
                steps.push_back("end");
                return Ending{.tally = &tally};
            },
        .afterResult =
            [&](Session&, int&, Tally& tally) {
                steps.push_back("after a result of " +
                                std::to_string(installation.result().tasks.value().lists.values.size()) + " tasks, " +
                                std::to_string(tally.all().right) + " right");
            },
    };
    test::Player& player = play(withPractice, table);
    player.press(platform::key::space);
    player.press('N');
    ASSERT_TRUE(player.waitFor("1/3", 4)) << player.screenText();
    player.type("1 7 8 ");
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(
        steps, ElementsAre("read with lists 0", "load with states 0", "no demonstration alone, lists 0",
                           "prepare with states 128", "declined", "play", "end", "after a result of 3 tasks, 2 right"));
    EXPECT_EQ(installation.result().general.value().listFlags.word(), statesWhenLoaded.lists.word());
}

// A run that describes itself while reading keeps what it noted: a cancel record for a value read later names it, and
// the table does not describe the run again.
TEST_F(ExerciseTableTest, ARunDescribedWhileReadingKeepsWhatItNoted) {
    const auto table = [](bool laterValueBad) {
        return ExerciseTable<int, Tally>{
            .plan = digitPlan,
            .read =
                [laterValueBad](Session& session) {
                    readColours(session);
                    describeRun(session, digitPlan, {.modeWord = 7});
                    require(!laterValueBad, "a bad value");
                    return 7;
                },
            .describedByRead = true,
            .play = playDigits,
            .end = endWithTally,
        };
    };
    static constexpr Profile profile{.logId = "toy"};
    const auto bad = table(true);
    const auto good = table(false);

    // The plan notes its lists once the run is described.
    EXPECT_EQ(cancelRecordOf(profile, bad), "\"c\",0,3,\"A\",7,0,0");

    test::Player& player = play(profile, good);
    player.press(platform::key::space);
    ASSERT_TRUE(player.waitFor("1/3", 4)) << player.screenText();
    player.type("1 2 3 ");
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(installation.result().general.value().modeWord, 7);
}

// A run that is only a demonstration ends once it is shown. A cancel in it holds what the run had noted before the
// loaded step, here the mode word but not the lists and states noted there, unless it comes after that step.
TEST_F(ExerciseTableTest, ARunThatIsNoRunOfTasksEndsWhereItIsShown) {
    static constexpr ResultPlan plan{.lists = {formats::ListFlag::Values},
                                     .input = Input::MouseOrKeys,
                                     .noted = {.lists = RecordStep::Loaded, .states = RecordStep::Loaded}};
    std::vector<std::string> steps;
    const auto table = [&](bool cancels, RecordStep at) {
        return ExerciseTable<int, Tally>{
            .plan = plan,
            .read = readModeWordSeven,
            .facts = modeWordFacts,
            .wholeRun =
                [&steps, cancels](Session& session, int&) {
                    steps.push_back("demonstration");
                    require(!cancels, "no device");
                    writeDemoOnlyResult(session);
                    return true;
                },
            .wholeRunAt = at,
            .prepare = [&](Session&, int&) { steps.push_back("prepare"); },
            .play =
                [&](Session& session, int&) {
                    steps.push_back("play");
                    return DigitForm(session).play();
                },
            .end = endWithTally,
        };
    };
    static constexpr Profile profile{.logId = "toy"};
    const auto shown = table(false, RecordStep::Described);
    const auto cancelled = table(true, RecordStep::Described);
    const auto cancelledWhenLoaded = table(true, RecordStep::Loaded);

    test::Player& player = play(profile, shown);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(steps, ElementsAre("demonstration"));
    EXPECT_TRUE(installation.result().demoOnly);

    const auto cancelRecord = [&](const ExerciseTable<int, Tally>& run) {
        steps.clear();
        return cancelRecordOf(profile, run);
    };
    EXPECT_EQ(cancelRecord(cancelled), "\"c\",0,0,\"A\",7,0,0");
    EXPECT_THAT(steps, ElementsAre("demonstration"));
    EXPECT_EQ(cancelRecord(cancelledWhenLoaded), "\"c\",0,1,\"A\",7,128,0");
    EXPECT_THAT(steps, ElementsAre("prepare", "demonstration"));
}

// Counted blocks follow the practice, each readied, named, played and stored on its own.
TEST_F(ExerciseTableTest, PlaysCountedBlocksEachWithAResultOfItsOwn) {
    std::vector<std::string> steps;
    const ExerciseTable<int, Tally> table{
        .plan = digitPlan,
        .read =
            [](Session& session) {
                readColours(session);
                return 0;
            },
        .play =
            [&](Session& session, int&) {
                steps.push_back(session.phase.practice ? "practice" : "counted");
                return DigitForm(session).play();
            },
        .blocks = [](const int&) { return 2; },
        .nextBlock =
            [&](Session&, int& readied, int block) {
                steps.push_back("block " + std::to_string(block));
                readied = block;
                return block + 1;
            },
        .end =
            [&](Session&, const int& readied, const Tally& tally) {
                steps.push_back("end of block " + std::to_string(readied));
                return Ending{.tally = &tally};
            },
        .afterResult = [&](Session&, int&, Tally&) { steps.push_back("after its result"); },
        .practiceEnd = PracticeEnd::OwnScreen,
    };
    test::Player& player = playThroughPractice(table);
    ASSERT_TRUE(player.waitFor("1/3", 4)) << player.screenText();
    player.type("1 2 3 ");
    ASSERT_TRUE(player.waitFor("1/3", 4)) << player.screenText();
    player.type("7 8 6 ");

    ASSERT_TRUE(player.ended());
    EXPECT_THAT(steps, ElementsAre("practice", "block 0", "counted", "end of block 0", "after its result", "block 1",
                                   "counted", "end of block 1", "after its result"));
    // The second block's result is the one that stands.
    EXPECT_EQ(installation.result().general.value().variantLetter, "B");
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(7, 8, 6));
}

// A program may choose its table once the run has started, such as by what it has read of the alternative.
TEST_F(ExerciseTableTest, RunsTheTableThatTheProgramChooses) {
    // Both tables are the same but for the mode word that their alternative gives.
    const ExerciseTable<int, Tally> seven{
        .plan = digitPlan, .read = readModeWordSeven, .facts = modeWordFacts, .play = playDigits, .end = endWithTally};
    ExerciseTable<int, Tally> nine = seven;
    nine.read = [](Session& session) { return readModeWordSeven(session) + 2; };
    static constexpr Profile profile{.logId = "toy"};
    test::Player& player = play(profile, [&seven, &nine](Session& session) {
        const bool second = session.commandLine.taskCount == 3;
        runTable(session, second ? nine : seven);
    });
    player.press(platform::key::space);
    ASSERT_TRUE(player.waitFor("1/3", 4)) << player.screenText();
    player.type("1 2 7 ");
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(installation.result().general.value().modeWord, 9);
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(1, 2, 7));
}

// A cancel record holds what the run has noted by the step at which it ends: here the mode word and the state bits
// after loading, the lists at the task form.
TEST_F(ExerciseTableTest, ACancelRecordHoldsWhatTheStepsReachedHaveNoted) {
    static constexpr ResultPlan plan{
        .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
        .input = Input::MouseOrKeys,
        .noted = {.lists = RecordStep::TaskForm, .modeWord = RecordStep::Loaded, .states = RecordStep::Loaded}};
    const auto table = [](bool loads) {
        return ExerciseTable<int, Tally>{
            .plan = plan,
            .read = readModeWordSeven,
            .facts = modeWordFacts,
            .load = [loads](Session&, int&) { require(loads, "no device"); },
            .play = playDigits,
            .end = endWithTally,
        };
    };
    const auto cancelRecord = [&] { return installation.readLines("ii/R.DAT").at(0); };
    // Both must outlive the runs that the player keeps going.
    static constexpr Profile profile{.logId = "toy"};
    const auto withoutDevice = table(false);
    const auto withDevice = table(true);

    EXPECT_EQ(cancelRecordOf(profile, withoutDevice), "\"c\",0,0,\"A\",0,0,0");

    test::Player& onStart = play(profile, withDevice);
    onStart.press('X', {.alt = true});
    ASSERT_TRUE(onStart.ended());
    EXPECT_EQ(cancelRecord(), "\"c\",0,0,\"A\",7,128,0");

    test::Player& inTask = play(profile, withDevice);
    inTask.press(platform::key::space);
    ASSERT_TRUE(inTask.waitFor("1/3", 4)) << inTask.screenText();
    inTask.press('X', {.alt = true});
    ASSERT_TRUE(inTask.ended());
    EXPECT_EQ(cancelRecord(), "\"c\",0,3,\"A\",7,128,0");
}

}  // namespace
}  // namespace runtime
