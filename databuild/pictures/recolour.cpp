#include "databuild/pictures/recolour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace databuild {
namespace {

using platform::Colour;
using platform::Point;

// Losing the edge between two colours is as bad as this many cells of a colour that is wrong by their difference.
constexpr double cellsPerLostEdge = 22;
constexpr int improvementRounds = 4;
constexpr int lineRadius = 3;

/// Lightness and two colour axes in which distances follow what the eye sees (Oklab).
struct Perceived {
    double lightness;
    double red;
    double yellow;

    explicit Perceived(Colour colour) {
        const auto linear = [](int part) { return std::pow(part / 255.0, 2.2); };
        const auto cone = [&](double r, double g, double b) {
            return std::cbrt(r * linear(colour.r) + g * linear(colour.g) + b * linear(colour.b));
        };
        const double l = cone(0.4122, 0.5363, 0.0514);
        const double m = cone(0.2119, 0.6807, 0.1074);
        const double s = cone(0.0883, 0.2817, 0.6300);
        lightness = 0.2105 * l + 0.7936 * m - 0.0041 * s;
        red = 1.9780 * l - 2.4286 * m + 0.4506 * s;
        yellow = 0.0259 * l + 0.7828 * m - 0.8087 * s;
    }

    double chroma() const { return std::hypot(red, yellow); }
};

/// From here on a colour is not taken for a grey.
constexpr double clearChroma = 0.06;

/// How badly `b` stands in for `a`. A wrong or lost hue misleads more than a wrong shade, so it counts more.
double difference(const Perceived& a, const Perceived& b) {
    const double chroma = a.chroma() - b.chroma();
    const double across = std::hypot(a.red - b.red, a.yellow - b.yellow);
    const double hue = std::sqrt(std::max(0.0, across * across - chroma * chroma));
    const bool turnsGrey = a.chroma() > clearChroma && b.chroma() < clearChroma / 2;
    return std::hypot(a.lightness - b.lightness, (turnsGrey ? 3.5 : 1.5) * chroma, 3 * hue);
}

/// One colour of the artwork.
struct Paint {
    int cells = 0;
    /// The length of its edge with each other colour.
    std::map<std::uint32_t, int> edges;
    std::uint8_t slot = backgroundSlot;
};

using Paints = std::map<std::uint32_t, Paint>;

Paints paintsOf(const Grid<std::uint32_t>& painted) {
    Paints paints;
    painted.forEach([&](Point cell) {
        if (painted[cell] == 0) return;
        Paint& paint = paints[painted[cell]];
        ++paint.cells;
        for (const Point step : neighbourSteps) {
            const std::uint32_t other = painted.area().contains(cell + step) ? painted[cell + step] : 0;
            if (other != 0 && other != painted[cell]) ++paint.edges[other];
        }
    });
    return paints;
}

std::uint8_t bestSlot(std::uint32_t pixel, const Paints& paints, const PicturePalette& palette, bool mindEdges) {
    const Paint& paint = paints.at(pixel);
    const Perceived wanted(Colour::fromPixel(pixel));
    std::array<double, outlineSlot> costs{std::numeric_limits<double>::max()};
    for (size_t slot = 1; slot < costs.size(); ++slot) {
        costs[slot] = paint.cells * std::pow(difference(wanted, Perceived(palette[slot])), 2);
    }
    for (const auto& [other, length] : paint.edges) {
        if (!mindEdges) break;
        const double contrast = difference(wanted, Perceived(Colour::fromPixel(other)));
        costs[paints.at(other).slot] += cellsPerLostEdge * length * contrast * contrast;
    }
    return static_cast<std::uint8_t>(std::ranges::min_element(costs) - costs.begin());
}

void drawLostEdges(const Grid<std::uint32_t>& painted, SlotGrid& slots) {
    constexpr std::uint8_t charcoal = 1;
    constexpr std::uint8_t grey = 2;
    const SlotGrid plain = slots;
    const SlotGrid pen({-lineRadius, -lineRadius, 2 * lineRadius + 1, 2 * lineRadius + 1});
    painted.forEach([&](Point cell) {
        if (painted[cell] == 0) return;
        const auto lost = [&](Point other) { return plain[other] == plain[cell] && painted[other] != painted[cell]; };
        if (!lost(cell + Point{1, 0}) && !lost(cell + Point{0, 1})) return;
        pen.forEach([&](Point offset) {
            if (std::hypot(offset.x, offset.y) > lineRadius || plain[cell + offset] != plain[cell]) return;
            slots[cell + offset] = plain[cell] == charcoal ? grey : charcoal;
        });
    });
}

}  // namespace

SlotGrid recolour(const Grid<std::uint32_t>& painted, const PicturePalette& palette, const ColourChoices& choices) {
    Paints paints = paintsOf(painted);
    // Small areas give way first.
    std::vector<std::uint32_t> order;
    for (const auto& [pixel, paint] : paints) order.push_back(pixel);
    std::ranges::stable_sort(order, {}, [&](std::uint32_t pixel) { return paints[pixel].cells; });

    for (int round = 0; round <= improvementRounds; ++round) {
        for (const std::uint32_t pixel : order) {
            paints[pixel].slot = choices.slots.contains(pixel)
                                     ? choices.slots.at(pixel)
                                     : bestSlot(pixel, paints, palette, round > 0 && !choices.lines);
        }
    }

    SlotGrid slots(painted.area());
    slots.forEach([&](Point cell) {
        if (painted[cell] != 0) slots[cell] = paints[painted[cell]].slot;
    });
    if (choices.lines) drawLostEdges(painted, slots);
    return slots;
}

}  // namespace databuild
