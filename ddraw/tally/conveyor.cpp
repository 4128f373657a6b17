#include "ddraw/tally/conveyor.h"

#include <algorithm>

#include "ddraw/framework/random.h"

namespace tally {
namespace {

constexpr int secondsPerTask = 5;
constexpr float minutesPerSecond = 0.016666668F;

}  // namespace

Schedule Schedule::ofRun(int taskCount) {
    const int seconds = std::max(60, secondsPerTask * taskCount);
    const int intervals = seconds >= 300 ? 40 : 10;
    return {static_cast<float>(seconds), static_cast<double>(seconds) / intervals, intervals};
}

Schedule Schedule::practice(int practiceTasks) const {
    return {runDuration, sampleInterval, static_cast<int>(secondsPerTask * practiceTasks / sampleInterval)};
}

Conveyor::Conveyor(const BeltSettings& belt, const Schedule& schedule, base::Random& random, double now)
    : belt_(belt), schedule_(schedule), random_(&random), nextSampleTime_(now + schedule.sampleInterval) {
    slots_.fill(goodPiece);
}

void Conveyor::changeSpeed(int levels) {
    panel_.speedLevel = std::clamp(panel_.speedLevel + levels, 1, BeltSettings::topLevel);
}

bool Conveyor::FrameStep(double now) {
    const float speed = belt_.speedAt(panel_.speedLevel);
    beltPosition_ += speed;
    // One stage a frame, so that none is passed over however fast the belt runs.
    if (stageDue()) {
        if (stage_ == Stage::MayEnd && timeIsUp()) return false;
        runStage();
    } else if (stage_ == Stage::Done && beltPosition_ >= pieceWidth - speed) {
        moveOn();
    }
    sample(now);
    countSeconds(now);
    return true;
}

bool Conveyor::stageDue() const {
    constexpr int step = pieceWidth / 8;
    return stage_ != Stage::Done && beltPosition_ >= static_cast<float>(static_cast<int>(stage_) * step + step / 2);
}

void Conveyor::runStage() {
    switch (stage_) {
        case Stage::ShowCounters:
            panel_.counters = counters_;
            break;
        case Stage::Arrive:
            ++counters_.piecesSeen;
            typeAtCheck_ = slots_[checkSlot];
            break;
        case Stage::ClearTray:
            panel_.trayPiece = noPiece;
            break;
        case Stage::Drop:
            DropRejectedPiece();
            break;
        case Stage::Judge:
            judge();
            break;
        default:
            break;
    }
    stage_ = static_cast<Stage>(static_cast<int>(stage_) + 1);
}

void Conveyor::DropRejectedPiece() {
    if (!panel_.rejecting) return;
    slots_[checkSlot] = noPiece;
    panel_.trayPiece = typeAtCheck_;
}

void Conveyor::judge() {
    const bool good = typeAtCheck_ == goodPiece;
    if (panel_.rejecting) {
        DropRejectedPiece();
        panel_.rejecting = false;
        ++counters_.piecesRejected;
        counters_.falseRejects += good;
    } else {
        ++counters_.piecesPassed;
        counters_.missedDefects += !good;
    }
}

void Conveyor::moveOn() {
    std::shift_right(slots_.begin(), slots_.end(), 1);
    // The draw among the types includes the good one, so somewhat fewer pieces are faulty than the percentage says.
    const bool anyType = belt_.defectPercent > ddraw::RandomFraction(*random_) * 100;
    slots_.front() = anyType ? ddraw::randomInt(*random_, belt_.pieceTypes) : goodPiece;
    beltPosition_ = 0;
    stage_ = Stage::Begin;
}

void Conveyor::sample(double now) {
    if (now <= nextSampleTime_ || timeIsUp()) return;
    nextSampleTime_ += schedule_.sampleInterval;
    lists_.values.push_back(counters_.correct() - atLastSample_.correct());
    lists_.times.push_back(counters_.errors() - atLastSample_.errors());
    atLastSample_ = counters_;
    if (static_cast<int>(lists_.values.size()) == schedule_.intervals / 2) atHalf_ = counters_;
}

void Conveyor::countSeconds(double now) {
    if (lastSecond_ && now <= *lastSecond_ + 1) return;
    lastSecond_ = now;
    ++panel_.seconds;
}

formats::TaskCountRecord Conveyor::progress() const {
    return {static_cast<int>(lists_.values.size()), lists_};
}

void Conveyor::FinishRunStatistics(runtime::Legend& legend) const {
    const double duration = schedule_.runDuration;
    const float minutes = schedule_.runDuration * minutesPerSecond;
    const auto perMinute = [](int points, float span) { return static_cast<float>(points) / span; };
    const auto secondsEach = [&](int pieces) { return std::min(duration / std::max(pieces, 1), 9999.0); };
    legend.setScore(perMinute(counters_.points(), minutes));
    legend.setHalfScores(perMinute(atHalf_.points(), minutes / 2),
                         perMinute(counters_.points() - atHalf_.points(), minutes / 2));
    legend.setMeanTime(secondsEach(counters_.piecesSeen));
    legend.setTimePerRight(secondsEach(counters_.correct()));
    legend.setCounts(counters_.correct(), counters_.errors());
    legend.setFirstHalfWrong(atHalf_.errors());
    legend.set(pieceKinds, belt_.pieceTypes);
    legend.set(goodPiecesRejected, counters_.falseRejects);
    legend.set(firstHalfCorrect, atHalf_.correct());
    legend.set(faultyPercent, static_cast<double>(belt_.defectPercent));
    legend.set(firstHalfGoodPiecesRejected, atHalf_.falseRejects);
    legend.set(runSeconds, duration);
}

}  // namespace tally
