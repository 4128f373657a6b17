#pragma once

#include "exercises/6hue/selection.h"
#include "exercises/6hue/vector_text.h"
#include "fonts/stroke_font.h"
#include "platform/timer.h"
#include "runtime/form/exercise_form.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace hue {

/// A demonstration that stays until the client goes on or, where it has seconds of its own, until they have passed.
/// Both demonstrations of the exercise, the colour demonstration and the yes-no one, end so; it is a base form because
/// the going on is the form's own continue, which a part cannot take over.
class TimedDemo : public runtime::ExerciseForm {
public:
    using ExerciseForm::ExerciseForm;

protected:
    /// Offers the continue button; for `seconds` above 0 the form also goes on by itself once they have passed.
    void offerTimedContinue(double seconds);

private:
    void onContinue() override;
    void tick();

    double seconds_ = 0;
    double shownAt_ = 0;
    platform::Timer timer_{[this] { tick(); }};
};

/// Where a list task writes what it says of an answer, in design units.
struct VerdictLook {
    runtime::DesignPoint lineAt{320, 352};
    double linePoints = 14;
    runtime::DesignPoint timesAt{320, 385};
};

/// Under an answer of the list tasks: the praise or error line, and the time and score line unless the alternative
/// hides it, each centred on its place.
void showVerdict(runtime::TaskForm& form, const Alternative& alternative, bool right, double seconds,
                 const VerdictLook& look = {});

/// Plays one block of colour selection tasks.
runtime::Tally playSelectionBlock(runtime::Session& session, const Alternative& alternative, SelectionRules& rules,
                                  Subtype subtype);

/// Plays the colour change memory tasks.
runtime::Tally playMemory(runtime::Session& session, const Alternative& alternative,
                          const MemoryParameters& parameters);

/// Plays the grid search tasks of a phase. `framed` is the row that the frame stands on, from one task to the next.
runtime::Tally playGrid(runtime::Session& session, const Alternative& alternative, const GridParameters& parameters,
                        fonts::StrokeFont& font, int& framed);

/// The colours of the run as the yes-no tasks draw them, each in its own ink.
void showYesNoDemo(runtime::Session& session, const Alternative& alternative, const YesNoParameters& parameters,
                   const VectorText& letters);

/// Plays the yes-no tasks.
runtime::Tally playYesNo(runtime::Session& session, const Alternative& alternative, const YesNoParameters& parameters,
                         const VectorText& letters);

/// The colours of the run and their words, before a block.
void showSelectionDemo(runtime::Session& session, const Alternative& alternative,
                       const SelectionParameters& parameters);

/// The screen between two blocks, for a few seconds.
void showBetweenBlocks(runtime::Session& session, const Alternative& alternative);

}  // namespace hue
