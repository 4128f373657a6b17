#include "main/tools/logbook.h"

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/dbase.h"
#include "main/person/person.h"
#include "main/runner/processes.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::Path;

std::string logbookBase(const ProgramState& state) {
    return base::withoutSeparator(GetPersonalFolder(state));
}

}  // namespace

std::string openSeriesPath(const ProgramState& state) {
    return PersonalFolderPath(state) + "OSERIE";
}

void StartSeriesLogbook(ProgramState& state) {
    const std::string table = logbookBase(state) + ".DBF";
    const std::string blank = state.settings.file(Path::Tables, "OLB.DBF");
    try {
        // A table that is there, be it one that another program made a moment before, keeps its records.
        if (!base::fileExists(table)) (void)base::writeFileWhereNone(table, base::readFile(blank));
    } catch (const base::Error&) {
        reportError(state, "MAIN:CopyFile Error\r\n" + blank + "\r\n" + table);
    }
    RunProcessAndWait(state,
                      suiteCommand(state, "LOGBOOK.EXE", {logbookBase(state), state.settings.path(Path::Series)}));
}

Command journalCommand(const ProgramState& state, int recordIndex) {
    const formats::GeneralResultRecord& general = state.run.general;
    const auto count = [](int value) { return base::trim(formats::DbfIntField(value, 4)); };
    return suiteCommand(state, "JOURNAL.EXE",
                        {logbookBase(state), state.settings.path(Path::Tables), base::format("%.4f", general.score),
                         count(general.rightCount), count(general.wrongCount), base::format("%.4f", general.meanTime),
                         state.run.evaluatedAt.timeText(), std::to_string(recordIndex)});
}

}  // namespace hub
