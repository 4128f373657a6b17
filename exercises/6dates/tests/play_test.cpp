#include <gmock/gmock.h>

#include "platform/controls.h"
#include "testing/exercise_test.h"

namespace dates {
namespace {

namespace key = platform::key;

/// Line 0, weekdays, months, day words, phrases, demonstration texts, hints, then lines 1 to 34 and the colours.
std::string textBlock(const char* heads = "No. Month Days") {
    std::string block = "**\n\"-\"\n";
    for (const char* text :
         {"Monday",   "Tuesday",   "Wednesday", "Thursday",     "Friday",      "Saturday", "Sunday",     "January",
          "February", "March",     "April",     "May",          "June",        "July",     "August",     "September",
          "October",  "November",  "December",  "Two days ago", "Yesterday",   "Today",    "Tomorrow",   "In two days",
          "Date: ",   "Weekday: ", " is ",      " was ",        "the ",        "The ",     "Calendar",   heads,
          "note 1",   "note 2",    "note 3",    "Judge",        "hint yes/no", "Type",     "hint typed", "Set",
          "hint t",   "hint t6",   "hint 7",    "hint 8"})
        block += "\"" + std::string(text) + "\"\n";
    for (int line = 1; line <= 34; ++line) {
        const std::string text = line == 29 ? "Right:" : line == 30 ? " per cent." : "line " + std::to_string(line);
        block += "\"" + text + "\"\n";
    }
    return block + "\"16,0,1,63,24,27,41,0,25,0,0,0,0,41,8,15\"\n**\nThe instruction: J is yes, N is no.\n*\n";
}

class Calendar : public test::ExerciseTest {
protected:
    Calendar() {
        formats::VvorSettings& settings = installation.settings();
        settings.runModeFlags.set(formats::RunMode::Adaptive, false);
        settings.runModeFlags.set(formats::RunMode::OfferPractice, false);
    }

