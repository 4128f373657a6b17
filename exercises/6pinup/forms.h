#pragma once

#include <vector>

#include "exercises/6pinup/lesson.h"
#include "runtime/run/item_log.h"
#include "runtime/run/tally.h"

/// The screens. Each function returns when its form has closed.
namespace pinup {

/// Pages through the solved maps of `block` for at most `limit` seconds. Returns the seconds spent.
double showDemonstration(runtime::Session& session, const Lesson& lesson, const std::vector<int>& block, double limit);

/// One pass over the tasks of `block` (indexes into the lesson's tasks), or in a repeat pass over those of the log.
/// Every task that is not wholly right goes into the log.
runtime::Tally playMaps(runtime::Session& session, const Lesson& lesson, const std::vector<int>& block,
                        runtime::ItemLog& log);

}  // namespace pinup
