#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/input_router.h"
#include "platform/raw_input.h"

// The inside of application.h. Programs do not include this; the window and the test player do.

namespace platform {

class Form;
class Timer;

constexpr double forever = std::numeric_limits<double>::infinity();

/// What the event loop runs on: the display, or the test player.
class Host {
public:
    virtual ~Host() = default;
    /// Shows what has been drawn and collects the input that has arrived.
    virtual void poll() = 0;
    /// Does the same, then sleeps until `deadline` or the next input. It may return early.
    virtual void sleepUntil(double deadline) = 0;
};

/// Decides which handler runs next: painting, activation, posted tasks, input, timers, in that order.
class EventLoop {
public:
    static EventLoop& instance();

    /// Begins a new program's life on `host`; null is the display.
    void restart(Host* host);

    void serveUntil(const std::function<bool()>& done, double deadline = forever);
    void serveWaiting();
    void holdUntil(double deadline);
    void showFrame(double period);
    double nextFrameDue(double period);
    /// Holds may overlap; each names the timer that goes on.
    void holdInput(bool held, const Timer* except);

    void queue(RawInput input);
    void discardInput();
    void post(std::function<void()> task) { posted_.push_back(std::move(task)); }
    double inputTime() const;

    void activateAfterHandler(Form& form);
    void runModal(Form& form);
    /// Like runModal, but the rest of the program stands still and does not notice.
    void runMessage(Form& form);

    void add(Timer& timer) { timers_.push_back(&timer); }
    void remove(Timer& timer) { std::erase(timers_, &timer); }

    InputRouter& router() { return router_; }

private:
    struct Activation {
        std::weak_ptr<Form*> form;
        int deepestLevel = 0;  ///< it waits while more handlers than this are running
    };

    Host& host();
    void call(const std::function<void()>& handler, std::optional<double> inputTime = {});
    bool serveOne(double timersDueBy);
    bool servePaint();
    bool serveActivation();
    bool servePosted();
    bool serveInput();
    void tick(Timer& timer);
    Timer* nextTimer() const;

    Host* host_ = nullptr;
    InputRouter router_;
    std::deque<RawInput> input_;
    std::deque<std::function<void()>> posted_;
    std::vector<Timer*> timers_;
    Activation activation_;
    std::optional<double> inputTime_;
    double nextFrame_ = -forever;
    int level_ = 0;  ///< the number of handlers running inside each other
    bool inMessage_ = false;
    std::vector<const Timer*> holds_;
};

}  // namespace platform
