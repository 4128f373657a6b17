#include <optional>

#include "fuzz/fuzz.h"
#include "runtime/orbits/orbit.h"
#include "runtime/patterns/tile_pattern.h"

// The item lines of the picture files that the gallery and the viewer draw: orbit figures and tile patterns.
void fuzz::read(std::string_view bytes) {
    try {
        const runtime::TilePattern tile(bytes);
        for (int row = 0; row < runtime::TilePattern::height; ++row) {
            for (int column = 0; column < runtime::TilePattern::width; ++column) tile.slotAt(column, row);
        }
    } catch (const std::runtime_error&) {
    }
    std::optional<runtime::Orbit> orbit;
    try {
        orbit.emplace(bytes);
    } catch (const std::runtime_error&) {
        return;
    }
    runtime::OrbitTracer tracer(*orbit, {120, 90});
    int dots = 0;
    // A figure may take long to complete; what matters is that each step is sound.
    for (int round = 0; round < 20 && tracer.trace(500, [&](platform::Point, int) { ++dots; }); ++round) {
    }
}
