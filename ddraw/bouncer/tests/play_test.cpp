#include "ddraw/framework/tests/play.h"
#include "ddraw/bouncer/game.h"

namespace bouncer {
namespace {

namespace key = platform::key;
using testing::ElementsAre;

/// Five hits are possible in a round, and the ball is yellow.
class Bouncer : public ddraw::PlayTest {
protected:
    std::string prepare(const std::string& flags, int tasks, int practiceTasks = 0) {
        return PlayTest::prepare(texts_, flags + ",100,12,0.06,0.1,1.5,2,0.4,0,0.5,0", tasks, practiceTasks);
    }

    std::optional<int> ballOnScreen() const {
        const platform::Canvas screen = player_->screen();
        for (int y = 0; y < screen.height(); y += 12) {
            for (int x = 0; x < screen.width(); x += 12) {
                if (screen.pixel({x, y}) == platform::Colour(255, 255, 64)) return x;
            }
        }
        return std::nullopt;
    }

    /// Follows the next ball until the run has `totalHits`; then, unless the round was perfect, keeps away from it.
    void playRound(int totalHits, bool perfect, double scale = 1, int left = 0) {
        ASSERT_TRUE(player_->waitUntil([&] { return ballOnScreen().has_value(); }, 2));
        while (const std::optional<int> ball = ballOnScreen()) {
            const bool follows = perfect || !player_->shows("Hits " + std::to_string(totalHits));
            const int away = *ball < left + 320 * scale ? 2000 : 0;
            player_->moveMouse({follows ? *ball - static_cast<int>(40 * scale) : away, 200});
            player_->wait(0.06);
        }
    }

    const std::string texts_ = "-\nBall\nHits\nLevel\n0,63,63,63,63,63,62,63,63,63,63,63,63,63,63,63";
};

TEST_F(Bouncer, IsPlayedFromTheInstructionToTheResult) {
    settings().feedbackFlags = {};
    test::Player& player = start(prepare("b10111", 4), {800, 450});
    player.click(">>");
    playRound(5, true, 600 / 640.0, 100);
    const std::vector<std::string> sounds = player.takeSounds();
    EXPECT_THAT(sounds, testing::Contains("ball2.wav").Times(testing::Ge(5)));
    EXPECT_THAT(std::vector({sounds.front(), sounds.back()}), ElementsAre("ball1.wav", "ball4.wav"));
    EXPECT_TRUE(player.shows("Ball 1") && player.shows("1/4") && !player.shows("Level")) << player.screenText();
    for (const int totalHits : {8, 12, 12}) playRound(totalHits, false, 600 / 640.0, 100);
    EXPECT_EQ(player.takeSounds().back(), "ball3.wav");
    expectResultFile(
        {"\"g\",60.000000,80.000000,40.000000,-999.000000,-999.000000,12,8,2,-999,100,5,-30000,0.060000,"
         "2.000000,-99999.000000,5,1,\"V\",1543,\"\",256,256,67,23,3,-999,-30000,-99999.000000",
         "\"e\",4", "5,3,4,0,"});
}

TEST_F(Bouncer, TheCourtFillsASmallerPlayAreaInTheMiddleOfTheScreen) {
    settings().screenWidth = 1024;
    settings().screenHeight = 768;
    test::Player& player = start(prepare("b10111", 1), {1920, 1080});
    player.click(">>");
    ASSERT_TRUE(player.waitUntil([&] { return ballOnScreen().has_value(); }, 2));
    const platform::Rect playArea{448, 156, 1024, 768};
    for (const char* text : {"Ball 1", "1/1"}) EXPECT_TRUE(playArea.contains(player.find(text).value().bounds)) << text;
    // The round counter stands in the top right corner of the court.
    EXPECT_GT(player.find("1/1")->bounds.right(), 448 + 1.6 * 590);
    cancel();
}

TEST_F(Bouncer, APracticeRunLeavesNoTraceInTheLevelsOrTheResult) {
    settings().runModeFlags.set(formats::RunMode::Adaptive);
    test::Player& player = start(prepare("b110100", 2, 1));
    player.press(key::enter);
    ASSERT_TRUE(player.waitFor("P1/1", 6));
    playRound(5, true);
    ASSERT_TRUE(player.waitFor("The practice is over", 1));
    player.press(continueKey);
    player.wait(0.1);
    EXPECT_TRUE(player.shows("Level 3") && player.shows("Hits 0")) << player.screenText();
    playRound(1, false);
    playRound(1, false);

    const formats::GeneralResultRecord record = expectResult(2);
    EXPECT_EQ(installation_.readLines("ii/R.DAT").back(), "1,0,32");
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record[endPaddleWidth], 100);
    EXPECT_EQ(record.listFlags.word(), 17);
    EXPECT_EQ(record.stateWord2.word(), 256 + 16 + 8);
    EXPECT_THAT(player.takeSounds(), testing::IsEmpty());
}

TEST_F(Bouncer, ACancelCountsOnlyRoundsOfTheRealRun) {
    start(prepare("b10100", 3, 2)).type("y");
    ASSERT_TRUE(player_->waitFor("P1/2", 6));
    playRound(1, false);
    cancel();
    expectResultFile({"\"c\",0,1,\"V\",20,272,272", "1,"});

    start(prepare("b10100", 3, 2)).press(key::right);
    player_->press(key::enter);
    playRound(2, false);
    cancel();
    expectResultFile({"\"c\",1,1,\"V\",20,272,256", "2,"});
}

TEST_F(Bouncer, ValuesWithWhichNoRoundCouldEndAreRefused) {
    for (const char* parameters :
         {"0,100,12,0.06,0.1,0,1,0,0,1,0", "0,100,12,0.06,0.1,1e-12,1,0,0,1,0", "0,100,12,0,0.1,1,1,0,0,1,0",
          "0,100,200,0.06,0.1,1,1,0,0,1,0", "8192,100,12,0.06,0.1,1,1,0,0,1,0"}) {
        start(PlayTest::prepare(texts_, parameters, 2));
        expectFatal("no ball can bounce");
    }
    start(PlayTest::prepare("-\n1,2,3", "0,100,12,0.06,0.1,1,1,0,0,1,0", 2));
    expectFatal("the colour line needs 16 numbers");
}

using ShippedBouncer = ddraw::ShippedTest;

TEST_P(ShippedBouncer, EveryAlternativePlaysToAResult) {
    playEachAlternative("bouncer", 1, [&](test::Player& player) {
        player.wait(2.5);
        expectNothingClipped();
        player.waitForEnd();
        EXPECT_EQ(expectResult(1).firstHalfScore, formats::notMeasured);
    });
}

TEST_P(ShippedBouncer, EveryAlternativeCanAdaptWhenTheSettingsAskForIt) {
    settings().runModeFlags.set(formats::RunMode::Adaptive);
    playEachAlternative("bouncer", 1, [&](test::Player& player) {
        player.waitForEnd();
        EXPECT_GE(expectResult(1).level, 3);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedBouncer, testing::Values("USA", "D"));

}  // namespace
}  // namespace bouncer
