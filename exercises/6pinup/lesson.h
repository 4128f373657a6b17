#pragma once

#include <string>
#include <vector>

#include "exercises/6pinup/parameters.h"
#include "exercises/6pinup/task_list.h"
#include "vector/vec_file.h"

namespace runtime {
class Palette;
struct Session;
}  // namespace runtime

namespace pinup {

/// What a run works with: the alternative, its maps and its tasks, each checked against the other.
struct Lesson {
    Parameters parameters;
    vec::VecFile maps;
    /// In the order of the list; a variant is a block of them.
    std::vector<Task> tasks;
};

/// Also fills the session's palette.
Lesson readLesson(runtime::Session& session, Parameters read);

/// The 16 colours: from an exercise text of table indexes, or from a map file header such as "/p2,40,63,0,0,...":
/// the count of table entries that it redefines, each with its index and red, green and blue from 0 to 63, and then
/// the 16 indexes.
void useColours(runtime::Palette& palette, const Parameters& parameters, const std::string& mapHeader);

}  // namespace pinup
