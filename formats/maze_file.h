#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/code_page.h"

// The mazes of the maze exercise: the grid of cell codes, the maze list file that holds ready-made mazes, and the
// run log "LAB.DAT" that keeps every movement through them.

namespace formats {

/// The bits of a cell's code.
namespace mazecell {
inline constexpr int northWall = 1;
inline constexpr int westWall = 2;
/// Two bits that the generator advances as it visits a cell.
inline constexpr int visitMarks = 4 | 8;
/// The cell lies on the way from the start to the exit.
inline constexpr int mainPath = 16;
}  // namespace mazecell

/// Columns 1..width and rows 1..height; column `width` and row `height` only carry the right and bottom outer walls.
struct MazeGrid {
    static constexpr int mostColumns = 45;
    static constexpr int mostRows = 32;

    int width = 0;
    int height = 0;
    /// Column by column from column 0, each with rows 0..height; column 0 and row 0 are not used.
    std::vector<int> cells;

    MazeGrid() = default;
    MazeGrid(int columns, int rows);
    static bool fits(int columns, int rows) {
        return columns >= 2 && rows >= 2 && columns <= mostColumns && rows <= mostRows;
    }

    int& at(int column, int row);
    int at(int column, int row) const;
    /// The row in column 1 where the main path begins, for a maze that comes without its start; 0 when there is no
    /// main path there.
    int startRow() const;

    friend bool operator==(const MazeGrid&, const MazeGrid&) = default;
};

/// How the numbers of a maze list file are laid out; readers take either.
enum class MazeListLayout {
    /// One number a line.
    NumberPerLine,
    /// "width,height" on one line, then a line of the codes of each column, joined by commas without blanks.
    LinePerColumn,
};

/// The maze list file: for each maze a "*" line, the width and the height, then the cell codes column by column
/// (rows 1..height of column 1, then of column 2, ...).
std::vector<std::string> mazeListLines(const std::vector<MazeGrid>& mazes,
                                       MazeListLayout layout = MazeListLayout::NumberPerLine);

/// Reads the mazes of a list file one after the other, as the exercise needs them.
class MazeListReader {
public:
    explicit MazeListReader(std::string text);
    /// Throws base::Error when the file ends early, or for a size outside 2..45 x 2..32.
    MazeGrid next();
    bool atEnd() const;

private:
    std::vector<std::string> lines_;
    size_t line_ = 0;
    std::vector<std::string> pending_;
    std::string nextItem();
};

// "LAB.DAT".

struct MazeLogHeader {
    std::string name;
    int age = 0;
    int sex = 0;
    /// "dd.mm.yyyy" and "hh:mm:ss".
    std::string date;
    std::string time;
    int alternative = 0;
    /// Flag word 4 of the settings.
    int runModeWord = 0;
    /// "M" with a mouse, "T" without.
    std::string inputLetter = "T";
    int taskNo = 1;

    friend bool operator==(const MazeLogHeader&, const MazeLogHeader&) = default;
};

/// The design place of the disc's top left corner.
struct MazeLogPosition {
    double x = 0;
    double y = 0;

    friend bool operator==(const MazeLogPosition&, const MazeLogPosition&) = default;
};

/// What happens during a task, apart from positions.
enum class MazeEvent { TaskEnd = 0, Help = -1, BackToStart = -2, Second = -3 };

using MazeLogEntry = std::variant<MazeLogPosition, MazeEvent>;

/// The lines of a task's record up to its events, in the file's code page. `shownColumns` gives the columns in the
/// order shown: 1..width, or width..1 for a mirrored maze; the codes keep their unmirrored meaning.
std::vector<std::string> mazeLogStart(const MazeLogHeader& header, const MazeGrid& maze, bool mirrored,
                                      const std::vector<int>& paletteEntries, int discRadius, base::CodePage page);
std::string mazeLogLine(const MazeLogEntry& entry);

/// One task as a reader finds it.
struct MazeLogRecord {
    MazeLogHeader header;
    /// Slots 0, 2, 3, 1 and 4.
    std::vector<int> palette;
    /// As shown: a mirrored maze comes with its columns in the order shown.
    MazeGrid maze;
    int discRadius = 0;
    std::vector<MazeLogEntry> entries;

    friend bool operator==(const MazeLogRecord&, const MazeLogRecord&) = default;
};

/// Every record of the file. Throws base::Error for a record that breaks off.
std::vector<MazeLogRecord> readMazeLog(std::string_view text, base::CodePage page);

}  // namespace formats
