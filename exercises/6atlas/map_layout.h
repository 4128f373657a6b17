#pragma once

#include <vector>

#include "exercises/6atlas/globe.h"
#include "exercises/6atlas/map_files.h"

namespace atlas {

/// Where a map lies on the design grid. The built-in layouts fix their edges; the edges of any other map are found
/// on screen by scanning from the centre, so they start unknown here.
struct MapLayout {
    GridPoint centre;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    GridOrigin origin;
    /// The edges of this layout are not fixed and are scanned.
    bool scanned = false;
    /// The world layout draws its box at once.
    bool boxed = false;
};

/// The layout of a map kind. `otherFrame` is the alternative's frame option, which lowers the gridded map.
MapLayout mapLayout(const MapHeader& header, bool otherFrame);

/// The text rows above the map that a prompt may use: of 14, 30, 46, 62 and 78, those not below the map's top.
int promptRows(int mapTop);

/// Which of a map's objects are drawn: the optional layers are the last object ("/b", or "/r" alone) and, with both,
/// the last but one ("/r").
std::vector<int> objectsToDraw(int lastObject, const MapHeader& header, bool roadsShown, bool bordersShown);

/// The length of the scale bar in design pixels; 0 draws none.
double scaleBarLength(const MapHeader& header);

/// The meridian ticks of the world layout, every 30 degrees from the zero meridian to both edges.
std::vector<double> worldMeridianTicks(const GridOrigin& origin);
/// The meridian ticks of the gridded layout, every 78 pixels from its zero meridian to both edges.
std::vector<int> gridMeridianTicks(const MapLayout& layout);

}  // namespace atlas
