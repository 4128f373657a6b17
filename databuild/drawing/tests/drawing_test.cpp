#include <gmock/gmock.h>

#include "databuild/drawing/bitmap.h"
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

}  // namespace
}  // namespace databuild
