#pragma once

#include <string_view>

#include "runtime/session.h"

/// The small screens between the parts of a run.
namespace runtime {

/// Shows one line of text until the client continues.
void showNotice(Session& session, std::string_view text, const NoticeStyle& style = {});

/// Tells the client that the time for the demonstration is over.
void showDemoEnd(Session& session);

/// Asks whether the tasks of this phase that went wrong are to be done once more, and notes the answer. On a yes the
/// session stands before the first task of the repeat pass.
bool offerRepeat(Session& session, int failedTasks);

}  // namespace runtime
