#include "platform/timer.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/event_loop.h"

namespace platform {

Timer::Timer(std::function<void()> handler) : onTick(std::move(handler)) {
    EventLoop::instance().add(*this);
}

Timer::~Timer() {
    EventLoop::instance().remove(*this);
}

void Timer::start(double milliseconds) {
    running_ = milliseconds > 0;
    once_ = false;
    interval_ = std::max(1.0, milliseconds) / 1000;
    started_ = now();
    due_ = started_ + interval_;
}

void Timer::startOnce(double milliseconds) {
    start(milliseconds);
    once_ = true;
}

}  // namespace platform
