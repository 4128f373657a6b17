#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"

/// A polyhedron as its record in the solid data file gives it, and its turning.
namespace solid {

/// Design pixels: x to the right, y down, z away from the viewer.
struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The limits of a record; the drawing keeps its points and faces in arrays of these sizes.
inline constexpr int mostPoints = 100;
inline constexpr int mostFaces = 20;
inline constexpr int fewestCorners = 3;
inline constexpr int mostCorners = 9;
/// Solids of one range.
inline constexpr int mostSolids = 41;

/// The point about which every solid turns, in design pixels: the middle of the picture's square.
inline constexpr Point3 turningCentre{200, 200, 0};

struct Face {
    /// Indexes into the points, in drawing order.
    std::vector<int> corners;
};

/// Which way a face looks.
enum class Facing { Front, Back, Edgewise };

struct Solid {
    /// The right answers: faces, edges and vertices. The vertices are the points the record lists, before any
    /// copies.
    int faceCount = 0;
    int edgeCount = 0;
    int vertexCount = 0;
    std::vector<Point3> points;
    std::vector<Face> faces;

    /// From the first three corners: a face turned to the viewer has a normal pointing towards negative z.
    Facing facing(const Face& face) const;
};

/// Reads a record: the fields of one solid block, joined. Its points are placed around the turning centre.
/// Throws base::Error when the record breaks the limits or names a point it lacks.
Solid parseSolid(std::string_view record);

enum class Axis { X, Y, Z };
/// Turns all points about the axis through the turning centre, by degrees.
void turn(Solid& solid, Axis axis, double degrees);

/// The solids of a range, read from the solid data file and the names file.
struct SolidList {
    std::vector<std::string> records;
    /// The code of each solid in the result lists: the number of end lines up to its own, plus 1.
    std::vector<int> codes;
    std::vector<std::string> names;
};

/// `first` negative: a random start below its absolute value. `last` -1: to the file's end. Every record is parsed
/// once, so that a malformed file is refused at load. Throws base::Error for a range the file cannot fill.
SolidList readSolidRange(std::string_view solidText, std::string_view namesText, int first, int last,
                         base::Random& random);

}  // namespace solid
