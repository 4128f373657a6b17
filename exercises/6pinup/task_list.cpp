#include "exercises/6pinup/task_list.h"

#include <algorithm>

#include "base/field_reader.h"
#include "base/number.h"
#include "runtime/run/require.h"

namespace pinup {

Task parseTask(std::string_view line, int tagCount, int pictureCount) {
    runtime::require(tagCount >= 1 && tagCount <= maxTags, "a task has from 1 to 8 name tags");
    // A line missing its last comma still holds all its fields.
    base::FieldReader fields(std::string(line) + ",");
    Task task;
    runtime::require(!fields.atEnd(), "a task line is empty");
    task.picture = base::toInt16(fields.number());
    runtime::require(task.picture >= 0 && task.picture < pictureCount,
                     "a task line names map " + std::to_string(task.picture) + " that the map file does not hold");
    for (int tag = 0; tag < tagCount; ++tag) {
        runtime::require(!fields.atEnd(), "a task line names fewer places than the alternative has tags");
        Tag& read = task.tags.emplace_back();
        read.length = base::val(fields.text());
        runtime::require(!fields.atEnd(), "a task line names fewer places than the alternative has tags");
        read.direction = base::val(fields.text());
        runtime::require(!fields.atEnd(), "a task line names fewer places than the alternative has tags");
        read.name = fields.text();
    }
    return task;
}

std::vector<std::string> readTaskLines(base::FieldReader& reader) {
    runtime::require(!reader.atEnd(), "the task list is empty");
    const int count = std::min(base::toInt16(base::val(reader.line())), maxTaskLines);
    std::vector<std::string> lines;
    for (int index = 0; index < count; ++index) {
        runtime::require(!reader.atEnd(), "the task list holds fewer lines than its first line says");
        const std::string line = reader.line();
        lines.push_back(line.empty() ? line : line.substr(1));
    }
    return lines;
}

}  // namespace pinup
