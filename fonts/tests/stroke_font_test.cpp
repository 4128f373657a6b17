#include "fonts/stroke_font.h"

#include <gmock/gmock.h>

#include "base/error.h"

namespace fonts {
namespace {

using namespace std::string_literals;
using platform::Point;
using platform::colours::red;
using platform::colours::white;

/// A file made by hand. A is an upright of 10 that advances 6; B begins with a line; C holds the extreme coordinates;
/// D is empty. The strokes begin at an offset of 0x20, which is the code of a blank.
std::string sampleFile() {
    std::string bytes(0xa0, '\0');
    bytes[0x81] = 4;
    bytes[0x84] = 'A';
    bytes[0x85] = 0x20;
    bytes.replace(0x90, 8, "\x00\x00\x08\x00\x0c\x00\x10\x00"s);
    return bytes + "\x80\x00\x80\x8a\x86\x00\x00\x00"s + "\x84\x80\x00\x00"s + "\x40\xc1\x00\x00"s + "\x00\x00"s;
}

TEST(StrokeFont, ReadsRecordsAndWritesThemBack) {
    const StrokeGlyphs glyphs = readStrokeFile(sampleFile());
    EXPECT_THAT(glyphs['A'], testing::ElementsAre(Stroke{{0, 0}}, Stroke{{0, 10}, true}, Stroke{{6, 0}}));
    EXPECT_THAT(glyphs['C'], testing::ElementsAre(Stroke{{64, -63}}));
    EXPECT_EQ(readStrokeFile(strokeFileBytes(glyphs)), glyphs);
}

TEST(StrokeFont, EveryCutOffFileIsRejected) {
    const std::string whole = sampleFile();
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(readStrokeFile(whole.substr(0, size)), base::Error) << size;
    }
    EXPECT_THROW(StrokeFont::LoadFont("no such font"), base::Error);
}

TEST(StrokeFont, DrawsAndMeasuresAlikeAndSkipsUnknownCodes) {
    StrokeFont font(readStrokeFile(sampleFile()));
    platform::Canvas canvas(60, 60);
    const std::string text =
        "A@DA\xff"
        "B";
    EXPECT_EQ(font.textWidth(text), 16);
    EXPECT_EQ(font.OutText(canvas, {10, 20}, text, {red}), (Point{26, 20}));
    for (const Point lit : {Point{10, 10}, {16, 10}, {22, 20}, {26, 20}}) EXPECT_EQ(canvas.pixel(lit), red);
    for (const Point clear : {Point{11, 15}, {13, 15}, {21, 20}}) EXPECT_EQ(canvas.pixel(clear), white);
}

TEST(StrokeFont, BoldAddsOnePixelAfterMapping) {
    StrokeFont font(readStrokeFile(sampleFile()));
    platform::Canvas canvas(60, 60);
    const auto doubled = [](platform::PointF point) { return point + point; };
    font.OutText(canvas, {10, 20}, "A", {.colour = red, .thickness = 2, .map = doubled});
    for (const Point lit : {Point{20, 20}, {21, 20}, {21, 41}}) EXPECT_EQ(canvas.pixel(lit), red);
    for (const Point clear : {Point{22, 30}, {20, 19}, {20, 42}}) EXPECT_EQ(canvas.pixel(clear), white);
    EXPECT_EQ(canvas.texts().at(0).text, "A");
}

}  // namespace
}  // namespace fonts
