#include "databuild/pictures/library.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/text.h"
#include "databuild/pictures/layers.h"
#include "testing/build_folder.h"
#include "vector/header_colours.h"
#include "vector/interpreter.h"
#include "vector/vec_file.h"

namespace databuild {
namespace {

using platform::Canvas;
using platform::Point;

const Output& built() {
    static const Output output(test::buildFolder() / "content");
    return output;
}

vec::VecFile loadTopic(const std::string& topic) {
    base::Random random;
    return vec::fngrafin(built().built("vec/" + topic + ".VEC").string(), random, {}, vec::loaders::archive);
}

/// The picture in the middle of a canvas with 3 spare pixels around `units` picture units.
Canvas drawn(const vec::Picture& picture, const vec::Dialect& dialect, double scale, double angle = 0,
             int units = pictureUnits) {
    static const PicturePalette palette = picturePalette(built());
    const int half = static_cast<int>(std::ceil(units * scale / 8)) + 3;
    Canvas canvas(2 * half + 1, 2 * half + 1, palette[backgroundSlot]);
    base::Random random;
    vec::Interpreter(dialect, random)
        .zpaint(canvas, picture, palette, {.at = {half, half}, .scale = scale, .angle = angle});
    return canvas;
}

/// A fill that escapes reaches the corners, and its colour is never the background's.
bool leaks(const Canvas& canvas) {
    static const platform::Colour background = picturePalette(built())[backgroundSlot];
    return canvas.pixel({0, 0}) != background;
}

class Topic : public testing::TestWithParam<std::string> {};

TEST_P(Topic, NoFillEscapesAtAnyScaleInAnyDialect) {
    const std::array dialects{vec::dialects::standard, vec::dialects::arithmetic, vec::dialects::memorise,
                              vec::dialects::compass, vec::dialects::archive};
    for (const vec::VecObject& object : loadTopic(GetParam()).objects) {
        size_t turn = 0;
        for (double scale = 1.6; scale < 32; scale *= scale < 8 ? 1.03 : 1.25) {
            ASSERT_FALSE(leaks(drawn(object.picture, dialects[turn++ % dialects.size()], scale)))
                << object.name << " at scale " << scale;
        }
        for (int angle = 15; angle < 360; angle += 25) {
            ASSERT_FALSE(leaks(drawn(object.picture, vec::dialects::memorise, 4 + angle / 100.0, angle, 142)))
                << object.name << " turned by " << angle;
        }
    }
}

// Catches fills that are missing, that flood a hole or that stay inside the outline but in the wrong area.
TEST_P(Topic, PicturesShowTheirArtworkWithinTheirSquare) {
    const PicturePalette palette = picturePalette(built());
    const PictureSet listed = picturesOfTopic(readPictureList(), GetParam());
    const vec::VecFile file = loadTopic(GetParam());
    ASSERT_EQ(file.objects.size(), listed.size());
    EXPECT_GE(listed.size(), 40u);

    for (int index = 0; const LibraryPicture& picture : listed) {
        constexpr int side = pictureUnits * cellsPerUnit;
        const SlotGrid wanted =
            recolour(paint(emojiArtwork(picture.emoji), {side, side}, 2 * cellsPerUnit), palette, picture.colours);
        const Canvas canvas = drawn(file.picture(index++), vec::dialects::standard, 4 * cellsPerUnit);
        int painted = 0;
        int wrong = 0;
        wanted.forEach([&](Point cell) {
            const platform::Colour shown = *canvas.pixel(cell + Point{3, 3});
            const bool empty = wanted[cell] == backgroundSlot;
            painted += !empty;
            wrong += shown != palette[wanted[cell]] && !(empty && shown == palette[outlineSlot]);
            if (cell.x * cell.y == 0 || cell.x == side - 1 || cell.y == side - 1) wrong += side * (shown != palette[0]);
        });
        EXPECT_LT(wrong, painted / 8) << picture.name.english;
    }
}

INSTANTIATE_TEST_SUITE_P(Library, Topic, testing::ValuesIn(topicsOf(readPictureList())),
                         [](const auto& info) { return info.param; });

TEST(Library, OwnSetsLoadWithTheirColoursNamesAndItems) {
    const PictureSet library = pictureLibrary(built());
    EXPECT_GE(library.size(), 200u);
    const PictureSet set = picturesNamed(library, {"lion", "apple"});
    EXPECT_THROW(picturesNamed(library, {"griffin"}), std::runtime_error);

    base::FieldReader lines(base::joinLines(pictureFileLines(set, {"first", "second"})));
    base::Random random;
    const vec::VecFile file = vec::fngrafin(lines, random, {}, vec::loaders::arithmetic);
    ASSERT_EQ(file.lastIndex(), 1);
    EXPECT_EQ(file.objects[1].name, "second");
    EXPECT_TRUE(vec::hasColours(file.header));
    EXPECT_EQ(vec::readHeaderColours(file.header).indexes, pictureColours);
    constexpr int red = 4;
    EXPECT_EQ(drawn(file.picture(1), vec::dialects::standard, 4).pixel({53, 60}), picturePalette(built())[red]);
    EXPECT_THAT(itemFileLines(set, "D"),
                testing::ElementsAre(testing::StartsWith("2   /c,"), "*Löwe,Säugetier", "*Apfel,Obst"));

    const Canvas bitmap = illustration(set[1], {300, 100}, platform::colours::blue);
    EXPECT_EQ(bitmap.pixel({150, 60}), platform::Colour(0xef, 0x4d, 0x3c));
    EXPECT_EQ(bitmap.pixel({90, 60}), platform::colours::blue);
}

}  // namespace
}  // namespace databuild
