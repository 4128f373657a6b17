#include <gmock/gmock.h>

#include "databuild/drawing/bitmap.h"
#include "databuild/drawing/outline.h"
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

TEST(OutlineFont, GivesAGlyphAndItsHoleAboveTheBaseline) {
    const OutlineFont font;
    const std::vector<Contour> ring = font.outline(U'O', 100);
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_THAT(ring[0], testing::Each(testing::Field(&platform::PointF::y, testing::DoubleNear(-35, 40))));
    EXPECT_GT(ring[0].size(), font.outline(U'O', 100, 1)[0].size());
    EXPECT_THROW(font.outline(U'\uE123', 100), std::runtime_error);
}

}  // namespace
}  // namespace databuild
