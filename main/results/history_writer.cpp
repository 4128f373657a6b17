#include "main/results/history_writer.h"

#include "base/file.h"
#include "base/path.h"
#include "main/person/person.h"
#include "main/state/messages.h"

namespace hub {

std::string valueHistoryFile(const ProgramState& state, HistoryScope scope) {
    const std::string name = std::to_string(state.alternative.code / 100);
    if (scope == HistoryScope::Personal) return PersonalFolderPath(state) + name;
    return state.settings.file(formats::Path::Results, "v\\" + name);
}

void AppendValueHistoryLine(ProgramState& state, HistoryScope scope) {
    const std::string path = valueHistoryFile(state, scope);
    const base::DateTime& when = state.run.evaluatedAt;
    try {
        if (scope == HistoryScope::Personal) base::createFolder(base::folderOf(path));
        base::appendFile(path, base::format("%9.4f,%s,%s,%d\r\n", state.run.general.score, when.dayFirst('.').c_str(),
                                            when.timeText().c_str(), state.signedAlternativeCode()));
    } catch (const base::Error& error) {
        reportError(state, fileOpenError(error));
    }
}

}  // namespace hub