    test::Player& start(std::string_view alternative, int tasks) {
        installation.writeText(installation.languageFile("DATES"), textBlock() + std::string(alternative) + "\n***\n");
        // The player's day is Monday 9 March 2026.
        return launch({.file = "DATES", .tasks = tasks, .exercise = 62}, {.screen = {640, 480}});
    }
};

TEST_F(Calendar, TypedAnswersAreJudgedPerRowAndTheResultCountsRows) {
    test::Player& player = start("b00000,2,2,DD.MM.YYYY,0,0,0.5,20,120,0", 2);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Weekday: Today?")) << player.screenText();
    EXPECT_TRUE(player.shows("Date: Today?"));
    player.wait(4);
    player.type("monday");
    player.press(key::enter);
    // Any of the three separators reads as a date.
    player.type("9/3/2026");
    player.press(key::enter);
    EXPECT_TRUE(player.shows("Right: 100 per cent.")) << player.screenText();
    player.press(key::space);

    ASSERT_TRUE(player.waitFor("Weekday: Tomorrow?")) << player.screenText();
    player.wait(4);
    player.type("Tuesday");
    player.press(key::enter);
    player.type("11.03.2026");
    player.press(key::enter);
    EXPECT_TRUE(player.shows("Right: 50 per cent.")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();

    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    // Four rows: three right; the halves are one task each, 100 and 50 per cent, four seconds each.
    const formats::GeneralResultRecord g = general();
    EXPECT_DOUBLE_EQ(g.score, 75);
    EXPECT_DOUBLE_EQ(g.firstHalfScore, 100);
    EXPECT_DOUBLE_EQ(g.secondHalfScore, 50);
    EXPECT_NEAR(g.meanTime, 2, 0.01);
    EXPECT_NEAR(g.timePerRight, 8.0 / 3, 0.01);
    EXPECT_EQ(g.rightCount, 3);
    EXPECT_EQ(g.wrongCount, 1);
    EXPECT_EQ(g.firstHalfWrongCount, 0);
    EXPECT_EQ(g.count2, 2);  // the window's step
    EXPECT_EQ(g.count3, 4);  // its end at the last task
    EXPECT_NEAR(g.firstHalfTime, 2, 0.01);
    EXPECT_NEAR(g.secondHalfTime, 2, 0.01);
    EXPECT_EQ(g.taskNo, 5);
    EXPECT_EQ(g.variantLetter, "V");
    EXPECT_EQ(g.modeWord, 0);
    EXPECT_EQ(g.definitionRecord, 5);
    EXPECT_EQ(g.resultState.word(), 567);
    EXPECT_EQ(g.listFlags.word(), 13);
    EXPECT_EQ(lines[1], R"("e",4)");
    EXPECT_EQ(lines[2], " 1, 1, 1, 0, 1, 2, 3, 4,--");
}

TEST_F(Calendar, YesAndNoByKeysOnTheFocusedRow) {
    // Without chance every statement is true.
    test::Player& player = start("b00010,2,2,DD.MM.YYYY,0,0,0.5,20,120,0", 2);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Today is Monday")) << player.screenText();
    EXPECT_TRUE(player.shows("Today is the 09.03.2026"));
    player.press('J');
    player.press(key::down);
    player.press(key::down);
    player.press('N');
    player.press(key::enter);
    EXPECT_TRUE(player.shows("Right: 50 per cent.")) << player.screenText();
    // Once judged, the keys change nothing.
    player.press('J');
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Tomorrow is Tuesday")) << player.screenText();
    player.press(key::tab);
    player.press('N');  // the no box of row 1: wrong
    player.press(key::enter);
    EXPECT_TRUE(player.shows("Right: 0 per cent.")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], " 1, 0, 0, 0, 1, 2, 3, 4,--");
    EXPECT_EQ(general().rightCount, 1);
}

std::vector<const platform::CheckBox*> checkBoxes(const test::Player& player) {
    std::vector<const platform::CheckBox*> boxes;
    for (const platform::Control* control : player.controls())
        if (const auto* box = dynamic_cast<const platform::CheckBox*>(control)) boxes.push_back(box);
    return boxes;
}

TEST_F(Calendar, YesAndNoBoxesTickByClickAndSpaceAndExcludeEachOther) {
    test::Player& player = start("b00010,2,2,DD.MM.YYYY,0,0,0.5,20,120,0", 1);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Today is Monday")) << player.screenText();
    const std::vector<const platform::CheckBox*> boxes = checkBoxes(player);  // yes and no of row 1, then row 2
    ASSERT_EQ(boxes.size(), 4u);
    player.press(key::space);  // the yes box of row 1 has the focus: right
    EXPECT_TRUE(boxes[0]->checked());
    player.click(boxes[3]->bounds().centre());  // no for a true statement
    player.click(boxes[2]->bounds().centre());  // yes clears it
    EXPECT_TRUE(boxes[2]->checked());
    EXPECT_FALSE(boxes[3]->checked());
    player.click(boxes[2]->bounds().centre());  // a second click leaves the row unanswered
    player.press(key::enter);
    EXPECT_TRUE(player.shows("Right: 50 per cent.")) << player.screenText();
    // Judged, the boxes keep what they show and take nothing more.
    player.click(boxes[2]->bounds().centre());
    EXPECT_TRUE(boxes[0]->checked());
    EXPECT_FALSE(boxes[2]->checked());
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    EXPECT_EQ(resultLines().at(2), " 1, 0, 1, 2,-");
}

TEST_F(Calendar, SetRowsHaveDrawnArrowButtonsAndTheHintDrawsItsArrows) {
    test::Player& player = start("b00100,2,2,DD.MM.YYYY,0,0,0.5,20,120,0", 1);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Monday")) << player.screenText();
    // Rows from y 120; the up button of row 1 is the field from (622, 121), 16 x 17, the down button below it.
    EXPECT_EQ(player.pixel({626, 135}), platform::colours::buttonFace);
    EXPECT_EQ(player.pixel({629, 130}), platform::colours::black);  // inside the triangle
    EXPECT_EQ(player.pixel({622, 121}), platform::colours::buttonHighlight);
    EXPECT_EQ(player.pixel({637, 137}), platform::colours::buttonText);
    player.click({629, 130});
    EXPECT_TRUE(player.shows("Tuesday")) << player.screenText();
    player.click({629, 146});
    player.click({629, 146});
    EXPECT_TRUE(player.shows("Sunday")) << player.screenText();
    // The hint's arrows are drawn shapes, not characters: the up arrow's shaft stands 6 pixels into the line.
    EXPECT_FALSE(player.shows("\u2191"));
    EXPECT_NE(player.pixel({35, 425}), player.pixel({35, 400}));
    player.press(key::enter);
    EXPECT_TRUE(player.shows("Right: 50 per cent.")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    EXPECT_EQ(resultLines().at(2), " 0, 1, 1, 2,-");
}

TEST_F(Calendar, ACancelReportsTheTasksJudgedSoFar) {
    test::Player& player = start("b00010,2,2,DD.MM.YYYY,0,0,0.5,20,120,0", 3);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Today is Monday")) << player.screenText();
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Tomorrow is Tuesday")) << player.screenText();
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const formats::CancelRecord cancel = installation.result().cancel.value();
    EXPECT_EQ(cancel.tasksDone, 1);
    // The lists name the rows of the judged task: both unanswered, so wrong.
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], " 0, 0, 1, 2,-");
}

TEST_F(Calendar, SetValuesStepWithPageKeysAndTheTimeLimitJudgesWhatStands) {
    // Row 1 is today's weekday, row 2 today's date, both shown right; a limit of 30 seconds.
    test::Player& player = start("b00100,2,2,DD.MM.YYYY,0,0,0.5,20,30,0", 2);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Today is ")) << player.screenText();
    EXPECT_TRUE(player.shows("Monday"));
    player.press(key::pageDown);  // Tuesday: wrong
    EXPECT_TRUE(player.shows("Tuesday")) << player.screenText();
    player.press(key::down);
    player.press(key::pageUp);    // 08.03.2026: wrong
    player.press(key::pageDown);  // back to today: right
    EXPECT_TRUE(player.shows("09.03.2026")) << player.screenText();
    // A limit under a minute shows its seconds from the start; at its end the rows are judged as they stand.
    player.wait(1.5);
    EXPECT_TRUE(player.shows("time 29 sec")) << player.screenText();
    player.wait(30);
    EXPECT_TRUE(player.shows("Right: 50 per cent.")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Tomorrow is ")) << player.screenText();
    player.press(key::enter);
    EXPECT_TRUE(player.shows("Right: 100 per cent.")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], " 0, 1, 1, 1, 1, 2, 3, 4,--");
    EXPECT_NEAR(general().firstHalfTime, 30.0 / 2, 1.0);
}

TEST_F(Calendar, AYesToTheOfferMakesARecordedRunOfTheOfferedTasks) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice, true);
    installation.writeText(installation.languageFile("DATES"),
                           textBlock() + "b00010,2,2,DD.MM.YYYY,0,0,0.5,20,120,0\n***\n");
    test::Player& player = launch({.file = "DATES", .tasks = 3, .option = 1, .exercise = 62}, {.screen = {640, 480}});
    ASSERT_TRUE(player.waitFor("Yes")) << player.screenText();
    player.click("Yes");
    // The empty title climbs in steps of a fifth of a second: 16 steps from the bottom to above the top.
    const double clicked = player.elapsed();
    ASSERT_TRUE(player.waitFor("Today is Monday", 10)) << player.screenText();
    EXPECT_NEAR(player.elapsed() - clicked, 3.4, 0.25);
    player.press('J');
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], R"("e",2)");
    // One task has no first half: it is not measured, and the run is the second half.
    const formats::GeneralResultRecord g = general();
    EXPECT_DOUBLE_EQ(g.score, 50);
    EXPECT_EQ(g.firstHalfScore, formats::notMeasured);
    EXPECT_DOUBLE_EQ(g.secondHalfScore, 50);
    EXPECT_EQ(g.taskNo, 3);
}

