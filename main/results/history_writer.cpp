#include "main/results/history_writer.h"

#include "formats/value_history.h"
#include "main/person/person.h"
#include "main/reports/kept_report.h"

namespace hub {

std::string valueHistoryFile(const ProgramState& state, HistoryScope scope) {
    const std::string name = formats::valueHistoryName(state.alternative.code);
    if (scope == HistoryScope::Personal) return PersonalFolderPath(state) + name;
    return state.settings.file(formats::Path::Results, "v\\" + name);
}

std::string valueHistoryText(const ProgramState& state) {
    const base::DateTime& when = state.run.evaluatedAt;
    std::string line = formats::valueHistoryLine(state.run.general.score, when.dayFirst('.'), when.timeText(),
                                                 state.signedAlternativeCode());
    while (line.ends_with('\n') || line.ends_with('\r')) line.pop_back();
    return line;
}

void AppendValueHistoryLine(ProgramState& state, HistoryScope scope) {
    const RunOutput::Kind kind =
        scope == HistoryScope::Personal ? RunOutput::Kind::PersonalHistory : RunOutput::Kind::SharedHistory;
    deliverHistoryLine(state, kind, valueHistoryFile(state, scope), valueHistoryText(state));
}

}  // namespace hub
