#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "formats/maze_file.h"

// The mazes that the therapist accepts are gathered in a list in the exchange folder, which lives on between starts
// until it is begun anew, and saved as the list file that the maze exercise reads.

namespace mazegen {

inline constexpr int fewestRows = 4;
inline constexpr int mostRows = 32;
inline constexpr int fewestColumns = 5;
inline constexpr int mostColumns = 45;

inline bool sizeFits(int columns, int rows) {
    return rows >= fewestRows && rows <= mostRows && columns >= fewestColumns && columns <= mostColumns;
}

/// The folders that the tool takes from "VVOR".
struct Folders {
    std::string gatheredList;
    std::string defaultListFile;
    std::string languageCode;
};

/// Reads "VVOR" in `vvorFolder` (the working folder when it is empty) and checks that the palette "stdvga64" can be
/// read. Throws base::Error naming the file that failed in `currentFile`.
Folders readFolders(const std::string& vvorFolder, std::string& currentFile);

/// A maze's record in the list: "*", "columns,rows", then a line of codes per column.
std::vector<std::string> recordLines(const formats::MazeGrid& maze);

class MazeList {
public:
    /// A list that an earlier start left, when it was ended otherwise than through the menu or could not delete it,
    /// is gone on with: this start's mazes are added behind its own.
    explicit MazeList(std::string gatheredList);

    /// The next maze of the tool's one sequence: every start of the program makes the same mazes in turn.
    formats::MazeGrid generate(int columns, int rows);
    /// Appends the maze to the gathered list, and counts it where that was done. Throws base::Error.
    void accept(const formats::MazeGrid& maze);
    /// Forgets the mazes gathered so far and deletes the list. Throws base::Error, and keeps them, where the list
    /// cannot be deleted.
    void startAnew();
    /// Writes every maze counted since the start or since the list was last begun anew to `path`, and no other.
    /// Throws base::Error.
    void saveTo(const std::string& path);
    /// Mazes have been counted since the start or since the list was last begun anew.
    bool holdsMazes() const { return accepted_ != 0; }
    /// Counted mazes would be lost by ending or beginning anew now.
    bool unsaved() const { return !saved_ && holdsMazes(); }
    /// Deletes the gathered list, as the program ends. Throws base::Error where it cannot.
    void close();

    int acceptedCount() const { return accepted_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    // Never seeded, so that the sequence of mazes is the same at every start.
    base::Random random_;
    int accepted_ = 0;
    /// The records of the counted mazes, as the gathered list got them. That list may also hold an earlier start's
    /// mazes, which are not this start's to save, and the part of a record that a drive refused halfway.
    std::string records_;
    bool saved_ = false;
};

}  // namespace mazegen
