// The photographs, patterns and figures that only this program uses.

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "databuild/drawing/bitmap.h"
#include "databuild/pictures/library.h"

namespace databuild {
namespace {

using Lines = std::vector<std::string>;

/// Few of the photographs are larger than this. Beside a list they are shown in the corner of the screen.
platform::Canvas withMargin(std::string_view subject) {
    platform::Canvas picture(320, 260);
    picture.copy(photograph(subject, {240, 200}), {40, 30});
    return picture;
}

/// photographs.txt has a section for each list.
void writePhotographs(Output& output) {
    std::map<std::string, Lines> lists;
    std::string list;
    for (const std::string& line : base::splitLines(base::readFile(output.source("photographs.txt").string()))) {
        if (line.starts_with('[')) {
            list = "GAL" + base::trim(line, "[]") + ".LST";
            lists[list] = {"Photographs"};
            continue;
        }
        const std::string file = "gallery/" + base::fileNameOf(line) + ".bmp";
        if (!output.files().contains("bmp/" + file)) writeBitmap(output, "bmp/" + file, withMargin(line));
        lists[list].push_back(file);
    }
    for (const auto& [name, lines] : lists) {
        for (const std::string folder : {"ll/USA/", "ll/D/"}) output.writeText(folder + name, lines);
    }
}

/// Upright stripes of equal width in two palette slots.
std::string stripes(int left, int right) {
    std::string row;
    for (int plane = 0; plane < 4; ++plane) {
        row += std::to_string((left >> plane & 1) * 0xF0 + (right >> plane & 1) * 0x0F) + ",";
    }
    return row + row + "1,";
}

/// Tiles are small, so it is mostly by their colours that patterns are told apart: no two have the same pair. Each run
/// takes seven colours in a row from the list, which are always the same seven.
void writePatterns(Output& output) {
    constexpr int slots[] = {0, 1, 2, 3, 4, 5, 6, 7, 14, 15};
    Lines lines{"Patterns,7,-,7,60,2,57,36,59,61,29,60,2,57,36,59,61"};
    for (const int left : slots) {
        for (const int right : slots) {
            if (left < right) lines.push_back(stripes(left, right));
        }
    }
    // White on black: diagonals, squares, rings, a grid, waves and dots.
    for (const char* rows : {"129,3,6,12,24,48,96,192", "240,240,240,240,15,15,15,15", "60,102,195,129,129,195,102,60",
                             "255,128,128,128,128,128,128,128", "129,66,36,24,0,0,0,0", "0,0,0,0,0,56,56,56"}) {
        lines.push_back(std::string(rows) + ",4,");
    }
    output.writeText("vec/GALTILES.PAT", lines);
}

/// Shapes with a mark inside: they have no names of their own, so the client has to invent some.
void writeFigures(Output& output) {
    constexpr const char* outlines[] = {"3,52,0,0", "4,50,0,0", "5,40,0,8", "4,48,45,0", "6,48,0,0", "3,40,180,8"};
    constexpr const char* marks[] = {"C15,K13,F15,", "O3,15,0,0,15,14,", "O4,16,45,0,15,14,", "C15,K16,F14,K7,F15,",
                                     "C15,V4,16,0,0,F15,"};
    constexpr int fills[] = {4, 3, 13, 8, 5, 11, 12};
    PictureSet figures(std::size(outlines) * std::size(fills));
    for (size_t index = 0; index < figures.size(); ++index) {
        figures[index].name.english = "figure " + std::to_string(index + 1);
        figures[index].commands = {
            base::format("O%s,15,%d,", outlines[index % std::size(outlines)], fills[index % std::size(fills)]),
            marks[index % std::size(marks)]};
    }
    output.writeText("vec/GALFIGS.VEC", pictureFileLines(figures));
}

}  // namespace

void generate(Output& output) {
    writePhotographs(output);
    writePatterns(output);
    writeFigures(output);
}

}  // namespace databuild
