#pragma once

#include <string>

#include "base/random.h"
#include "formats/result_records.h"
#include "runtime/run/ending.h"

namespace bouncer {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue endPaddleWidth = formats::value10;
inline constexpr formats::DefinedValue possibleHitsPerBall = formats::value11;

inline constexpr int paddleHeight = 4;

/// How an alternative plays. Lengths are design pixels; the time steps are per frame, after the speed factor.
struct Physics {
    int paddleWidth = 0;
    int ballRadius = 0;
    float gravity = 0;
    float friction = 0;
    float bounceLoss = 0;
    float timeStep = 0;
    float baseTimeStep = 0;
    double pauseSeconds = 0;
    bool sideWalls = false;
    bool oneColour = false;
    bool levelsAdapt = false;

    int ballDiameter() const { return 2 * ballRadius + 1; }
    /// The limits of the ball's top left corner.
    int minX() const { return sideWalls ? 1 : 0; }
    int maxX() const;
    int maxY() const;
    /// What would lift the ball from the paddle to one diameter below the top edge.
    float launchSpeed() const;
    int maxHitsPerRound() const;
    /// Whether a ball has room, falls, and loses its bounce.
    bool playable() const;
};

/// The level of an adapting run: up after two good rounds in a row, down after two poor ones.
class Levels {
public:
    void record(bool goodRound);
    int level() const { return level_; }
    /// The level after each round, a digit each.
    const std::string& text() const { return text_; }

private:
    int level_ = 3;
    bool previousGood_ = true;
    std::string text_;
};

/// A run of rounds, advanced frame by frame.
class Game {
public:
    enum class Event { None, NewBall, SideBounce, Hit, Miss, CameToRest, RunOver };

    /// Times are seconds on any one clock.
    Game(const Physics& physics, int taskCount, base::Random& random, double now);

    /// `paddleX` is the paddle's left end.
    Event FrameStep(int paddleX, double now);

    bool ballVisible() const { return !newRoundDue_; }
    int ballX() const { return ballX_; }
    int ballY() const { return ballY_; }
    /// A working colour.
    int ballColour() const { return ballColour_; }
    int paddleWidth() const;
    int roundCounter() const { return roundCounter_; }
    int taskCount() const { return taskCount_; }
    int totalHits() const { return totalHits_; }
    int level() const { return levels_.level(); }

    formats::TaskCountRecord progress() const;
    /// The values of the result; the task number is roundCounter().
    void ComputeResults(runtime::Legend& legend) const;

private:
    /// The ball's path since it last touched something.
    struct Flight {
        int startX = 0;
        int startY = 0;
        float speedX = 0;
        float speedY = 0;  ///< upwards, at the start
        float time = 0;
    };

    float timeStep() const;
    void dropBall();
    Event move(int paddleX, double now);
    void bounceOffSide();
    void bounceOffPaddle();
    Event roll(double now);
    void restartFlight();
    void EndRound(double now);

    Physics physics_;
    int taskCount_;
    base::Random* random_;

    Flight flight_;
    int ballX_ = 0;
    int ballY_ = 0;
    int ballColour_ = 0;
    float bounceSpeed_ = 0;
    bool newRoundDue_ = true;
    double pauseStart_;
    std::optional<double> stillSince_;

    int roundCounter_ = 0;
    int hitsThisRound_ = 0;
    int totalHits_ = 0;
    int firstHalfHits_ = 0;
    std::vector<int> hitsList_;
    Levels levels_;
};

}  // namespace bouncer
