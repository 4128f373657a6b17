#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "runtime/run/tally.h"

/// The pictures of a run and the grid of a puzzle, without a window.
namespace jigsaw {

/// A run takes at most so many pictures from a folder.
inline constexpr int mostFolderPictures = 40;
inline constexpr int mostCells = 200;

/// A picture of the run and its number, which the list of items keeps: its line in the list or its place in the folder,
/// from 1.
struct Picture {
    std::string name;
    int number = 0;
};

/// The pictures that a list announces for the variants: a list whose name holds "TIFS" counts three fewer.
int usableCount(int announced, std::string_view listName);

/// Takes `wanted` pictures from the lines after the count, behind `skip` lines. Three names are never taken, but keep
/// their place in the numbering. Throws when the lines run out first.
std::vector<Picture> takePictures(const std::vector<std::string>& lines, int skip, int wanted);

/// The pictures of a folder, sorted by name: at most 40, each named as the pattern with the found name in place of
/// "*.BMP". Throws for an empty folder.
std::vector<Picture> folderPictures(const std::vector<std::string>& found, std::string_view pattern);

/// Each of the first `count` places swaps with one drawn from all of them.
void shuffleFirst(std::vector<Picture>& pictures, int count, base::Random& random);

/// Nearly square cells of about the wanted number. The rows are counted from one pixel less than the height, and the
/// remainders to the right and below are not shown.
struct Grid {
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;

    int cells() const { return columns * rows; }
};
/// Throws for a grid without cells or with more than 200.
Grid cutInto(int width, int height, int pieceCount);

/// For each cell, the piece that it shows, shuffled by swaps: it may come out solved.
std::vector<int> shuffledPieces(int cells, base::Random& random);
bool isSolved(const std::vector<int>& pieces);

/// How a run scores: 20 points for each picture made whole, time costs a whole point for each `timeUnit` seconds
/// begun, and help views cost 10 points for all the views allowed.
struct Scoring {
    double timeUnit = 1;
    /// 0 where the run offers no help.
    int helpLimit = 0;

    /// A half of the run starts with 50 points, the whole run with 100.
    double score(const runtime::Totals& totals, double start) const;
};

}  // namespace jigsaw
