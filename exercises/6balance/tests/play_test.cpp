#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "testing/exercise_test.h"

namespace balance {
namespace {

using formats::Feedback;
using formats::RunMode;
using formats::RunState;
using platform::MouseButton;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

/// The texts of the exercise file, each named so that the screen shows which one is meant.
const std::vector<std::string> texts{
    "-",
    "Store",
    "Arm",
    "Level it from the left.",
    "The weight is",
    "Level the beam, then OK.",
    "Left click takes, right click gives back.",
    "Hint one.",
    "Hint two.",
    "A single weight does it.",
    "It takes/ weights.",
    "Minimal!",
    "Level, but",
    "one too many.",
    "/ too many.",
    "Find the unknown weight.",
    "Now it is level.",
    "Type its value.",
    "Left: ",
    "Right: ",
    "16,14,14,24,43,40,41,36,45,12,14,14,14,14,14,0",
};

// On the 640 x 480 screen a design unit is a pixel. The store's columns hold 5, 2 and 1, rows 30 apart from y 136;
// the 20 lies at (70, 316). With three hooks the pivot is at x 376 and the hooks 150 to either side.
Point store(int weight, int row) {
    if (weight == 20) return {70, 316};
    const int column = weight == 5 ? 0 : (weight == 2 ? 1 : 2);
    return {28 + 40 * column, 136 + 30 * (row - 1)};
}
constexpr Point leftHook{226, 300};
constexpr Point rightHook{526, 300};

int halfEdge(int weight) {
    switch (weight) {
        case 5:
            return 12;
        case 2:
            return 8;
        case 20:
            return 18;
        default:
            return 6;
    }
}

class Balancing : public test::ExerciseTest {
protected:
    Balancing() {
        installation.settings().feedbackFlags = {Feedback::Praise,     Feedback::ErrorText, Feedback::Solution,
                                                 Feedback::AnswerTime, Feedback::Score,     Feedback::HelpCount};
        installation.settings().runModeFlags = {RunMode::HelpOnRequest, RunMode::ShowTaskNumber};
    }

    test::Player& start(const std::string& alternative, int tasks, int practice = 0) {
        return startOn({.name = "TBALA",
                        .heading = "Test",
                        .texts = texts,
                        .instruction = "Hang the weights.",
                        .alternative = alternative},
                       {.tasks = tasks, .option = practice, .exercise = 63});
    }

    /// Picks up a weight and hangs it, moving the mouse between as a client does.
    static void hang(test::Player& player, Point from, Point hook) {
        player.click(from);
        player.moveMouse({(from.x + hook.x) / 2, (from.y + hook.y) / 2});
        player.moveMouse(hook);
        player.click(hook);
    }

    /// The torque that the help's formula lines give: the right arm's moment less the left one's.
    static int torqueFromFormulas(const test::Player& player) {
        const auto moment = [&](std::string_view prefix) {
            for (const test::ScreenText& shown : player.texts()) {
                if (shown.text.starts_with(prefix)) return std::stoi(shown.text.substr(shown.text.find('=') + 1));
            }
            ADD_FAILURE() << "no formula " << prefix << " in " << player.screenText();
            return 0;
        };
        return moment("Right: ") - moment("Left: ");
    }

