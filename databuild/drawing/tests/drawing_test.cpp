#include <gmock/gmock.h>

#include <set>

#include "databuild/drawing/bitmap.h"
#include "formats/palette_bitmap.h"
#include "testing/scratch_folder.h"

namespace databuild {
namespace {

namespace colours = platform::colours;

TEST(Bitmap, ComesBackUprightAndInItsColours) {
    // Rows of this width need padding.
    platform::Canvas canvas(3, 2, colours::darkBlue);
    canvas.point({2, 0}, colours::red);
    Output output;
    writeBitmap(output, "a.bmp", canvas);
    const test::ScratchFolder folder;
    folder.write("a.bmp", output.files().at("a.bmp"));

    const platform::Canvas loaded = platform::Canvas::load(folder / "a.bmp").value();
    EXPECT_EQ(loaded.size(), canvas.size());
    EXPECT_EQ(loaded.pixel({2, 0}), colours::red);
    EXPECT_EQ(loaded.pixel({2, 1}), colours::darkBlue);
}

TEST(PaletteBitmap, TheBackgroundTakesIndexZeroAndThePictureSpreadsOverTheTable) {
    // A disc in a blend of colours on a light background, with rows that need padding.
    const platform::Colour background{250, 246, 232};
    platform::Canvas canvas(61, 50, background);
    for (int y = 5; y < 45; ++y) {
        for (int x = 5; x < 55; ++x) canvas.point({x, y}, platform::Colour(x * 4, y * 5, 255 - x * 2));
    }
    Output output;
    writePaletteBitmap(output, "p.bmp", canvas, background, 1);
    const formats::PaletteBitmap picture = formats::readPaletteBitmap(output.files().at("p.bmp"));
    EXPECT_EQ(picture.width, 61);
    EXPECT_EQ(picture.height, 50);
    const formats::BitmapColour behind{background.b, background.g, background.r, 0};
    EXPECT_EQ(picture.colours[0], behind);
    EXPECT_EQ(picture.colours[255], behind);
    EXPECT_EQ(picture.index(0, 0), 0);
    EXPECT_EQ(picture.index(60, 49), 0);
    std::set<int> used;
    for (int y = 5; y < 45; ++y) {
        for (int x = 5; x < 55; ++x) used.insert(picture.index(x, y));
    }
    EXPECT_FALSE(used.contains(0));
    EXPECT_FALSE(used.contains(255));
    EXPECT_GT(used.size(), 200u);
}

}  // namespace
}  // namespace databuild
