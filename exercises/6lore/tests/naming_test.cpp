#include "exercises/6lore/naming.h"

#include "exercises/6lore/tests/lore_test.h"

namespace lore {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<std::string> names{"ant", "bee", "cat", "dog", "elk", "fox"};

class Clicking : public LoreTest {
protected:
    /// Tells the picture beside the labels by its colour.
    int shownItem(const test::Player& player) const {
        const std::vector<std::string> table = installation.readLines("stdvga64");
        const platform::Colour colour = player.pixel({160, 199});
        const std::string entry =
            std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b);
        for (int item = 0; item < 6; ++item) {
            if (table[26 + item].starts_with(entry)) return item;
        }
        throw std::runtime_error("no picture: " + entry);
    }
};

TEST_F(Clicking, LabelsAreScoredFromTheInstructionToTheResult) {
    writeLesson("b100000011,12,0,2,0,0,10,3,12,1T");
    test::Player& player = start(4);
    EXPECT_TRUE(player.shows("The instruction"));
    EXPECT_TRUE(player.shows("Every 10 seconds"));
    player.press(space);

    std::vector<int> asked;
    for (const auto& [seconds, right] : {std::pair{2, true}, {4, false}, {6, true}, {8, true}}) {
        asked.push_back(shownItem(player));
        player.wait(seconds);
        player.click({5, 5});
        player.click(names[right ? asked.back() : (asked.back() + 1) % 6]);
        player.click(names[asked.back()]);
        EXPECT_TRUE(player.shows(right ? "Right!" : "Wrong!"));
        EXPECT_EQ(player.takeSounds().size(), right ? 1u : 0u);
        player.press(space);
    }

    ASSERT_TRUE(player.ended());
    // 100 + 3 x 20 - 20 s / 10; the first half has 50 + 20 - 6 s / 10.
    EXPECT_EQ(installation.readLines("ii/R.DAT").at(0),
              R"("g",158,69.4,88.6,5,6.66666666666667,3,1,1,-999,-30000,-30000,-30000,3,7,-99999,5,7,"A",2599,"",)"
              "384,0,513,259,1,-999,24,-99999");
    const formats::TaskLists lists = installation.result().tasks.value().lists;
    EXPECT_THAT(lists.values, ElementsAre(1, 0, 1, 1));
    EXPECT_THAT(lists.times, ElementsAre(2, 4, 6, 8));
    EXPECT_EQ(lists.items, asked);
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("75 per cent"));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Clicking, ATimeOutIsWrongEvenAfterARightClick) {
    writeLesson("b11,12,0,1,10,2,30,1,12,1T");
    installation.replaceText(installation.languageFile("SMALL"), "0,-1,-1", "0,0,-1");
    test::Player& player = start(2);
    player.press(space);
    player.click("ant");
    EXPECT_TRUE(player.shows("Please wait"));
    EXPECT_FALSE(player.shows("+ >>"));
    player.wait(2 + 3.5);
    EXPECT_FALSE(player.shows("sec left"));
    player.wait(1);
    EXPECT_TRUE(player.shows("6 sec left"));

    ASSERT_TRUE(player.waitForEnd(7));
    EXPECT_THAT(installation.result().tasks.value().lists.values, ElementsAre(1, 0));
    EXPECT_THAT(installation.result().tasks->lists.times, ElementsAre(0, DoubleNear(9, 1e-3)));
}

TEST_F(Clicking, APictureIsHitOnlyInsideItsCell) {
    writeLesson("b111,12,0,3,0,0,30,2,12,1T");
    test::Player& player = start(1);
    player.press(space);
    const auto item = std::ranges::find(names, player.find("Find: ").value().text.substr(6)) - names.begin();
    // Cells are 213 x 206 from 22 down, clear of the task number; the items stand in their order, row by row.
    const platform::Point top{static_cast<int>(item % 3) * 213 + 106, static_cast<int>(item / 3) * 206 + 22};
    player.click(top + platform::Point{0, 4});
    EXPECT_FALSE(player.shows("+ >>"));
    player.click(top + platform::Point{0, 5});
    EXPECT_TRUE(player.shows("Right!"));
    player.press(space);

    const formats::GeneralResultRecord general = installation.result().general.value();
    EXPECT_EQ(general.score, 120);
    // One task is all of the second half, which starts with half the points.
    EXPECT_EQ(general.secondHalfScore, 70);
    EXPECT_EQ(general.secondHalfTime, 0);
}

TEST(Naming, AsksForNewItemsFirstAndNeverTheSameTwice) {
    base::Random random(1);
    Naming rules({.options = {Option::RandomItems}, .columns = 2, .rows = 2, .mode = Mode::ClickLabel}, 4, random);
    std::set<int> asked;
    for (int task = 1, previous = -1; task <= 30; ++task) {
        rules.startTask(task);
        EXPECT_NE(rules.targetItem(), previous);
        previous = rules.targetItem();
        EXPECT_EQ(asked.insert(previous).second, task <= 4);
        EXPECT_TRUE(rules.judge(rules.target()));
    }
}

}  // namespace
}  // namespace lore
