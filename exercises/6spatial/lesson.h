#pragma once

#include <vector>

#include "base/flags.h"
#include "exercises/6spatial/scene.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace spatial {

/// The bits of an alternative's option word.
enum class Option {
    TurnZ = 0,  ///< each of these three gives a button
    TurnY = 1,
    TurnX = 2,
    FreeAxis = 3,  ///< one slanted axis instead
    Memorise = 4,
    QuarterTurns = 5,
    Shuffle = 6,
    Choice = 7,  ///< implies Memorise
    WiderViews1 = 8,
    WiderViews2 = 9,
    FixedMemoriseTime = 10,
    IgnoreSolidColours = 11,
    AlwaysFilled = 12,
};

/// The fixed texts of the exercise file.
enum class Text {
    TurnZ = 1,
    TurnY = 2,
    TurnX = 3,
    TurnFreeAxis = 4,
    DeviationLead = 5,
    TurnLikeModel = 6,
    Memorise = 7,
    TurnFromMemory = 8,
    ModelAndAnswer = 9,  ///< two headings with two blanks between them
    Choose = 10,
    Retain = 11,
    NearMiss = 12,
    QuarterTurnsPraise = 13,
    ExtraTurns = 15,
    QuarterTurnsHint = 16,
    HalfRightCounts = 17,  ///< "/" is the count of the run and "\" that of its first half
};

/// What the slots of the palette are used for, besides the solids.
enum class Slot { Background = 0, Text = 1, Feedback = 15 };

/// One alternative. Its line holds the option word, the four times, a 0, the scene's name without its closing "v", the
/// first and the last solid, and the colour list's place from the end of the texts.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    /// A time of 0 is no limit, no pause and no continuing by itself.
    double memoriseSeconds = 0;
    double retentionSeconds = 0;
    double answerSeconds = 0;
    double autoContinueSeconds = 0;
    std::string sceneName;
    SceneRange sceneRange;
    /// Counted back from the last text.
    int colourLine = 0;

    bool has(Option option) const { return options.has(option); }
    /// Otherwise the score is the deviation.
    bool scoresPoints() const { return options.hasAny({Option::QuarterTurns, Option::Choice}); }
};

/// All that a run is made from.
struct Lesson {
    Parameters parameters;
    /// In the order of the tasks; loaded after the parameters.
    std::vector<Solid> solids;
};

/// The alternative's parameters.
Lesson readLesson(runtime::Session& session);
/// The solids of the scene file.
void loadSolids(runtime::Session& session, Lesson& lesson);
/// Fills the session's palette from the alternative's colour line, once the run's record notes its lists and state
/// bits.
void useColours(runtime::Session& session, const Lesson& lesson);

}  // namespace spatial
