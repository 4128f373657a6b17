#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "base/text.h"
#include "exercises/6spatial/score.h"
#include "exercises/6spatial/turning.h"
#include "runtime/run/session.h"
#include "testing/exercise_test.h"

namespace spatial {
namespace {

namespace key = platform::key;
using platform::Point;
using testing::ElementsAre;

constexpr platform::Colour background{0, 0, 0};
constexpr platform::Modifiers shift{.shift = true};

/// Plays with a scene of three equal darts, whose tips show how far they are turned about the line of sight.
class Spatial : public test::ExerciseTest {
protected:
    Spatial() {
        const std::string dart =
            "8,8,8,8,8,8,8,8,8,8,8,8,8,\ndart,2,0,6,\n120,0,0,-30,-30,0,-30,30,0,\n"
            "1,0,0,0,1,0,0,0,1,\n3,1,2,3,0,2,\n3,3,2,1,0,3,\n*\n";
        installation.writeText("vec/DARTv", "3\n" + base::repeat(dart, 3));
        installation.setSeed(0);
    }

    /// `parameters` are the option word and the four times.
    test::Player& start(const std::string& parameters, int tasks, int practice = 0, const std::string& range = "0,-1") {
        installation.writeText(installation.languageFile("SMALL"),
                               "**\n-\nspin,swivel,tilt,free\noff by\nlike this\nmemorise\nas before\nmodel  yours\n"
                               "which\nretain\nnear\nperfect\n-\n/ too many\nthree will do\nhalf/ first\\\n"
                               "\"0,15,9,9,9,9,9,9,9,9,9,9,9,9,9,6\"\n**\nThe instruction\n*\n" +
                                   parameters + ",0,DART," + range + ",0\n***\n");
        launch({.file = "SMALL", .tasks = tasks, .option = practice});
        if (!player_->messageBox()) player_->press(practice > 0 ? 'Y' : key::space);
        return *player_;
    }

    /// Counter-clockwise from the right.
    double tipAngle(Point place, int reach = 125) const {
        const platform::Canvas screen = player_->screen();
        Point tip;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const bool red = screen.pixel(place + Point{x, y}) == platform::Colour(226, 56, 50);
                if (red && x * x + y * y > tip.x * tip.x + tip.y * tip.y) tip = {x, y};
            }
        }
        return std::atan2(-tip.y, tip.x) * 180 / std::numbers::pi;
    }

    /// Spins the copy to that many degrees beyond the target. Both start at multiples of 15 degrees.
    void spin(Point place, double target, int beyond) {
        const long steps = std::lround(std::remainder(target - tipAngle(place), 360) / 15) * 15 + beyond;
        for (long step = 0; step < std::abs(steps); ++step) player_->press(key::f2, {.shift = steps < 0});
    }

    static Point viewPlace(int view) { return {106 + view % 3 * 213, 121 + view / 3 * 213}; }

    int viewAt(double angle) const {
        for (int view = 0; view < viewCount; ++view) {
            if (std::abs(std::remainder(tipAngle(viewPlace(view), 100) - angle, 360)) < 2) return view;
        }
        return -1;
    }
};

TEST_F(Spatial, TurningIsScoredByTheDeviationOfTheAxes) {
    test::Player& player = start("b1,0,0,0,0", 3, 0, "1,2");
    // A spin moves two of the three axes, so 18 degrees are 36 of 360.
    for (int task = 0; task < 3; ++task) {
        spin({470, 220}, tipAngle({170, 220}), -18 * task);
        player.press(key::f3);
        player.wait(task + 1);
        task == 0 ? player.click("OK") : player.press(key::enter);
        EXPECT_TRUE(player.shows(base::format("off by%d%%", 10 * task))) << player.screenText();
        EXPECT_TRUE(player.shows(base::format("Time: %d sec", task + 1)));
        player.press(key::space);
    }
    EXPECT_THAT(installation.readLines("ii/R.DAT"),
                ElementsAre(R"("g",10,5,20,2,-999,-999,-999,-999)", "-999,-99999,-99999,-99999,1.5,3,-99999",
                            R"(4,7,"A",1575,"",128,0)", "1852,1,30,-999,-99999,-99999", R"("e",3)",
                            testing::MatchesRegex(" 0, 10, 20, 1, 2, 3, 1, 2, [12],")));
    EXPECT_FALSE(installation.has("ii/FB.DAT"));
}

TEST_F(Spatial, AHeldButtonTurnsAnOutlineFastUntilTimeIsUp) {
    test::Player& player = start("b1,0,0,2,0", 2);
    const Point copy{470, 220};
    const Point button = player.find("spin <F2>").value().bounds.centre();
    const double first = tipAngle(copy);
    player.mouseDown(button, platform::MouseButton::Right);
    player.wait(0.825);
    EXPECT_EQ(player.pixel(copy), background);
    player.mouseUp(button, platform::MouseButton::Right);
    EXPECT_NE(player.pixel(copy), background);
    EXPECT_NEAR(std::remainder(first - tipAngle(copy), 360), 1 + 6 * 5, 1);

    player.mouseDown(button);
    player.wait(2.04);
    EXPECT_TRUE(player.shows(" 1 sec")) << player.screenText();
    player.wait(0.2);
    ASSERT_TRUE(player.shows("Time: 3 sec")) << player.screenText();
    const double judged = tipAngle(copy);
    player.wait(0.1);
    EXPECT_EQ(tipAngle(copy), judged);
    EXPECT_NE(player.pixel(copy), background);
}

