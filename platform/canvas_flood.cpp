// Flood fills, a whole run of a row at a time.
#include <cstring>

#include "platform/canvas.h"
#include "platform/raster.h"

namespace platform {
namespace {

/// Fills what can be reached from `seed` over pixels for which `isOpen` holds.
void flood(const Canvas& canvas, Raster raster, Point seed, Colour fill, auto isOpen) {
    struct Stretch {
        int y, left, right;
    };
    const Rect clip = raster.clip();
    // The colour cannot tell what is done: the fill must also cross pixels that had its colour before.
    std::vector<char> done(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()));
    std::vector<Stretch> pending{{seed.y, seed.x, seed.x + 1}};

    while (!pending.empty()) {
        const auto [y, from, to] = pending.back();
        pending.pop_back();
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * canvas.width();
        const std::uint32_t* row = canvas.pixels() + offset;
        char* rowDone = done.data() + offset;

        for (int x = from; x < to; ++x) {
            if (rowDone[x]) {
                const void* next = std::memchr(rowDone + x, 0, static_cast<std::size_t>(to - x));
                if (!next) break;
                x = static_cast<int>(static_cast<const char*>(next) - rowDone);
            }
            if (!isOpen(row[x])) continue;

            int left = x;
            while (left > clip.x && isOpen(row[left - 1])) --left;
            x = static_cast<int>(std::find_if_not(row + x, row + clip.right(), isOpen) - row);
            raster.run(y, left, x - 1, fill);
            std::fill(rowDone + left, rowDone + x, char{1});
            if (y > clip.y) pending.push_back({y - 1, left, x});
            if (y + 1 < clip.bottom()) pending.push_back({y + 1, left, x});
        }
    }
}

}  // namespace

bool Canvas::floodFill(PointF seed, Colour fill, Colour border) {
    const auto found = pixel(seed);
    if (!found || *found == border || !clip().contains(seed.rounded())) return false;
    flood(*this, raster(), seed.rounded(), fill, [wall = border.pixel()](std::uint32_t p) { return p != wall; });
    return true;
}

}  // namespace platform
