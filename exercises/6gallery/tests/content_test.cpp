#include <gmock/gmock.h>

#include <bitset>

#include "runtime/orbits/orbit.h"
#include "runtime/patterns/tile_pattern.h"
#include "testing/installation.h"

namespace gallery {

using runtime::Orbit;
using runtime::OrbitTracer;
namespace {

std::vector<std::string> itemLines(std::string_view file) {
    std::vector<std::string> lines = test::Installation().readLines(file);
    lines.erase(lines.begin());
    EXPECT_GE(lines.size(), 40u);
    return lines;
}

TEST(ShippedContent, OrbitsAreNeitherEmptyNorAlike) {
    constexpr int side = 100;
    std::vector<std::bitset<(side + 1) * (side + 1)>> pictures;
    for (const std::string& line : itemLines("vec/GALORBIT.CAO")) {
        auto& dots = pictures.emplace_back();
        OrbitTracer tracer(Orbit(line), {side, side});
        EXPECT_FALSE(tracer.trace(200000, [&](platform::Point dot, int) { dots.set(dot.y * (side + 1) + dot.x); }))
            << line << " takes too long";
        EXPECT_GT(dots.count(), 700u) << line;
        for (size_t other = 0; other + 1 < pictures.size(); ++other) {
            EXPECT_GT((dots ^ pictures[other]).count() * 5, (dots | pictures[other]).count()) << line << " " << other;
        }
    }
}

TEST(ShippedContent, NoPatternComesTwice) {
    std::vector<runtime::TilePattern> tiles;
    for (const std::string& line : itemLines("vec/GALTILES.PAT")) {
        tiles.emplace_back(line);
        EXPECT_EQ(std::ranges::count(tiles, tiles.back()), 1) << line;
    }
}

}  // namespace
}  // namespace gallery
