#pragma once

#include <optional>
#include <string>

#include "exercises/6sums/difficulty.h"
#include "exercises/6sums/explained_list.h"
#include "exercises/6sums/generator.h"
#include "exercises/6sums/task_list.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace sums {

/// What the files say about the chosen alternative, as the therapist's settings let it run.
struct Lesson {
    runtime::TextBlock texts;
    Parameters parameters;
    Notation notation;
    /// After each word problem the client is asked whether to explain it.
    bool questionMode = false;
    /// Only an adaptive run has steps; those of a list are all 0.
    std::optional<RangeSteps> rangeSteps;

    // One of these holds the tasks.
    Ranges ranges;
    TaskList levelledTasks;
    std::vector<ExplainedTask> explainedTasks;
    /// A list stands before its first entry until its tasks are loaded, and a plain one until the variant is known.
    std::optional<base::FieldReader> unreadList;

    bool adaptive() const { return rangeSteps.has_value(); }
    bool hasVariants() const { return parameters.source() != Source::Generated && !adaptive(); }
    /// For the header: the list's name, or else the operations.
    std::string title() const;
};

/// The texts and parameters, and for generated tasks their ranges.
Lesson readLesson(runtime::Session& session);
/// The list of tasks. Once the option word is noted, so that a cancel record for a missing file has it, and before
/// the lists and the adaptation's state bits are.
void loadTasks(runtime::Session& session, Lesson& lesson);
/// The pictures, then the colours, once the lists and the state bits are noted.
void loadPicturesAndColours(runtime::Session& session, const Lesson& lesson);

}  // namespace sums
