#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/form/exercise_form.h"

namespace runtime {

/// What the start form shows in this run. How it looks and what it can offer is in the profile.
struct StartScreen {
    /// Printed under the instruction.
    std::vector<std::string> extraLines = {};
    /// Whether the profile's offer is made. Left open, the settings and the number of practice tasks decide.
    std::optional<bool> offer = {};
    /// In place of the usual question.
    std::string offerQuestion = {};
    /// The offer is one of the program's own, neither a practice nor a demonstration: its answer is only handed back,
    /// and the result notes nothing of it.
    bool ownOffer = false;
    /// In place of the title that climbs after a yes to a practice. An empty one makes the climb a pause of as many
    /// steps.
    std::optional<std::string> practiceTitle = {};
    /// For an exercise with variants: how many there are. See countVariants.
    std::optional<int> variants = {};
    /// For a program whose alternatives start in different ways: these overrule the profile.
    std::string_view place = {};
    std::optional<bool> continueOnRelease = {};
    /// Drawn after the instruction, such as a sample of what the tasks show.
    std::function<void(ExerciseForm&)> sample = {};
    /// Writes what a cancel leaves in place of the cancel record, for a run whose cancel leaves a record of its own,
    /// such as one that only shows a demonstration.
    std::function<void()> cancelRecord = {};
};

struct StartChoice {
    bool offerMade = false;
    bool offerAccepted = false;
    /// From 1 for "A".
    int variant = 1;
};

/// Shows the instruction, settles the variant and makes the offer; the results note all that. After a yes to a practice
/// run, session.phase is the practice: see runPhases.
StartChoice showStartForm(Session& session, const StartScreen& screen = {});

/// What the number of practice tasks on the command line is to the offer of a practice.
enum class PracticeNumber {
    /// It counts the tasks of the practice, which is offered only for a number above 0.
    TaskCount,
    /// It only switches the offer on, for any number but 0: the practice has a length of its own.
    Switch,
};

/// Whether the settings and the command line allow the profile's offer.
bool offerAllowed(const Session& session, PracticeNumber number = PracticeNumber::TaskCount);

/// The variants into which a list of that many entries can be cut, each of the task count and `extra` entries more.
/// Throws when it is too short for even one.
int countVariants(const Session& session, int entries, int extra = 0);

/// The three lines which explain the score, for StartScreen::extraLines.
std::vector<std::string> scoreRuleLines(const Session& session, double secondsPerPoint);

/// Prints the instruction and further lines on any form.
void showInstructions(ExerciseForm& form, const std::vector<std::string>& extraLines = {},
                      platform::Colour colour = platform::colours::black, std::string_view where = {});

}  // namespace runtime
