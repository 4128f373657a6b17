#pragma once

#include <string>

#include "base/date_time.h"

/// Storing a run's records in the result tables so that none is ever lost. A missing table is made anew from its
/// definition; a record that a table refuses waits in a file beside it until the table takes it again, at the next
/// record or the next start. The therapist is told in the language of the interface.
namespace hub {

struct ProgramState;

/// `record` is the whole record text, beginning with its deletion flag; `day` goes into the table's header.
void storeResultRecord(ProgramState& state, const std::string& tableName, const std::string& record,
                       const base::DateTime& day);
/// Stores the records that wait from earlier runs, and says so if a table still refuses them.
void storeWaitingResults(ProgramState& state);

}  // namespace hub
