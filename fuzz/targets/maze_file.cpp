#include "formats/maze_file.h"

#include "fuzz/fuzz.h"

// The same bytes as a maze list, as the exercise walks it, and as "LAB.DAT".
void fuzz::read(std::string_view bytes) {
    try {
        formats::MazeListReader list{std::string(bytes)};
        std::vector<formats::MazeGrid> mazes;
        while (!list.atEnd() && mazes.size() < 100) {
            mazes.push_back(list.next());
            mazes.back().startRow();
        }
        formats::mazeListLines(mazes, formats::MazeListLayout::LinePerColumn);
    } catch (const base::Error&) {
    }
    for (const formats::MazeLogRecord& record : formats::readMazeLog(bytes, base::CodePage::Oem850)) {
        record.maze.startRow();
        for (const formats::MazeLogEntry& entry : record.entries) formats::mazeLogLine(entry);
    }
}
