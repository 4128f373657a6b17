// The piece sheets: a row for each variant, the good piece in the first column and a different fault in each of the
// others. Cells are drawn at three times their size on the belt, so that they stay sharp on a large screen.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "databuild/drawing/bitmap.h"
#include "databuild/generator.h"
#include "databuild/sound.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Pen;
using platform::PointF;

constexpr platform::Size cellSize{192, 96};
constexpr Colour clear = platform::colours::darkMagenta;
constexpr Colour silver{206, 213, 218}, brass{226, 184, 72}, copper{226, 150, 104}, steel{150, 184, 216};
constexpr std::array metals{silver, brass, copper, steel};
constexpr int good = 0;

Canvas sheet(int variants, int types, void (*drawPiece)(Canvas&, int variant, int fault)) {
    Canvas all(types * cellSize.width, variants * cellSize.height, clear);
    for (int variant = 0; variant < variants; ++variant) {
        for (int fault = 0; fault < types; ++fault) {
            Canvas cell(cellSize, clear);
            drawPiece(cell, variant, fault);
            all.copy(cell, {fault * cellSize.width, variant * cellSize.height});
        }
    }
    return all;
}

void punchHole(Canvas& cell, int shape, int x) {
    constexpr int y = 48;
    switch (shape) {
        case 0:
            return cell.circle({x, y}, 15, clear, clear);
        case 1:
            return cell.fillBox({x - 13, y - 13}, {x + 13, y + 13}, clear);
        case 2:
            return cell.polygon({{x, y - 19}, {x + 17, y}, {x, y + 19}, {x - 17, y}}, clear, clear);
        default:
            return cell.fillBox({x - 8, y - 22}, {x + 8, y + 22}, clear);
    }
}

/// Three holes. The faults: no first hole, no middle hole, a corner broken off.
void drawPlate(Canvas& cell, int variant, int fault) {
    constexpr int brokenCorner = 3;
    cell.box({21, 9}, {170, 90}, Pen(platform::colours::white, 3), metals[variant]);
    for (int hole = 0; hole < 3; ++hole) {
        if (fault == brokenCorner || fault != hole + 1) punchHole(cell, variant, 51 + 45 * hole);
    }
    if (fault == brokenCorner) cell.polygon({{126, 3}, {177, 3}, {177, 48}}, clear, clear);
}

/// Four parts that differ in shape as well as in colour, so that the faults can be seen without colour vision.
void drawBoardPart(Canvas& cell, int part, int x) {
    constexpr Colour red{255, 96, 80}, yellow{255, 224, 64}, blue{130, 200, 255}, black{24, 24, 24};
    switch (part) {
        case 0:
            return cell.circle({x, 48}, 13, black, red);
        case 1:
            return cell.box({x - 8, 24}, {x + 8, 72}, black, yellow);
        case 2:
            return cell.polygon({{x, 31}, {x + 14, 62}, {x - 14, 62}}, black, blue);
        case 3:
            return cell.box({x - 12, 36}, {x + 12, 60}, black, platform::colours::white);
        default:
            return;
    }
}

void drawBoard(Canvas& cell, int variant, int fault) {
    constexpr int missing = -1;
    constexpr std::array<std::array<int, 4>, 6> layouts{
        {{0, 1, 2, 3}, {2, 0, 3, 1}, {1, 3, 0, 2}, {3, 2, 1, 0}, {0, 3, 1, 2}, {2, 1, 0, 3}}};
    const auto& right = layouts[variant];
    const std::array<std::array<int, 4>, 6> byFault{{right,
                                                     {right[0], missing, right[2], right[3]},
                                                     {right[0], right[1], right[2], missing},
                                                     {right[0], right[2], right[1], right[3]},
                                                     {right[2], right[1], right[2], right[3]},
                                                     {right[0], right[1], right[0], right[3]}}};
    cell.box({18, 9}, {173, 90}, Pen({120, 200, 130}, 3), Colour{16, 104, 56});
    cell.fillBox({24, 46}, {167, 50}, brass);
    for (int place = 0; place < 4; ++place) drawBoardPart(cell, byFault[fault][place], 42 + 36 * place);
}

/// Four teeth, each short, medium or long. A fault gives one tooth one of its two wrong lengths.
void drawKey(Canvas& cell, int variant, int fault) {
    constexpr std::array<std::array<int, 4>, 8> cuts{{{2, 0, 2, 1},
                                                      {0, 2, 1, 2},
                                                      {1, 2, 0, 2},
                                                      {2, 1, 2, 0},
                                                      {0, 1, 2, 0},
                                                      {2, 0, 0, 1},
                                                      {1, 0, 2, 2},
                                                      {0, 2, 0, 1}}};
    auto teeth = cuts[variant];
    if (fault != good) {
        int& tooth = teeth[(fault - 1) % teeth.size()];
        tooth = (tooth + 1 + (fault - 1) / 4) % 3;
    }
    const Colour metal = metals[variant % metals.size()];
    cell.circle({44, 40}, 29, metal, metal);
    cell.circle({38, 40}, 11, clear, clear);
    cell.fillBox({66, 30}, {176, 47}, metal);
    for (int i = 0; i < 4; ++i) cell.fillBox({87 + 24 * i, 47}, {101 + 24 * i, 57 + 16 * teeth[i]}, metal);
}

/// The end-of-shift siren: a soft tone that swells, rises and dies away.
databuild::Sound siren() {
    using std::numbers::pi;
    constexpr int length = 3 * databuild::Sound::rate / 2;
    databuild::Sound sound;
    double phase = 0;
    for (int i = 0; i < length; ++i) {
        const double swell = std::sin(pi * i / length);
        phase += 2 * pi * (260 + 180 * std::min(1.0, 1.4 * swell)) / databuild::Sound::rate;
        sound.samples.push_back(static_cast<float>(swell * (std::sin(phase) + 0.25 * std::sin(2 * phase))));
    }
    return sound.normalise(0.35);
}

}  // namespace

void databuild::generate(Output& output) {
    writeBitmap(output, "bmp/TALLY/PLATES.BMP", sheet(4, 4, drawPlate));
    writeBitmap(output, "bmp/TALLY/BOARDS.BMP", sheet(6, 6, drawBoard));
    writeBitmap(output, "bmp/TALLY/KEYS.BMP", sheet(8, 8, drawKey));
    writeSound(output, "wav/all/Werksir.wav", siren());
}
