#pragma once

#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/date_time.h"
#include "formats/dbase.h"

// The two tables that the service program changes or reads whole: the results table, exported into value-history
// files, and the alternatives table, whose older program names it tidies.

namespace admin {

/// The value files of the folder: exactly those named by an exercise number.
std::vector<std::string> valueFiles(const std::string& folder);

/// Writes a line for each run of the results table to the value file of its exercise in `folder`, after its old
/// lines or, when `deletingOld`, in place of every old value file. Each file is replaced in one step. Returns the
/// number of runs.
int exportResults(const formats::DbfTable& results, const std::string& folder, bool deletingOld);

/// The text of a results table record's date, "yyyymmdd", as "dd.mm.yyyy".
std::string dayFirstDate(const std::string& yearFirst);

struct TidyOutcome {
    /// Records looked at before the run ended.
    int records = 0;
    /// A record could not be rebuilt to the table's record length.
    bool lengthFault = false;
};

/// Moves the leading blanks of field 10 of every record to its end, and writes back the records so changed, with
/// their deletion flags.
TidyOutcome tidyAlternatives(formats::DbfTable& table, const base::DateTime& today);
/// As tidyAlternatives on the table at `path`, which is replaced in one step. Throws base::Error and DbfError.
TidyOutcome tidyAlternativesFile(const std::string& path, base::CodePage page, const base::DateTime& today);

}  // namespace admin
