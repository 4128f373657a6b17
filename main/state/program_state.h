#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "formats/person.h"
#include "formats/result_records.h"
#include "formats/vvor.h"
#include "main/menu/menu.h"
#include "main/runner/alternative.h"
#include "main/series/series_run.h"
#include "main/state/host.h"
#include "main/state/texts.h"

namespace hub {

/// A record for one of the result tables, with the day that goes into the table's header.
struct TableRecord {
    std::string table;
    base::DateTime day;
    /// The whole record, beginning with its deletion flag.
    std::string text;
};

/// A line that says, in a file of what waits to be stored, that the user has been told that it waits, and that the
/// file could take neither when the user was told nor since (see main/state/told_marks.h).
struct ToldMark {
    std::string path;
    std::string line;
};

/// The outcome of the last exercise run. A cancel record leaves its values in `general` too.
struct RunResult {
    formats::GeneralResultRecord general;
    /// The number of entries in each list.
    int tasksDone = 0;
    formats::TaskLists lists;
    base::DateTime startedAt;
    /// When the result was read; for a run that is read again later, when it ended. Its records, value-history lines
    /// and report bear this time.
    base::DateTime evaluatedAt;
    /// The result tables that refused a record of this run, and of which the therapist has been told.
    std::vector<std::string> refusingTables;
    /// The result tables that have taken every record of this run; empty while any of them waits or none was stored.
    std::vector<std::string> storedTables;
    /// Names the run in the note that it has begun and among the records that wait; empty when there is no note.
    std::string id;
    /// Which of the places of a run's note holds its note: the first, unless a note that stays there kept it out.
    int notePlace = 0;

    /// A task number read at the floor of its field stays there.
    int apl() const { return std::max(general.taskNo, std::numeric_limits<int>::min() + 1) - 1; }
};

/// Everything that the parts of the main program share. There is one, and it is passed by reference.
struct ProgramState {
    Host& host;
    /// With a closing separator, or empty for the working folder.
    std::string vvorDirectory;
    bool mousePresent = true;
    formats::VvorSettings settings;

    Texts texts;
    MenuDefinition menu;
    /// By exercise number; element 0 is empty.
    std::vector<std::string> exerciseNames;

    formats::PersonData person;
    /// False while the dialogs of a start without the menu are asking who has come.
    bool personIdentified = true;

    /// The menu item picked last.
    MenuCommand command;
    /// The alternative that is running or was chosen last.
    Alternative alternative;
    RunResult run;
    /// While a result file is read, the run's records for the tables gather here, to be kept and stored together.
    std::optional<std::vector<TableRecord>> collectedRecords;
    SeriesRun series;
    /// The code of the alternative that was last put into a series; the next entry starts from it.
    int lastSeriesEntryCode = 0;
    /// The note of a run whose result could be kept nowhere, not even in the note beside its result file. Until its
    /// result is kept, that file must stay.
    std::string unkeptRun;
    /// The marks that this session still has to add to the files of what waits.
    std::vector<ToldMark> toldMarks;

    base::CodePage codePage() const { return settings.codePage(); }
    /// Empty for a number that the table lacks.
    std::string exerciseName(int exercise) const;
    /// Counted from 1; 0 for an unknown language code.
    int languageIndex() const;
    /// The alternative's code, negative for a run whose level adapted: the value history keeps those apart.
    int signedAlternativeCode() const;
};

base::DateTime currentTime();

}  // namespace hub
