#include "ddraw/bouncer/game.h"

#include <algorithm>
#include <cmath>

#include "ddraw/framework/percentage.h"
#include "ddraw/framework/random.h"
#include "ddraw/framework/viewport.h"

namespace bouncer {
namespace {

using ddraw::RoundHalfEven;

constexpr int plainBallColour = 6;
constexpr int otherBallColours = 9;
constexpr int topLevel = 9;
constexpr int goodRoundPercent = 90;
constexpr double restSeconds = 1;

}  // namespace

int Physics::maxX() const {
    return ddraw::designWidth - ballDiameter() - minX();
}

int Physics::maxY() const {
    return ddraw::designHeight - ballDiameter() - paddleHeight;
}

float Physics::launchSpeed() const {
    return std::sqrt(gravity * 2 * static_cast<float>(maxY() - ballDiameter()));
}

int Physics::maxHitsPerRound() const {
    int count = 0;
    for (float speed = launchSpeed(); speed >= 0; speed -= bounceLoss) ++count;
    return count;
}

bool Physics::playable() const {
    // A loss far below the speed would vanish in the subtraction, and the count of hits would never end.
    constexpr float mostHits = 10000;
    const bool fits = ballRadius >= 0 && ballRadius < ddraw::designHeight && maxY() > ballDiameter();
    const bool hasPaddle = levelsAdapt || (paddleWidth > 0 && paddleWidth < ddraw::designWidth);
    const bool moves = gravity > 0 && (levelsAdapt ? baseTimeStep : timeStep) > 0;
    return fits && hasPaddle && moves && bounceLoss > 0 && launchSpeed() / bounceLoss < mostHits;
}

void Levels::record(bool goodRound) {
    const bool rises = goodRound && previousGood_;
    const bool falls = !goodRound && !previousGood_;
    level_ = std::clamp(level_ + rises - falls, 1, topLevel);
    // A rise uses up its good rounds.
    previousGood_ = goodRound && !rises;
    text_ += std::to_string(level_);
}

Game::Game(const Physics& physics, int taskCount, base::Random& random, double now)
    : physics_(physics), taskCount_(taskCount), random_(&random), pauseStart_(now) {}

int Game::paddleWidth() const {
    return physics_.levelsAdapt ? 116 - 8 * level() : physics_.paddleWidth;
}

float Game::timeStep() const {
    return physics_.levelsAdapt ? physics_.baseTimeStep * (1 + static_cast<float>(level()) * 1.1111111F)
                                : physics_.timeStep;
}

Game::Event Game::FrameStep(int paddleX, double now) {
    Event event = Event::NewBall;
    if (newRoundDue_) {
        if (now - pauseStart_ < physics_.pauseSeconds) return Event::None;
        if (++roundCounter_ > taskCount_) return Event::RunOver;
        dropBall();
    } else {
        event = move(paddleX, now);
    }
    flight_.time += timeStep();
    return event;
}

void Game::dropBall() {
    ballColour_ = plainBallColour + (physics_.oneColour ? 0 : ddraw::randomInt(*random_, otherBallColours));
    const auto drift = static_cast<float>(2 * ddraw::RandomFraction(*random_) + 0.5);
    ballX_ = static_cast<int>(ddraw::RandomFraction(*random_) * physics_.maxX()) + physics_.minX();
    ballY_ = 0;
    flight_ = {.startX = ballX_, .speedX = ballX_ > physics_.maxX() / 2 ? -drift : drift};
    bounceSpeed_ = physics_.launchSpeed();
    hitsThisRound_ = 0;
    newRoundDue_ = false;
    stillSince_.reset();
}

Game::Event Game::move(int paddleX, double now) {
    const float t = flight_.time;
    const int freeX = flight_.startX + RoundHalfEven(flight_.speedX * t);
    const int freeY = flight_.startY - RoundHalfEven(flight_.speedY * t) + RoundHalfEven(t * t * physics_.gravity / 2);
    ballX_ = std::clamp(freeX, physics_.minX(), physics_.maxX());
    ballY_ = std::min(freeY, physics_.maxY());
    if (ballX_ != freeX) {
        bounceOffSide();
        return Event::SideBounce;
    }
    if (ballY_ < physics_.maxY()) return Event::None;

    const int alongPaddle = ballX_ + physics_.ballRadius - paddleX;
    if (alongPaddle < 0 || alongPaddle > paddleWidth()) {
        EndRound(now);
        return Event::Miss;
    }
    if (bounceSpeed_ <= 0) return roll(now);
    bounceOffPaddle();
    return Event::Hit;
}

void Game::bounceOffSide() {
    flight_.speedX = -flight_.speedX;
    flight_.speedY -= flight_.time * physics_.gravity;
    restartFlight();
}

void Game::bounceOffPaddle() {
    bounceSpeed_ -= physics_.bounceLoss;
    flight_.speedY = bounceSpeed_;
    restartFlight();
    ++hitsThisRound_;
    ++totalHits_;
}

Game::Event Game::roll(double now) {
    if (flight_.speedX == 0 && !stillSince_) stillSince_ = now;
    restartFlight();
    if (!stillSince_ || now - *stillSince_ <= restSeconds) return Event::None;
    EndRound(now);
    return Event::CameToRest;
}

/// Every contact starts a new flight from where the ball is, and friction takes some of its drift.
void Game::restartFlight() {
    float& speed = flight_.speedX;
    if (speed != 0) speed = std::copysign(std::max(std::abs(speed) - physics_.friction, 0.0F), speed);
    flight_.startX = ballX_;
    flight_.startY = ballY_;
    flight_.time = 0;
}

void Game::EndRound(double now) {
    if (roundCounter_ == taskCount_ / 2) firstHalfHits_ = totalHits_;
    if (physics_.levelsAdapt) levels_.record(hitsThisRound_ * 100 / physics_.maxHitsPerRound() > goodRoundPercent);
    hitsList_.push_back(hitsThisRound_);
    newRoundDue_ = true;
    pauseStart_ = now;
}

formats::TaskCountRecord Game::progress() const {
    formats::TaskCountRecord record{static_cast<int>(hitsList_.size()), {.values = hitsList_}};
    if (physics_.levelsAdapt) record.lists.levelText = levels_.text();
    return record;
}

void Game::ComputeResults(runtime::Legend& legend) const {
    const int possible = physics_.maxHitsPerRound();
    const int rounds = std::max(taskCount_, 0);
    const int halfPoint = rounds / 2;
    legend.setScore(ddraw::percentage(totalHits_, rounds * possible));
    legend.setHalfScores(ddraw::percentage(firstHalfHits_, halfPoint * possible),
                         ddraw::percentage(totalHits_ - firstHalfHits_, (rounds - halfPoint) * possible));
    legend.setCounts(totalHits_, rounds * possible - totalHits_);
    legend.setFirstHalfWrong(halfPoint * possible - firstHalfHits_);
    legend.set(endPaddleWidth, paddleWidth());
    legend.set(possibleHitsPerBall, possible);
    // The two times hold the physics of the run.
    legend.setHalfTimes(physics_.gravity, physics_.timeStep);
    if (physics_.levelsAdapt) legend.setLevel(level());
}

}  // namespace bouncer
