// The maps of the atlas exercise and their place lists, drawn from coarse outlines in degrees of longitude and
// latitude. Each map lays its outlines on the design grid by the projection that its layout stands for, so that a
// place lies on its map where the distance reckoning of the exercise puts it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "databuild/generator.h"
#include "flags.h"
#include "outlines.h"

namespace {

using namespace atlas::outlines;

constexpr double pi = 3.14159265358979323846;

/// Where a map's layout puts longitude and latitude on the design grid.
struct Projection {
    int kind = 0;
    /// Outlines beyond the map's frame run along it: the frame in design pixels, when set.
    double left = -1e9, top = -1e9, right = 1e9, bottom = 1e9;
    double centreX = 320;
    double centreY = 256;
    /// Design pixels for one picture unit: 1, or 0.95 for the gridded layout.
    double unit = 1;

    Point design(LonLat at) const {
        // A coast within a pixel and a half of the frame runs along it, so that no sliver of sea is shut in.
        const auto snap = [](double value, double low, double high) {
            if (value < low + 1.5) return low;
            if (value > high - 1.5) return high;
            return value;
        };
        const Point free = unclipped(at);
        return {snap(free.x, left, right), snap(free.y, top, bottom)};
    }

    Point unclipped(LonLat at) const {
        switch (kind) {
            case -1:
                return {298.7 + at.lon * 640 / 360, 293.3 - worldRowOffset(at.lat)};
            case -2:
                return {273 + 8.1 * at.lon, 450 - (at.lat - 35.6) * 11.22};
            case -3:
                // Longitude 0 lies 63 pixels left of the centre, latitude 0 4.5 pixels above it.
                return {centreX - 63 + at.lon * 88 / 15, centreY - 4.5 - at.lat * 85 / 15};
            default: {
                // Metres per design pixel, on a plane that touches the globe at the map's middle.
                const double kmPerPixel = kind / 1000.0;
                const double lonKm = 111.32 * std::cos(originLat * pi / 180);
                return {centreX + (at.lon - originLon) * lonKm / kmPerPixel,
                        centreY - (at.lat - originLat) * 110.57 / kmPerPixel};
            }
        }
    }

    /// The world map's rows grow steeper towards the poles.
    static double worldRowOffset(double lat) {
        const double y45 = 86, y60 = y45 + 36, y75 = y60 + 47;
        if (lat > 83) return y75 + 36;
        if (lat > 75) return y75 + 4.5 * (lat - 75);
        if (lat > 60) return y60 + 47.0 / 15 * (lat - 60);
        if (lat > 45) return y45 + 2.4 * (lat - 45);
        if (lat > -45) return 1.9 * lat;
        if (lat > -56) return -(y45 - 2.4 * (lat + 45));
        return -(y45 + 26.4);
    }

