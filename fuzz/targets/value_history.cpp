#include "fuzz/main_program.h"
#include "main/results/comparison.h"
#include "main/results/history_writer.h"
#include "main/runner/alternative.h"

// The value history of the first exercise: the feedback compares the run with it, and the main program's window lists
// it, for the alternative's code and for its adaptive runs.
void fuzz::read(std::string_view bytes) {
    withSession(plainResult, [&](hub::Windowless& hub) {
        if (!hub::LoadAlternative(hub.state, 1, 1)) return;
        putFile(hub::valueHistoryFile(hub.state, hub::HistoryScope::Shared), bytes);
        for (const int code : {hub.state.alternative.code, -hub.state.alternative.code}) {
            const hub::ValueHistory history = hub::readValueHistory(hub.state, code, hub::Occasion::FromMenu);
            for (const hub::ValueHistory::Entry& entry : history.entries) history.isRecord(entry.value);
            history.pageCount();
        }
        hub::StartExercise(hub.session);
    });
}
