#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "base/random.h"
#include "exercises/6spatial/geometry.h"

/// A scene file holds the number of its solids, and then a block for each:
///
///     13 colours of the table for the slots 2 to 14, each followed by a comma
///     name, faces, 0, points,
///     x, y, z of each point; the last three mark the solid's own axes
///     for each face: the number of corners, their points (from 1), flags, palette slot
///     * anything
///
/// Lines are joined as they are, so each must end with a comma.
namespace spatial {

inline constexpr int paletteSize = 85;
inline constexpr int firstSolidSlot = 2;
inline constexpr int solidSlots = 13;
inline constexpr int axisCount = 3;

/// These settle the order of faces for which their mean depth does not.
enum class FaceFlag { PaintLast = 0, PaintFirst = 1 };

struct Face {
    /// Indexes of points, counter-clockwise on the screen when the face is seen from outside.
    std::vector<int> corners;
    base::Flags<FaceFlag> flags;
    int slot = 0;
};

struct Solid {
    /// Its block in the file, from 0.
    int number = 0;
    /// Empty if the run does not use the solid's own colours.
    std::vector<int> colours;
    std::vector<Vector> points;
    std::vector<Face> faces;

    /// Points outwards.
    Vector normal(const Face& face) const;
    Vector axis(int index) const { return points[points.size() - axisCount + index]; }
};

/// Which blocks of a scene file are loaded.
struct SceneRange {
    /// -n is any of the first n.
    int first = 0;
    /// Negative: the last of the file.
    int last = -1;
};

enum class SolidColours { Own, Ignored };

/// Gives 1 to 40 solids, all of which can be drawn, or throws.
std::vector<Solid> fnobjects(base::FieldReader& file, SceneRange range, SolidColours colours, base::Random& random);

}  // namespace spatial
