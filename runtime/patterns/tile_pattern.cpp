#include "runtime/patterns/tile_pattern.h"

#include "base/number.h"
#include "runtime/run/errors.h"
#include "runtime/run/palette.h"
#include "runtime/run/texts.h"

namespace runtime {

TilePattern::TilePattern(std::string_view itemLine) {
    constexpr int planes = 4;
    CommaList fields(itemLine);
    std::array<int, 8> codes{};
    for (int& code : codes) {
        code = fields.integer();
        require(code >= 0 && code <= 255, "A pattern's codes go from 0 to 255");
    }
    const int repeats = fields.integer();
    require(repeats > 0, "A pattern's repeat count is below 1");

    for (int row = 0; row < height; ++row) {
        for (int plane = 0; plane < planes; ++plane) {
            const int code = codes[(row * planes + plane) / repeats % codes.size()];
            for (int column = 0; column < width; ++column) {
                if (base::isBitSet(code, width - 1 - column)) slots_[row][column] |= 1 << plane;
            }
        }
    }
}

void paintpattern(ExerciseForm& form, const TilePattern& tile, DesignPoint topLeft, DesignPoint bottomRight,
                  platform::Colour frame, const PatternSquare& square) {
    const platform::Point corner = form.scale().map(topLeft).rounded();
    const platform::Point room = form.scale().map(bottomRight).rounded() - corner;
    const int zoom = square.magnified ? form.scale().pixelSize() : 1;
    const int width = room.x - room.x % TilePattern::width;
    const int height = room.y - room.y % TilePattern::height;

    platform::Canvas& canvas = form.canvas();
    if (square.framed) canvas.box(corner, corner + platform::Point{width + 1, height + 1}, frame);
    const platform::Rect inside{corner.x + 1, corner.y + 1, width, height};
    const platform::Rect shown = inside.intersected(canvas.bounds());
    std::uint32_t* pixels = canvas.editPixels(shown);
    for (int y = shown.y; y < shown.bottom(); ++y) {
        std::array<std::uint32_t, TilePattern::width> row{};
        for (int column = 0; column < TilePattern::width; ++column) {
            row[column] = form.colour(tile.slotAt(column, (y - inside.y) / zoom % TilePattern::height)).pixel();
        }
        for (int x = shown.x; x < shown.right(); ++x)
            pixels[y * canvas.width() + x] = row[(x - inside.x) / zoom % row.size()];
    }
}

void useCaptionColours(Palette& palette) {
    int slot = 12;
    for (const int index : {7, 0, 62, 63}) palette.set(slot++, palette.tableEntry(index));
}

int setupNextItem(Session& session, std::string_view colourLine, int previousStart) {
    CommaList fields(colourLine);
    fields.text();
    const int colours = fields.integer();
    fields.text();
    const int starts = fields.integer();

    int start = 0;
    if (starts > 0) {
        do {
            start = base::toInt(session.random.unit() * starts);
        } while (start == previousStart);
    }
    // Starts 0 and 1 both mean the first index.
    for (int skipped = 1; skipped < start; ++skipped) fields.text();

    Palette& palette = session.palette;
    useCaptionColours(palette);
    for (int slot = 1; slot <= colours; ++slot) palette.set(slot, palette.tableEntry(fields.integer()));
    return start;
}

}  // namespace runtime
