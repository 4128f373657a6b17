#include "main/runner/alternative.h"

#include <algorithm>

#include "base/text.h"
#include "main/state/messages.h"
#include "main/state/settings.h"
#include "main/state/tables.h"

namespace hub {

namespace {

using formats::RunMode;

constexpr int lockMarkPosition = formats::AlternativeRecord::nameWidth - 1;

bool namesProgram(const std::string& field) {
    return !field.empty() && field.front() != ' ';
}

void chooseProgram(Alternative& alternative, base::Flags<RunMode> runMode) {
    const bool allowed = !alternative.optionBits.has(formats::AlternativeBit::ProgramRestricted) ||
                         runMode.has(RunMode::AllowFullScreenPrograms);
    const bool wanted = runMode.has(RunMode::PreferCurrentProgram) ? allowed : !namesProgram(alternative.olderProgram);
    alternative.programIsWindows = wanted && namesProgram(alternative.program);
    const std::string& field = alternative.programIsWindows ? alternative.program : alternative.olderProgram;
    alternative.programName = namesProgram(field) ? base::trim(field) : "";
}

std::optional<Alternative> read(const ProgramState& state, const formats::DbfTable& table, int exercise, int number) {
    if (exercise < 1 || number < 1 || number > formats::alternativesPerExercise) return std::nullopt;
    Alternative alternative{formats::readAlternative(table, exercise, number), exercise, number};
    if (alternative.empty()) return std::nullopt;
    chooseProgram(alternative, state.settings.runModeFlags);
    return alternative;
}

}  // namespace

std::string Alternative::title() const {
    return base::trim(name);
}

std::string alternativesTablePath(const ProgramState& state) {
    const std::string& pattern = state.settings.path(formats::Path::AlternativesPattern);
    return DataFilePath(state, formats::Path::Tables, base::replace(pattern, "*", state.settings.languageCode));
}

std::vector<Alternative> listAlternatives(ProgramState& state, int exercise) {
    std::vector<Alternative> alternatives;
    const auto table = OpenDbfTable(state, alternativesTablePath(state));
    for (int number = 1; table && number <= formats::alternativesPerExercise; ++number) {
        if (auto alternative = read(state, *table, exercise, number)) alternatives.push_back(std::move(*alternative));
    }
    return alternatives;
}

std::optional<Alternative> LoadAlternativeInfo(ProgramState& state, int exercise, int number) {
    const auto table = OpenDbfTable(state, alternativesTablePath(state));
    return table ? read(state, *table, exercise, number) : std::nullopt;
}

bool LoadAlternative(ProgramState& state, int exercise, int number) {
    if (number < -1 || number > formats::alternativesPerExercise) {
        reportError(state, "MAIN:alternative: wrong parameter alt");
        return false;
    }
    const auto alternative = LoadAlternativeInfo(state, exercise, number);
    if (!alternative) return false;
    state.alternative = *alternative;
    state.alternative.taskCount = ScaleTaskCount(state, alternative->taskCount);
    if (!alternative->programName.empty()) return true;

    const ActionCode action = state.command.action;
    if (action == ActionCode::ExerciseBoard || action == ActionCode::Themes) {
        reportError(state,
                    "DOS and WINDOWS-EXE not available/allowed\r\n" + alternative->olderProgram + "\r\n" +
                        alternative->program + "\r\ncheck AL*.DBF or Seriesfile",
                    "Fehler");
    }
    // Looking at its values needs no program.
    return action == ActionCode::ValueHistory || action == ActionCode::Norms;
}

bool IsAlternativeExcluded(const ProgramState& state, const Alternative& alternative) {
    const std::string mark = base::trim(base::mid(alternative.name, lockMarkPosition, 1));
    return !mark.empty() && base::contains(state.settings.lockSetName, mark);
}

int ScaleTaskCount(const ProgramState& state, int count) {
    const auto runMode = state.settings.runModeFlags;
    const int quarters =
        4 - (runMode.has(RunMode::QuarterFewerTasks) ? 1 : 0) - (runMode.has(RunMode::HalfFewerTasks) ? 2 : 0);
    // An alternative without tasks only asks its frames, and must not be given any.
    if (quarters == 4 || count == 0) return count;
    // Results compare the two halves of a run, so the count is even.
    const int scaled = std::max(count * quarters / 4, 2);
    return scaled + scaled % 2;
}

}  // namespace hub
