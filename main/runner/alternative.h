#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/catalogue.h"

namespace hub {

struct ProgramState;

/// A record of the alternatives table, with the program that the settings choose for it. The start of a run scales its
/// task count, and the run's result replaces its definition record.
struct Alternative : formats::AlternativeRecord {
    /// Its place in the table.
    int exerciseNumber = 0;
    int alternativeNumber = 0;
    /// Empty when the settings allow neither of the record's two programs.
    std::string programName;
    bool programIsWindows = true;

    /// The name without padding. A lock mark stays, so that the therapist can see which one to enter.
    std::string title() const;
};

/// The alternatives of an exercise that have a name. Nothing, after a message, when the table cannot be read.
std::vector<Alternative> listAlternatives(ProgramState& state, int exercise);
/// Nothing when the table lacks it. It changes no state, and says nothing unless the table cannot be read.
std::optional<Alternative> LoadAlternativeInfo(ProgramState& state, int exercise, int number);
/// Makes it the current alternative. False when the table lacks it or it has no usable program.
bool LoadAlternative(ProgramState& state, int exercise, int number);

/// Whether the lock set in force holds the name's lock mark.
bool IsAlternativeExcluded(const ProgramState& state, const Alternative& alternative);
int ScaleTaskCount(const ProgramState& state, int count);
std::string alternativesTablePath(const ProgramState& state);

}  // namespace hub
