#include "ddraw/bouncer/game.h"

#include <gmock/gmock.h>

namespace bouncer {
namespace {

using Event = Game::Event;

/// The ball leaves the paddle at the root of 2 * 0.06 * 426, or 7.15, from which 1.5 can be taken five times.
constexpr Physics fiveHits{.paddleWidth = 100,
                           .ballRadius = 12,
                           .gravity = 0.06F,
                           .friction = 0.05F,
                           .bounceLoss = 1.5F,
                           .timeStep = 1,
                           .baseTimeStep = 0.2F,
                           .pauseSeconds = 1,
                           .sideWalls = true};

class Rounds : public testing::Test {
protected:
    /// Plays on to the next event with the middle of the ball `offset` from the paddle's left end.
    Event next(Game& game, int offset = 40) {
        for (frames_ = 1; frames_ < 10000; ++frames_) {
            Game ahead = game;
            now_ += 1 / 60.0;
            if (game.ballVisible()) ahead.FrameStep(0, now_);
            const Event event = game.FrameStep(ahead.ballX() + 12 - offset, now_);
            EXPECT_TRUE(!game.ballVisible() || (game.ballX() >= 1 && game.ballX() <= 614 && game.ballY() <= 451));
            sideBounces_ += event == Event::SideBounce;
            if (event != Event::None && event != Event::SideBounce) return event;
        }
        return Event::None;
    }

    base::Random random_;
    double now_ = 0;
    int frames_ = 0;
    int sideBounces_ = 0;
};

TEST_F(Rounds, ABallThatIsAlwaysCaughtMakesEveryHitAndComesToRest) {
    Game game(fiveHits, 30, random_, now_);
    for (int round = 0; round < 30; ++round) {
        ASSERT_EQ(next(game), Event::NewBall);
        EXPECT_NEAR(frames_, 60, 1);
        EXPECT_TRUE(game.ballColour() >= 7 && game.ballColour() <= 15);
        for (int hit = 0; hit < 5; ++hit) {
            ASSERT_EQ(next(game), Event::Hit);
            // The fall takes 123 frames, and a flight twice its speed divided by gravity, walls or not.
            EXPECT_NEAR(frames_, hit == 0 ? 123 : 2 * (7.15 - 1.5 * hit) / 0.06, 2);
        }
        ASSERT_EQ(next(game), Event::CameToRest);
        EXPECT_GT(frames_, 60);
    }
    EXPECT_EQ(next(game), Event::RunOver);
    EXPECT_GT(sideBounces_, 10);
}

TEST_F(Rounds, TheEndsOfThePaddleCountAndARestingBallCanStillBeLost) {
    Game game(fiveHits, 3, random_, now_);
    for (const int beyond : {-1, 101}) {
        next(game);
        EXPECT_EQ(next(game, 0), Event::Hit);
        EXPECT_EQ(next(game, 100), Event::Hit);
        EXPECT_EQ(next(game, beyond), Event::Miss);
    }
    for (int event = 0; event < 6; ++event) next(game);
    EXPECT_EQ(next(game, -50), Event::Miss);
    EXPECT_THAT(game.progress().lists.values, testing::ElementsAre(2, 2, 5));
}

TEST_F(Rounds, ARisingLevelNarrowsThePaddleAndSpeedsUpTheBall) {
    Physics physics = fiveHits;
    physics.levelsAdapt = true;
    Game game(physics, 2, random_, now_);
    for (const int level : {3, 4}) {
        next(game);
        EXPECT_EQ(game.paddleWidth(), level == 3 ? 92 : 84);
        next(game);
        EXPECT_NEAR(frames_, 122.6 / (0.2 + 0.2 * level / 0.9), 1.5);
        while (next(game) == Event::Hit) {
        }
    }
}

TEST(Levels, RiseAfterTwoGoodRoundsAndFallAfterTwoPoorOnes) {
    const std::pair<std::string, std::string> cases[] = {
        {"10011", "43223"}, {"0000", "3211"}, {"110", "444"}, {"11111111111111", "44556677889999"}};
    for (const auto& [rounds, expected] : cases) {
        Levels levels;
        for (const char round : rounds) levels.record(round == '1');
        EXPECT_EQ(levels.text(), expected);
    }
}

}  // namespace
}  // namespace bouncer
