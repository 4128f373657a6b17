#pragma once

#include "exercises/6dates/account.h"
#include "exercises/6dates/parameters.h"
#include "exercises/6dates/rules.h"
#include "runtime/run/tally.h"

namespace runtime {
struct Session;
}

namespace dates {

/// What the tasks of a run share.
struct Run {
    const Parameters& parameters;
    Calendar calendar;
    Account account;
    Window window;
    /// The demonstration comes before the next task.
    bool demonstrationNext = false;
    /// A cancel after a yes to the offer reports no tasks done.
    bool offerAccepted = false;
};

/// The tasks of session.phase, each a screen of rows; the demonstration before them and after weak ones, as the
/// alternative says.
runtime::Tally playTasks(runtime::Session& session, Run& run);
/// The two pages about the days around today and the months of the year.
void showDemonstration(runtime::Session& session, Run& run);

}  // namespace dates
