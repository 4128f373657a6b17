#include "exercises/6jigsaw/puzzle.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/require.h"

namespace jigsaw {

int usableCount(int announced, std::string_view listName) {
    return base::upper(listName).find("TIFS") != std::string::npos ? announced - 3 : announced;
}

std::vector<Picture> takePictures(const std::vector<std::string>& lines, int skip, int wanted) {
    std::vector<Picture> pictures;
    for (int line = skip; std::ssize(pictures) < wanted; ++line) {
        runtime::require(line < std::ssize(lines),
                         "the picture list ends after " + std::to_string(pictures.size()) + " of " +
                             std::to_string(wanted) + std::string(base::formForCount(wanted, " picture", " pictures")));
        const std::string upper = base::upper(lines[line]);
        bool excluded = false;
        for (const char* name : {"SEVILL01", "HALBER01", "SPEYER03"})
            excluded = excluded || upper.find(name) != std::string::npos;
        if (excluded) continue;
        pictures.push_back({base::trim(upper.substr(0, upper.find(','))), line + 1});
    }
    return pictures;
}

std::vector<Picture> folderPictures(const std::vector<std::string>& found, std::string_view pattern) {
    runtime::require(!found.empty(), "no picture matches " + std::string(pattern));
    std::vector<Picture> pictures;
    for (const std::string& name : found) {
        if (std::ssize(pictures) == mostFolderPictures) break;
        pictures.push_back({base::replace(base::upper(pattern), "*.BMP", name), static_cast<int>(pictures.size()) + 1});
    }
    return pictures;
}

void shuffleFirst(std::vector<Picture>& pictures, int count, base::Random& random) {
    for (int place = 0; place < count; ++place) {
        std::swap(pictures[place], pictures[static_cast<int>(count * random.unit())]);
    }
}

Grid cutInto(int width, int height, int pieceCount) {
    const int side = base::toInt(std::sqrt(static_cast<double>(width) * height / pieceCount));
    Grid grid;
    if (side > 0) {
        grid.columns = width / side;
        grid.rows = (height - 1) / side;
    }
    runtime::require(grid.columns > 0 && grid.rows > 0 && grid.cells() <= mostCells,
                     "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " cannot be cut into " +
                         std::to_string(pieceCount) + " pieces");
    grid.cellWidth = side + (width % side) / grid.columns;
    grid.cellHeight = side + ((height - 1) % side) / grid.rows;
    return grid;
}

std::vector<int> shuffledPieces(int cells, base::Random& random) {
    std::vector<int> pieces(cells);
    for (int cell = 0; cell < cells; ++cell) pieces[cell] = cell;
    for (int cell = 0; cell < cells; ++cell) {
        std::swap(pieces[cell], pieces[base::toInt(random.unit() * (cells - 1))]);
    }
    return pieces;
}

bool isSolved(const std::vector<int>& pieces) {
    for (int cell = 0; cell < std::ssize(pieces); ++cell) {
        if (pieces[cell] != cell) return false;
    }
    return true;
}

double Scoring::score(const runtime::Totals& totals, double start) const {
    double score = 20.0 * totals.right + start - std::floor(totals.seconds / timeUnit);
    if (helpLimit > 0) score -= static_cast<float>(totals.helps * 10.0F / helpLimit);
    return score;
}

}  // namespace jigsaw
