#pragma once

#include "exercises/6seek/count.h"
#include "exercises/6seek/key_task.h"
#include "exercises/6seek/mouse_grid.h"
#include "exercises/6seek/picture_search.h"
#include "exercises/6seek/reaction.h"
#include "exercises/6seek/symbol_rules.h"
#include "fonts/stroke_font.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"
#include "vector/vec_file.h"

/// Each of these plays the tasks of the session's phase.
namespace seek {

/// `lastTarget` is left at the target of the last task.
runtime::Tally playSymbolSearch(runtime::Session& session, const SymbolParameters& parameters, fonts::StrokeFont& font,
                                char& lastTarget);

/// `deviations` is left with those of each task.
runtime::Tally playCount(runtime::Session& session, const CountParameters& parameters, CountRules& rules,
                         std::vector<double>& deviations);

/// `lastItem` is the item of the task before, from 0: each differs from it.
runtime::Tally playArrowKeys(runtime::Session& session, const KeyTaskParameters& parameters, int& lastItem,
                             PenaltyAccount& account);

/// `lastCell` is the cell named last: each task names another.
runtime::Tally playMouseGrid(runtime::Session& session, const MouseGridParameters& parameters, Cell& lastCell,
                             PenaltyAccount& account);

/// The pictures in use and their answer letters.
struct Pictures {
    vec::VecFile file;
    std::string letters;
};
/// The pictures are loaded as the task form first loads, once the offer is answered: the form's lists and state are
/// noted by then, and a fault in the picture file is one of the form's load.
Pictures loadSearchPictures(runtime::Session& session, const PictureParameters& parameters);

struct PictureOutcome {
    ReactionLevel level;
};

runtime::Tally playPictureSearch(runtime::Session& session, const PictureParameters& parameters,
                                 const Pictures& pictures, PictureOutcome& outcome);

/// What lasts across the tasks and phases of the shrinking picture.
struct ShrinkState {
    int lastShown = -1;
    double colourPhase = 1;
};

/// Loaded as the search's pictures are, as its task form first loads.
Pictures loadShrinkPictures(runtime::Session& session, const KeyTaskParameters& parameters);
runtime::Tally playShrinking(runtime::Session& session, const KeyTaskParameters& parameters, const Pictures& pictures,
                             ShrinkState& state, PenaltyAccount& account);

/// What a key reaction phase comes to besides its tally.
struct Reaction {
    PenaltyAccount account;
    ReactionLevel level;
};

runtime::Tally playKeyReaction(runtime::Session& session, const ReactionParameters& parameters, fonts::StrokeFont& font,
                               Reaction& outcome);

/// The target as the start form shows it, at the bottom left.
void drawTargetSample(runtime::ExerciseForm& form, const ReactionParameters& parameters, fonts::StrokeFont& font);

}  // namespace seek
