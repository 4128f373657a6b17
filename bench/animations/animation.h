#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "testing/installation.h"
#include "testing/player.h"

// An exercise that animates inside its forms is played into its animation by a file of this folder named after it,
// which defines bench::animate. The exercise runs on the display in real time, through its real forms.

namespace bench {

class Animation {
public:
    test::Installation installation;

    /// Starts the exercise, as the main program would, on the shipped alternative (exercise number and alternative),
    /// and lets its first screen be shown on the display, as a client reads it before answering.
    test::Player& start(int exercise, int alternative);
    /// Starts it on an argument text of the driver's own (see test::Installation::prepareRun), in the same way.
    test::Player& startWith(const std::string& argument);
    test::Player& player() { return *player_; }

    /// Forgets what the program did so far: the frames of an animation begin now.
    void begin();
    /// The program's work since begin() was frames of the animation `name`, due `period` seconds apart (0: at the pace
    /// that the frames mostly keep, for one that the exercise's data set); it adds to what that name has had so far.
    /// A rest of a quarter of a second ends a run of frames: the animation stood still, waiting for the client. The
    /// work before the first frame of a run, and after its last, is not timed as a frame; an animation needs `fewest`
    /// timed frames in all. With `drawnOnly`, a wake-up that draws nothing on a form's canvas is no frame either: for
    /// an exercise with a timer that only watches, beside the animation.
    void measure(const std::string& name, double period = 1 / platform::framesPerSecond, int fewest = 8,
                 bool drawnOnly = false);

    /// The play of most exercises: start on the alternative, pass the instruction with the space bar, and time the
    /// next `seconds` as frames of `name` (see measure for `period`). With a `leadIn`, the frames begin only that long
    /// after the space bar (a count-in, a target that waits); without, they begin with it.
    struct Play {
        int exercise = 0;
        int alternative = 1;
        double leadIn = 0;
        double seconds = 0;
        std::string name;
        double period = 0;
    };
    void play(const Play& how);

    /// One line per animation: name, frames, median and 99th percentile of composing one (ms), frames a second,
    /// per cent of frames dropped, each apart by a tab.
    void write(const std::string& file) const;

private:
    struct Series {
        std::string name;
        double period = 0;
        int fewest = 0;
        std::vector<std::vector<test::Awake>> runs;
    };

    std::optional<test::Player> player_;
    std::vector<Series> series_;
};

/// Defined by each exercise's file.
void animate(Animation& animation);

}  // namespace bench
