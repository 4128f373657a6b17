#include "runtime/start_form.h"

#include "runtime/profile.h"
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

TEST_F(StartForm, KeysCanWaitForTheirRelease) {
    test::Player& player = play({.logId = "toy", .start = {.continueOnRelease = true}}, digits());
    player.keyDown(platform::key::space);
    player.keyDown(platform::key::space);
    EXPECT_TRUE(player.shows("Press a digit."));
    player.keyUp(platform::key::space);
    EXPECT_TRUE(player.shows("1/3"));
}

TEST_F(StartForm, AHeldKeyContinuesOnlyOnce) {
    test::Player& player = play(plain, digits());
    player.keyDown(platform::key::space);
    player.press('1');
    player.keyDown(platform::key::space);
    EXPECT_TRUE(player.shows("1/3"));
}

}  // namespace
}  // namespace runtime
