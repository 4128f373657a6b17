#pragma once

#include <array>

#include "base/field_reader.h"
#include "base/flags.h"
#include "runtime/run/text_block.h"

/// What the exercise file says about a run of flying objects.
namespace runtime {
struct Session;
}  // namespace runtime

namespace saucer {

/// The bits of the alternative's option word.
enum class Option {
    HitSound = 0,
    /// The two parts of a step always add up to the largest and the smallest step.
    ConstantSpeedSum = 2,
    /// The paths and the marks of the flights appear only once the run is over.
    PathsAtEnd = 3,
    QuadrantMeans = 4,
    QuadrantReport = 5,
    FlightRecord = 11,
    Adaptive = 13,
};

/// The exercise texts by number; "/" stands for the seconds.
enum class Text {
    MeanTime = 1,
    FirstHalfTime = 2,
    SecondHalfTime = 3,
};

/// The colour slots.
enum class Slot {
    Background = 0,
    Text = 1,
    Body = 3,
    Dome = 4,
    /// Only noted in the flight record, for the viewer.
    Recorded = 5,
    Marks = 6,
};

/// The longest wait before an object and between its steps: the timers of the platform go no further.
inline constexpr double longestSeconds = 65;
/// The object must fit into a quadrant with room to fly.
inline constexpr int largestSize = 100;

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    /// Seconds between two steps of a flight.
    double stepSeconds = 0;
    /// The longest wait before an object appears.
    double longestWait = 0;
    /// In design pixels; the largest is never smaller.
    int smallestStep = 1;
    int largestStep = 1;
    /// The object is a square of twice the size and one pixel.
    int size = 1;
    /// How often each quadrant is chosen after the first four flights; they add up to more than 0.
    std::array<double, 4> weights{1, 1, 1, 1};
    int colourLineOffset = 0;
    /// The colour table's entries of the slots, for the flight record.
    std::array<int, 16> colourIndexes{};

    bool has(Option option) const { return options.has(option); }
    int stepRange() const { return largestStep - smallestStep; }
    double weightSum() const { return weights[0] + weights[1] + weights[2] + weights[3]; }
};

/// The option word and the eleven values of the alternative. Throws for an object that cannot fly.
Parameters readParameters(base::FieldReader& fields);

/// The same from the session's exercise file; the colour line that the alternative names fills the palette.
Parameters readParameters(runtime::Session& session);

}  // namespace saucer
