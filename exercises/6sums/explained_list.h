#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/field_reader.h"
#include "runtime/run/scale.h"
#include "vector/picture.h"

/// Word problems with their explanations. An entry is written in one of two ways:
///
///     0                       1
///     the task's lines        scale,x,y
///     *                       the picture's commands
///     the solution            *
///     the explanation         the task's lines
///     *                       *
///                             the solution
///                             x,y
///                             the commands of the explaining picture
///                             *
///                             its caption
///                             *
namespace sums {

/// A picture with its place and scale in design pixels.
struct Illustration {
    vec::Picture picture;
    runtime::DesignPoint at;
    int scale = 0;
};

struct ExplainedTask {
    std::optional<Illustration> illustration;
    std::string text;
    double solution = 0;
    std::optional<Illustration> explainingPicture;
    std::string explanation;
};

/// Reads to the end of the file or of the alternative. There may be more than `entryCount` entries, so that a practice
/// run before the last variant has its own; fewer are an error.
std::vector<ExplainedTask> readExplainedList(base::FieldReader& list, int entryCount);

}  // namespace sums
