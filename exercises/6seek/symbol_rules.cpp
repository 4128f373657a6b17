#include "exercises/6seek/symbol_rules.h"

#include "base/text.h"
#include "runtime/run/require.h"

namespace seek {

/// Shorter target rows leave no room for the target between the first two and the last five characters.
constexpr int shortestTargetRow = 9;

char SymbolRules::randomOf(std::string_view characters) {
    return characters[random_.below(static_cast<int>(characters.size()))];
}

SymbolTask SymbolRules::next() {
    SymbolTask task;
    task.symbols = random_.pick(parameters_.symbolLines);
    task.uniform = task.symbols.size() == 1;
    const int rows = parameters_.fieldRows();
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < parameters_.columns; ++column) line += randomOf(task.symbols);
        task.rows.push_back(std::move(line));
    }
    task.target = randomOf(parameters_.answers);
    task.targetRow = random_.below(rows);
    if (parameters_.has(SymbolOption::LetterLines)) {
        placeInLetterLine(task);
    } else {
        task.targetColumn = 2 + random_.below(std::max(parameters_.columns - 3, 1));
        task.rows[task.targetRow][task.targetColumn] = task.target;
    }
    return task;
}

void SymbolRules::placeInLetterLine(SymbolTask& task) {
    // Every row is drawn doubled, up to the line's width; the target's row is cut there, and at most to its length.
    for (std::string& row : task.rows) row += row;
    std::string& row = task.rows[task.targetRow];
    size_t length = 1;
    while (length < row.size() && width_(std::string_view(row).substr(0, length)) < parameters_.letterLineWidth) {
        ++length;
    }
    row.resize(length);
    runtime::require(static_cast<int>(length) >= shortestTargetRow,
                     "the target's row is shorter than " + std::to_string(shortestTargetRow) + " characters");
    task.targetColumn = 2 + random_.below(static_cast<int>(length) - 8);
    row[task.targetColumn] = task.target;
}

}  // namespace seek
