#include "formats/maze_file.h"

#include <cmath>

#include "base/error.h"
#include "base/field_reader.h"
#include "base/field_writer.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

void require(bool condition, const std::string& fault) {
    if (!condition) throw base::Error(base::ErrorCode::InvalidFileFormat, fault);
}

/// A number as a printed line has it: its sign or a blank, and a blank after it.
std::string printed(int number) {
    return base::str(number) + " ";
}

}  // namespace

MazeGrid::MazeGrid(int columns, int rows)
    : width(columns), height(rows), cells(static_cast<size_t>(columns + 1) * static_cast<size_t>(rows + 1), 0) {}

int& MazeGrid::at(int column, int row) {
    require(column >= 0 && row >= 0 && column <= width && row <= height, "a maze cell outside the grid");
    return cells[static_cast<size_t>(column) * static_cast<size_t>(height + 1) + static_cast<size_t>(row)];
}

int MazeGrid::at(int column, int row) const {
    return const_cast<MazeGrid&>(*this).at(column, row);
}

int MazeGrid::startRow() const {
    // The path can come back into column 1 on a detour; its start is the cell there from which it goes on one way
    // only. A wall between two cells of the path is open only where the path itself runs.
    const auto onPath = [&](int column, int row) {
        return column >= 1 && row >= 1 && column <= width && row <= height && (at(column, row) & mazecell::mainPath);
    };
    int first = 0;
    for (int row = 1; row < height; ++row) {
        if (!onPath(1, row)) continue;
        if (first == 0) first = row;
        const int ways = (onPath(2, row) && !(at(2, row) & mazecell::westWall)) +
                         (onPath(1, row - 1) && !(at(1, row) & mazecell::northWall)) +
                         (onPath(1, row + 1) && !(at(1, row + 1) & mazecell::northWall));
        if (ways == 1) return row;
    }
    return first;
}

std::vector<std::string> mazeListLines(const std::vector<MazeGrid>& mazes, MazeListLayout layout) {
    std::vector<std::string> lines;
    for (const MazeGrid& maze : mazes) {
        lines.push_back("*");
        if (layout == MazeListLayout::LinePerColumn) {
            lines.push_back(std::to_string(maze.width) + "," + std::to_string(maze.height));
            for (int column = 1; column <= maze.width; ++column) {
                std::vector<std::string> codes;
                for (int row = 1; row <= maze.height; ++row) codes.push_back(std::to_string(maze.at(column, row)));
                lines.push_back(base::join(codes, ","));
            }
            continue;
        }
        lines.push_back(base::str(maze.width));
        lines.push_back(base::str(maze.height));
        for (int column = 1; column <= maze.width; ++column) {
            for (int row = 1; row <= maze.height; ++row) lines.push_back(base::str(maze.at(column, row)));
        }
    }
    return lines;
}

MazeListReader::MazeListReader(std::string text) : lines_(base::splitLines(text)) {}

bool MazeListReader::atEnd() const {
    for (size_t line = line_; line < lines_.size(); ++line) {
        if (!base::trim(lines_[line]).empty()) return false;
    }
    return pending_.empty();
}

std::string MazeListReader::nextItem() {
    while (pending_.empty()) {
        if (line_ >= lines_.size()) throw base::Error(base::ErrorCode::InputPastEnd, "the maze file ends early");
        for (const std::string& field : base::split(lines_[line_++], ',')) {
            const std::string item = base::trim(field, " \t");
            if (!item.empty()) pending_.push_back(item);
        }
    }
    std::string item = pending_.front();
    pending_.erase(pending_.begin());
    return item;
}