TEST_F(Spatial, FromMemoryTheModelComesBackBesideTheAnswer) {
    test::Player& player = start("b10000010001,4,2,0,3", 2);
    for (int task = 0; task < 2; ++task) {
        const double target = tipAngle({320, 220});
        player.press('N');
        player.wait(3.5);
        EXPECT_TRUE(player.shows("memorise") && player.shows(" 1 sec") && !player.shows("Next")) << player.screenText();
        player.wait(2.4);
        EXPECT_TRUE(player.shows("retain"));
        EXPECT_EQ(player.pixel({320, 190}), background);
        ASSERT_TRUE(player.waitFor("as before", 0.2));
        spin({320, 220}, target, 9);
        player.press(key::enter);
        player.wait(1);
        EXPECT_NEAR(player.find("yours").value().bounds.centre().x, 470, 1);
        EXPECT_EQ(tipAngle({160, 220}), target);
        EXPECT_NEAR(std::remainder(tipAngle({480, 220}) - target, 360), 9, 1);
        // Going on by hand must call off the going on by itself.
        if (task == 0) player.press(key::space);
    }
    ASSERT_TRUE(player.waitForEnd(3));
    const formats::GeneralResultRecord general = installation.result().general.value();
    EXPECT_EQ(general.score, 5);
    EXPECT_NEAR(general[meanMemoriseSeconds], 4, 1e-6);
    EXPECT_EQ(general[retentionSeconds], 2);
}

TEST_F(Spatial, ANeighbouringViewIsHalfRight) {
    // Without a time for memorising there is a button, whatever the options say.
    test::Player& player = start("b11111000001,0,0,0,0", 5);
    const std::pair<int, const char*> answers[] = {
        {0, "Right!"}, {1, "near"}, {3, "Wrong!"}, {1, "near"}, {0, "Right!"}};
    for (const auto& [distance, verdict] : answers) {
        const double target = tipAngle({320, 220});
        player.wait(3);
        player.press(distance == 0 ? 'N' : key::enter);
        const int right = viewAt(target);
        const int chosen = right < 3 ? right + distance : right - distance;
        player.wait(2);
        player.click({100, 445});
        ASSERT_TRUE(player.shows("which"));
        player.click(viewPlace(chosen));
        player.click(viewPlace(right));
        EXPECT_TRUE(player.shows(verdict) && !player.shows("which")) << player.screenText();
        EXPECT_EQ(player.pixel(viewPlace(chosen) - Point{105, 0}), platform::Colour(255, 216, 58));
        EXPECT_EQ(player.pixel(viewPlace(right) - Point{103, 0}), platform::colours::white);
        player.press(key::space);
    }
    EXPECT_THAT(installation.readLines("ii/R.DAT"),
                ElementsAre(R"("g",60,75,50,2,5,2,3,1)", "-999,-99999,-99999,1,2,2,3", R"(6,7,"A",3631,"",128,0)",
                            "1852,2001,5,-999,1,0", R"("e",5)", testing::StartsWith(" 2, 1, 0, 1, 2,")));
    const std::vector<int> solids = installation.result().tasks.value().lists.items;
    EXPECT_THAT(std::span(solids).first(3), testing::UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("half 2 first 1"));
}

/// Deals the same tasks as the program, and finds by trial the three turns that solve each: 0 to 2 are the keys, and
/// 3 to 5 the same with Shift.
class QuarterTurnSolver {
public:
    std::vector<int> next() {
        const Turning start(newTask(lesson_, {.taskNo = 1}, random_), lesson_.parameters, random_);
        EXPECT_EQ(start.deviationPercent(), 100) << "180, 90 and 90 degrees";
        for (int trial = 0; trial < 6 * 6 * 6; ++trial) {
            const std::vector<int> moves{trial % 6, trial / 6 % 6, trial / 36};
            Turning turning = start;
            for (const int move : moves) turning.turn(turnAxes(lesson_.parameters)[move % 3], move < 3 ? 90 : -90);
            if (turning.deviationPercent() == 0) return moves;
        }
        return {};
    }

private:
    Lesson lesson_{{.options = base::Flags<Option>(0b100111)}, {{.points = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}}};
    base::Random random_;
};

