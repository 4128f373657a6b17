#include "tools/mazegen/maze_list.h"

#include <cerrno>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/palette_file.h"
#include "formats/vvor.h"
#include "runtime/mazes/maze_generator.h"

namespace mazegen {
namespace {

/// A name that the drive refuses names no file: there is nothing to delete. Any other failure throws base::Error.
void removeGathered(const std::string& path) {
    try {
        base::removeFile(path);
    } catch (const base::Error& error) {
        if (error.systemError() != ENAMETOOLONG) throw;
    }
}

}  // namespace

Folders readFolders(const std::string& vvorFolder, std::string& currentFile) {
    currentFile = formats::vvorPath(vvorFolder);
    const formats::VvorSettings settings = formats::ReadVvor(vvorFolder, formats::VvorExtent::ForExercises);
    currentFile = settings.file(formats::Path::Programs, "stdvga64");
    formats::readpal64(currentFile);
    currentFile.clear();
    return {.gatheredList = base::resolvePath(settings.exchangeFile("labytemp")),
            .defaultListFile = base::resolvePath(settings.file(formats::Path::TextBase, "d\\lab.lst")),
            .languageCode = settings.languageCode};
}

std::vector<std::string> recordLines(const formats::MazeGrid& maze) {
    return formats::mazeListLines({maze}, formats::MazeListLayout::LinePerColumn);
}

MazeList::MazeList(std::string gatheredList) : path_(std::move(gatheredList)) {}

formats::MazeGrid MazeList::generate(int columns, int rows) {
    return runtime::generateMaze(
               {.width = columns, .height = rows, .startRow = runtime::MazeStartRow::MiddleRoundedDown}, random_)
        .grid;
}

void MazeList::accept(const formats::MazeGrid& maze) {
    std::string record;
    for (const std::string& line : recordLines(maze)) record += line + "\r\n";
    base::appendFile(path_, record);
    records_ += record;
    ++accepted_;
    // A maze accepted after a save is not in the saved file yet.
    saved_ = false;
}

void MazeList::startAnew() {
    removeGathered(path_);
    accepted_ = 0;
    records_.clear();
    saved_ = false;
}

void MazeList::saveTo(const std::string& path) {
    base::writeFile(path, records_);
    saved_ = true;
}

void MazeList::close() {
    removeGathered(path_);
}

}  // namespace mazegen