    /// The fewest weights of 5, 2 and 1 that make up a moment of 1 to 5 at distance 1.
    static std::vector<int> fewest(int moment) {
        std::vector<int> weights;
        for (const int weight : {5, 2, 1}) {
            while (moment >= weight) {
                weights.push_back(weight);
                moment -= weight;
            }
        }
        return weights;
    }
};

TEST_F(Balancing, BalanceTasksWithHelpFromTheInstructionToTheResult) {
    installation.settings().runModeFlags.set(RunMode::OfferPractice);
    test::Player& player = start("b0000,10,0", 2, 1);
    ASSERT_TRUE(player.shows("Hang the weights.")) << player.screenText();
    EXPECT_TRUE(player.shows("Press F1 if you need help.")) << player.screenText();
    EXPECT_TRUE(player.shows("Each help costs 1 point.")) << player.screenText();
    player.press('Y');

    // The practice: OK at once, with the beam not level.
    ASSERT_TRUE(player.waitFor("Level the beam, then OK.")) << player.screenText();
    EXPECT_TRUE(player.shows("P 1/1")) << player.screenText();
    player.click("OK");
    EXPECT_TRUE(player.shows("Wrong!")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("The practice is over. Now the exercise begins.")) << player.screenText();
    player.keyDown(space);
    EXPECT_TRUE(player.shows("The practice is over. Now the exercise begins.")) << "it goes on when the key is let go";
    player.keyUp(space);

    // Task 1: three help steps, then the fewest weights on the lighter side, after 12 seconds.
    ASSERT_TRUE(player.waitFor("1/2")) << player.screenText();
    player.press(platform::key::f1);
    EXPECT_TRUE(player.shows("Hint one.") && player.shows("Hint two.")) << player.screenText();
    player.press(platform::key::f1);
    player.press(platform::key::f1);
    const int torque = torqueFromFormulas(player);
    ASSERT_NE(torque, 0);
    ASSERT_LE(std::abs(torque), 5) << "one block of 5, 2 or 1 at most on each side";
    const std::vector<int> weights = fewest(std::abs(torque));
    EXPECT_TRUE(player.shows(weights.size() == 1 ? "A single weight does it."
                                                 : "It takes " + std::to_string(weights.size()) + " weights."))
        << player.screenText();
    player.press(platform::key::f1);
    EXPECT_TRUE(player.shows("Hint one.")) << "a fourth press while the formulas show does nothing";
    int rows[3] = {1, 1, 1};
    const auto row = [&](int weight) { return rows[weight == 5 ? 0 : (weight == 2 ? 1 : 2)]++; };
    const Point lighter = torque > 0 ? leftHook : rightHook;
    for (const int weight : weights) hang(player, store(weight, row(weight)), lighter);
    EXPECT_FALSE(player.shows("Left: ")) << "a change of the stacks hides the formulas";
    player.wait(12);
    player.click("OK");
    EXPECT_TRUE(player.shows("Minimal!")) << player.screenText();
    // 100 + 20 points, less 3 helps and 1 point for 12 seconds.
    EXPECT_TRUE(player.shows("Score: 116.")) << player.screenText();
    EXPECT_TRUE(player.shows("Helps: 3")) << player.screenText();
    player.press(space);

    // Task 2: the fewest weights and a 1 on each side, so two more than needed; one weight put back on the way.
    ASSERT_TRUE(player.waitFor("2/2")) << player.screenText();
    const int second = [&] {
        for (int help = 0; help < 3; ++help) player.press(platform::key::f1);
        return torqueFromFormulas(player);
    }();
    // The helps are for the test to see the beam; they count as well.
    player.click(store(20, 1));
    player.moveMouse({100, 200});
    player.click({100, 200}, MouseButton::Right);
    rows[0] = rows[1] = rows[2] = 1;
    for (const int weight : fewest(std::abs(second))) {
        hang(player, store(weight, row(weight)), second > 0 ? leftHook : rightHook);
    }
    hang(player, store(1, row(1)), second > 0 ? leftHook : rightHook);
    hang(player, store(1, row(1)), second > 0 ? rightHook : leftHook);
    player.wait(25);
    player.click("OK");
    EXPECT_TRUE(player.shows("Level, but 2 too many.")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    // 100 + 20 + 10 points, less 6 helps and 3 points for 37 seconds.
    EXPECT_DOUBLE_EQ(result.score, 121);
    // The first half: 50 + 20, less 3 helps and 1 point; the second has the rest.
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 66);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 55);
    EXPECT_NEAR(result.meanTime, 18.5, 0.01);
    EXPECT_NEAR(result.timePerRight, 37, 0.01);
    EXPECT_EQ(result.rightCount, 1);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.firstHalfWrongCount, 0);
    EXPECT_EQ(result.helpCount, 6);
    EXPECT_EQ(result.count1, 0) << "extra blocks, first half";
    EXPECT_EQ(result.count2, 2) << "extra blocks, second half";
    EXPECT_EQ(result.count3, 0) << "not minimal, first half";
    EXPECT_EQ(result.count4, 1) << "not minimal, second half";
    EXPECT_NEAR(result.firstHalfTime, 12, 0.01);
    EXPECT_NEAR(result.secondHalfTime, 25, 0.01);
    EXPECT_DOUBLE_EQ(result.real3, 0) << "corrections per task, first half";
    EXPECT_DOUBLE_EQ(result.real4, 1) << "corrections per task, second half";
    EXPECT_EQ(result.taskNo, 3);
    EXPECT_EQ(result.listFlags.word(), 15);
    EXPECT_EQ(result.variantLetter, "A");
    EXPECT_EQ(result.resultState.word(), 1711);
    EXPECT_EQ(result.stateWord1.word(), 320 + 16 + 1);
    EXPECT_EQ(result.stateWord2.word(), 320 + 16 + 1);
    EXPECT_EQ(result.modeWord, 0);
    EXPECT_EQ(result.definitionRecord, 1);

