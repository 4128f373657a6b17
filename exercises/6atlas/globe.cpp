#include "exercises/6atlas/globe.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"

namespace atlas {

namespace {

constexpr double earthRadiusKm = 6370;
const double pi = 4 * std::atan(1.0);
const double radiansPerDegree = 2 * pi / 360;

// Rows above latitude 0 at 45, 60 and 75 degrees on the world map.
constexpr double row45 = 86;
constexpr double row60 = row45 + 36;
constexpr double row75 = row60 + 47;

}  // namespace

bool isGlobeLayout(int mapKind) {
    return mapKind == static_cast<int>(MapKind::World) || mapKind == static_cast<int>(MapKind::Region) ||
           mapKind == static_cast<int>(MapKind::Grid);
}

double worldLongitude(double x, const GridOrigin& origin) {
    const double longitude = (x - origin.x) * 360 / 640;
    return longitude > 180 ? longitude - 360 : longitude;
}

int worldRowOfLatitude(double latitude, const GridOrigin& origin) {
    double above = 0;
    if (latitude > 83) {
        above = row75 + 36;
    } else if (latitude > 75) {
        above = row75 + 4.5 * (latitude - 75);
    } else if (latitude > 60) {
        above = row60 + 47.0 / 15 * (latitude - 60);
    } else if (latitude > 45) {
        above = row45 + 2.4 * (latitude - 45);
    } else if (latitude > -45) {
        above = 1.9 * latitude;
    } else if (latitude > -56) {
        above = -(row45 - 2.4 * (latitude + 45));
    } else {
        above = -(row45 + 26.4);
    }
    return static_cast<int>(base::roundHalfEven(origin.y - above));
}

double worldLatitude(double y, const GridOrigin& origin) {
    for (int step = 0; step <= (83 + 56) * 2; ++step) {
        const double latitude = -56 + step * 0.5;
        if (worldRowOfLatitude(latitude, origin) < y) {
            return latitude;
        }
    }
    return 83.5;
}

double regionLongitude(double x) {
    return (x - 273) / 8.1;
}
double regionLatitude(double y) {
    return (450 - y) / 11.22 + 35.6;
}

double gridLongitude(double x, const GridOrigin& origin) {
    return (x - origin.x) * 15 / 88;
}
double gridLatitude(double y, const GridOrigin& origin) {
    return (origin.y - y) * 15 / 85;
}

GeoPoint geoPoint(MapKind kind, double x, double y, const GridOrigin& origin) {
    switch (kind) {
        case MapKind::World:
            return {worldLatitude(y, origin), worldLongitude(x, origin)};
        case MapKind::Region:
            return {regionLatitude(y), regionLongitude(x)};
        case MapKind::Grid:
            break;
    }
    return {gridLatitude(y, origin), gridLongitude(x, origin)};
}

double greatCircleKm(const GeoPoint& from, const GeoPoint& to) {
    // The inputs are single-precision reals on the map; the sum runs in double precision.
    const double lat1 = static_cast<float>(from.latitude) * radiansPerDegree;
    const double lat2 = static_cast<float>(to.latitude) * radiansPerDegree;
    const double dLon = (static_cast<float>(from.longitude) - static_cast<float>(to.longitude)) * radiansPerDegree;
    // Rounding can push the cosine of nearly equal or opposite points just past its range.
    const double cosine =
        std::clamp(std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(dLon), -1.0, 1.0);
    const double degrees = std::acos(cosine) * 180 / pi;
    return static_cast<float>(2 * pi * earthRadiusKm * degrees / 360);
}

double answerDistanceKm(int mapKind, DesignPoint click, DesignPoint place, const GridOrigin& origin) {
    if (isGlobeLayout(mapKind)) {
        const auto kind = static_cast<MapKind>(mapKind);
        const GeoPoint clicked = geoPoint(kind, base::roundHalfEven(click.x), base::roundHalfEven(click.y), origin);
        return greatCircleKm(clicked, geoPoint(kind, place.x, place.y, origin));
    }
    return mapKind / 1000.0 * std::hypot(place.y - click.y, place.x - click.x);
}

}  // namespace atlas
