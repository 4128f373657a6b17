#pragma once

#include <string>

#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace steer {

/// The bits of an alternative's option word.
enum class Option {
    PointerMode = 0,  ///< raft: the raft sits on the pointer; otherwise it drifts upwards by itself
    TargetTask = 1,   ///< follow a moving target instead of steering a raft
    Upwards = 5,      ///< raft on the pointer: the directions of travel allowed
    Downwards = 6,
    Rightwards = 7,
    Leftwards = 8,
    ConstantWidth = 9,      ///< raft on the pointer: the course keeps its width
    AskIfSettingsSay = 10,  ///< target: the path question, if the settings offer help on request
    AskAlways = 11,         ///< target: the path question before every task
    PreviewAlways = 12,     ///< target: the path is shown before every task without asking
    LevelMode = 13,         ///< raft: the course adapts to the client
};

/// The fixed texts of the exercise file.
enum class Text {
    ProgressLine = 1,  ///< "/" is the progress in per cent
    TimeLine = 2,      ///< "/" is the seconds of the task
    GoalText = 3,      ///< printed at the edge where the course ends
    TargetResult = 4,  ///< "/" is the mean distance from the target
    PathQuestion = 5,
};

/// Whether the target's path is shown before a task.
enum class PathMode { Never, Ask, Always };

/// One alternative. Its line holds the option word, the course width (the samples of a target task), the target's
/// swing, the seconds of a step and the colour list's place from the end of the texts.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    double courseWidth = 0;
    double targetSwing = 0;
    /// The swing as the line has it, which the target's record keeps.
    std::string targetSwingText;
    /// Of a step of the target or of the drifting raft, at most 65.
    double tickSeconds = 0;

    bool has(Option option) const { return options.has(option); }
    bool targetTask() const { return has(Option::TargetTask); }

    // The raft task.
    bool pointerMode = false;
    bool levelMode = false;
    /// Pixels that a drifting raft climbs in a step outside level mode.
    int driftStep = 1;

    // The target task.
    int samplesPerTask = 0;
    PathMode pathMode = PathMode::Never;
};

/// Also fills the session's palette.
Parameters readParameters(runtime::Session& session);

}  // namespace steer
