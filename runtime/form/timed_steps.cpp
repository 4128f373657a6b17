#include "runtime/form/timed_steps.h"

#include <utility>

#include "platform/clock.h"
#include "platform/sound.h"

namespace runtime {

TimedSteps::TimedSteps() : timer_([this] { run(); }) {}

TimedSteps::~TimedSteps() {
    ++*generation_;
}

TimedSteps& TimedSteps::then(double seconds, std::function<void()> step) {
    steps_.push_back({.seconds = seconds, .once = std::move(step)});
    return *this;
}

TimedSteps& TimedSteps::frames(std::function<bool()> frame, double period, FramePace pace) {
    steps_.push_back({.seconds = period, .frame = std::move(frame), .pace = pace});
    return *this;
}

TimedSteps& TimedSteps::untilSoundEnds(double longest) {
    steps_.push_back({.once = [this, longest] { lookAtSound(0, longest); }});
    return *this;
}

void TimedSteps::lookAtSound(int looksBefore, double longest) {
    constexpr double look = 0.01;
    // Counted, not summed, so that a hundredth added up does not fall short of the longest wait.
    if (looksBefore * look >= longest || !platform::soundPlaying()) return;
    steps_.push_front(
        {.seconds = look, .once = [this, looksBefore, longest] { lookAtSound(looksBefore + 1, longest); }});
}

TimedSteps& TimedSteps::holdingInput() {
    holdsInput_ = true;
    return *this;
}

void TimedSteps::start() {
    if (running_) return;
    running_ = true;
    if (holdsInput_ && !steps_.empty()) inputHold_.emplace(&timer_);
    next();
}

void TimedSteps::stop() {
    steps_.clear();
    timer_.stop();
    running_ = false;
    animating_ = false;
    holdsInput_ = false;
    inputHold_.reset();
    ++*generation_;
}

void TimedSteps::next() {
    if (steps_.empty()) {
        running_ = false;
        holdsInput_ = false;
        inputHold_.reset();
        return;
    }
    const Step& step = steps_.front();
    animating_ = static_cast<bool>(step.frame);
    if (animating_ && step.pace == FramePace::Shared) return runAtSharedFrame(step.seconds);
    if (animating_) return timer_.start(step.seconds * 1000);
    if (step.seconds > 0) return timer_.startOnce(step.seconds * 1000);
    runAtNextTurn();
}

void TimedSteps::runAtNextTurn() {
    platform::post([this, alive = std::weak_ptr(generation_), generation = *generation_] {
        const auto still = alive.lock();
        if (still && *still == generation) run();
    });
}

void TimedSteps::runAtSharedFrame(double period) {
    const double wait = platform::nextFrameDue(period) - platform::now();
    if (wait > 0) return timer_.startOnce(wait * 1000);
    runAtNextTurn();
}

void TimedSteps::run() {
    if (!running_ || steps_.empty()) return;
    if (animating_) {
        // The frame may stop the steps, or add more of them, so it is held here while it runs, and put back for its
        // next call with what it has kept in its captures.
        std::function<bool()> frame = std::move(steps_.front().frame);
        const int generation = *generation_;
        const bool more = frame();
        if (generation != *generation_ || !running_) return;
        if (more) steps_.front().frame = std::move(frame);
        if (more && steps_.front().pace == FramePace::Shared) return runAtSharedFrame(steps_.front().seconds);
        if (more) return;
        timer_.stop();
        steps_.pop_front();
        return next();
    }
    const std::function<void()> once = std::move(steps_.front().once);
    steps_.pop_front();
    const int generation = *generation_;
    once();
    if (generation == *generation_ && running_ && !timer_.running()) next();
}

}  // namespace runtime
