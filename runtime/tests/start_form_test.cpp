#include "runtime/forms/start_form.h"
#include "runtime/run/palette.h"

#include "runtime/run/profile.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using formats::RunState;
using testing::ElementsAre;
using testing::IsEmpty;
using StartForm = ToyExercise;

constexpr Profile plain{.logId = "toy"};
constexpr Profile withPractice{.logId = "toy", .offer = Offer::Practice};

TEST_F(StartForm, PracticeComesFirstAndLeavesNothingInTheResult) {
    test::Player& player = play(withPractice, digits({.extraLines = {"One more line"}}));
    EXPECT_TRUE(player.shows("Press a digit."));
    EXPECT_TRUE(player.shows("One more line"));
    player.press(platform::key::space);
    player.press('Y');
    EXPECT_FALSE(player.shows("Press a digit."));
    ASSERT_TRUE(player.waitFor("P1/2", 4)) << player.screenText();
    player.type("9 9 ");
    EXPECT_TRUE(player.shows("The practice is over"));
    player.click("+ >>");
    EXPECT_EQ(player.find("1/3").value().text, "1/3");
    player.wait(1.5);
    player.type("1 2 3 ");

    ASSERT_TRUE(player.ended());
    const test::RunResult result = installation.result();
    EXPECT_EQ(result.general.value().taskNo, 4);
    EXPECT_EQ(result.general->stateWord1, base::Flags{RunState::Practice});
    EXPECT_EQ(result.general->stateWord2, base::Flags{RunState::Practice});
    EXPECT_THAT(result.tasks.value().lists.values, ElementsAre(1, 2, 3));
    EXPECT_THAT(result.tasks->lists.times, ElementsAre(1.5, 0, 0));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(StartForm, ACancelCountsOnlyTheTasksThatCount) {
    test::Player& practising = play(withPractice, digits());
    practising.click("Yes");
    ASSERT_TRUE(practising.waitFor("P1/2"));
    practising.type("7 ");
    practising.press('X', {.ctrl = true});
    EXPECT_FALSE(practising.ended());
    practising.press('X', alt);
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre(R"("c",0,3,"A",0,16,16)", " 7, 0,"));

    test::Player& working = play(withPractice, digits());
    working.press('N');
    working.type("7 8");
    working.click({625, 10});
    EXPECT_TRUE(working.ended());
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre(R"("c",2,3,"A",0,16,0)", " 7, 8, 0, 0,"));
}

TEST_F(StartForm, WithoutTheSettingsThereIsNoOfferAndNoCancelButton) {
    installation.settings().runModeFlags.clear(formats::RunMode::OfferPractice);
    installation.settings().generalFlags.clear(formats::General::CancelButton);
    installation.settings().cancelKeyScanCode = 0;
    test::Player& player = play(withPractice, digits());
    EXPECT_FALSE(player.shows("Yes"));
    player.click({625, 10});
    player.press('A', alt);
    player.press('Y');
    player.press(platform::key::space);
    EXPECT_TRUE(player.shows("1/3"));
}

TEST_F(StartForm, VariantsTakeTurnsFromA) {
    for (const char* letter : {"A", "B", "A"}) {
        play(plain, digits({.variants = 2})).press('X', alt);
        EXPECT_EQ(installation.result().cancel.value().variantLetter, letter);
    }
}

TEST_F(StartForm, TheClientChoosesAVariantBeforeTheOffer) {
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    test::Player& player = play(withPractice, digits({.variants = 13}));
    EXPECT_TRUE(player.shows("Which variant?"));
    player.press('N');
    EXPECT_FALSE(player.shows("Yes"));
    player.click("M");
    player.press('N');
    player.type("1 2 3 ");
    EXPECT_EQ(installation.result().general.value().variantLetter, "M");
    EXPECT_EQ(installation.readBytes("ii/VAR").at(0), 'M');
}

TEST_F(StartForm, AVariantFileThatMustExistIsLookedForWhereItIsReadOrWritten) {
    constexpr Profile needsVariantFile{
        .logId = "toy",
        .offer = Offer::Practice,
        .start = {.variantFilePlaces = StartStyle::VariantFilePlaces{.read = "toy:readVar", .write = "toy:writeVar"},
                  .offerNotedAfterVariant = true}};
    const auto missedAt = [&](formats::VariantMode mode, const char* chosen) {
        installation.settings().runModeSelection = mode;
        prepare();
        installation.remove("ii/VAR");
        test::Player& player = play(needsVariantFile, digits({.variants = 2}));
        if (chosen != nullptr) {
            EXPECT_FALSE(player.messageBox()) << "nothing is written before the choice";
            player.click(chosen);
        }
        EXPECT_TRUE(player.waitUntil([&] { return player.messageBox().has_value(); }, 5));
        player.press(platform::key::enter);
        EXPECT_TRUE(player.ended());
        const std::vector<std::string> log = installation.errorLog();
        return log.empty() ? std::string() : log.back();
    };
    EXPECT_THAT(missedAt(formats::VariantMode::InTurn, nullptr), testing::HasSubstr(",toy:readVar,"));
    // The variant is settled before the offer, which the cancel record therefore lacks.
    EXPECT_EQ(installation.result().cancel.value().stateWord1, base::Flags<RunState>{});
    EXPECT_THAT(missedAt(formats::VariantMode::Second, nullptr), testing::HasSubstr(",toy:writeVar,"));
    EXPECT_THAT(missedAt(formats::VariantMode::PersonChooses, "B"), testing::HasSubstr(",toy:writeVar,"));
}

