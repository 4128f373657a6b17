#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "exercises/6jumble/text_list.h"
#include "formats/variant_file.h"
#include "testing/exercise_test.h"

namespace jumble {
namespace {

using platform::Colour;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The palette's entries 1 to 3, in which screen lines 1 to 3 and later rows 1 to 3 are drawn.
constexpr std::array<Colour, 3> lineColours{Colour{0, 60, 170}, Colour{0, 115, 45}, Colour{0, 120, 130}};
constexpr platform::Point switchLabel{597, 225};

const std::string texts =
    "**\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\n-\nMean / per cent\nNeeded / more\n**\nThe "
    "instruction\n*\n";

/// Each entry's lines grow longer, so that the ink of a line tells which it is.
const std::string list =
    "3\nO/TWO WORDS/A RATHER LONG THIRD LINE\nI/SEE THE SEA/AND THE SHIPS ON IT TODAY\n"
    "A/BIG DOG/RUNS OVER THE GREEN FIELD\n***\n";

class TextTask : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& alternative, int tasks, const std::string& listText = list) {
        installation.writeText(installation.languageFile("TEXTS"), texts + alternative);
        installation.writeText(installation.languageFile("LIST"), listText);
        launch({.file = "TEXTS", .tasks = tasks, .exercise = 27});
        if (!player_->messageBox()) player_->press(space);
        return *player_;
    }

    struct Line {
        int ink = 0;
        platform::Point somewhere;
    };

    /// What is drawn in the colours of lines 1 to 3.
    std::array<Line, 3> lines() const {
        std::array<Line, 3> found{};
        const platform::Canvas screen = player_->screen();
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 560; ++x) {
                const std::optional<Colour> pixel = screen.pixel({x, y});
                for (int k = 0; k < 3; ++k) {
                    if (pixel != lineColours[k]) continue;
                    ++found[k].ink;
                    found[k].somewhere = {x, y};
                }
            }
        }
        return found;
    }

    /// The segment (0 shortest) that each of lines 1 to 3 shows, by the amount of its ink.
    std::array<int, 3> segments() const {
        const std::array<Line, 3> found = lines();
        std::array<int, 3> byInk{0, 1, 2};
        std::ranges::sort(byInk, [&](int a, int b) { return found[a].ink < found[b].ink; });
        std::array<int, 3> segment{};
        for (int rank = 0; rank < 3; ++rank) segment[byInk[rank]] = rank;
        return segment;
    }

    void clickLine(int k) { player_->click(lines()[k].somewhere); }
};

TEST_F(TextTask, LinesAreClickedIntoOrderAndRearrangedInTheColumn) {
    test::Player& player = start("b1110000000000,5,ABCDEF,0,0,0,0,1,LIST\n*\n", 3);
    ASSERT_TRUE(player.waitFor("??")) << player.screenText();

    // Task 1: the lines are clicked in their order, which ends the collecting.
    player.wait(3);
    const std::array<int, 3> first = segments();
    for (int segment = 0; segment < 3; ++segment)
        clickLine(static_cast<int>(std::ranges::find(first, segment) - first.begin()));
    ASSERT_TRUE(player.shows("OK")) << player.screenText();
    player.click(switchLabel);
    EXPECT_TRUE(player.shows("3 clicks")) << player.screenText();
    player.click(switchLabel);

    // Task 2: the switch puts the lines in the column as they lie; each segment is then moved to the top, the last
    // first, and the top row is sent to the bottom three times, which comes round to the same order.
    player.wait(2);
    player.click(switchLabel);
    for (int segment = 2; segment >= 0; --segment) {
        const std::array<int, 3> rows = segments();
        clickLine(static_cast<int>(std::ranges::find(rows, segment) - rows.begin()));
    }
    EXPECT_THAT(segments(), ElementsAre(0, 1, 2));
    for (int i = 0; i < 3; ++i) clickLine(0);
    EXPECT_THAT(segments(), ElementsAre(0, 1, 2));
    player.click(switchLabel);
    EXPECT_TRUE(player.shows("6 clicks")) << player.screenText();
    player.click(switchLabel);

    // Task 3: a wrong order; the switch then shows the right one before it goes on.
    player.wait(5);
    const std::array<int, 3> third = segments();
    for (const int segment : {1, 0, 2}) clickLine(static_cast<int>(std::ranges::find(third, segment) - third.begin()));
    player.click(switchLabel);
    EXPECT_TRUE(player.shows("//")) << player.screenText();
    player.click(switchLabel);
    EXPECT_TRUE(player.shows(">>")) << player.screenText();
    player.click(switchLabel);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    // Halves of 2 and 1 tasks; 20 points a right task, one a 5 seconds, one a surplus click.
    EXPECT_NEAR(result.firstHalfScore, 50 + 40 - (3.0 + 2) / 5 - 3, 1e-3);
    EXPECT_NEAR(result.secondHalfScore, 50 + 0 - 5.0 / 5 - 0, 1e-3);
    EXPECT_NEAR(result.score, result.firstHalfScore + result.secondHalfScore, 1e-9);
    EXPECT_EQ(result.rightCount, 67);
    EXPECT_EQ(result.wrongCount, 3);
    EXPECT_EQ(result.firstHalfWrongCount, 3);
    EXPECT_EQ(result.count1, 100);
    EXPECT_EQ(result.count2, 0);
    EXPECT_NEAR(result.firstHalfTime, 2.5, 1e-3);
    EXPECT_NEAR(result.secondHalfTime, 5, 1e-3);
    EXPECT_NEAR(result.meanTime, 3.75, 1e-3);
    EXPECT_EQ(result.helpCount, formats::notMeasured);
    EXPECT_EQ(result.variantLetter, "A");
    EXPECT_EQ(result.listFlags.word(), 7);
    EXPECT_EQ(result.resultState.word(), 0b111000100111);
    EXPECT_TRUE(result.stateWord1.has(formats::RunState::Mouse));
    EXPECT_TRUE(result.stateWord2.has(formats::RunState::Mouse));
    const formats::TaskLists tasks = lists();
    EXPECT_THAT(tasks.values, ElementsAre(1, 1, 0));
    EXPECT_THAT(tasks.items, UnorderedElementsAre(1, 2, 3));
    // Every entry is joined as a string, without the blank of a number's text.
    ASSERT_EQ(tasks.items.size(), 3u);
    EXPECT_EQ(installation.readLines("ii/R.DAT").at(2),
              base::format("1,1,0,3,2,5,%d,%d,%d,", tasks.items[0], tasks.items[1], tasks.items[2]));
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("Mean  67 per cent", "Needed  3 more"));
}

