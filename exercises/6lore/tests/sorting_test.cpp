#include "exercises/6lore/sorting.h"

#include <set>

#include "exercises/6lore/captions.h"
#include "exercises/6lore/dealer.h"
#include "exercises/6lore/tests/lore_test.h"

namespace lore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace key = platform::key;

/// Two names above their initials, which therefore start out swapped, and the column for the gaps.
class Sorting : public LoreTest {
protected:
    Sorting() { writeLesson("b0,0,0,0,0,0,10,3,23,PP"); }

    static void solve(test::Player& player) {
        for (const int column : {0, 1, 2}) player.click({column * 210 + 100, 340});
    }
};

TEST_F(Sorting, FailedTasksComeAgainWithoutChangingTheResult) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferRepeat);
    test::Player& player = start(4);
    player.press(space);
    EXPECT_TRUE(player.shows("by mouse"));
    EXPECT_EQ(player.find("B").value().bounds.centre().x / 210, 0);
    player.wait(4);
    solve(player);
    EXPECT_EQ(player.find("B").value().bounds.centre().x / 210, 1);
    player.click("OK");
    EXPECT_TRUE(player.shows("Right 100%"));
    player.press(space);
    // Half of it: the reference row may be moved too, here to "dog cat" by way of the gap.
    player.click({100, 340});
    player.click({310, 340});
    player.click({100, 150});
    player.click({310, 150});
    player.click({310, 340});
    player.wait(8);
    player.press(enter);
    player.press(space);
    for (const bool solved : {false, true}) {
        if (solved) solve(player);
        player.press(enter);
        player.press(space);
    }

    EXPECT_TRUE(player.shows("Of 4 tasks 2 were not solved")) << player.screenText();
    EXPECT_THAT(installation.readLines("ii/X"), ElementsAre("3", "2", "4", "5"));
    // 100 + 200 / 5 - 12 s / 10; times are per cell.
    const std::vector<std::string> result{
        R"("g",138.8,68.8,70,1.5,3,4,4,2,-999,-30000,-30000,-30000,3,0,-99999,5,3,"A",1,"",128,0,513,0,1,-999,8,-99999)",
        "\"e\",4", " 100, 0, 0, 100, 4, 8, 0, 0,"};
    EXPECT_EQ(installation.readLines("ii/R.DAT"), result);
    EXPECT_THAT(installation.feedbackLines(), IsEmpty());

    player.press('Y');
    EXPECT_TRUE(player.shows("R1 1/2"));
    EXPECT_LT(player.find("dog").value().bounds.x, player.find("cat").value().bounds.x);
    solve(player);
    player.press(enter);
    player.press(space);
    player.press(enter);
    player.press(space);
    EXPECT_THAT(installation.readLines("ii/XX"), ElementsAre("4", "5"));
    EXPECT_TRUE(player.shows("Of 2 tasks 1 was not solved")) << player.screenText();
    player.click("No");

    ASSERT_TRUE(player.ended());
    EXPECT_THAT(
        installation.readLines("ii/R.DAT"),
        ElementsAre(result[0], result[1], result[2], "s2Y     203-09-202610:00:12", "s2N     103-09-202610:00:12"));
}

TEST_F(Sorting, ACancelInARepeatKeepsTheResult) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferRepeat);
    test::Player& player = start(1);
    for (const int code : {space, enter, space, int{'Y'}, enter}) player.press(code);
    player.press('X', {.alt = true});
    const test::RunResult result = installation.result();
    EXPECT_EQ(result.general.value().wrongCount, 2);
    EXPECT_EQ(result.cancel.value().tasksDone, 0);
    EXPECT_TRUE(result.cancel->stateWord2.has(formats::RunState::Repeat));
}

TEST_F(Sorting, WithoutAMouseTheCursorWrapsAround) {
    installation.setMousePresent(false);
    test::Player& player = start(1);
    player.press(space);
    EXPECT_TRUE(player.shows("by keys"));
    player.press('K');
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    for (const int code : {space, key::down, key::up}) player.press(code);
    // A held arrow steps on, from the gap over "A" to "B"; a held Enter answers once, and its repeats do not warn.
    const auto hold = [&](int code) {
        for (int held = 0; held < 2; ++held) player.keyDown(code);
        player.keyUp(code);
    };
    hold(key::left);
    for (const int code : {space, key::right, space, key::right, space}) player.press(code);
    hold(enter);
    EXPECT_THAT(player.takeSounds(), testing::Not(testing::Contains("warn.wav")));
    player.press(space);
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("100 per cent"));
}

TEST_F(Sorting, TheCursorStartsInsideAGridOfTwoColumns) {
    writeLesson("b1000000000000,0,0,0,3,0,10,2,23,PP");
    test::Player& player = start(1);
    player.press(space);
    // A mouse is present, but the alternative asks for the keys, and so do the lines above the grid.
    EXPECT_TRUE(player.shows("by keys")) << player.screenText();
    EXPECT_FALSE(player.shows("by mouse"));
    for (const int code : {space, key::left, space}) player.press(code);
    ASSERT_TRUE(player.waitFor("Right 0%", 2.5));
    player.press(space);
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST(SortBoard, NoItemStartsInItsPlace) {
    base::Random random(3);
    for (int round = 0; round < 50; ++round) EXPECT_EQ(SortBoard({7, 8, 9, 10}, 4, random).rightCells(), 0);
}

TEST(Dealer, UsesUpTheItemsBeforeItRepeatsOneButNeverWithinARow) {
    base::Random random(5);
    Dealer dealer({.options = {Option::RandomItems}, .rows = 5, .rowKinds = "12"}, 9, random);
    std::set<int> seen;
    for (int task = 1; task <= 40; ++task) {
        const std::vector<int> row = dealer.dealRow(task);
        EXPECT_EQ(std::set(row.begin(), row.end()).size(), 4u);
        seen.insert(row.begin(), row.end());
        EXPECT_TRUE(task != 2 || seen.size() == 8);
    }
}

TEST(Captions, BreakAtTheirMarks) {
    EXPECT_THAT(wrapForCell("fourteen chars"), ElementsAre("fourteen chars"));
    EXPECT_THAT(wrapForCell("Überlandstraßen"), ElementsAre("Überlandstraße", "n"));
    EXPECT_THAT(wrapForCell("a-b and c & then a long tail again"),
                ElementsAre("a-b and c &", "then", "a long tail again"));
    EXPECT_THAT(wrapForDemonstration("Kaffee & Kuchen"), ElementsAre("Kaffee &", "Kuchen"));
    EXPECT_THAT(wrapForDemonstration("T-shirt in (dark) red"), ElementsAre("T-shirt in", "(dark) red"));
    EXPECT_EQ((Item{.line = "wind-,mill|old,big"}.itemText(".A")), "windmill old big");
}

}  // namespace
}  // namespace lore
