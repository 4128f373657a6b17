#include "databuild/pictures/layers.h"

#include <algorithm>

#include "databuild/pictures/mask.h"

namespace databuild {
namespace {

using platform::Point;
using platform::PointF;

// All in cells.
constexpr float outlineWidth = 1.2f * cellsPerUnit;
/// How far an area reaches under those painted later, so that no seam opens between them.
constexpr int overlap = 3;
/// Areas with no point this deep inside them are left out.
constexpr float leastDepth = 2.5f;
/// A seed this deep rounds to the inside from half a pixel a unit on.
constexpr float roomyDepth = 2.2f * cellsPerUnit;
/// Parts that are joined more narrowly may come apart on screen.
constexpr float neckDepth = 1.8f * cellsPerUnit;

struct Area {
    std::uint8_t slot;
    Cells cells;
    std::vector<Cells> holes;

    size_t enclosedCells() const {
        size_t count = cells.size();
        for (const Cells& hole : holes) count += hole.size();
        return count;
    }
};

Point deepest(const Cells& cells, const Grid<float>& depths) {
    return *std::ranges::max_element(cells, {}, [&](Point cell) { return depths[cell]; });
}

bool isSliver(const Cells& cells) {
    const Grid<float> depths = distancesTo(maskOf(cells, 1), 0);
    return depths[deepest(cells, depths)] < leastDepth;
}

/// Gives each sliver, painted or empty, the slot that surrounds most of it.
void absorbSlivers(SlotGrid& slots) {
    constexpr std::uint8_t noSlot = 255;
    constexpr size_t surelyLarge = 4000;
    for (const Cells& patch : patchesOf(slots, noSlot)) {
        if (patch.size() > surelyLarge || !isSliver(patch)) continue;
        std::array<int, 16> contact{};
        for (const Point cell : patch) {
            for (const Point step : neighbourSteps) ++contact[slots[cell + step]];
        }
        contact[slots[patch.front()]] = 0;
        const auto slot = static_cast<std::uint8_t>(std::ranges::max_element(contact) - contact.begin());
        for (const Point cell : patch) slots[cell] = slot;
    }
}

Layer layerOf(int slot, const Mask& mask, platform::Size gridSize) {
    const auto toUnits = [&](PointF point) {
        return PointF{(point.x - gridSize.width / 2.0) / cellsPerUnit,
                      (point.y - gridSize.height / 2.0) / cellsPerUnit};
    };
    Layer layer{.slot = slot, .outlines = outlinesOf(mask), .seeds = {}};
    for (Outline& outline : layer.outlines) std::ranges::transform(outline, outline.begin(), toUnits);

    const Grid<float> depths = distancesTo(mask, 0);
    const auto addSeed = [&](Point cell) { layer.seeds.push_back(toUnits(PointF(cell) + PointF{0.5, 0.5})); };
    Mask cores(mask.area());
    Point middle = mask.area().topLeft();
    mask.forEach([&](Point cell) {
        cores[cell] = depths[cell] >= neckDepth;
        if (depths[cell] > depths[middle]) middle = cell;
    });
    for (const Cells& core : patchesOf<std::uint8_t>(cores, 0)) {
        if (const Point seed = deepest(core, depths); depths[seed] >= roomyDepth) addSeed(seed);
    }
    layer.narrow = layer.seeds.empty();
    if (layer.narrow) addSeed(middle);
    return layer;
}

std::vector<Layer> silhouettes(const SlotGrid& slots) {
    const Grid<float> distances = distancesTo(
        [&] {
            Mask painted(slots.area());
            slots.forEach([&](Point cell) { painted[cell] = slots[cell] != backgroundSlot; });
            return painted;
        }(),
        1);
    Mask widened(slots.area());
    slots.forEach([&](Point cell) { widened[cell] = distances[cell] <= outlineWidth; });

    std::vector<Layer> layers;
    for (const Cells& patch : patchesOf<std::uint8_t>(widened, 0)) {
        layers.push_back(layerOf(outlineSlot, maskOf(patch, 1), slots.area().size()));
    }
    return layers;
}

/// The area together with what it may cover because it is painted over later. `shown` is what is painted so far.
Mask paintedExtent(const Area& area, const SlotGrid& slots, const SlotGrid& shown) {
    const auto pending = [&](Point cell) { return slots[cell] != backgroundSlot && shown[cell] != slots[cell]; };
    Mask mask = maskOf(area.cells, overlap + 1);
    for (const Cells& hole : area.holes) {
        if (std::ranges::any_of(hole, [&](Point cell) { return slots[cell] == backgroundSlot; })) continue;
        for (const Point cell : hole) mask[cell] = 1;
    }
    Cells rim = area.cells;
    for (int ring = 0; ring < overlap; ++ring) {
        for (const Point cell : std::exchange(rim, {})) {
            for (const Point step : neighbourSteps) {
                if (mask[cell + step] || !pending(cell + step)) continue;
                mask[cell + step] = 1;
                rim.push_back(cell + step);
            }
        }
    }
    return mask;
}

}  // namespace

std::vector<Layer> traceLayers(SlotGrid slots) {
    absorbSlivers(slots);
    std::vector<Area> areas;
    for (Cells& patch : patchesOf(slots, backgroundSlot)) {
        if (patch.size() < cellsPerUnit * cellsPerUnit / 2) continue;
        std::vector<Cells> holes = holesOf(maskOf(patch, 1));
        areas.push_back({slots[patch.front()], std::move(patch), std::move(holes)});
    }
    // Whatever lies inside another area comes after it.
    std::ranges::stable_sort(areas, std::greater(), &Area::enclosedCells);

    std::vector<Layer> layers = silhouettes(slots);
    SlotGrid shown(slots.area());
    for (const Area& area : areas) {
        if (std::ranges::all_of(area.cells, [&](Point cell) { return shown[cell] == area.slot; })) continue;
        const Mask extent = paintedExtent(area, slots, shown);
        extent.forEach([&](Point cell) {
            if (extent[cell]) shown[cell] = area.slot;
        });
        layers.push_back(layerOf(area.slot, extent, slots.area().size()));
    }
    return layers;
}

}  // namespace databuild