    double originLon = 0;
    double originLat = 0;
};

/// Distance and angle of a design point from the map centre, as the place lists and pen steps give them.
struct Polar {
    double distance = 0;
    double angle = 0;
};

Polar polar(const Projection& map, Point at) {
    const double dx = at.x - map.centreX;
    const double dy = map.centreY - at.y;
    double angle = std::atan2(dy, dx) * 180 / pi;
    if (angle < 0) angle += 360;
    return {std::hypot(dx, dy), angle};
}

std::string printed(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

/// The object count, in the three columns before the header's options.
std::string countColumns(size_t count) {
    char text[16];
    std::snprintf(text, sizeof text, "%-3zu", count);
    return text;
}

std::string number(double value) {
    std::string text = printed("%.3f", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

/// A pen move from the centre (stored in point 22) to a design point.
std::string fromCentre(const Projection& map, Point at) {
    const Polar p = polar(map, at);
    return "G22,B" + number(p.distance / map.unit) + "," + number(p.angle) + ",";
}

bool inside(const std::vector<Point>& ring, Point at) {
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point a = ring[i], b = ring[j];
        if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

/// One object of a map: outlines in the outline colour, each line drawn once even where two areas share it, and
/// the areas filled up to them. Every point is reached from the centre, so that a corner shared by two outlines lies
/// on the same pixel in both.
std::string drawLayer(const Projection& map, const std::vector<Ring>& rings, const std::vector<Area>& areas,
                      int lineColour, bool closed, const std::vector<Point>& frame = {}) {
    std::string text = "M22,C" + std::to_string(lineColour) + ",";
    // A few strokes a line, so that the longest map stays within the lines that the picture editor holds for one
    // object.
    int onLine = 0;
    const auto stroke = [&](const std::string& commands) {
        text += commands;
        if (++onLine % 4 == 0) text += "\n";
    };
    for (size_t i = 0; i < frame.size(); ++i) {
        stroke(fromCentre(map, frame[i]) + "M1," + fromCentre(map, frame[(i + 1) % frame.size()]) + "Z1,");
    }
    std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> drawn;
    for (const Ring& ring : rings) {
        const size_t count = ring.points.size();
        const size_t edges = closed ? count : count - 1;
        for (size_t i = 0; i < edges; ++i) {
            const LonLat a = ring.points[i], b = ring.points[(i + 1) % count];
            const std::pair first{a.lon, a.lat}, second{b.lon, b.lat};
            if (!drawn.insert(first < second ? std::pair{first, second} : std::pair{second, first}).second) continue;
            stroke(fromCentre(map, map.design(a)) + "M1," + fromCentre(map, map.design(b)) + "Z1,");
        }
    }
    for (const Area& area : areas)
        stroke(fromCentre(map, map.design(area.seed)) + "F" + std::to_string(area.colour) + ",");
    if (!text.ends_with("\n")) text += "\n";
    return text;
}

/// Checks that each area's seed lies inside its outline, clear of its edges, and each seed of the open sea (named by
/// no outline) outside every outline: a seed on the wrong side would flood the land. A fault names a seed nearby that
/// would do.
void checkSeeds(const Projection& map, const std::vector<Ring>& rings, const std::vector<Area>& areas) {
    const auto designRing = [&](const Ring& ring) {
        std::vector<Point> points;
        for (const LonLat p : ring.points) points.push_back(map.design(p));
        return points;
    };
    const auto fits = [&](const Area& area, LonLat at) {
        const Point seed = map.design(at);
        for (const double dx : {-1.0, 0.0, 1.0}) {
            for (const double dy : {-1.0, 0.0, 1.0}) {
                const Point near{seed.x + dx, seed.y + dy};
                if (area.ring.empty()) {
                    for (const Ring& ring : rings)
                        if (inside(designRing(ring), near)) return false;
                    continue;
                }
                bool found = false;
                for (const Ring& ring : rings) {
                    if (ring.name != area.ring) continue;
                    found = true;
                    if (!inside(designRing(ring), near)) return false;
                }
                if (!found) throw std::runtime_error("no outline " + area.ring);
            }
        }
        return true;
    };
    std::string faults;
    for (const Area& area : areas) {
        if (fits(area, area.seed)) continue;
        faults += "the seed " + number(area.seed.lon) + " " + number(area.seed.lat) + " of '" + area.ring +
                  "' is not clear of its edges";
        for (double step = 0.1; step < 3; step += 0.1) {
            bool done = false;
            for (const double dlon : {-step, 0.0, step}) {
                for (const double dlat : {-step, 0.0, step}) {
                    const LonLat at{area.seed.lon + dlon, area.seed.lat + dlat};
                    if (!done && fits(area, at)) {
                        faults += "; " + number(at.lon) + " " + number(at.lat) + " would do";
                        done = true;
                    }
                }
            }
            if (done) break;
        }
        faults += "\n";
    }
    if (!faults.empty()) throw std::runtime_error(faults);
}

/// Draws the outlines one pixel wide on a grid of design pixels times `zoom` and fills from every seed, as a screen of
/// that scale would, and names each stretch of water that no seed reaches: it would keep the screen's colour, a dark
/// patch on the map. A strait can be shut on one screen and open on the next, so every scale of the common screens is
/// tried.
void checkEveryStretchFilled(const Projection& map, const std::vector<Ring>& rings, const std::vector<Area>& areas,
                             const std::string& file) {
    std::string faults;
    // Across and down: 640 x 480, 800 x 600, 1024 x 768, 1366 x 768 and 1920 x 1080.
    for (const auto& [zoomX, zoomY] :
         {std::pair{1.0, 1.0}, {1.25, 1.25}, {1.6, 1.6}, {1366 / 640.0, 1.6}, {3.0, 2.25}}) {
        const int width = static_cast<int>((map.right - map.left) * zoomX) + 3;
        const int height = static_cast<int>((map.bottom - map.top) * zoomY) + 3;
        enum : char { open, wall, filled };
        std::vector<char> grid(static_cast<size_t>(width) * height, open);
        const auto cell = [&](Point at) {
            return std::pair{static_cast<int>(std::lround((at.x - map.left) * zoomX)) + 1,
                             static_cast<int>(std::lround((at.y - map.top) * zoomY)) + 1};
        };
        const auto line = [&](Point a, Point b) {
            const auto [x0, y0] = cell(a);
            const auto [x1, y1] = cell(b);
            const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
            for (int i = 0; i <= steps; ++i) {
                const int x = x0 + static_cast<int>(std::lround(double(x1 - x0) * i / steps));
                const int y = y0 + static_cast<int>(std::lround(double(y1 - y0) * i / steps));
                grid[static_cast<size_t>(y) * width + x] = wall;
            }
        };
        const std::vector<Point> corners{
            {map.left, map.top}, {map.right, map.top}, {map.right, map.bottom}, {map.left, map.bottom}};
        for (size_t i = 0; i < corners.size(); ++i) line(corners[i], corners[(i + 1) % corners.size()]);
        for (const Ring& ring : rings) {
            for (size_t i = 0; i < ring.points.size(); ++i)
                line(map.design(ring.points[i]), map.design(ring.points[(i + 1) % ring.points.size()]));
        }
        const auto fill = [&](int x, int y) {
            std::vector<std::pair<int, int>> pending{{x, y}};
            int count = 0;
            while (!pending.empty()) {
                const auto [px, py] = pending.back();
                pending.pop_back();
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                char& here = grid[static_cast<size_t>(py) * width + px];
                if (here != open) continue;
                here = filled;
                ++count;
                pending.insert(pending.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
            }
            return count;
        };
        for (const Area& area : areas) {
            const auto [x, y] = cell(map.design(area.seed));
            fill(x, y);
        }
        // Outside the frame lies no map; a stretch of a pixel or two between lines that meet is no patch anyone sees.
        fill(0, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (grid[static_cast<size_t>(y) * width + x] != open) continue;
                const int size = fill(x, y);
                if (size <= 4 * zoomX * zoomY) continue;
                const double designX = map.left + (x - 1) / zoomX, designY = map.top + (y - 1) / zoomY;
                faults += file + ": " + std::to_string(size) + " pixels about design point " + number(designX) + " " +
                          number(designY) + " are reached by no fill at " + number(zoomX) + " x " + number(zoomY) +
                          "\n";
            }
        }
    }
    if (!faults.empty()) throw std::runtime_error(faults);
}

struct MapSource {
    std::string file;
    Projection projection;
    /// The frame around the sea, in design pixels from the centre: left, top, right, bottom.
    double frame[4] = {};
    std::string header;
    std::vector<Ring> land;
    std::vector<Area> areas;
    /// Optional layers: lines that are not closed.
    std::vector<std::vector<Ring>> layers;
};

void writeMap(databuild::Output& output, const MapSource& source) {
    Projection map = source.projection;
    const double left = map.centreX + source.frame[0], top = map.centreY + source.frame[1];
    const double right = map.centreX + source.frame[2], bottom = map.centreY + source.frame[3];
    map.left = left;
    map.top = top;
    map.right = right;
    map.bottom = bottom;
    checkSeeds(map, source.land, source.areas);
    checkEveryStretchFilled(map, source.land, source.areas, source.file);
    std::vector<std::string> lines;
    const int objects = 1 + static_cast<int>(source.layers.size());
    lines.push_back(countColumns(objects) + source.header);
    const std::vector<Point> frame = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    lines.push_back(drawLayer(map, source.land, source.areas, 8, true, frame) + "*land");
    for (size_t layer = 0; layer < source.layers.size(); ++layer) {
        lines.push_back(drawLayer(map, source.layers[layer], {}, 9, false) + "*layer" + std::to_string(layer + 1));
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    output.writeText("vec/" + source.file, text);
}

/// The place list of one map in one language: an empty picture per place whose closing line is the place line.
void writeList(databuild::Output& output, const std::string& language, const std::string& file, const Projection& map,
               const std::vector<Place>& places, bool english, bool crosses) {
    std::vector<std::string> labels;
    std::map<std::string, int> labelNumber;
    for (const Place& place : places) {
        const std::string& label = english ? place.labelUsa : place.labelD;
        if (!labelNumber.contains(label)) {
            labels.push_back(label);
            labelNumber[label] = static_cast<int>(labels.size());
        }
    }
    if (labels.size() > 100) throw std::runtime_error("at most 100 labels");
    std::string header = countColumns(places.size()) + std::to_string(labels.size()) + ",";
    for (const std::string& label : labels) header += label + ",";
    header += "/l";
    std::string text = header + "\n";
    for (const Place& place : places) {
        const Point at = map.design(place.at);
        const Polar p = polar(map, at);
        const auto degrees = [](double value, bool latitude) {
            const bool negative = value < 0;
            (void)latitude;
            return std::string(negative ? "-" : "+") + printed("%.1f", std::abs(value)) + "°";
        };
        std::string extra = crosses ? "-1" : "0";
        if (!place.extra.empty()) {
            extra.clear();
            for (const LonLat more : place.extra) {
                const Polar q = polar(map, map.design(more));
                if (!extra.empty()) extra += ";";
                extra += number(q.distance) + ";" + number(q.angle);
            }
        }
        const std::string& name = english ? place.nameUsa : place.nameD;
        const std::string& text2 = english ? place.text2Usa : place.text2D;
        const std::string& text3 = english ? place.text3Usa : place.text3D;
        text += "*" + std::to_string(labelNumber.at(english ? place.labelUsa : place.labelD)) + "," + name + "," +
                text2 + "," + text3 + "," + degrees(place.at.lat, true) + "," + degrees(place.at.lon, false) + "," +
                number(p.distance) + "," + number(p.angle) + "," + extra + "\n";
    }
    output.writeText("ll/" + language + "/" + file, text);
}

}  // namespace

void databuild::generate(Output& output) {
    const Projection world{.kind = -1, .centreX = 320, .centreY = 246};
    const Projection europe{.kind = -2, .centreX = 320, .centreY = 240};
    const Projection africa{.kind = -3, .centreX = 305, .centreY = 266, .unit = 0.95};
    const Projection australia{.kind = 10000, .centreX = 320, .centreY = 256, .originLon = 134, .originLat = -27.5};
    // Europe and Africa again at a scale of kilometres, each over the same stretch of the globe as its gridded map.
    const Projection europeScaled{.kind = 10000, .centreX = 320, .centreY = 240, .originLon = 5.8, .originLat = 52};
    const Projection africaScaled{.kind = 20000, .centreX = 320, .centreY = 250, .originLon = 15.7, .originLat = 1.25};

    writeMap(output, {.file = "GLOB.VEC",
                      .projection = world,
                      .frame = {-320, -158, 319, 160},
                      .header = "<-1;5000;20;380>",
                      .land = worldLand(),
                      .areas = worldAreas()});
    writeMap(output, {.file = "EURO.VEC",
                      .projection = europe,
                      .frame = {-255, -158, 255, 210},
                      .header = "<-2;500;80;420> /r",
                      .land = europeLand(),
                      .areas = europeAreas(),
                      .layers = {europeRivers()}});
    writeMap(output,
             {.file = "AFRI.VEC",
              .projection = africa,
              .frame = {-195, -209, 253, 186},
              // Its own colours, for alternatives that take them from the map: the standard ones with a paler sea.
              .header = "<-3;1000;128;420> /b /p1,11,40,52,62,14,63,60,32,62,45,36,37,0,40,31,11,49,43,24,0",
              .land = africaLand(),
              .areas = africaAreas(),
              .layers = {africaWaters()}});
    // The states' map stands 8 pixels higher, with its prompt from the second row.
    writeMap(output, {.file = "OZST.VEC",
                      .projection = australia,
                      .frame = {-224, -194, 224, 192},
                      .header = "<10000;500;120;417> /2 /=8",
                      .land = australiaStates(),
                      .areas = australiaStateAreas()});
    writeMap(output, {.file = "EUKM.VEC",
                      .projection = europeScaled,
                      .frame = {-216, -181, 216, 181},
                      .header = "<10000;500;120;398>",
                      .land = europeLand(),
                      .areas = europeAreas()});
    writeMap(output, {.file = "AFKM.VEC",
                      .projection = africaScaled,
                      .frame = {-212, -192, 212, 200},
                      .header = "<20000;1000;120;424>",
                      .land = africaLand(),
                      .areas = africaAreas()});
    // Every place of a scaled map must lie on it, or no click could find it.
    for (const auto& [projection, places, frame] :
         {std::tuple{europeScaled, europeCities(), std::array{-216.0, -181.0, 216.0, 181.0}},
          std::tuple{africaScaled, africaCities(), std::array{-212.0, -192.0, 212.0, 200.0}}}) {
        for (const Place& place : places) {
            const Point at = projection.unclipped(place.at);
            if (at.x < projection.centreX + frame[0] || at.x > projection.centreX + frame[2] ||
                at.y < projection.centreY + frame[1] || at.y > projection.centreY + frame[3])
                throw std::runtime_error(place.nameUsa + " lies beyond its scaled map");
        }
    }
    // The same maps under short names, for a choice between them by buttons that hold only a short name.
    for (const auto& [file, source] : {std::pair{"EU.VEC", "EURO.VEC"}, std::pair{"AF.VEC", "AFRI.VEC"}}) {
        output.writeBytes(std::string("vec/") + file, output.files().at(std::string("vec/") + source));
    }
    // The same map again, for the list of cities: its name chooses the list.
    // The towns' map has its scale bar in blue, and its counter and buttons at the right.
    writeMap(output, {.file = "OZCT.VEC",
                      .projection = australia,
                      .frame = {-224, -194, 224, 192},
                      .header = "<10000;500;120;425> /u /l /ü",
                      .land = australiaStates(),
                      .areas = australiaStateAreas()});

    // The flags that go with the first places of the European list, one picture per place.
    const auto flags = atlas::flags::europeanFlags();
    const std::vector<Place> capitals = europeCities();
    std::string flagFile = countColumns(flags.size()) + "\n";
    for (size_t i = 0; i < flags.size(); ++i) {
        if (capitals.at(i).labelUsa != flags[i].first) throw std::runtime_error("no flag for " + capitals[i].nameUsa);
        flagFile += flags[i].second + "*" + flags[i].first + "\n";
    }
    output.writeText("vec/EUFLAG.VEC", flagFile);

    for (const bool english : {true, false}) {
        const std::string language = english ? "USA" : "D";
        writeList(output, language, "GLOB.LST", world, worldCities(), english, true);
        writeList(output, language, "GLOBC.LST", world, worldContinents(), english, false);
        writeList(output, language, "GLOBI.LST", world, worldIslands(), english, false);
        writeList(output, language, "EURO.LST", europe, europeCities(), english, true);
        writeList(output, language, "AFRI.LST", africa, africaCities(), english, true);
        writeList(output, language, "EU.LST", europe, europeCities(), english, true);
        writeList(output, language, "AF.LST", africa, africaCities(), english, true);
        writeList(output, language, "OZST.LST", australia, australiaStatePlaces(), english, false);
        writeList(output, language, "OZCT.LST", australia, australiaCities(), english, true);
        writeList(output, language, "EUKM.LST", europeScaled, europeCities(), english, true);
        writeList(output, language, "AFKM.LST", africaScaled, africaCities(), english, true);
    }
}
