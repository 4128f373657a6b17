#pragma once

#include <optional>

#include "base/flags.h"
#include "runtime/run/scale.h"
#include "runtime/run/session.h"
#include "runtime/run/text_block.h"

namespace mimic {

/// The bits of an alternative's option word.
enum class Option {
    AskIfSettingsSay = 0,  ///< the picture question, if the settings offer help on request
    AskAlways = 1,         ///< "keep this figure?" before each drawing
    MirrorLeftRight = 2,   ///< the figure is to be drawn mirrored; the first of these bits counts
    MirrorTopBottom = 3,
    MirrorBoth = 4,
};

/// The fixed texts of the exercise file.
enum class Text {
    PictureQuestion = 1,
    DrawingInstruction = 2,
    MirrorPrefix = 4,  ///< put before the instruction when the figure is to be mirrored
    Score = 5,         ///< "/" is the agreement in per cent
};

enum class Mirror { None, LeftRight, TopBottom, Both };

/// One alternative. Its line holds the option word, the steps of the figure, the pen's size, how many figures of a
/// task may be refused, the colour list's place from the end of the texts, the size of the areas and the top left
/// corners of the model, the drawing and the comparison; with a mirror, also those of a plain copy of the model
/// (none where its x is not positive) and of the mirrored solution. Places and sizes are design pixels.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int stepCount = 0;
    int penSize = 0;
    int maxRejects = 0;
    int areaWidth = 0;
    int areaHeight = 0;
    runtime::DesignPoint model;
    runtime::DesignPoint drawing;
    runtime::DesignPoint comparison;
    std::optional<runtime::DesignPoint> copy;
    runtime::DesignPoint solution;

    Mirror mirror = Mirror::None;
    bool askPicture = false;

    bool has(Option option) const { return options.has(option); }
};

/// Also fills the session's palette.
Parameters readParameters(runtime::Session& session);

}  // namespace mimic
