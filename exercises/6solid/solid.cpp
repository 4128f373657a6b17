#include "exercises/6solid/solid.h"

#include <cmath>
#include <numbers>

#include "base/error.h"
#include "base/field_reader.h"
#include "base/number.h"
#include "vector/vec_file.h"

namespace solid {
namespace {

[[noreturn]] void refuse(const std::string& why) {
    throw base::Error(base::ErrorCode::InvalidCall, why);
}

int countField(base::FieldReader& fields, int low, int high, const char* what) {
    const double value = fields.number();
    if (value < low || value > high || value != std::floor(value))
        refuse(std::string("solid record: ") + what + " " + base::str(value) + " out of range");
    return static_cast<int>(value);
}

Point3 pointField(base::FieldReader& fields) {
    Point3 point;
    point.x = fields.number() + turningCentre.x;
    point.y = fields.number() + turningCentre.y;
    point.z = fields.number() + turningCentre.z;
    return point;
}

}  // namespace

Facing Solid::facing(const Face& face) const {
    const Point3& p1 = points[face.corners[0]];
    const Point3& p2 = points[face.corners[1]];
    const Point3& p3 = points[face.corners[2]];
    const double ax = p2.x - p1.x, ay = p2.y - p1.y;
    const double bx = p3.x - p2.x, by = p3.y - p2.y;
    const double z = ax * by - ay * bx;
    if (z < 0) return Facing::Front;
    if (z > 0) return Facing::Back;
    return Facing::Edgewise;
}

Solid parseSolid(std::string_view record) {
    base::FieldReader fields{std::string(record) + ",", "solid record"};
    fields.text();  // the label
    Solid solid;
    solid.faceCount = countField(fields, 1, mostFaces, "face count");
    solid.edgeCount = countField(fields, 0, 100, "edge count");
    solid.vertexCount = countField(fields, 1, mostPoints, "vertex count");
    const bool mirrorX = fields.number() != 0;
    const bool mirrorY = fields.number() != 0;
    const double zShift = fields.number();
    for (int k = 0; k < solid.vertexCount; ++k) solid.points.push_back(pointField(fields));
    const auto copy = [&solid](auto change) {
        if (2 * solid.points.size() > static_cast<std::size_t>(mostPoints))
            refuse("solid record: more than " + base::str(mostPoints) + " points after the copies");
        const std::size_t count = solid.points.size();
        for (std::size_t k = 0; k < count; ++k) solid.points.push_back(change(solid.points[k]));
    };
    if (mirrorX) copy([](Point3 p) { return Point3{2 * turningCentre.x - p.x, p.y, p.z}; });
    if (mirrorY) copy([](Point3 p) { return Point3{p.x, 2 * turningCentre.y - p.y, p.z}; });
    if (zShift != 0) copy([zShift](Point3 p) { return Point3{p.x, p.y, p.z + zShift}; });
    const int pointCount = static_cast<int>(solid.points.size());
    for (int f = 0; f < solid.faceCount; ++f) {
        Face face;
        const int corners = countField(fields, fewestCorners, mostCorners, "corner count");
        for (int c = 0; c < corners; ++c) face.corners.push_back(countField(fields, 1, pointCount, "point number") - 1);
        solid.faces.push_back(std::move(face));
    }
    return solid;
}

void turn(Solid& solid, Axis axis, double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    const double c = std::cos(r);
    const double s = std::sin(r);
    const Point3 m = turningCentre;
    for (Point3& p : solid.points) {
        const Point3 o = p;
        switch (axis) {
            case Axis::X:
                p.y = m.y + c * (o.y - m.y) + s * (o.z - m.z);
                p.z = m.z + c * (o.z - m.z) - s * (o.y - m.y);
                break;
            case Axis::Y:
                p.x = m.x + c * (o.x - m.x) - s * (o.z - m.z);
                p.z = m.z + c * (o.z - m.z) + s * (o.x - m.x);
                break;
            case Axis::Z:
                p.x = m.x + c * (o.x - m.x) + s * (o.y - m.y);
                p.y = m.y + c * (o.y - m.y) - s * (o.x - m.x);
                break;
        }
    }
}

SolidList readSolidRange(std::string_view solidText, std::string_view namesText, int first, int last,
                         base::Random& random) {
    const int start = first < 0 ? random.below(-first) : first;
    if (last != vec::Selection::toEnd && last < start)
        refuse("solid range " + base::str(start) + "-" + base::str(last));
    base::FieldReader lines{std::string(solidText), "solid data"};
    // The count line is a number alone; no range may hold more solids than a run can show.
    constexpr vec::Loader loader = [] {
        vec::Loader solids = vec::loaders::countedInOrder;
        solids.capacity = mostSolids;
        solids.countEndsAtBlank = false;
        return solids;
    }();
    const vec::VecFile file = vec::fngrafin(lines, random, {.first = start, .last = last}, loader);
    SolidList list;
    for (const vec::VecObject& object : file.objects) {
        // A file shorter than its count or the range leaves the rest empty.
        if (object.picture.commands().empty())
            refuse("solid data: " + base::str(static_cast<int>(list.records.size())) + " solids where " +
                   base::str(static_cast<int>(file.objects.size())) + " are asked for");
        parseSolid(object.picture.commands());
        list.records.emplace_back(object.picture.commands());
        // The count of end lines up to the solid's own, plus 1.
        list.codes.push_back(object.number + 2);
    }
    if (list.records.empty()) refuse("solid data: no solid in the range");

    base::FieldReader names{std::string(namesText), "solid names"};
    names.line();  // the title
    for (int k = 0; k < start && !names.atEnd(); ++k) names.line();
    for (std::size_t k = 0; k < list.records.size(); ++k) {
        if (names.atEnd()) refuse("solid names: too few names");
        list.names.push_back(names.line());
    }
    return list;
}

}  // namespace solid