TEST_F(StartForm, KeysCanWaitForTheirRelease) {
    test::Player& player = play({.logId = "toy", .start = {.continueOnRelease = true}}, digits());
    player.keyDown(platform::key::space);
    player.keyDown(platform::key::space);
    EXPECT_TRUE(player.shows("Press a digit."));
    player.keyUp(platform::key::space);
    EXPECT_TRUE(player.shows("1/3"));
}

TEST_F(StartForm, TheEndOfPracticeCanWaitForTheKeysRelease) {
    test::Player& player =
        play({.logId = "toy", .offer = Offer::Practice, .practiceEnd = {.continueOnRelease = true}}, digits());
    player.press('Y');
    ASSERT_TRUE(player.waitFor("P1/2", 4));
    player.type("9 9 ");
    player.keyDown(platform::key::space);
    EXPECT_TRUE(player.shows("The practice is over"));
    player.keyUp(platform::key::space);
    EXPECT_TRUE(player.shows("1/3"));
}

TEST_F(StartForm, ThePracticeTitleCanRiseAsFarAsItStepsRight) {
    const auto risesOf = [&](bool byWidth) {
        test::Player& player =
            play({.logId = "toy", .offer = Offer::Practice, .start = {.titleLimits = {.risesByWidth = byWidth}}},
                 digits(), {.screen = {1280, 480}});
        player.press('Y');
        // Each copy covers most of the one before: the newest is the one that can be read.
        const auto top = [&] {
            player.wait(0.2);
            return player.find("Practice").value().bounds.y;
        };
        const int first = top();
        return first - top();
    };
    EXPECT_EQ(risesOf(false), 30);
    EXPECT_EQ(risesOf(true), 60);
}

TEST_F(StartForm, AHeldKeyContinuesOnlyOnce) {
    test::Player& player = play(plain, digits());
    player.keyDown(platform::key::space);
    player.press('1');
    player.keyDown(platform::key::space);
    EXPECT_TRUE(player.shows("1/3"));
}

TEST_F(StartForm, APracticeOfItsOwnLengthIsOfferedForAnyNumberOfPracticeTasksButNone) {
    struct Case {
        int practiceTasks;
        PracticeNumber number;
        bool offered;
    };
    for (const Case& one : {Case{-1, PracticeNumber::TaskCount, false},
                            {-1, PracticeNumber::Switch, true},
                            {0, PracticeNumber::Switch, false},
                            {2, PracticeNumber::TaskCount, true}}) {
        argument = installation.prepareRun({.file = "TOYEX", .tasks = 3, .option = one.practiceTasks});
        test::Player& player = play(withPractice, [number = one.number](Session& session) {
            session.palette.useIndexes(openExerciseFile(session).texts.fromEnd(0));
            describeRun(session, digitPlan);
            showStartForm(session, {.offer = offerAllowed(session, number)});
        });
        EXPECT_EQ(player.shows("Yes"), one.offered) << one.practiceTasks;
        player.press('X', alt);
        EXPECT_EQ(installation.result().cancel.value().stateWord1.has(RunState::Practice), one.offered);
    }
}

TEST_F(StartForm, ThePracticeCanEndOnAButtonThatItsFirstLetterPresses) {
    constexpr Profile endsOnAButton{
        .logId = "toy",
        .offer = Offer::Practice,
        .practiceEnd = {.continueBounds = {270, 448, 100, 30}, .nextButtonPointSize = 12},
    };
    test::Player& player = play(endsOnAButton, digits());
    player.press('Y');
    ASSERT_TRUE(player.waitFor("P1/2", 4)) << player.screenText();
    player.type("9 9 ");
    ASSERT_TRUE(player.shows("The practice is over"));
    EXPECT_FALSE(player.shows("+ >>"));
    // A continue key that is no key of the button.
    player.press(platform::key::padPlus);
    EXPECT_TRUE(player.shows("The practice is over"));
    player.press('N');
    EXPECT_TRUE(player.shows("1/3")) << player.screenText();
}

}  // namespace
}  // namespace runtime
