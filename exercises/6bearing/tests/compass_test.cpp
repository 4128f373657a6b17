#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>

#include "exercises/6bearing/rules.h"
#include "exercises/6bearing/score.h"
#include "testing/exercise_test.h"

namespace bearing {
namespace {

namespace key = platform::key;
using platform::Colour;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Colour north{190, 0, 0};
constexpr Colour pointer{0, 60, 170};
constexpr Colour solution{0, 115, 45};
const std::vector<std::string> words{"north", "NE", "east", "SE", "south", "SW", "west", "NW"};

/// Plays as a client would, by what is on the screen. Compass and pointer are centred on (230, 240).
class Compass : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& alternative, int tasks, int practice = 0,
                        platform::Size screen = {640, 480}) {
        installation.writeText(installation.languageFile("SMALL"),
                               "**\n-\nnorth,NE,east,SE,south,SW,west,NW\nread it\nset it\n/ off\n"
                               "\"63,0,0,0,0,0,55,4,25,1,41,0,27,2,0,0\"\n**\nThe instruction\n*\n" +
                                   alternative);
        launch({.file = "SMALL", .tasks = tasks, .option = practice}, {.screen = screen});
        if (practice == 0 && !player_->messageBox()) player_->press(key::space);
        return *player_;
    }

    /// The angle at which the farthest pixel of a colour lies.
    double angleOf(Colour colour, platform::Point centre = {230, 240}) const {
        const platform::Canvas screen = player_->screen();
        platform::Point tip;
        for (int y = -135; y <= 135; ++y) {
            for (int x = -135; x <= 135; ++x) {
                if (screen.pixel(centre + platform::Point{x, y}) == colour &&
                    x * x + y * y > tip.x * tip.x + tip.y * tip.y) {
                    tip = {x, y};
                }
            }
        }
        EXPECT_NE(tip, platform::Point{});
        return std::atan2(-tip.y, tip.x) * 180 / std::numbers::pi;
    }

    int pointedWord() const { return (std::lround((angleOf(north) - angleOf(pointer)) / 45) + 8) % 8; }

    int askedWord() const {
        for (const test::ScreenText& text : player_->texts()) {
            if (const auto found = std::ranges::find(words, text.text); found != words.end())
                return found - words.begin();
        }
        return -1;
    }

    void turnToAskedWord() {
        for (int steps = (askedWord() - pointedWord() + 8) % 8; steps > 0; --steps) player_->press(key::right);
    }
};

TEST_F(Compass, ReadingIsScoredByTheErrorInDegrees) {
    test::Player& player = start("b11100101,0,0,0,0\n*\n", 4, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("OK"));
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.shows("The practice is over"));
    player.press(key::space);

    const std::pair<int, const char*> answers[] = {{0, "Right!"}, {7, "45 off"}, {4, "180 off"}, {5, "135 off"}};
    for (double seconds = 1; const auto& [eighthsOff, feedback] : answers) {
        player.press(key::enter);  // while the needle swings
        player.wait(12 * 0.07 + seconds++);
        ASSERT_TRUE(player.shows("OK")) << player.screenText();
        player.doubleClick({500, 118 + 36 * ((pointedWord() + eighthsOff) % 8)});
        EXPECT_TRUE(player.shows(feedback)) << player.screenText();
        player.press(key::space);
    }

    ASSERT_TRUE(player.ended());
    EXPECT_THAT(installation.readLines("ii/R.DAT"),
                ElementsAre(R"("g",90,22.5,157.5,2.5,10,1,3,1,-999,-30000,-30000,-30000,1.5,3.5,-99999,)"
                            R"(5,3,"A",1583,"",144,16,1821,229,28,-999,-30000,.125)",
                            R"("e",4)", " 0, 45, 180, 135, 1, 2, 3, 4,"));
}

TEST_F(Compass, TheFrameStaysOnItsWordAfterThePractice) {
    test::Player& player = start("b1100101,0,0,0,0\n*\n", 2, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("OK"));
    for (const int code : {key::down, key::down, key::enter, key::space, key::space}) player.press(code);

    const int eighthsOff = std::abs(pointedWord() - 2);
    player.press(key::enter);
    const int error = 45 * std::min(eighthsOff, 8 - eighthsOff);
    EXPECT_TRUE(player.shows(error == 0 ? "Right!" : std::to_string(error) + " off")) << player.screenText();
}

