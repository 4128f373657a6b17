#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6shapes/score.h"
#include "testing/exercise_test.h"

namespace shapes {
namespace {

namespace key = platform::key;
using formats::RunMode;
using std::numbers::pi;
using testing::ElementsAre;
using testing::HasSubstr;

class Geometry : public test::ExerciseTest {
protected:
    Geometry() { installation.settings().runModeFlags = {}; }

    /// Starts an alternative with these parameters, at its instruction.
    test::Player& start(const std::string& parameters, int tasks, const test::PlayerSetup& setup = {}) {
        installation.writeText(installation.languageFile("SMALL"),
                               "**\n" + base::repeat("-\n", 14) +
                                   "only / left\nLength\nDiameter\nRadius\nCircumference\nArea\n"
                                   "\"16,8,2,4,0,0,19,0,0,0,27,1,2,56,0,0\"\n**\nThe instruction\n*\n" +
                                   parameters + ",0\n***\n");
        return launch({.file = "SMALL", .tasks = tasks, .option = 1}, setup);
    }

    /// Works a circle task out from what the screen says.
    double circleAnswer() const {
        const auto given = [&](const std::string& name) {
            const auto text = player_->find(name + ":");
            return text ? base::val(text->text.substr(name.size() + 1)) : 0;
        };
        const double radius =
            given("Radius") + given("Diameter") / 2 + given("Circumference") / (2 * pi) + std::sqrt(given("Area") / pi);
        if (player_->shows("Radius?")) return radius;
        if (player_->shows("Diameter?")) return 2 * radius;
        return player_->shows("Area?") ? pi * radius * radius : 2 * pi * radius;
    }

    void answer(double value) { player_->type(base::format("%.3f\n", value)); }