TEST_F(Spatial, QuarterTurnsBeyondThreeCostHalfThePointButNotInThePractice) {
    test::Player& player = start("b100111,0,0,0,0", 4, 1);
    QuarterTurnSolver solver;
    const auto play = [&](std::vector<int> moves, const std::vector<int>& further, const char* verdict) {
        moves.insert(moves.end(), further.begin(), further.end());
        for (const int move : moves) {
            player.press(key::f2 + move % 3, {.shift = move >= 3});
            player.wait(1);
        }
        player.press(key::enter);
        EXPECT_TRUE(player.shows(verdict)) << player.screenText();
        player.press(key::space);
    };
    ASSERT_TRUE(player.waitFor("1/1P"));
    play(solver.next(), {0, 0, 0, 0}, "4 too many");
    ASSERT_TRUE(player.shows("The practice is over"));
    player.click("Next");
    play(solver.next(), {}, "perfect");
    play(solver.next(), {1, 4}, "2 too many");
    play(solver.next(), {2}, "Wrong!");
    play(solver.next(), {}, "perfect");

    const test::RunResult result = installation.result();
    const formats::GeneralResultRecord& general = result.general.value();
    EXPECT_THAT((std::array{general.score, general.firstHalfScore, general.secondHalfScore}),
                ElementsAre(62.5, 75, 50));
    EXPECT_THAT((std::array{general.rightCount, general.wrongCount, general.firstHalfWrongCount}),
                ElementsAre(2, 2, 1));
    EXPECT_THAT((std::array{general[firstHalfExtraTurns], general[secondHalfExtraTurns], general[firstHalfHalfRight],
                            general[secondHalfHalfRight]}),
                ElementsAre(2, 1, 1, 0));
    EXPECT_THAT(result.tasks.value().lists.values, ElementsAre(2, 1, 0, 2));
}

TEST_F(Spatial, APressThatEndsDuringAQuarterTurnMakesNoSecondOne) {
    test::Player& player = start("b100111,0,0,0,0", 2);
    const Point button = player.find("spin <F2>").value().bounds.centre();
    for (const int move : QuarterTurnSolver().next()) {
        for (int downs = 0; downs < 4; ++downs) {
            player.keyDown(key::f2 + move % 3, {.shift = move >= 3});
            player.wait(0.1);
        }
        player.keyUp(key::f2 + move % 3);
        player.wait(1);
    }
    player.mouseDown(button);
    player.wait(0.4);
    player.mouseUp(button);
    player.wait(2);
    player.press(key::f2, shift);
    player.press(key::enter);
    EXPECT_TRUE(player.waitFor("2 too many", 1)) << player.screenText();
}

// What arrives during a quarter turn waits for its end: a second press turns once more, a button counts as held only
// half a second after the turn that its press made, and a cancel ends the run when the solid stands still.
TEST_F(Spatial, DuringAQuarterTurnInputWaitsForItsEnd) {
    test::Player& player = start("b100111,0,0,0,0", 2);
    const Point copy{470, 220};
    const auto turnedBy = [&](double before) { return std::abs(std::remainder(tipAngle(copy) - before, 360)); };
    const double first = tipAngle(copy);
    player.press(key::f2);
    player.wait(0.1);
    player.press(key::f2);
    player.wait(0.45);
    EXPECT_EQ(player.pixel(copy), background) << "the second turn is under way";
    player.wait(0.5);
    EXPECT_NEAR(turnedBy(first), 180, 1);

    const double second = tipAngle(copy);
    const Point button = player.find("spin <F2>").value().bounds.centre();
    player.mouseDown(button);
    player.wait(0.9);
    player.mouseUp(button);
    player.wait(0.6);
    EXPECT_NEAR(turnedBy(second), 90, 3) << "one quarter turn, not a repeat of it";

    player.press(key::f2);
    player.wait(0.1);
    player.press('X', {.alt = true});
    player.wait(0.3);
    EXPECT_FALSE(player.ended());
    EXPECT_TRUE(player.waitForEnd(0.15));
    EXPECT_TRUE(installation.result().cancel);
}

TEST_F(Spatial, ACancelInThePracticeCountsNoTasksButKeepsItsLists) {
    test::Player& player = start("b1,0,0,0,0", 5, 2);
    ASSERT_TRUE(player.waitFor("like this"));
    player.press(key::enter);
    player.press('X', {.alt = true});
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre(R"("c",0,7,"A",1,144,16)", testing::EndsWith(", 2,")));
}

// The scene is read before the list flags and the first state word are set: only the option word is noted.
TEST_F(Spatial, ACancelForAMissingSceneNotesTheAlternative) {
    installation.remove("vec/DARTv");
    test::Player& player = start("b100111,0,0,0,0", 2);
    EXPECT_THAT(player.messageBox().value_or(""), testing::HasSubstr("module1:fnobjects"));
    player.press(key::enter);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre(R"("c",0,0,"A",39,0,0)", ""));
}

TEST_F(Spatial, ARunWithoutTasksOrSolidsIsRefused) {
    for (const auto& [tasks, range] : {std::pair{0, "0,2"}, {2, "2,1"}}) {
        test::Player& player = start("b1,0,0,0,0", tasks, 0, range);
        EXPECT_TRUE(endsOnFault(player, "form1:load"));
    }
}

}  // namespace
}  // namespace spatial
