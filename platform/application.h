#pragma once

#include <functional>

#include "platform/clock.h"
#include "platform/geometry.h"

// The life of a full-screen program: its event loop, its waits and its end.
//
// Handlers are called from this loop, never from the toolkit's, so an exception thrown in one travels up through
// every wait and modal form to whoever catches it.

namespace platform {

class Canvas;
class Timer;

/// What endProgram throws. It is no std::exception, so error handlers let it pass.
struct ProgramEnd {
    int exitCode = 0;
};

/// Runs `body`, then serves events until no form is shown or endProgram is called. Returns the exit code.
int runProgram(const std::function<void()>& body);

/// Ends the program from any depth; destructors run on the way.
[[noreturn]] void endProgram(int exitCode = 0);

Size screenSize();

/// The picture by which the desktop shows the program.
void setProgramIcon(const Canvas& icon);

/// Serves events until no form is shown any more.
void serveForms();

/// Serves events for that long.
void wait(double seconds);

/// Serves events until `done` holds; it is asked after each event and every 10 ms.
void waitUntil(const std::function<bool()>& done);

/// Serves the events that are already waiting, and returns.
void processEvents();

/// Shows what has been drawn and lets time pass without serving events; input waits in the queue.
void hold(double seconds);

constexpr double framesPerSecond = 60;

/// Shows one frame of an animation and holds until it is time for the next. Successive frames do not drift.
void showFrame(double period = 1 / framesPerSecond);
/// Counts one frame on the clock that showFrame keeps, and returns when it is due, without holding: for an animation
/// that the event loop drives from a timer. An animation that starts soon after the last frame goes on on its grid.
double nextFrameDue(double period = 1 / framesPerSecond);

/// Forgets the keys and clicks that have arrived but have not been served.
void discardInput();

/// While one of these lives, the event loop serves no input and no timer but `except`: they wait, as during hold, and
/// paints and posted tasks go on. Afterwards the input comes first, then the timers that have fallen due.
class InputHold {
public:
    explicit InputHold(const Timer* except = nullptr);
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    const Timer* except_;
};

/// Has `task` called from the event loop, before any input or timer that is waiting.
void post(std::function<void()> task);

void beep();

}  // namespace platform
