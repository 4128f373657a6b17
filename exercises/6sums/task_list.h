#pragma once

#include <vector>

#include "base/field_reader.h"
#include "base/random.h"
#include "exercises/6sums/task.h"

/// Stored tasks of one line, each written "level,text,result".
namespace sums {

struct ListEntry {
    int level = 0;
    Task task;
};

using TaskList = std::vector<ListEntry>;

/// All entries up to the line "***".
TaskList readLevelledList(base::FieldReader& list, base::CodePage page);

/// The `count` entries that follow the first `listOffset`.
TaskList readRestOfList(base::FieldReader list, base::CodePage page, int listOffset, int count);

/// A task of that level, or of any level if none turns up. It is not the one numbered `previousItem`, unless the list
/// has no other.
const Task& drawByLevel(const TaskList& list, int level, int previousItem, base::Random& random);

}  // namespace sums
