#include "exercises/6spatial/scene.h"

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/texts.h"

namespace spatial {
namespace {

constexpr int maxSolids = 40;
constexpr int maxPoints = 50;
constexpr int maxFaces = 50;
constexpr int maxCorners = 12;
constexpr double farthestPoint = 30000;
constexpr double negligible = 1e-9;

/// Reads one block, and names it in every complaint.
class SolidReader {
public:
    SolidReader(int number, std::string_view text) : fields_(text), solid_{.number = number} {}

    void readColours(std::string_view line) {
        runtime::CommaList list(line);
        require(list.remaining() > solidSlots, "has too few colours");
        for (int slot = 0; slot < solidSlots; ++slot) {
            solid_.colours.push_back(checked(list.integer(), 0, paletteSize - 1, "colour"));
        }
    }

    Solid read() {
        fields_.text();
        const int faces = checked(fields_.integer(), 0, maxFaces, "number of faces");
        fields_.text();
        const int points = checked(fields_.integer(), axisCount, maxPoints, "number of points");
        for (int point = 0; point < points; ++point) solid_.points.push_back(readPoint());
        for (int face = 0; face < faces; ++face) solid_.faces.push_back(readFace());
        for (int axis = 0; axis < axisCount; ++axis) {
            require(length(solid_.axis(axis)) > negligible, "has an axis of no length");
        }
        return solid_;
    }

private:
    Vector readPoint() {
        const Vector point{fields_.number(), fields_.number(), fields_.number()};
        require(length(point) < farthestPoint, "has a point too far from its centre");
        return point;
    }

    Face readFace() {
        Face face;
        const int points = static_cast<int>(solid_.points.size());
        for (int corners = checked(fields_.integer(), 3, maxCorners, "number of corners"); corners > 0; --corners) {
            face.corners.push_back(checked(fields_.integer(), 1, points, "corner") - 1);
        }
        face.flags = base::Flags<FaceFlag>(checked(formats::fntonum(fields_.text()), 0, 255, "flag field"));
        face.slot = checked(fields_.integer(), 0, paletteSize - 1, "colour");
        require(length(solid_.normal(face)) > negligible, "has a face whose first three corners lie on one line");
        return face;
    }

    int checked(int value, int lowest, int highest, const char* what) const {
        require(value >= lowest && value <= highest, base::format("has %d as a %s", value, what));
        return value;
    }

    void require(bool condition, const std::string& complaint) const {
        runtime::require(condition, base::format("object %d ", solid_.number) + complaint);
    }

    runtime::CommaList fields_;
    Solid solid_;
};

}  // namespace

Vector Solid::normal(const Face& face) const {
    const auto corner = [&](int index) { return points[face.corners[index]]; };
    return cross(corner(1) - corner(0), corner(2) - corner(1));
}

std::vector<Solid> fnobjects(base::FieldReader& file, SceneRange range, SolidColours colours, base::Random& random) {
    const std::string countLine = file.line();
    const int first = range.first < 0 ? random.below(-range.first) : range.first;
    const int last = range.last < 0 ? base::toInt16(base::val(countLine) - 1) : range.last;
    runtime::require(last >= first, "the last object comes before the first");
    runtime::require(last - first < maxSolids, "more than 40 objects are wanted");

    for (int skipped = 0; skipped < first; ++skipped) runtime::lweg(file, 1);
    std::vector<Solid> solids;
    for (int number = first; number <= last; ++number) {
        const std::string colourLine = file.line();
        SolidReader reader(number, base::join(runtime::readSection(file), ""));
        if (colours == SolidColours::Own) reader.readColours(colourLine);
        solids.push_back(reader.read());
    }
    return solids;
}

}  // namespace spatial
