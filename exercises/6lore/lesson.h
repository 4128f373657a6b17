#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/6lore/marking.h"
#include "exercises/6lore/parameters.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace lore {

inline constexpr int maxItems = 201;

/// One thing to know: its picture, which may be empty, and a line of texts about it.
struct Item {
    vec::Picture picture;
    std::string line;
    /// Its place in the file.
    int number = 0;

    /// The fields of the line count from 1 to 4. Those that it lacks are empty.
    std::string field(int index) const;
    /// The name under which it is asked for: the whole line for the selector ".A", else the field with that number.
    std::string itemText(const std::string& selector) const;
};

/// Everything that a run takes from the exercise's files.
struct Lesson {
    Parameters parameters;
    runtime::TextBlock texts;
    std::vector<Item> items;
    /// Shown in the demonstration; an item's first field is the number of its text, from 1.
    std::vector<std::string> extraTexts;
    std::vector<MarkingInstruction> markingList;
    bool evenScale = false;
    /// The exercise file behind the alternative's parameters, until the marking list is read.
    std::optional<base::FieldReader> rest;

    int itemCount() const { return static_cast<int>(items.size()); }
    const std::string& taskInstruction() const { return texts[parameters.instructionIndex]; }
};

/// Reads the chosen alternative.
Lesson readLesson(runtime::Session& session);
/// In marking mode, reads the list of marking instructions, from the exercise file or a list file of its own.
void readMarking(runtime::Session& session, Lesson& lesson);
/// Reads the pictures and items, and sets the session's palette.
void loadItems(runtime::Session& session, Lesson& lesson);

}  // namespace lore