TEST_F(Compass, TheArrowAtTheRightWordIsDrawnInLinesThatGrowWithTheScreen) {
    installation.settings().screenWidth = 1920;
    installation.settings().screenHeight = 1080;
    test::Player& player = start("b1100101,0,0,0,0\n*\n", 2, 0, {1920, 1080});
    player.wait(1);
    player.press(key::enter);

    // The arrow is all that stands between the compass and the list, which begins at 3 x 480 pixels.
    const platform::Canvas screen = player.screen();
    const Colour background = screen.pixel({1300, 100}).value();
    const auto inked = [&](int x, int y) { return screen.pixel({x, y}) != background; };
    int left = 1920, right = 0;
    for (int y = 0; y < 1080; ++y) {
        for (int x = 1200; x < 1435; ++x) {
            if (inked(x, y)) left = std::min(left, x), right = std::max(right, x);
        }
    }
    ASSERT_LT(left, right) << "no arrow";
    int shaft = 0;
    for (int y = 0; y < 1080; ++y) shaft += inked((left + right) / 2, y);
    // Two edges, each as thick as a design pixel on the shorter side: 1080 / 480, rounded.
    EXPECT_GE(shaft, 2 * 2);
}

TEST_F(Compass, AnOutlinedPointerGrowsWithTheScreenAndLeavesNoTrail) {
    installation.settings().screenWidth = 1920;
    installation.settings().screenHeight = 1080;
    test::Player& player = start("b1000,0,0,0,0\n*\n", 2, 0, {1920, 1080});
    // In a line two pixels wide nearly every pixel has a square of four around it; in a hairline almost none has.
    const auto inked = [&](int& thick) {
        const platform::Canvas screen = player.screen();
        const auto at = [&](int x, int y) { return screen.pixel({x, y}) == pointer; };
        int all = 0;
        thick = 0;
        for (int y = 1; y < 1079; ++y) {
            for (int x = 1; x < 1919; ++x) {
                if (!at(x, y)) continue;
                ++all;
                for (const auto& [dx, dy] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
                    if (at(x + dx, y) && at(x, y + dy) && at(x + dx, y + dy)) {
                        ++thick;
                        break;
                    }
                }
            }
        }
        return all;
    };
    int thick = 0;
    const int before = inked(thick);
    ASSERT_GT(before, 0);
    EXPECT_GT(thick, before * 3 / 4);

    for (int step = 0; step < 3; ++step) player.press(key::right);
    const int after = inked(thick);
    EXPECT_GT(thick, after * 3 / 4);
    EXPECT_NEAR(after, before, before / 5) << "the pointer is erased where it stood";
}

TEST_F(Compass, AWrongSettingShowsTheRightOneBesideIt) {
    test::Player& player = start("b1100100,5,0,0,0\n*\n", 2);
    turnToAskedWord();
    player.wait(2);
    player.click("OK");
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    player.press(key::space);

    turnToAskedWord();
    const double right = angleOf(pointer);
    player.doubleClick({480, 280});
    player.press(key::down);
    player.press(key::enter);
    player.press(key::left);
    EXPECT_TRUE(player.shows("135 off"));
    EXPECT_NEAR(angleOf(solution), right, 0.01);
    EXPECT_NEAR(std::remainder(angleOf(pointer) - right, 360), 135, 1);
    player.press(key::space);

    const formats::GeneralResultRecord general = installation.result().general.value();
    EXPECT_EQ(general.score, 67.5);
    EXPECT_EQ(general.timePerRight, 2);
    EXPECT_EQ(general[stepDegrees], 45);
    EXPECT_EQ(general[chanceOfGuessing], formats::notMeasuredReal);
}

