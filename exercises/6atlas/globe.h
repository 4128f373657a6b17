#pragma once

namespace atlas {

/// The built-in map layouts, whose clicks are measured on the globe; any other map kind is metres per design pixel.
enum class MapKind {
    World = -1,
    Region = -2,
    Grid = -3,
};

bool isGlobeLayout(int mapKind);

/// Where longitude 0 and latitude 0 lie on the design grid of the current map.
struct GridOrigin {
    double x = 298.7;
    double y = 293.3;
};

struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

/// The world map: 640 design pixels for 360 degrees; a longitude beyond 180 wraps to the west.
double worldLongitude(double x, const GridOrigin& origin);
/// The world map's rows are steeper towards the poles; its edges are 83 N and 56 S.
int worldRowOfLatitude(double latitude, const GridOrigin& origin);
/// The half degree nearest the pole whose row lies above the given row; 83.5 above the top edge.
double worldLatitude(double y, const GridOrigin& origin);

/// The regional map: 8.1 pixels per degree of longitude, 11.22 per degree of latitude.
double regionLongitude(double x);
double regionLatitude(double y);

/// The gridded map: 88 pixels per 15 degrees of longitude and 85 per 15 degrees of latitude.
double gridLongitude(double x, const GridOrigin& origin);
double gridLatitude(double y, const GridOrigin& origin);

/// The point of a design coordinate on a built-in layout.
GeoPoint geoPoint(MapKind kind, double x, double y, const GridOrigin& origin);

/// The distance along the globe, with an earth radius of 6370 km.
double greatCircleKm(const GeoPoint& from, const GeoPoint& to);

struct DesignPoint {
    double x = 0;
    double y = 0;
};

/// How far a click on the design grid lies from a place, in km: on the globe for the built-in layouts (the click
/// rounded to whole design pixels), else by the map's scale of `mapKind` metres per design pixel.
double answerDistanceKm(int mapKind, DesignPoint click, DesignPoint place, const GridOrigin& origin);

}  // namespace atlas
