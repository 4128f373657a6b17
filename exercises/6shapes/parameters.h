#pragma once

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace shapes {

/// What a task gives and what it asks. "Width" is the diameter or the radius.
enum class TaskType {
    WidthToCircumference,
    WidthToArea,
    CircumferenceToWidth,
    CircumferenceToArea,
    AreaToWidth,
    AreaToCircumference,
    Pythagoras,
    AltitudeTheorem,
    LegTheoremA,
    LegTheoremB,
};
inline constexpr int taskTypeCount = 10;

/// The bits of the type mask behind those of the task types.
enum class AltitudeBit { OnlyHalfOfTheTime = 10, WithAltitude = 11 };

enum class Option { RandomTurn = 0, RemoveKeysAfterAnswer = 1, HelpAtStart = 2, HelpWhateverTheSettings = 3 };

enum class HelpMode { None, AtStart, OnRequest, AfterAnswer };

enum class Text { TimeLeft = 13, TriangleQuestion, Diameter, Radius, Circumference, Area };

enum class Slot { Background = 0, Text = 1, Praise = 2, Wrong = 3, Asked = 10, Given1, Given2, Plain, Help = Asked };

/// One alternative. Its line in the exercise file holds the first five values and one that is not used.
struct Parameters {
    /// A bit for each task type that may come, and the altitude bits.
    int typeMask = 0;
    base::Flags<Option> options;
    double secondsPerPoint = 0;
    /// Seconds for a task, and for its feedback; no limit unless they are positive.
    double timeLimit = 0;
    double feedbackTime = 0;

    HelpMode help = HelpMode::None;
    /// The settings let the help be looked at after the answer too, free of charge.
    bool helpAfterAnswerAllowed = false;
    runtime::TextBlock texts;
};

Parameters readParameters(runtime::Session& session);
/// Sets the session's palette from the last text, once the run's record notes its option word and state bits.
void useColours(runtime::Session& session, const Parameters& parameters);

}  // namespace shapes
