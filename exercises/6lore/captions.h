#pragma once

#include <string>
#include <vector>

#include "exercises/6lore/lesson.h"
#include "runtime/form/exercise_form.h"

/// The ways of showing an item, which the sorting grid and the demonstration share.
namespace lore {

/// The characters that fit into one line of a cell.
inline constexpr int captionLength = 14;

enum class Style { Picture, Block, Wrapped, Badge, Plain };

/// How one row shows the items.
struct RowLook {
    Style style = Style::Plain;
    int field = 0;
};

std::vector<RowLook> rowLooks(const Parameters& parameters);

/// Fields 1 to 3, a line each, and what follows a "|" in the third as a fourth.
std::vector<std::string> blockLines(const Item& item);

/// A long text in up to three lines for a sorting cell, and in two for the demonstration.
std::vector<std::string> wrapForCell(std::string text);
std::vector<std::string> wrapForDemonstration(const std::string& text);

/// Prints at a line and column of the text grid.
void printInCell(runtime::ExerciseForm& form, int line, int column, const std::string& text);
/// Prints centred on the left edge of a column, but never beyond the left edge of the play area.
void printAround(runtime::ExerciseForm& form, int line, double column, const std::string& text);

/// An oval with a short text in it.
void drawBadge(runtime::ExerciseForm& form, runtime::DesignPoint centre, double textTop, const std::string& text,
               Slot edge);

}  // namespace lore
