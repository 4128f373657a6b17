#pragma once

#include <string>
#include <vector>

/// Coarse outlines of land and the places of the maps, in degrees: longitude east, latitude north.
namespace atlas::outlines {

struct LonLat {
    double lon = 0;
    double lat = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

struct Ring {
    std::string name;
    std::vector<LonLat> points;
};

/// An outline filled in a colour of the palette, from a point inside it.
struct Area {
    std::string ring;
    LonLat seed;
    int colour = 10;
};

struct Place {
    LonLat at;
    std::string nameUsa, nameD;
    /// The label groups the places, such as by country or continent.
    std::string labelUsa, labelD;
    std::string text2Usa, text2D;
    std::string text3Usa, text3D;
    /// Further areas filled with the place's own.
    std::vector<LonLat> extra = {};
};

std::vector<Ring> worldLand();
std::vector<Area> worldAreas();
std::vector<Place> worldCities();
std::vector<Place> worldContinents();
std::vector<Place> worldIslands();

std::vector<Ring> europeLand();
std::vector<Area> europeAreas();
std::vector<Ring> europeRivers();
std::vector<Place> europeCities();

std::vector<Ring> africaLand();
std::vector<Area> africaAreas();
std::vector<Ring> africaWaters();
std::vector<Place> africaCities();

std::vector<Ring> australiaStates();
std::vector<Area> australiaStateAreas();
std::vector<Place> australiaStatePlaces();
std::vector<Place> australiaCities();

}  // namespace atlas::outlines
