#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "platform/application.h"
#include "platform/timer.h"

namespace runtime {

/// A timed sequence inside a task, such as an animation, a replay or a pause before the next part of the screen: its
/// steps run one after the other from the event loop, each when the one before has had its time, so that the handler
/// that starts them returns at once and the loop goes on serving the cancel key, painting and the input that the form
/// admits. No exercise waits inside a handler.
class TimedSteps {
public:
    enum class FramePace {
        /// The frames keep to a grid of their own, whose first lies a period after the step before.
        OwnGrid,
        /// The frames keep to the pace that the program's animations share: one that follows another within two
        /// periods goes on in its step, so that a quick succession of animations keeps one even pace.
        Shared,
    };

    TimedSteps();
    ~TimedSteps();
    TimedSteps(const TimedSteps&) = delete;
    TimedSteps& operator=(const TimedSteps&) = delete;

    /// Adds a step that runs `seconds` after the step before it has ended, or after `start` for the first; 0 runs it
    /// at the event loop's next turn. A step may add further steps, which come after those already waiting.
    TimedSteps& then(double seconds, std::function<void()> step);
    /// Adds an animation: `frame` is called at the frame pace, the first time a period after the step before it, for
    /// as long as it returns true. Frames keep to the grid of their first; one that a busy program misses is dropped.
    TimedSteps& frames(std::function<bool()> frame, double period = 1 / platform::framesPerSecond,
                       FramePace pace = FramePace::OwnGrid);

    /// Adds a step that lasts while the sound played last goes on, at most `longest` seconds: it looks at once and
    /// again a hundredth of a second after each look at which the sound still went on, fine enough that the end of a
    /// note is not heard as a pause before what follows.
    TimedSteps& untilSoundEnds(double longest = std::numeric_limits<double>::infinity());

    /// Input that arrives while the steps run, and the form's other timers, wait for their end, as for a screen that
    /// still answers the last input: a key must not reach what comes after it early, nor a timer overtake the keys
    /// before it. The hold ends with the steps, also when they are stopped. Holds the steps started next.
    TimedSteps& holdingInput();

    /// Runs the steps that have been added, unless they already run.
    void start();
    /// Drops the steps that have not run yet; an animation stops before its next frame.
    void stop();
    bool running() const { return running_; }

private:
    struct Step {
        double seconds = 0;
        std::function<void()> once;
        std::function<bool()> frame;
        FramePace pace = FramePace::OwnGrid;
    };

    void next();
    void run();
    void lookAtSound(int looksBefore, double longest);
    void runAtNextTurn();
    void runAtSharedFrame(double period);

    std::deque<Step> steps_;
    bool holdsInput_ = false;
    std::optional<platform::InputHold> inputHold_;
    platform::Timer timer_;
    bool running_ = false;
    bool animating_ = false;
    /// Posted turns of the event loop check it, so that a step dropped by stop() never runs.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace runtime
