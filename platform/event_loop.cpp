#include "platform/event_loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/qt/display_host.h"
#include "platform/screen.h"
#include "platform/timer.h"

namespace platform {
namespace {

/// Gives a variable another value until the scope is left, also by an exception.
template <typename T>
class Temporarily {
public:
    Temporarily(T& variable, T value) : variable_(variable), before_(std::exchange(variable, value)) {}
    ~Temporarily() { variable_ = before_; }

private:
    T& variable_;
    T before_;
};

}  // namespace

EventLoop& EventLoop::instance() {
    static EventLoop loop;
    return loop;
}

void EventLoop::restart(Host* host) {
    host_ = host;
    router_ = {};
    input_.clear();
    posted_.clear();
    holds_.clear();
    activation_ = {};
    nextFrame_ = -forever;
}

Host& EventLoop::host() {
    return host_ ? *host_ : qt::displayHost();
}

void EventLoop::serveUntil(const std::function<bool()>& done, double deadline) {
    router_.endKeyStroke();
    while (!done() && now() < deadline) {
        if (serveOne(now())) continue;
        const Timer* timer = nextTimer();
        host().sleepUntil(timer ? std::min(timer->due_, deadline) : deadline);
    }
}

void EventLoop::serveWaiting() {
    router_.endKeyStroke();
    host().poll();
    // A timer whose handler takes longer than its interval is always due, and must not keep us here.
    const double entered = now();
    while (serveOne(entered)) {
    }
}

void EventLoop::holdUntil(double deadline) {
    host().poll();
    while (now() < deadline) host().sleepUntil(deadline);
}

void EventLoop::showFrame(double period) {
    holdUntil(nextFrameDue(period));
}

void EventLoop::holdInput(bool held, const Timer* except) {
    if (held) return holds_.push_back(except);
    if (const auto hold = std::ranges::find(holds_, except); hold != holds_.end()) holds_.erase(hold);
}

double EventLoop::nextFrameDue(double period) {
    nextFrame_ += period;
    const bool paceWasLost = nextFrame_ < now() - period;
    if (paceWasLost) nextFrame_ = now() + period;
    return nextFrame_;
}

void EventLoop::queue(RawInput input) {
    // The toolkit reports the second press of a double click twice, first as a plain press.
    const bool replacesPress =
        input.kind == RawInput::Kind::DoubleClick && !input_.empty() && input_.back().kind == RawInput::Kind::MouseDown;
    if (replacesPress) input_.pop_back();
    input_.push_back(std::move(input));
}

void EventLoop::discardInput() {
    host().poll();
    using enum RawInput::Kind;
    std::erase_if(input_, [](const RawInput& input) {
        return input.kind == KeyDown || input.kind == Text || input.kind == MouseDown || input.kind == DoubleClick;
    });
}

double EventLoop::inputTime() const {
    return inputTime_.value_or(now());
}

void EventLoop::activateAfterHandler(Form& form) {
    activation_ = {form.self_, std::max(level_ - 1, 0)};
}

void EventLoop::runModal(Form& form) {
    Screen& screen = Screen::instance();
    const std::weak_ptr<Form*> alive = form.self_;
    screen.raise(form);
    activation_ = {alive, level_};
    serveUntil([&] { return alive.expired() || !form.shown(); });
    if (Form* uncovered = screen.top()) activateAfterHandler(*uncovered);
}

void EventLoop::runMessage(Form& form) {
    const Temporarily resting(inMessage_, true);
    Screen::instance().raise(form);
    serveUntil([&] { return !form.shown(); });
}

void EventLoop::call(const std::function<void()>& handler, std::optional<double> inputTime) {
    const Temporarily deeper(level_, level_ + 1);
    const Temporarily arrival(inputTime_, inputTime);
    handler();
}

bool EventLoop::serveOne(double timersDueBy) {
    if (servePaint() || serveActivation() || servePosted() || serveInput()) return true;
    const Timer* due = nextTimer();
    if (!due || due->due_ > timersDueBy) return false;

    // An answer given just before a time limit counts, and a fast timer must not starve the screen.
    host().poll();
    if (!serveInput()) tick(*nextTimer());
    return true;
}

bool EventLoop::servePaint() {
    Form* form = Screen::instance().top();
    if (!form || form->painted_) return false;
    form->painted_ = true;
    call([&] { form->onPaint(); });
    return true;
}

bool EventLoop::serveActivation() {
    Form* form = activation_.form.expired() ? nullptr : *activation_.form.lock();
    if (!form || level_ > activation_.deepestLevel || !form->onTop()) return false;
    activation_ = {};
    call([&] { form->onActivate(); });
    return true;
}

bool EventLoop::servePosted() {
    if (posted_.empty() || inMessage_) return false;
    const auto task = std::move(posted_.front());
    posted_.pop_front();
    call(task);
    return true;
}

bool EventLoop::serveInput() {
    if (input_.empty() || !holds_.empty()) return false;
    const RawInput input = std::move(input_.front());
    input_.pop_front();
    call([&] { router_.route(input); }, input.time);
    return true;
}

void EventLoop::tick(Timer& timer) {
    const double ticksSoFar = std::floor((now() - timer.started_) / timer.interval_ + 1e-6);
    timer.due_ = timer.started_ + (ticksSoFar + 1) * timer.interval_;
    if (timer.once_) timer.stop();
    if (!timer.onTick) return;

    // The handler may destroy its own timer.
    struct Ticking {
        const std::vector<Timer*>& timers;
        Timer* timer;
        ~Ticking() {
            if (std::ranges::find(timers, timer) != timers.end()) timer->ticking_ = false;
        }
    } const ticking{timers_, &timer};
    timer.ticking_ = true;
    call(std::function(timer.onTick));
}

Timer* EventLoop::nextTimer() const {
    if (inMessage_) return nullptr;
    Timer* next = nullptr;
    for (Timer* timer : timers_) {
        if (!holds_.empty() && std::ranges::find(holds_, timer) == holds_.end()) continue;
        if (timer->running_ && !timer->ticking_ && (!next || timer->due_ < next->due_)) next = timer;
    }
    return next;
}

}  // namespace platform
