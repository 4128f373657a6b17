#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6saucer/parameters.h"
#include "formats/flight_files.h"

/// Flights of the object, and what they come to. No window: the form shows the state and reports the outcome.
namespace saucer {

/// The field of the design grid in which the objects fly.
inline constexpr int fieldRight = 639;
inline constexpr int fieldBottom = 479;

inline constexpr int lowestLevel = 1;
inline constexpr int highestLevel = 9;
inline constexpr int startLevel = 3;

/// What one task is set to, by the alternative or by the level.
struct TaskSettings {
    double waitSeconds = 0;
    double stepSeconds = 0;
    int size = 1;
    int smallestStep = 1;
    int stepRange = 0;
};

/// The seconds that a step of the flight takes, for a step time of `seconds`: short ones are lengthened, as the timer
/// of the platform that the times were chosen on could not go faster.
double stepWait(double seconds);

/// Where a flight starts, and its step, in design pixels: x and y are the top left corner of the object's square.
struct Launch {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
};

/// The figures of the run so far, as the result stores them.
struct RunFigures {
    int hits = 0;
    int misses = 0;
    double totalSeconds = 0;
    /// Up to the last task of the first half.
    double firstHalfSeconds = 0;
    int firstHalfMisses = 0;
    /// Values 1 and 2: the mean of all tasks so far, and that of the first half. Not measured until there are some.
    std::optional<double> mean;
    std::optional<double> firstHalfMean;
    formats::QuadrantMeans quadrants;
    std::array<double, 4> quadrantSums{};
};

/// One block of the lists: hits and mean seconds, and the level after it in an adaptive run.
struct Block {
    int hits = 0;
    float meanSeconds = 0;
    int level = 0;
};

class Rules {
public:
    Rules(const Parameters& parameters, base::Random& random, bool adaptive, int taskCount);

    bool adaptive() const { return adaptive_; }
    int level() const { return level_; }
    int taskCount() const { return taskCount_; }
    int halfTasks() const { return halfTasks_; }
    const TaskSettings& settings() const { return settings_; }
    const RunFigures& figures() const { return figures_; }
    const std::vector<formats::Flight>& flights() const { return flights_; }
    /// The blocks booked in the lists so far.
    int blocks() const { return blocks_; }

    /// The counted run after a practice keeps the settings that the practice ended with until its first task: its
    /// frame is drawn at the size of the practice's last object.
    void continueFrom(const TaskSettings& previous) { settings_ = previous; }

    /// The settings of the next task, by the level or by the alternative, with its random wait.
    const TaskSettings& nextTask();
    /// The quadrant of the flight of task `taskNo`, 0 to 3: the first four visit each once in a random order, the
    /// later ones are drawn by the weights.
    int drawQuadrant(int taskNo);
    /// Where the flight starts in that quadrant, and its step towards the middle.
    Launch launch(int quadrant);

    /// Books a flight that was caught (`hit`) or has left the field after `steps` steps and `seconds`. Returns the
    /// block that it completed, if any.
    std::optional<Block> score(int taskNo, int quadrant, const Launch& start, bool hit, int steps, double seconds);

    /// Value 3: the mean of the tasks after the first half. Nothing for a run without tasks.
    std::optional<double> secondHalfMean() const;

private:
    const Parameters& parameters_;
    base::Random& random_;
    bool adaptive_;
    int taskCount_;
    int halfTasks_;
    int blockSize_;
    int level_ = startLevel;
    TaskSettings settings_;
    std::array<int, 4> quadrantOrder_{0, 1, 2, 3};
    RunFigures figures_;
    std::vector<formats::Flight> flights_;
    int blockStart_ = 0;
    float blockSeconds_ = 0;
    int blockHits_ = 0;
    int blocks_ = 0;
};

/// The object's size at each level, from 1 up.
inline constexpr std::array<int, 9> sizeOfLevel{25, 23, 21, 18, 16, 16, 13, 11, 9};

}  // namespace saucer