    static platform::Point keyAt(int column, int row) { return {493 + 27 * column, 161 + 30 * row}; }
};

TEST_F(Geometry, IsScoredFromTheInstructionToTheResult) {
    installation.settings().runModeFlags = {RunMode::HelpOnRequest, RunMode::HelpAfterAnswer};
    test::Player& player = start("b1,b1,10,0,0", 4);
    EXPECT_TRUE(player.shows("Every 10 seconds"));
    EXPECT_TRUE(player.shows("Each help costs 5 points."));
    player.press(key::space);

    player.wait(2);
    answer(circleAnswer());
    EXPECT_TRUE(player.shows("Right!"));
    EXPECT_TRUE(player.shows("Time: 2 sec Score: 119.8 points"));
    player.press(key::f1);
    EXPECT_TRUE(player.shows("D = 2 r")) << "free of charge after the answer";
    player.press(key::space);

    player.wait(4);
    player.press(key::space);
    answer(circleAnswer() + 0.1);
    EXPECT_TRUE(player.shows(base::format("Right answer: %.1f", circleAnswer())));
    player.press(key::enter);
    player.click("+ >>");

    EXPECT_FALSE(player.shows("D = 2 r"));
    player.click("Help F1");
    player.press(key::f1);
    for (const int seconds : {6, 8}) {
        player.wait(seconds);
        player.type(base::format("%.3f", circleAnswer()));
        player.click("OK");
        player.press(key::space);
    }

    ASSERT_TRUE(player.ended());
    // 100 + 3 x 20 - 20 s / 10 - 5; the first half has 50 + 20 - 6 s / 10.
    EXPECT_THAT(installation.readLines("ii/R.DAT"),
                ElementsAre(R"("g",153,69.4,83.6,5,6.66666666666667,3,1,1,1,1,0,0,3,7,-99999,5,15,"A",1711,"",)"
                            "323,321,637,1,1,-999,0,-99999",
                            R"("e",4)", " 1, 0, 1, 1, 2, 4, 6, 8, 0, 0, 0, 0,0010"));
    EXPECT_EQ(installation.result().tasks.value().lists.helpText, "0010");
}

TEST_F(Geometry, TheMeasuresOfEveryCircleLeadToTheAcceptedAnswer) {
    test::Player& player = start("b111111,0,10,0,0", 40);
    for (player.press(key::space); !player.ended(); player.press(key::space)) answer(circleAnswer());
    const std::vector<int> types = installation.result().tasks.value().lists.items;
    EXPECT_EQ(std::set(types.begin(), types.end()).size(), 6u);
    EXPECT_EQ(installation.result().general.value().rightCount, 40);
}

TEST_F(Geometry, ThePythagorasHelpLeadsFromTheLabelsToTheAcceptedAnswer) {
    test::Player& player = start("b1000000,b1101,10,0,0", 20);
    for (player.press(key::space); !player.ended(); player.press(key::space)) {
        std::set<int, std::greater<>> sides;
        for (const test::ScreenText& text : player.texts()) {
            if (text.bounds.x < 450 && base::leadingInt(text.text) > 0) sides.insert(base::leadingInt(text.text));
        }
        const char operation = player.shows("c=  a²+b²") ? '+' : '-';
        player.type(base::format("%dq%c%dq=w\n", *sides.begin(), operation, *sides.rbegin()));
    }
    EXPECT_EQ(installation.result().general.value().rightCount, 20);
}

TEST_F(Geometry, NoLabelLeavesTheScreenOrCoversAnother) {
    for (const platform::Size screen : {platform::Size{640, 480}, {1280, 1024}, {1366, 768}}) {
        installation.setSeed(screen.width);
        test::Player& player = start("b111111000000,b1,10,0,0", 200, {.screen = screen});
        for (player.press(key::space); !player.ended(); player.type("\n ")) {
            std::vector<platform::Rect> labels;
            for (const test::ScreenText& text : player.texts()) {
                ASSERT_FALSE(text.clipped) << text.text;
                if (text.text != "?" && base::leadingInt(text.text) == 0) continue;
                for (const platform::Rect other : labels) ASSERT_FALSE(other.intersects(text.bounds));
                labels.push_back(text.bounds);
            }
            ASSERT_EQ(labels.size(), 3u) << player.screenText();
        }
    }
}

TEST_F(Geometry, EachHelpModeIsShownAndBookedInItsOwnWay) {
    struct Case {
        std::string options;
        base::Flags<RunMode> runMode;
        bool before, after;
        std::string marks;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"b100", {}, false, false, "--", {-999, 0, 0, 320, 320}},
        {"b1100", {RunMode::HelpAfterAnswer}, true, true, "aa", {-999, 2, 0, 321, 321}},
        {"b100", {RunMode::HelpOnRequest}, true, true, "aa", {-999, 2, 0, 321, 321}},
        {"b100", {RunMode::HelpAfterAnswer}, false, true, "pp", {-999, 0, 2, 322, 2370}},
        {"0", {RunMode::HelpOnRequest}, false, false, "00", {0, 0, 0, 321, 320}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.marks);
        installation.settings().runModeFlags = expected.runMode;
        test::Player& player = start("b10000000," + expected.options + ",10,0,0", 2);
        for (player.press(key::space); !player.ended(); player.press(key::space)) {
            EXPECT_EQ(player.shows("h²=p*q"), expected.before);
            player.press(key::enter);
            player.press(key::f1);
            EXPECT_EQ(player.shows("h²=p*q"), expected.after);
        }
        const formats::GeneralResultRecord general = installation.result().general.value();
        EXPECT_EQ(general.score, 100);
        EXPECT_EQ(std::vector({general.helpCount, general[formulasFromStart], general[formulasAfterAnswer],
                               general.stateWord1.word(), general.stateWord2.word()}),
                  expected.values);
        EXPECT_EQ(installation.result().tasks.value().lists.helpText, expected.marks);
    }
}

TEST_F(Geometry, TheTimeLimitJudgesTheDisplayAndEachTaskOnce) {
    test::Player& player = start("b1,0,10,20,30", 3);
    player.press(key::space);
    player.type(base::format("%.2f", circleAnswer()));
    player.wait(9.2);
    EXPECT_FALSE(player.shows("left"));
    player.wait(1);
    EXPECT_TRUE(player.shows("only 10 left"));
    player.wait(10);
    EXPECT_TRUE(player.shows("Right!"));
    EXPECT_FALSE(player.shows("left"));

    // Neither the pause that was cut short nor the limit of an answered task may strike later.
    player.wait(20);
    player.press(key::space);
    player.wait(15);
    player.press(key::enter);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_NEAR(player.elapsed(), 40.2 + 15 + 30 + 20 + 30, 0.2);
    EXPECT_THAT(installation.result().tasks.value().lists.times, ElementsAre(20, 15, 20));
}

TEST_F(Geometry, TheKeysAnswerTheMouseUntilTheyAreRemoved) {
    test::Player& player = start("b1,b10,10,0,0", 2);
    player.press(key::space);
    const platform::Point face = keyAt(0, 2) - platform::Point{9, 0};
    const platform::Colour raised = player.pixel(face);
    player.mouseDown(keyAt(0, 2));
    EXPECT_NE(player.pixel(face), raised);
    player.mouseUp(keyAt(0, 2));
    EXPECT_EQ(player.pixel(face), raised);
    player.click(keyAt(3, 3));
    player.doubleClick(keyAt(0, 4));
    player.click(keyAt(2, 5));
    EXPECT_TRUE(player.shows("77."));
    player.type("0");
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
    player.type("78s");
    EXPECT_EQ(player.pixel(face), raised) << "a quickly typed key comes up again";

    player.press(key::enter);
    player.click(keyAt(0, 2));
    player.type("1");
    EXPECT_TRUE(player.shows("78."));
    EXPECT_EQ(player.pixel(face), player.pixel({2, 2}));

    player.press(key::space);
    player.type("5r");
    EXPECT_TRUE(player.shows("0.")) << "each task starts with an empty memory";
}

TEST_F(Geometry, TheInfoBoxScrollsAndClosesWithTheAnswer) {
    test::Player& player = start("b1,0,10,0,0", 2);
    player.press(key::space);
    player.press(key::f2);
    EXPECT_TRUE(player.shows("square root"));
    EXPECT_FALSE(player.shows("info <F2>") || player.shows("clears the number"));
    for (int step = 0; step < 20; ++step) player.press(key::down);
    EXPECT_TRUE(player.shows("gives 14"));
    player.type("12\n");
    EXPECT_TRUE(player.shows("12."));
    EXPECT_FALSE(player.shows("gives 14"));

    player.press(key::space);
    installation.remove(installation.languageFile("calculat.inf"));
    player.click("info <F2>");
    player.press(key::enter);
    EXPECT_THAT(installation.errorLog(), ElementsAre(HasSubstr(",6shapes,Form2: setinfobox, 53,")));
    EXPECT_TRUE(player.shows("info <F2>"));
}

TEST_F(Geometry, ThePracticeLeavesNothingInTheResultOfASingleTask) {
    installation.settings().runModeFlags = {RunMode::OfferPractice, RunMode::ShowTaskNumber};
    test::Player& player = start("b1,0,10,0,0", 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("P1/1"));
    player.type("\n ");
    EXPECT_TRUE(player.shows("The practice is over"));
    player.press(key::space);
    player.wait(5);
    answer(circleAnswer());
    player.press(key::space);

    const formats::GeneralResultRecord general = installation.result().general.value();
    EXPECT_EQ(general.score, 119.5);
    EXPECT_EQ(general.firstHalfScore, -999);
    EXPECT_EQ(general.stateWord2.word(), 336);
    EXPECT_EQ(installation.readLines("ii/R.DAT").at(2), " 1, 5, 0,-");
}

TEST_F(Geometry, ACancelKeepsTheTasksSoFar) {
    test::Player& player = start("b1000000,0,10,0,0", 4);
    player.press(key::space);
    player.wait(3);
    player.type("\n ");
    player.press('X', {.alt = true});
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre(R"("c",1,15,"A",64,320,320)", " 0, 3, 6,-"));
}

