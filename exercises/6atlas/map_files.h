#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercises/6atlas/globe.h"

namespace atlas {

/// What the header of a map file says about its layout. Faulty numbers throw base::Error, which ends the run with
/// a report and a cancel record. The map's own colours ("/p") are the palette's to read from the same header.
struct MapHeader {
    /// -1, -2, -3: a built-in layout; above 0: metres per design pixel; 0: no scale.
    int kind = 0;
    double scaleKm = 0;
    int scaleBarX = 0;
    int scaleBarY = 0;
    bool twentyNineRows = false;
    bool scaleInColour9 = false;
    bool promptFromRow2 = false;
    int shiftX = 0;
    int shiftY = 0;
    bool roadLayer = false;
    bool borderLayer = false;
    bool labelsInRow5 = false;
    bool buttonsHigher = false;

    /// 4, and 3.8 for the gridded layout, whose grid is drawn 0.95 times as large.
    double zoom() const { return kind == static_cast<int>(MapKind::Grid) ? 3.8 : 4; }
    int textRows() const { return twentyNineRows ? 29 : 30; }
};

MapHeader parseMapHeader(std::string_view text);

/// One line of a place list, cut into its columns.
struct Place {
    int label = 0;
    std::string name;
    std::string text2;
    std::string text3;
    std::string value4;
    std::string value5;
    double distance = 0;
    double angle = 0;
    std::string extra;
};

/// Cuts a place line (without its leading character) at its first nine commas; a line of fewer fields is a fault
/// of the list.
Place parsePlaceLine(std::string_view line);

/// The prefix index and value of a value text: "-" picks the first prefix, any other first character the second.
struct ValueText {
    bool firstPrefix = false;
    std::string value;
};
ValueText splitValueText(std::string_view text);

struct GridPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

/// A point at `distance` design pixels and `angle` degrees counter-clockwise from the map centre.
GridPoint polarPoint(double distance, double angle, GridPoint centre);

/// How a place is marked: by a cross, or by filling its area and those of up to two more points.
struct PlaceMarking {
    bool cross = false;
    std::vector<GridPoint> extraPoints;
};
PlaceMarking placeMarking(std::string_view extra, GridPoint centre);

/// The label list of a header text holding "/l": a count (1 to 100) and that many labels, each ended by ",".
/// Without "/l" the list is empty.
std::vector<std::string> parseLabelList(std::string_view header);

/// The label of a place, its number counting from 1.
const std::string& placeLabel(const std::vector<std::string>& labels, int number);

/// At most this many objects fit into one map, picture or place file.
inline constexpr int mostObjects = 201;

}  // namespace atlas
