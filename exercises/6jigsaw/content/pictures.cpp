// The puzzle pictures: things of the shared picture library on a background whose colours change across the whole
// picture, so that no two cells of a grid look alike.

#include <cmath>
#include <map>
#include <random>
#include <set>

#include "databuild/drawing/bitmap.h"
#include "databuild/generator.h"
#include "databuild/pictures/library.h"

namespace databuild {
namespace {

using platform::Colour;

constexpr platform::Size pictureSize{420, 380};
constexpr int pictureCount = 36;
/// Where a thing's picture shows its background, the puzzle's own shows through.
constexpr Colour keyColour{1, 2, 3};
/// The numbers of pieces that the alternatives ask for. Cut into nearly square cells, a picture of this size shows
/// 6, 9, 12, 16, 20 and 30 of them, the numbers that the alternatives are named for.
const std::vector<int> pieceCounts{9, 12, 16, 20, 24, 33};

Colour mix(Colour a, Colour b, double share) {
    const auto channel = [&](int from, int to) { return static_cast<std::uint8_t>(from + (to - from) * share); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Colour fromHue(double hue, double light) {
    const auto channel = [&](double offset) {
        const double value = 0.5 + 0.5 * std::cos(2 * M_PI * (hue + offset));
        return static_cast<std::uint8_t>(255 * (light + (1 - light) * value * 0.8));
    };
    return {channel(0), channel(1.0 / 3), channel(2.0 / 3)};
}

/// Four corner colours blended across the picture, with soft waves over them.
platform::Canvas background(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double hue = unit(random);
    const Colour corners[4] = {fromHue(hue, 0.55), fromHue(hue + 0.25, 0.45), fromHue(hue + 0.5, 0.5),
                               fromHue(hue + 0.75, 0.4)};
    const double waveX = 0.02 + 0.03 * unit(random), waveY = 0.02 + 0.03 * unit(random);
    platform::Canvas canvas(pictureSize);
    std::uint32_t* pixels = canvas.editPixels(canvas.bounds());
    for (int y = 0; y < pictureSize.height; ++y) {
        const double down = double(y) / (pictureSize.height - 1);
        for (int x = 0; x < pictureSize.width; ++x) {
            const double across = double(x) / (pictureSize.width - 1);
            Colour colour = mix(mix(corners[0], corners[1], across), mix(corners[2], corners[3], across), down);
            const double wave = 0.12 * std::sin(x * waveX + y * waveY) * std::sin(y * waveX - x * waveY);
            colour = wave > 0 ? mix(colour, platform::colours::white, wave) : mix(colour, Colour{0, 0, 0}, -wave);
            pixels[y * pictureSize.width + x] = 0xff000000U | colour.r << 16 | colour.g << 8 | colour.b;
        }
    }
    return canvas;
}

void paste(platform::Canvas& canvas, const LibraryPicture& picture, int side, platform::Point at) {
    canvas.copy(illustration(picture, {side, side}, keyColour), at, {.key = keyColour});
}

/// The grid that the puzzle cuts a picture into, with the rows counted from one pixel less than the height.
struct Cut {
    int columns, rows, width, height;
};
Cut cutOf(int pieces) {
    const int side = static_cast<int>(std::lround(std::sqrt(double(pictureSize.width) * pictureSize.height / pieces)));
    const int columns = pictureSize.width / side, rows = (pictureSize.height - 1) / side;
    return {columns, rows, side + pictureSize.width % side / columns, side + (pictureSize.height - 1) % side / rows};
}

void requireCellsUnlike(const platform::Canvas& canvas, const std::string& name) {
    for (const int pieces : pieceCounts) {
        const Cut cut = cutOf(pieces);
        std::set<std::vector<std::uint32_t>> seen;
        for (int cell = 0; cell < cut.columns * cut.rows; ++cell) {
            const platform::Canvas part = canvas.cropped(
                {cell % cut.columns * cut.width, cell / cut.columns * cut.height, cut.width, cut.height});
            std::vector<std::uint32_t> pixels(part.pixels(), part.pixels() + part.width() * part.height());
            if (!seen.insert(pixels).second) {
                throw std::runtime_error(name + " has two cells alike for " + std::to_string(pieces) + " pieces");
            }
        }
    }
}

}  // namespace

void generate(Output& output) {
    const PictureSet all = pictureLibrary(output);
    std::mt19937 random(57);
    std::vector<const LibraryPicture*> order;
    for (const LibraryPicture& picture : all) order.push_back(&picture);
    std::shuffle(order.begin(), order.end(), random);

    std::vector<std::string> list{std::to_string(pictureCount)};
    size_t next = 0;
    for (int number = 1; number <= pictureCount; ++number) {
        platform::Canvas canvas = background(random);
        // A large thing in the middle, and four small ones about it.
        paste(canvas, *order.at(next++), 240, {90 + int(random() % 40) - 20, 70 + int(random() % 40) - 20});
        const platform::Point corners[4] = {{8, 8}, {322, 8}, {8, 282}, {322, 282}};
        for (const platform::Point corner : corners) paste(canvas, *order.at(next++), 90, corner);
        const std::string name = std::string(number < 10 ? "p0" : "p") + std::to_string(number);
        requireCellsUnlike(canvas, name);
        writeBitmap(output, "bmp/jigsaw/" + name + ".bmp", canvas);
        list.push_back("jigsaw\\" + name + ".bmp");
    }
    list.push_back("*");
    output.writeText("ll/USA/JIGSAW.LST", list);
    output.writeText("ll/D/JIGSAW.LST", list);
}

}  // namespace databuild