TEST_F(Geometry, AMissingExerciseFileLeavesACancelRecordThatNamesTheLists) {
    start("b1,0,10,0,0", 4);
    const std::string argument = installation.prepareRun({.file = "SMALL", .tasks = 4});
    installation.remove(installation.languageFile("SMALL"));
    test::Player& player = launchWith(argument);
    EXPECT_THAT(player.messageBox().value_or(""), HasSubstr("Form1: Load"));
    player.press(key::enter);
    ASSERT_TRUE(player.ended());
    // The lists are named before the exercise file is looked for; the rest of the run is not yet known.
    EXPECT_EQ(installation.readLines("ii/R.DAT").at(0), R"("c",0,15,"A",0,0,0)");
    EXPECT_EQ(installation.result().cancel.value().listFlags.word(), 15);
}

TEST_F(Geometry, ARunThatCannotBeScoredIsRefused) {
    for (const auto& [parameters, tasks] : {std::pair{"b1,0,0,0,0", 4}, {"b1,0,10,0,0", 0}}) {
        test::Player& player = start(parameters, tasks);
        EXPECT_THAT(player.messageBox().value_or(""), HasSubstr("Form1: Form_Load"));
        player.press(key::enter);
        EXPECT_TRUE(player.ended() && installation.result().cancel);
    }
}

}  // namespace
}  // namespace shapes
