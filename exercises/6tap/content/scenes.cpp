// The scenes to click in: pictures of the shared library set out on a wall with shelves and on a floor, and the
// lists that name each thing with the rectangle it fills.

#include <algorithm>
#include <map>
#include <random>

#include "databuild/drawing/bitmap.h"
#include "databuild/generator.h"
#include "databuild/pictures/library.h"

namespace databuild {
namespace {

using platform::Colour;
using platform::Rect;

/// Clear of the cancel button and the task number at the top right.
constexpr int sceneWidth = 540;
constexpr int sceneHeight = 360;
/// The wall above, the floor below.
constexpr int floorTop = 236;
constexpr int thingsPerScene = 7;

struct SceneKind {
    std::string topic;
    Colour wall;
    Colour floor;
    Colour shelf;
};

const std::vector<SceneKind> sceneKinds{
    {"ANIMALS", {214, 234, 248}, {186, 214, 140}, {150, 110, 70}},
    {"FOOD", {250, 240, 214}, {214, 196, 170}, {140, 100, 60}},
    {"HOUSE", {236, 226, 244}, {200, 176, 150}, {120, 90, 60}},
    {"THINGS", {228, 236, 228}, {190, 190, 200}, {110, 110, 120}},
    {"TRAVEL", {206, 228, 250}, {176, 176, 176}, {90, 90, 100}},
    {"LEISURE", {252, 232, 222}, {210, 220, 180}, {160, 110, 80}},
    {"NATURE", {222, 242, 250}, {170, 206, 130}, {130, 100, 60}},
};

/// Kinds of scene, one after the other, so that a block of the list mixes them.
const std::vector<int> sceneOrder{0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 1, 3};

/// The side of a thing's square by its level: the smaller, the harder.
int sideOf(int level) {
    return 130 - (level - 1) * 10;
}

struct Thing {
    const LibraryPicture* picture;
    int level;
    Rect square;
    /// Where its picture has colour.
    Rect target;
};

/// The rectangle round the pixels that differ from the background.
Rect paintedPart(const platform::Canvas& canvas, Colour background) {
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel({double(x), double(y)}) == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) throw std::runtime_error("a picture of the scenes is empty");
    return Rect::fromEdges(left, top, right + 1, bottom + 1);
}

/// The room a thing takes with its shelf and a gap around it.
Rect roomOf(Rect square) {
    return {square.x - 12, square.y - 6, square.width + 24, square.height + 20};
}

std::optional<Rect> place(std::mt19937& random, int side, const std::vector<Thing>& placed) {
    for (int tries = 0; tries < 5000; ++tries) {
        const bool onFloor = side <= sceneHeight - floorTop - 14 && random() % 3 == 0;
        const int lowest = onFloor ? floorTop + 6 : 6;
        const int highest = onFloor ? sceneHeight - side - 6 : floorTop - side - 14;
        if (highest < lowest) continue;
        const Rect square{static_cast<int>(14 + random() % (sceneWidth - side - 28)),
                          static_cast<int>(lowest + random() % (highest - lowest + 1)), side, side};
        const bool free = std::ranges::none_of(
            placed, [&](const Thing& thing) { return roomOf(thing.square).intersects(roomOf(square)); });
        if (free) return square;
    }
    return std::nullopt;
}

std::string itemLine(const Thing& thing, const std::string& file, std::string_view language) {
    const Rect& t = thing.target;
    return std::to_string(thing.level) + "," + file + "," + thing.picture->name.in(language) + "," +
           std::to_string(t.x) + "," + std::to_string(t.y) + "," + std::to_string(t.right() - 1) + "," +
           std::to_string(t.bottom() - 1);
}

void writeList(Output& output, const std::string& name, const std::vector<std::string>& usa,
               const std::vector<std::string>& german) {
    for (const auto& [language, lines] : {std::pair{"USA", &usa}, std::pair{"D", &german}}) {
        std::vector<std::string> file{std::to_string(lines->size())};
        file.insert(file.end(), lines->begin(), lines->end());
        file.push_back("*");
        output.writeText(std::string("ll/") + language + "/" + name, file);
    }
}

}  // namespace

void generate(Output& output) {
    const PictureSet all = pictureLibrary(output);
    std::mt19937 random(56);
    std::map<std::string, std::vector<const LibraryPicture*>> unused;
    for (const std::string& topic : topicsOf(all)) {
        for (const LibraryPicture& picture : all) {
            if (picture.topic == topic) unused[topic].push_back(&picture);
        }
        std::shuffle(unused[topic].begin(), unused[topic].end(), random);
    }

    std::map<std::string, std::vector<std::string>> lines;  // "ALL.USA", "BIG.D", ...
    for (size_t scene = 0; scene < sceneOrder.size(); ++scene) {
        const SceneKind& kind = sceneKinds.at(sceneOrder[scene]);
        platform::Canvas canvas({sceneWidth, sceneHeight}, kind.wall);
        canvas.fillRect(Rect::fromEdges(0, floorTop, sceneWidth, sceneHeight), kind.floor);
        canvas.fillRect(Rect::fromEdges(0, floorTop - 3, sceneWidth, floorTop), kind.shelf);

        std::vector<Thing> things;
        std::vector<int> levels;
        for (int thing = 0; thing < thingsPerScene; ++thing) levels.push_back(1 + (scene + thing * 4) % 9);
        std::ranges::sort(levels);
        for (const int level : levels) {
            const int side = sideOf(level);
            const std::optional<Rect> square = place(random, side, things);
            if (!square) continue;
            auto& pool = unused.at(kind.topic);
            if (pool.empty()) throw std::runtime_error("the scenes need more pictures of " + kind.topic);
            things.push_back({pool.back(), level, *square, {}});
            pool.pop_back();
        }
        if (things.size() < 5) throw std::runtime_error("a scene has room for too few things");

        for (Thing& thing : things) {
            const bool onFloor = thing.square.y >= floorTop;
            const Colour background = onFloor ? kind.floor : kind.wall;
            const platform::Canvas picture =
                illustration(*thing.picture, {thing.square.width, thing.square.height}, background);
            const Rect painted = paintedPart(picture, background);
            canvas.copy(picture, thing.square.topLeft());
            thing.target = painted.translated(thing.square.topLeft());
            if (!onFloor) {
                canvas.fillRect({thing.square.x - 10, thing.target.bottom() + 1, thing.square.width + 20, 6},
                                kind.shelf);
            }
        }

        const std::string name = (scene < 9 ? "scene0" : "scene") + std::to_string(scene + 1);
        writeBitmap(output, "bmp/tap/" + name + ".bmp", canvas);
        const std::string file = "tap\\" + name + ".bmp";
        for (const Thing& thing : things) {
            for (const std::string language : {"USA", "D"}) {
                const std::string line = itemLine(thing, file, language);
                lines["ALL." + language].push_back(line);
                if (thing.level <= 4) lines["BIG." + language].push_back(line);
                if (thing.level >= 5) lines["SMALL." + language].push_back(line);
            }
        }
    }
    writeList(output, "TAPALL.LST", lines["ALL.USA"], lines["ALL.D"]);
    writeList(output, "TAPBIG.LST", lines["BIG.USA"], lines["BIG.D"]);
    writeList(output, "TAPSMALL.LST", lines["SMALL.USA"], lines["SMALL.D"]);
}

}  // namespace databuild
