#include "main/state/start_up.h"

#include "main/person/person.h"
#include "main/reports/kept_report.h"
#include "main/results/kept_results.h"
#include "main/state/languages.h"
#include "main/state/settings.h"

namespace hub {

void loadInstallation(ProgramState& state) {
    ReadVvor(state);
    loadLanguage(state);
    WritePDat(state);
    storeWaitingResults(state);
    addKeptReports(state);
}

}  // namespace hub