TEST_F(Calendar, AWeakTaskBringsTheDemonstrationBeforeTheNext) {
    test::Player& player = start("b10010,2,2,DD.MM.YYYY,0,0,0.5,4,120,0", 2);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Today is Monday")) << player.screenText();
    player.press(key::enter);  // nothing ticked: 0 per cent
    player.press(key::space);
    // The days around today, then after half the time the months, and at its end the next task.
    ASSERT_TRUE(player.waitFor("Two days ago", 2)) << player.screenText();
    EXPECT_TRUE(player.shows("07.03.2026")) << player.screenText();
    EXPECT_TRUE(player.shows("Saturday")) << player.screenText();
    ASSERT_TRUE(player.waitFor("February", 4)) << player.screenText();
    EXPECT_TRUE(player.shows("28*")) << player.screenText();
    ASSERT_TRUE(player.waitFor("Tomorrow is Tuesday", 4)) << player.screenText();
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], " 0, 0, 0, 0, 1, 2, 3, 4,-a");
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.helpCount, 1);
    // Page 2 comes at the first tick past half of the four seconds.
    EXPECT_NEAR(g.real3, 3, 1.1);
}

TEST_F(Calendar, EscapeTurnsTheDemonstrationsPagesAndClosesIt) {
    test::Player& player = start("b01010,2,2,DD.MM.YYYY,0,0,0.5,60,120,0", 1);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Two days ago", 2)) << player.screenText();
    player.wait(1);
    player.press(key::escape);
    EXPECT_TRUE(player.shows("February")) << player.screenText();
    // Back, and a continue key turns the first page as soon as it is pressed.
    player.click("Back");
    ASSERT_TRUE(player.shows("Two days ago")) << player.screenText();
    player.keyDown(key::space);
    EXPECT_TRUE(player.shows("February")) << player.screenText();
    player.keyUp(key::space);
    player.press(key::escape);
    ASSERT_TRUE(player.waitFor("Today is Monday", 1)) << player.screenText();
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    EXPECT_EQ(resultLines().at(2), " 0, 0, 1, 2,a");
    EXPECT_NEAR(general().real3, 1, 0.1);
}

TEST_F(Calendar, ColumnHeadsOfFewerThanThreeWordsAreAFaultOfTheFile) {
    installation.writeText(installation.languageFile("DATES"),
                           textBlock("Month Days") + "b01010,2,2,DD.MM.YYYY,0,0,0.5,20,120,0\n***\n");
    test::Player& player = launch({.file = "DATES", .tasks = 2, .exercise = 62}, {.screen = {640, 480}});
    ASSERT_TRUE(player.waitFor("the column heads must be three words")) << player.screenText();
    player.press(key::enter);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    ASSERT_EQ(installation.errorLog().size(), 1u);
    EXPECT_THAT(installation.errorLog()[0], testing::HasSubstr("column heads"));
    EXPECT_TRUE(installation.result().cancel.has_value());
}

}  // namespace
}  // namespace dates
