#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "exercises/6spatial/drawing.h"
#include "exercises/6spatial/turning.h"
#include "runtime/run/palette.h"
#include "testing/installation.h"

namespace spatial {
namespace {

using testing::ElementsAre;

const std::string colours = "1,2,3,4,5,6,7,8,9,10,11,12,13,\n";
const std::string points = "0,0,0,0,50,0,50,0,0,\n1,0,0,0,1,0,0,0,1,\n";
const std::string triangle = colours + "t,1,0,6,\n" + points + "3,1,2,3,0,2\n";

std::vector<Solid> load(const std::string& text, SceneRange range = {}) {
    base::FieldReader file(text);
    base::Random random;
    return fnobjects(file, range, SolidColours::Own, random);
}

std::vector<int> numbers(const std::vector<Solid>& solids) {
    std::vector<int> result;
    for (const Solid& solid : solids) result.push_back(solid.number);
    return result;
}

TEST(Scene, LoadsARangeOfBlocksOfWhichTheLastNeedsNoEndLine) {
    const std::string file = "3\n" + triangle + "* one\n" + triangle + "*\n" + triangle;
    EXPECT_THAT(numbers(load(file)), ElementsAre(0, 1, 2));
    EXPECT_THAT(numbers(load(file, {1, 1})), ElementsAre(1));
    EXPECT_THAT(numbers(load(file, {2, -1})), ElementsAre(2));
    EXPECT_ANY_THROW(load(file, {2, 1}));
    EXPECT_ANY_THROW(load(file, {0, 3}));
}

TEST(Scene, RefusesASolidThatCannotBeDrawn) {
    const std::string head = colours + "t,1,0,6,\n" + points;
    for (const std::string& block :
         {head + "3,1,2,5,0,2", head + "3,1,2,7,0,2", head + "2,1,2,0,2", head + "3,1,2,3,0,85", head + "3,1,2,3,256,2",
          head + "3,1,2", colours + "t,51,0,6,\n" + points, colours + "t,0,0,3,1,0,0,0,1,0,0,0,0", triangle.substr(2),
          "85" + triangle}) {
        EXPECT_ANY_THROW(load("1\n" + block)) << block;
    }
}

TEST(Scene, KeepsItsShapeOnAWideScreen) {
    const Solid solid = load("1\n" + triangle).front();
    runtime::Palette palette;
    palette.set(2, platform::colours::white);
    platform::Canvas canvas(1280, 480, platform::colours::black);
    const runtime::Scale scale(canvas.size(), {});
    drawFaces(runtime::Sketch(canvas, scale), palette, solid, {320, 240}, FaceStyle::Filled);

    // Both short sides are 50 long.
    EXPECT_EQ(canvas.pixel({640, 290}), platform::colours::white);
    EXPECT_EQ(canvas.pixel({690, 240}), platform::colours::white);
    EXPECT_EQ(canvas.pixel({692, 240}), platform::colours::black);
}

TEST(Scene, FlagsOverruleTheDepthAndFacesTurnedAwayAreLeftOut) {
    const std::string twoPlanes = "0,0,0,0,50,0,50,0,0, 0,0,9,0,50,9,50,0,9, 1,0,0,0,1,0,0,0,1,";
    const Solid solid = load("1\n" + colours + "t,5,0,9," + twoPlanes +
                             "3,1,2,3,0,2, 3,4,5,6,0,3, 3,4,5,6,b1,4, 3,1,2,3,2,5, 3,3,2,1,0,6")[0];
    std::vector<int> slots;
    for (const Face* face : visibleFaces(solid)) slots.push_back(face->slot);
    EXPECT_THAT(slots, ElementsAre(5, 3, 2, 4));
}

MATCHER_P3(IsAt, x, y, z, "") {
    return length(arg - Vector{1.0 * x, 1.0 * y, 1.0 * z}) < 1e-9;
}

TEST(Geometry, TurnsKeepTheirSense) {
    const auto turned = [](auto turn) {
        std::vector<Vector> axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        turn(axes);
        return axes;
    };
    EXPECT_THAT(turned([](auto& p) { rotateX(p, 90); }), ElementsAre(IsAt(1, 0, 0), IsAt(0, 0, -1), IsAt(0, 1, 0)));
    EXPECT_THAT(turned([](auto& p) { rotateY(p, 90); }), ElementsAre(IsAt(0, 0, 1), IsAt(0, 1, 0), IsAt(-1, 0, 0)));
    EXPECT_THAT(turned([](auto& p) { rotateZ(p, 90); }), ElementsAre(IsAt(0, -1, 0), IsAt(1, 0, 0), IsAt(0, 0, 1)));
    EXPECT_THAT(turned([](auto& p) { rotateAxis(p, freeAxis, 120); }),
                ElementsAre(IsAt(0, 0, 1), IsAt(1, 0, 0), IsAt(0, 1, 0)));
}

TEST(Turning, TheFreeAxisLeadsBackToTheTarget) {
    const Solid solid = load("1\n" + triangle)[0];
    const Parameters parameters{.options = {Option::FreeAxis}};
    base::Random random;
    Turning turning({.solid = &solid, .target = {225, 45, 135}}, parameters, random);
    int steps = 0;
    for (; turning.deviationPercent() > 0 && steps < 360; ++steps) turning.turn(Axis::Free, 1);
    EXPECT_THAT(steps, testing::AnyOf(225 - 44, 225 - 134));
}

/// How far away a face is where it covers a point of the screen.
std::optional<double> depthAt(const Solid& solid, const Face& face, Vector point) {
    Vector previous = solid.points[face.corners.back()];
    for (const int corner : face.corners) {
        if (cross(solid.points[corner] - previous, point - previous).z >= 0) return std::nullopt;
        previous = solid.points[corner];
    }
    const Vector normal = solid.normal(face);
    return dot3(normal, previous - point) / normal.z;
}

bool paintsFarFacesFirst(const Solid& solid, base::Random& random) {
    const std::vector<const Face*> faces = visibleFaces(solid);
    for (int sample = 0; sample < 100; ++sample) {
        const Vector point{random.unit() * 200 - 100, random.unit() * 200 - 100};
        std::vector<double> depths;
        for (const Face* face : faces) {
            if (const auto depth = depthAt(solid, *face, point)) depths.push_back(*depth);
        }
        if (!std::ranges::is_sorted(depths, std::greater())) return false;
    }
    return true;
}

TEST(ShippedSolids, FitTheirPlaceAndAreDrawnRightInAnyPose) {
    const test::Installation installation;
    base::Random random;
    for (const char* name : {"vec/CONVEXv", "vec/CUBESv"}) {
        for (Solid solid : load(installation.readBytes(name))) {
            SCOPED_TRACE(name + std::to_string(solid.number));
            double volume = 0;
            for (const Face& face : solid.faces) volume += dot3(solid.normal(face), solid.points[face.corners[0]]);
            EXPECT_GT(volume, 0) << "inside out";
            for (const Vector point : solid.points) EXPECT_LT(length(point), 130);
            for (int pose = 0; pose < 20; ++pose) {
                rotateX(solid.points, random.unit() * 360);
                rotateY(solid.points, random.unit() * 360);
                ASSERT_TRUE(paintsFarFacesFirst(solid, random));
            }
        }
    }
}

}  // namespace
}  // namespace spatial
