#pragma once

#include <functional>

namespace platform {

/// Calls onTick again and again from the event loop. Ticks keep to the grid of their start; those that a busy
/// program misses are dropped. A handler is not entered again while it runs, and no timer ticks during a message box.
class Timer {
public:
    explicit Timer(std::function<void()> handler = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Starts, or starts afresh. With an interval of 0 or less the timer never ticks.
    void start(double milliseconds);
    /// Like start, for one tick.
    void startOnce(double milliseconds);
    void stop() { running_ = false; }
    bool running() const { return running_; }

    std::function<void()> onTick;

private:
    friend class EventLoop;

    double interval_ = 0;
    double started_ = 0;
    double due_ = 0;
    bool running_ = false;
    bool once_ = false;
    bool ticking_ = false;
};

}  // namespace platform