MazeGrid MazeListReader::next() {
    // The line before each maze holds anything; it is only skipped.
    pending_.clear();
    while (line_ < lines_.size() && base::trim(lines_[line_]).empty()) ++line_;
    if (line_ >= lines_.size()) throw base::Error(base::ErrorCode::InputPastEnd, "the maze file ends early");
    ++line_;
    const int width = base::toInt16(base::val(nextItem()));
    const int height = base::toInt16(base::val(nextItem()));
    require(MazeGrid::fits(width, height), "a maze of the file is not 2 to 45 wide and 2 to 32 high");
    MazeGrid maze(width, height);
    for (int column = 1; column <= width; ++column) {
        for (int row = 1; row <= height; ++row) maze.at(column, row) = base::toInt16(base::val(nextItem()));
    }
    return maze;
}

std::vector<std::string> mazeLogStart(const MazeLogHeader& h, const MazeGrid& maze, bool mirrored,
                                      const std::vector<int>& paletteEntries, int discRadius, base::CodePage page) {
    std::vector<std::string> lines{
        base::encode(base::fieldLine(h.name, h.age, h.sex, h.date, h.time, h.alternative, h.runModeWord, h.inputLetter,
                                     h.taskNo, maze.width, maze.height, 12),
                     page)};
    std::vector<std::string> palette;
    for (int entry : paletteEntries) palette.push_back(base::str(entry).substr(entry < 0 ? 0 : 1));
    lines.push_back(base::join(palette, ","));
    for (int shown = 1; shown <= maze.width; ++shown) {
        const int column = mirrored ? maze.width + 1 - shown : shown;
        for (int row = 1; row <= maze.height; ++row) lines.push_back(printed(maze.at(column, row)));
    }
    lines.push_back(
        base::fieldLine(discRadius, discRadius, static_cast<double>(static_cast<float>(discRadius * 2 / 3.0))));
    return lines;
}

std::string mazeLogLine(const MazeLogEntry& entry) {
    if (const auto* position = std::get_if<MazeLogPosition>(&entry)) {
        return base::fieldLine(position->x, position->y);
    }
    return printed(static_cast<int>(std::get<MazeEvent>(entry)));
}

std::vector<MazeLogRecord> readMazeLog(std::string_view text, base::CodePage page) {
    std::vector<std::string> lines = base::splitLines(text);
    while (!lines.empty() && base::trim(lines.back()).empty()) lines.pop_back();
    size_t next = 0;
    const auto line = [&]() -> base::FieldReader {
        if (next >= lines.size()) throw base::Error(base::ErrorCode::InputPastEnd, "LAB.DAT ends within a record");
        return base::FieldReader(lines[next++], "LAB.DAT");
    };
    std::vector<MazeLogRecord> records;
    while (next < lines.size()) {
        MazeLogRecord r;
        base::FieldReader head = line();
        r.header.name = base::decode(head.text(), page);
        r.header.age = head.integer();
        r.header.sex = head.integer();
        r.header.date = head.text();
        r.header.time = head.text();
        r.header.alternative = head.integer();
        r.header.runModeWord = head.integer();
        r.header.inputLetter = head.text();
        r.header.taskNo = head.integer();
        const int width = head.integer();
        const int height = head.integer();
        require(MazeGrid::fits(width, height), "LAB.DAT: a maze is not 2 to 45 wide and 2 to 32 high");
        base::FieldReader palette = line();
        for (int i = 0; i < 5; ++i) r.palette.push_back(palette.integer());
        r.maze = MazeGrid(width, height);
        for (int column = 1; column <= width; ++column) {
            for (int row = 1; row <= height; ++row) r.maze.at(column, row) = line().integer();
        }
        base::FieldReader size = line();
        r.discRadius = size.integer();
        for (;;) {
            base::FieldReader fields = line();
            const double first = fields.number();
            if (fields.atEnd() && first <= 0 && first >= -3 && first == std::floor(first)) {
                r.entries.push_back(static_cast<MazeEvent>(static_cast<int>(first)));
                if (first == 0) break;
                continue;
            }
            r.entries.push_back(MazeLogPosition{first, fields.number()});
        }
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace formats
