#include "main/runner/exercise_info.h"

#include "base/error.h"
#include "base/file.h"
#include "base/text.h"

namespace hub {

namespace {

std::string memoPath(const ProgramState& state) {
    const std::string table = alternativesTablePath(state);
    return base::upper(table).ends_with("DBF") ? table.substr(0, table.size() - 1) + 'T' : table;
}

template <class Read>
InfoText infoOrFailure(const std::string& title, const std::string& path, Read read) {
    try {
        return {title, read(path)};
    } catch (const base::Error&) {
        return {title, "Could not open\n" + path};
    }
}

}  // namespace

std::string exerciseInfoPath(const ProgramState& state, int exercise) {
    return state.settings.textDir() + std::to_string(exercise) + ".INF";
}

InfoText exerciseInfo(const ProgramState& state, int exercise) {
    return infoOrFailure(state.exerciseName(exercise), exerciseInfoPath(state, exercise),
                         [&](const std::string& path) { return base::readText(path, state.codePage()); });
}

InfoText alternativeInfo(const ProgramState& state, const Alternative& alternative) {
    return infoOrFailure(
        state.exerciseName(alternative.exerciseNumber) + "   " + alternative.title(), memoPath(state),
        [&](const std::string& path) { return formats::readDbfMemo(path, alternative.memoBlock, state.codePage()); });
}

}  // namespace hub