    const formats::TaskLists lists = this->lists();
    EXPECT_THAT(lists.values, ElementsAre(1, 0));
    EXPECT_THAT(lists.items, ElementsAre(0, 2));
    EXPECT_EQ(lists.helpText, "33");
    const std::vector<std::string> lines = resultLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().ends_with(",33")) << "the help digits end the line without a comma: " << lines.back();
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Balancing, OkWhileNotLevelEarnsNothingAcrossMidnight) {
    std::string file = "Test\n**\n";
    for (const std::string& line : texts) file += '"' + line + "\"\n";
    installation.writeText(installation.languageFile("TBALA"), file + "**\nHang the weights.\n*\nb0010,10,0\n***\n");
    test::Player& player = launch({.file = "TBALA", .tasks = 1, .exercise = 63}, {.startTime = "2026-03-09 23:59:58"});
    player.press(space);
    ASSERT_TRUE(player.waitFor("Level the beam, then OK.")) << player.screenText();
    player.wait(4);
    player.click("OK");
    EXPECT_TRUE(player.shows("Wrong!")) << player.screenText();
    // One task: no first half, so its score and the values that it gives keep their presets.
    EXPECT_TRUE(player.shows("Score: 100.")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, 100);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, -999);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, -999);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, -99999);
    EXPECT_NEAR(result.secondHalfTime, 4, 0.01);
    EXPECT_DOUBLE_EQ(result.real3, -99999);
    EXPECT_DOUBLE_EQ(result.real4, 0);
    EXPECT_EQ(result.modeWord, 2);
    EXPECT_THAT(lists().items, ElementsAre(-1));
}

TEST_F(Balancing, FormulaTaskWithATypedValueFromTheInstructionToTheResult) {
    test::Player& player = start("b0001,10,0", 1);
    ASSERT_TRUE(player.waitFor("Level it from the left.")) << player.screenText();
    EXPECT_TRUE(player.shows("Find the unknown weight.")) << player.screenText();
    EXPECT_FALSE(player.shows("OK")) << "OK comes with the level beam";

    // The unknown weight hangs on the right hook; while the right side is heavier its block hangs lower. It is found
    // by hanging the largest weights first on the left and giving back each that makes the left side heavier.
    const Point probe{529, 200};
    const Point lowered{529, 245};
    const platform::Colour unknown = player.pixel(lowered);
    ASSERT_NE(unknown, player.pixel(probe));
    std::vector<int> hung;
    int corrections = 0;
    // Which places of the columns of 5, 2 and 1 hold their block: one taken off goes back to the first empty place.
    bool filled[3][5];
    for (auto& column : filled) std::fill(std::begin(column), std::end(column), true);
    const auto columnOf = [](int weight) { return weight == 5 ? 0 : (weight == 2 ? 1 : 2); };
    for (const int weight : {20, 5, 5, 5, 2, 2, 1}) {
        Point from = store(20, 1);
        if (weight != 20) {
            bool* column = filled[columnOf(weight)];
            const int row = static_cast<int>(std::find(column, column + 5, true) - column);
            column[row] = false;
            from = store(weight, row + 1);
        }
        hang(player, from, leftHook);
        hung.push_back(weight);
        if (player.shows("Type its value.")) break;
        if (player.pixel(probe) != unknown) continue;
        // The left side is heavier: the left hook is at x 228 and 22 below the pivot, the block at the bottom.
        int y = 164;
        for (size_t level = 0; level + 1 < hung.size(); ++level) y += 2 * halfEdge(hung[level]) + 6;
        player.click({228, y + halfEdge(weight) - 1}, MouseButton::Right);
        hung.pop_back();
        if (weight != 20) {
            bool* column = filled[columnOf(weight)];
            *std::find(column, column + 5, false) = true;
        }
        ++corrections;
    }
    ASSERT_TRUE(player.shows("Now it is level.")) << player.screenText();
    int weight = 0;
    for (const int block : hung) weight += block;

    // The beam is level now: blocks no longer move, and a wrong value is typed, 3 too high.
    player.wait(31);
    player.type(std::to_string(weight + 3));
    player.press('x');
    player.press(platform::key::enter);
    EXPECT_TRUE(player.shows("Wrong! The right answer is: " + std::to_string(weight))) << player.screenText();
    EXPECT_FALSE(player.shows("Score:")) << "formula tasks show no score";
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    // 100 + 10 for the task, less 3 points for 31 seconds; one task has no halves.
    EXPECT_DOUBLE_EQ(result.score, 107);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, -999);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, -999);
    EXPECT_EQ(result.rightCount, 0);
    EXPECT_DOUBLE_EQ(result.timePerRight, -999);
    EXPECT_EQ(result.helpCount, -999);
    EXPECT_EQ(result.count1, 0) << "typing errors, first half";
    EXPECT_EQ(result.count2, 3) << "typing errors, second half";
    EXPECT_EQ(result.count3, -99999);
    EXPECT_EQ(result.count4, -99999);
    EXPECT_DOUBLE_EQ(result.real4, corrections);
    EXPECT_EQ(result.listFlags.word(), 7);
    EXPECT_EQ(result.resultState.word(), 1583);
    EXPECT_EQ(result.stateWord1.word(), 320);
    EXPECT_EQ(result.modeWord, 1);
    const formats::TaskLists lists = this->lists();
    EXPECT_THAT(lists.values, ElementsAre(0));
    EXPECT_THAT(lists.items, ElementsAre(weight)) << "the right value, not the typed one";
    EXPECT_FALSE(lists.helpText.has_value());
}