TEST_F(Compass, AHeldButtonTurnsFasterUntilTheAnswerIsTaken) {
    test::Player& player = start("b110010,2,2,0,0\n*\n", 2);
    EXPECT_NEAR(angleOf(north), 90, 1.5);
    const double first = angleOf(pointer);
    const auto turned = [&] { return std::remainder(first - angleOf(pointer), 360); };
    player.mouseDown({560, 280});
    player.wait(0.55);
    EXPECT_NEAR(turned(), 2, 0.7);
    player.wait(0.3);
    EXPECT_NEAR(turned(), 2 + 3 * 9, 0.7);
    player.press(key::enter);
    player.wait(1);
    EXPECT_NEAR(turned(), 2 + 3 * 9, 0.7);

    player.press('X', {.alt = true});
    EXPECT_THAT(player.takeSounds(), ElementsAre("bang1.wav"));
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre(R"("c",1,3,"A",50,128,0)", testing::_));
}

TEST_F(Compass, ThePointerIsFilledInAPlayAreaFarFromTheScreensCorner) {
    installation.settings().screenWidth = 640;
    installation.settings().screenHeight = 480;
    test::Player& player = start("b1000111,0,0,0,0,100,300,300,250\n*\n", 2, 0, {1920, 1080});
    EXPECT_EQ(player.pixel({640 + 300, 300 + 250}), pointer);
    EXPECT_NEAR(angleOf(pointer, {640 + 300, 300 + 250}), 0, 1);
}

TEST_F(Compass, RunsTooShortForHalvesKeepTheirResult) {
    EXPECT_TRUE(start("b100011,0,2,0,0\n*\n", 0).ended());
    EXPECT_EQ(installation.result().general.value().score, formats::notMeasured);

    test::Player& player = start("b100011,0,2,0,0\n*\n", 1);
    player.doubleClick({500, 118 + 36 * ((pointedWord() + 2) % 8)});
    player.press(key::space);
    const formats::GeneralResultRecord general = installation.result().general.value();
    EXPECT_EQ(general.score, 90);
    EXPECT_EQ(general.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(general.firstHalfTime, formats::notMeasuredReal);
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

// The swing takes 12 frames of 0.07 s; the cancel key is served in its midst, not once the needle rests: the cancel
// record and its bang come at once, and the run ends when the bang has sounded.
TEST_F(Compass, TheCancelKeyEndsTheRunWhileTheNeedleSwings) {
    test::Player& player = start("b11100101,0,0,0,0\n*\n", 2);
    player.wait(0.2);
    ASSERT_FALSE(player.shows("OK")) << "the needle rests already";
    player.takeSounds();
    player.press('X', {.alt = true});
    player.wait(0.1);
    EXPECT_THAT(player.takeSounds(), ElementsAre("bang1.wav"));
    ASSERT_TRUE(installation.result().cancel) << "no cancel record during the swing";
    EXPECT_EQ(installation.result().cancel->tasksDone, 0);
    EXPECT_TRUE(player.waitForEnd(3));
}

TEST_F(Compass, AFaultyAlternativeIsReportedBeforeTheStart) {
    for (const char* alternative : {"b1,0,2,0,0\n", "b1,0,8,0,0\n*\n", "b1,0,2,0,-1\n*\n"}) {
        test::Player& player = start(alternative, 2);
        EXPECT_THAT(player.messageBox().value_or(""), testing::HasSubstr("form1:load")) << alternative;
        player.press(key::enter);
        EXPECT_TRUE(player.waitForEnd() && installation.result().cancel);
    }
}

TEST(CompassRules, NoTaskRepeatsTheLastOrStartsOutSolved) {
    const Parameters parameters{.options = {Option::RandomNeedle}};
    base::Random random(1);
    Rules rules(parameters, random);
    std::set<int> asked;
    for (int previous = 1, count = 0; count < 2000; ++count) {
        const Task task = rules.nextSetTask();
        ASSERT_NE(task.word, previous);
        ASSERT_NE(task.pointerAngle, task.angleOfWord(task.word));
        ASSERT_NE(task.needleAngle % 45, 0);
        ASSERT_EQ(task.needleAngle % 45, task.pointerAngle % 45);
        asked.insert(previous = task.word);
    }
    EXPECT_EQ(asked.size(), 8u);
}

}  // namespace
}  // namespace bearing
