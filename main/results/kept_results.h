#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/error.h"

/// Storing a run's records in the result tables so that none is ever lost or stored twice, whenever the program ends
/// and whatever the disk refuses. A run's records are first kept in a file of waiting records, beside the tables or,
/// where that cannot be written, in the exchange folder, and only then appended to the tables; a record that a table
/// refuses waits there until the table takes it, at the next record or the next start. A note beside the result file
/// says that a run has begun and that its result is not yet kept: a program that ends before then stores it at its
/// next start. A missing table is made anew from its definition. The therapist is told in the language of the
/// interface, and never that a result is kept unless it is.
namespace hub {

struct ProgramState;

/// `record` is the whole record text, beginning with its deletion flag; `day` goes into the table's header. While
/// the records of a run are being collected, it only joins them.
void storeResultRecord(ProgramState& state, const std::string& tableName, const std::string& record,
                       const base::DateTime& day);

/// From now on the records of the run gather, to be kept and stored together by storeRunRecords.
void collectRunRecords(ProgramState& state);
/// Keeps what has gathered, forgets the note of the run, then stores the records in their tables. False when they
/// could be kept nowhere: the result file then still holds them, and must stay.
bool storeRunRecords(ProgramState& state);

/// The name under which the state's run is kept, given to it here if it has none yet.
const std::string& nameOfRun(ProgramState& state);

/// Notes beside the result file that the state's run begins, with what its records need besides that file: in the
/// first of the places of a note that takes it, so that a note which stays, as one made immutable, keeps no later run
/// from being noted. Where no place takes it, the error of each place: the run must not begin, since a sudden end
/// would lose its result.
std::vector<base::Error> noteRunBegun(ProgramState& state);
/// The causes of those errors, a line each, as the log takes them.
std::string notNotedText(const std::vector<base::Error>& errors);
/// Tells the user that the exercise does not begin, since its run can be noted in neither place, and why.
void tellNotNoted(ProgramState& state, const std::vector<base::Error>& errors);
/// The run has ended, and its result is about to be read: the note says when, the time that a run stored later bears.
void noteRunEnded(ProgramState& state);
/// The run left no result that could be read: there is nothing to keep.
void forgetRunBegun(ProgramState& state);
/// For a run read again from its result file, whose note says that it was never kept: whether the tables hold every
/// one of the records that have gathered for it, by their marks, as where a start stored it and its note could not be
/// removed. Such a run is stored already: its records are dropped, and its note is forgotten without a word.
bool forgetStoredRun(ProgramState& state);
/// Stores the result of a run whose note says that it was never kept, as when the program ended before it could.
/// False while that result is still only in the result file, which must then stay; the therapist has been told. A run
/// that the therapist was told waits is said to be stored once it is; one kept only against a sudden end is stored
/// without a word, as it would have been then.
bool storeUnstoredRun(ProgramState& state);

/// The program must end before it has stored the run's result, since a table that it needs cannot be read: makes
/// sure that the run's note stands, so that the next start stores the result, and tells the user, after the table's
/// message, that the result is kept for then, or that it is lost.
void tellKeptForNextStart(ProgramState& state);

/// At the start: stores the result of a run that the last session left unstored and the records that wait from
/// earlier runs, says which of them that the user was told wait are now stored, and says so where a table still
/// refuses them.
void storeWaitingResults(ProgramState& state);

}  // namespace hub