TEST_F(Balancing, AFullHookAndAPresetBlockGiveTheWarningAndChangeNothing) {
    installation.settings().feedbackFlags = {};
    test::Player& player = start("b0000,10,0", 1);
    ASSERT_TRUE(player.waitFor("Level the beam, then OK.")) << player.screenText();
    for (int help = 0; help < 3; ++help) player.press(platform::key::f1);
    int torque = torqueFromFormulas(player);
    // A hook with a preset block: on the left if the right arm is heavier or level with it, as the moments say.
    const bool left = [&] {
        for (const test::ScreenText& shown : player.texts()) {
            if (shown.text.starts_with("Left: ")) return !shown.text.starts_with("Left: =");
        }
        return false;
    }();
    const Point hook = left ? leftHook : rightHook;
    for (int row = 1; row <= 4; ++row) {
        hang(player, store(1, row), hook);
        torque += left ? -1 : 1;
    }
    player.takeSounds();
    // A sixth block stays in the hand, and the other button puts it back.
    hang(player, store(2, 1), hook);
    EXPECT_THAT(player.takeSounds(), ElementsAre(testing::HasSubstr("warn.wav")));
    const platform::Colour emptyPlace = player.pixel(store(2, 1));
    player.click({100, 200}, MouseButton::Right);
    EXPECT_NE(player.pixel(store(2, 1)), emptyPlace) << "back in its place";

    // The preset block hangs at the top of the stack, 150 to the side of the pivot on the tilted beam.
    const double angle = torque > 0 ? 0.15 : (torque < 0 ? -0.15 : 0);
    const double side = left ? -1 : 1;
    const Point preset{static_cast<int>(std::lround(376 + side * 150 * std::cos(angle))),
                       static_cast<int>(std::lround(136 + side * 150 * std::sin(angle) + 6))};
    player.click({preset.x, preset.y + 11}, MouseButton::Right);
    EXPECT_THAT(player.takeSounds(), ElementsAre(testing::HasSubstr("warn.wav")));
    player.click("OK");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    // Four blocks of 1 more than the task had; only the one put back counts as a correction.
    EXPECT_DOUBLE_EQ(general().real4, 1);
    EXPECT_TRUE(player.takeSounds().empty()) << "no sounds of the answer without the settings";
}

TEST_F(Balancing, ALongInstructionIsDrawnSmallerToFitAboveTheOffer) {
    // At 12 points a line is higher than 350 / 23: the 20 lines and the three of the help notes would reach the offer.
    std::string instruction;
    for (int line = 1; line <= 20; ++line) instruction += "Line " + std::to_string(line) + (line < 20 ? "\n" : "");
    test::Player& player = startOn(
        {.name = "TBALA", .heading = "Test", .texts = texts, .instruction = instruction, .alternative = "b0000,10,0"},
        {.tasks = 2, .option = 1, .exercise = 63});
    const auto first = player.find("Line 1");
    const auto last = player.find("Line 20");
    ASSERT_TRUE(first && last) << player.screenText();
    const int lineHeight = (last->bounds.y - first->bounds.y) / 19;
    EXPECT_LE(23 * lineHeight, 350);
    EXPECT_LT(player.find("Press F1 if you need help.")->bounds.bottom(), 350);
}

TEST_F(Balancing, ATimeDivisorOfZeroIsAFaultOfTheFile) {
    std::string file = "Test\n**\n";
    for (const std::string& line : texts) file += '"' + line + "\"\n";
    installation.writeText(installation.languageFile("TBALA"), file + "**\nHang the weights.\n*\nb0000,0,0\n***\n");
    test::Player& player = launch({.file = "TBALA", .tasks = 2, .exercise = 63});
    ASSERT_TRUE(endsOnFault(player, "time divisor 0"));
    EXPECT_THAT(installation.errorLog(), ElementsAre(testing::HasSubstr("time divisor 0")));
}

}  // namespace
}  // namespace balance
