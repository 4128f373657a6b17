// The maze file of the alternatives that take ready-made mazes: the same generator with a fixed start row and a fixed
// seed, the mazes growing through the file.

#include "databuild/generator.h"
#include "formats/maze_file.h"
#include "runtime/mazes/maze_generator.h"

void databuild::generate(Output& output) {
    base::Random random(4913);
    std::vector<formats::MazeGrid> mazes;
    for (int i = 0; i < 14; ++i) {
        mazes.push_back(runtime::generateMaze({.width = 13 + 2 * i, .height = 9 + i}, random).grid);
    }
    const std::vector<std::string> lines = formats::mazeListLines(mazes);
    output.writeText("ll/USA/LABYR.LST", lines);
    output.writeText("ll/D/LABYR.LST", lines);
}
