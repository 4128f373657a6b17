#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "shapes.h"

namespace spatial {
namespace {

using Cell = std::array<int, 3>;
using Figure = std::set<Cell>;

constexpr int directions = 6;
constexpr int poses = 24;

Cell neighbour(Cell cell, int direction) {
    cell[direction / 2] += direction % 2 == 0 ? 1 : -1;
    return cell;
}

/// The figure with `move` applied to each cell, pushed into the corner of the grid.
Figure moved(const Figure& figure, Cell (*move)(Cell)) {
    Cell lowest = move(*figure.begin());
    for (const Cell cell : figure) {
        for (int axis = 0; axis < axisCount; ++axis) lowest[axis] = std::min(lowest[axis], move(cell)[axis]);
    }
    Figure result;
    for (const Cell cell : figure) {
        const auto [x, y, z] = move(cell);
        result.insert({x - lowest[0], y - lowest[1], z - lowest[2]});
    }
    return result;
}

void collectPoses(const Figure& figure, std::set<Figure>& found) {
    for (const Figure& turned : {moved(figure,
                                       [](Cell c) {
                                           return Cell{c[0], -c[2], c[1]};
                                       }),
                                 moved(figure, [](Cell c) {
                                     return Cell{-c[1], c[0], c[2]};
                                 })}) {
        if (found.insert(turned).second) collectPoses(turned, found);
    }
}

/// Each cube touches just one earlier one, mostly the last, which gives arms instead of lumps.
Figure grow(int cubes, base::Random& random) {
    std::vector<Cell> cells{{}};
    while (std::ssize(cells) < cubes) {
        const Cell cell = neighbour(random.chance(0.8) ? cells.back() : random.pick(cells), random.below(directions));
        int touched = 0;
        for (int side = 0; side < directions; ++side) touched += std::ranges::count(cells, neighbour(cell, side));
        if (touched == 1 && std::ranges::count(cells, cell) == 0) cells.push_back(cell);
    }
    return {cells.begin(), cells.end()};
}

bool isFlat(const Figure& figure) {
    return std::ranges::any_of(std::array{0, 1, 2}, [&](int axis) {
        return std::ranges::all_of(figure, [&](Cell cell) { return cell[axis] == (*figure.begin())[axis]; });
    });
}

/// Each direction has its colour, in two shades that form a chessboard when seen from there.
Solid surfaceOf(const Figure& figure) {
    Solid solid;
    std::map<Cell, int> indexes;
    const auto indexOf = [&](Cell corner) {
        const auto [entry, isNew] = indexes.emplace(corner, indexes.size());
        if (isNew) solid.points.push_back({1.0 * corner[0], 1.0 * corner[1], 1.0 * corner[2]});
        return entry->second;
    };
    for (const Cell cell : figure) {
        for (int direction = 0; direction < directions; ++direction) {
            if (figure.contains(neighbour(cell, direction))) continue;
            const bool forward = direction % 2 == 0;
            const int across = (direction / 2 + 1) % axisCount * 2;
            const int along = (direction / 2 + 2) % axisCount * 2;
            const Cell first = forward ? neighbour(cell, direction) : cell;
            const Cell second = neighbour(first, across);
            Face face{.corners = {indexOf(first), indexOf(second), indexOf(neighbour(second, along)),
                                  indexOf(neighbour(first, along))},
                      .slot = firstSolidSlot + direction + ((cell[across / 2] + cell[along / 2]) & 1) * directions};
            if (!forward) std::ranges::reverse(face.corners);
            solid.faces.push_back(face);
        }
    }
    return solid;
}

}  // namespace

std::vector<Solid> cubeFigures() {
    constexpr int figuresOfEachSize = 4;
    base::Random random(11);
    std::set<Figure> used;
    std::vector<Solid> solids;
    for (int cubes = 5; cubes <= 10; ++cubes) {
        for (int made = 0; made < figuresOfEachSize;) {
            const Figure figure = grow(cubes, random);
            std::set<Figure> itsPoses;
            collectPoses(figure, itsPoses);
            if (itsPoses.size() < poses || isFlat(figure) || !used.insert(*itsPoses.begin()).second) continue;
            solids.push_back(surfaceOf(figure));
            ++made;
        }
    }
    return solids;
}

}  // namespace spatial
