#pragma once

#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/date_time.h"
#include "formats/dbase.h"

// The two tables that the service program changes or reads whole: the results table, exported into value-history
// files, and the alternatives table, whose older program names it tidies.

namespace admin {

/// The old value files of the folder that an export deletes first: those whose names are a digit 1 to 6 and at most
/// one more character (the files of exercises 1 to 6 and 10 to 69 among them), and those of exercises 7, 8 and 9.
std::vector<std::string> oldValueFiles(const std::string& folder);

/// Writes a line for each run of the results table to the value file of its exercise in `folder`, after its old
/// lines or, when `deletingOld`, in place of the old value files. Each file is replaced in one step. Returns the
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