TEST_F(TextTask, AListThatCannotFillItsTasksIsRefusedWithACancelRecord) {
    const std::pair<std::string, std::string> cases[] = {
        {"b10000000000,5,ABCDEF,0,0,0,0,1,LIST", list},                                       // no variants
        {"b1010000000000,5,ABCDEF,0,0,0,0,1,", list},                                         // no list named
        {"b1010000000000,5,ABCDEF,0,0,0,0,1,LIST", "5\nA/B\n\nC/D\nE/F\nG/H\n***\n"},         // an empty entry
        {"b1010000000000,5,ABCDEF,0,0,0,0,1,LIST", "2\nA/B\nC/D\n***\n"},                     // shorter than the run
        {"b1010000000000,5,ABCDEF,0,0,0,0,1,LIST", "3\n***\n"},                               // an empty block
        {"b1010000000000,5,ABCDEF,0,0,0,0,1,LIST", "3\n1/2/3/4/5/6/7/8/9\nA/B\nC/D\n***\n"},  // nine lines
    };
    for (const auto& [alternative, listText] : cases) {
        SCOPED_TRACE(alternative + " | " + listText);
        test::Player& player = start(alternative + "\n*\n", 3, listText);
        while (player.messageBox()) player.press(enter);
        player.waitForEnd(5);
        if (!player.ended()) {
            player.press(space);
            while (player.messageBox()) player.press(enter);
        }
        ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
        const std::vector<std::string> lines = resultLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines.front().starts_with("\"c\"")) << lines.front();
        EXPECT_FALSE(installation.errorLog().empty());
    }
}

TEST_F(TextTask, TheClientChoosesAVariantWhoseEntriesAreShuffledIntoTheTasks) {
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    // Two variants of three entries each (the block is the task count and the alternative's option).
    installation.writeText(installation.languageFile("TEXTS"), texts + "b1010000000000,5,ABCDEF,0,0,0,0,1,LIST\n*\n");
    installation.writeText(installation.languageFile("LIST"), "8\nA/B\nC/D\nE/F\nG/H\nI/J\nK/L\nM/N\nO/P\n***\n");
    test::Player& player = launch({.file = "TEXTS", .tasks = 3, .option = 1, .exercise = 27});
    ASSERT_TRUE(player.waitFor("B")) << player.screenText();
    player.press('B');
    for (int task = 0; task < 3; ++task) {
        ASSERT_TRUE(player.waitFor("??")) << player.screenText();
        player.click(switchLabel);
        player.click(switchLabel);
        player.click(switchLabel);
    }
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().variantLetter, "B");
    // Variant 2 begins behind the 8 / 2 entries of the first.
    EXPECT_THAT(lists().items, UnorderedElementsAre(5, 6, 7));
    EXPECT_EQ(formats::readvar(installation.path("ii/VAR"), formats::variantPosition(27, 1)), 'B');
}

TEST(TextEntries, AreCutAtEachSlashWithoutAnEmptyLastLine) {
    EXPECT_THAT(cutEntry("A/B/C/"), ElementsAre("A", "B", "C"));
    EXPECT_THAT(cutEntry("A/B/C"), ElementsAre("A", "B", "C"));
    EXPECT_THAT(cutEntry("ONE"), ElementsAre("ONE"));
}

}  // namespace
}  // namespace jumble
