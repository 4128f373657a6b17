#include <gmock/gmock.h>

#include "base/file.h"
#include "ddraw/framework/bitmap_colours.h"
#include "ddraw/framework/decorations.h"
#include "ddraw/framework/frame_window.h"
#include "runtime/run/errors.h"
#include "runtime/run/palette.h"
#include "testing/player.h"
#include "testing/scratch_folder.h"

namespace ddraw {
namespace {

using namespace platform::colours;
using platform::Canvas;
using platform::Colour;
using platform::Point;
using platform::Rect;

/// The smallest rectangle around all pixels that are not `background`.
Rect inked(const Canvas& canvas, Colour background) {
    Rect all;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixels()[y * canvas.width() + x] != background.pixel()) all = all.united({x, y, 1, 1});
        }
    }
    return all;
}

TEST(Viewport, ScalesHalvesToEvenAndCentresThePlayArea) {
    const Viewport view({112, 84, 800, 600});
    EXPECT_EQ(view.scaleX(2), 2);
    EXPECT_EQ(view.scaleX(6), 8);
    EXPECT_EQ(view.map(Point{6, 480}), (Point{112 + 7, 684}));
    EXPECT_EQ(view.toDesign({912, 84}).rounded(), (Point{640, 0}));
    EXPECT_EQ(Viewport::fitted(platform::Size{1920, 1080}).area(), (Rect{240, 0, 1440, 1080}));
    EXPECT_EQ(Viewport::fitted(platform::Size{1280, 1024}).area(), (Rect{0, 32, 1280, 960}));
    // A play area smaller than the screen keeps its place in the middle.
    EXPECT_EQ(Viewport::fitted(Rect{448, 156, 1024, 768}).area(), (Rect{448, 156, 1024, 768}));
    EXPECT_EQ(Viewport::fitted(Rect{0, 0, 1366, 768}).area(), (Rect{171, 0, 1024, 768}));
    EXPECT_EQ(Viewport::fitted(Rect{100, 50, 800, 800}).area(), (Rect{100, 150, 800, 600}));
}

TEST(DrawSurface, LinesLeaveOutTheirEndAndGrowWithTheScale) {
    DrawSurface surface(Viewport({0, 0, 1280, 960}), {50, 50}, white);
    surface.Line({20, 5}, {10, 5}, black);
    EXPECT_EQ(inked(surface.canvas(), white), Rect::fromEdges(22, 10, 42, 12));
    surface.Line({11, 5}, {21, 5}, white);
    EXPECT_TRUE(inked(surface.canvas(), white).empty());
}

TEST(DrawSurface, AKeyedBitmapIsStretchedWithoutFringesAndStaysInsideThePlayArea) {
    const test::ScratchFolder folder;
    Canvas bitmap(3, 1, keyColour);
    bitmap.point({1, 0}, red);
    ASSERT_TRUE(bitmap.save(folder / "piece.bmp"));

    test::Player player(
        [&] {
            platform::Form window;
            DisplayDevice display = DisplayDevice::OpenFullScreen(window, green);
            EXPECT_THROW(display.DDLoadBitmap(folder / "none.bmp", {60, 20}), runtime::DisplayFailure);
            const DrawSurface piece = display.DDLoadBitmap(folder / "PIECE.BMP", {60, 20});
            display.front().BlitDrawSurface(piece, {-30, 0});
            display.front().BlitSurface(piece, {20, 0, 20, 20}, {600, 100, 80, 40});
            window.showModal();
        },
        {.screen = {1920, 1080}});
    const Canvas screen = player.screen();
    // The red third runs from -10 to 10 design units, that is up to pixel 240 + 22.
    EXPECT_EQ(screen.pixel({239, 10}), black);
    for (int x = 240; x < 330; ++x) {
        if (x != 261 && x != 262) {
            EXPECT_EQ(screen.pixel({x, 10}), x < 262 ? red : green) << x;
        }
    }
    EXPECT_EQ(screen.pixel({1679, 314}), red);
    EXPECT_EQ(screen.pixel({1680, 314}), black);
}

TEST(DisplayDevice, MakesTextSurfacesAndShowsBitmapFrames) {
    const platform::Font font{.pointSize = 20};
    test::Player player([&] {
        platform::Form window;
        DisplayDevice display = DisplayDevice::OpenWindowed(window, {0, 0, 320, 240}, green);
        const DrawSurface text = display.NewTextSurface(font, "Velmora", black, white);
        EXPECT_NEAR(text.bounds().width, platform::textWidth(font, "Velmora"), 6);
        display.ShowBitmapFrame(Canvas(2, 2, blue));
        display.front().TextOutCentred(font, "middle", designWidth, 100, black);
        window.showModal();
    });
    player.wait(0.1);
    EXPECT_EQ(player.pixel({319, 239}), blue);
    EXPECT_EQ(player.pixel({320, 239}), green);
    EXPECT_NEAR(player.find("middle").value().bounds.centre().x, 160, 1);
}

TEST(FrameWindow, KeepsItsPaceWhenStoppedAndStartedBetweenFrames) {
    struct Counter : FrameWindow {
        explicit Counter(int& count) : FrameWindow(black), frames(count) {}
        void FrameStep() override { ++frames; }
        void onKeyDown(platform::KeyEvent& key) override {
            stopFrames();
            if (key.code == 'G') startFrames();
        }
        int& frames;
    };
    int frames = 0;
    test::Player player([&] { Counter(frames).showModal(); });
    for (int second = 0; second < 10; ++second) {
        player.press('G');
        player.wait(1);
    }
    player.press('S');
    player.wait(5);
    EXPECT_NEAR(frames, 600, 1);
}

TEST(Decorations, ButtonAndLogoLieWhereTheyBelong) {
    DrawSurface surface(Viewport(), designArea.size(), green);
    DrawTextButton(surface, {200, 100, 100, 30}, "OK", {});
    EXPECT_EQ(inked(surface.canvas(), green), Rect::fromEdges(200, 100, 301, 131));
    EXPECT_EQ(surface.canvas().pixel({200, 110}), buttonHighlight);
    EXPECT_EQ(surface.canvas().pixel({299, 110}), buttonShadow);
    EXPECT_EQ(surface.canvas().pixel({250, 130}), black);
    EXPECT_NEAR(surface.canvas().texts().at(0).rect.centre().x, 250, 1);

    surface.FillAll(green);
    DrawLogo(surface);
    // Seven letters of 10 by 16 with gaps of 2; the outlines include their far edges.
    EXPECT_EQ(inked(surface.canvas(), green), (Rect{520, 6, 83, 17}));
}

TEST(Palette, ReadsColourLinesAndBitmapTables) {
    runtime::Palette palette(runtime::fullScreenPalette);
    ASSERT_TRUE(palette.useRgbLine("@RGB,0,255,300,1,3,10,20,30,4,9", "FILE"));
    EXPECT_THAT(palette.slots().first(5),
                testing::ElementsAre(Colour(255, 44, 1), black, black, Colour(10, 20, 30), black));
    EXPECT_THROW((void)palette.useRgbLine("@RGB,16,1,2,3", "FILE"), runtime::WordedError);

    const PaletteEntries entries = BuildPaletteEntries(palette.slots().first<16>());
    EXPECT_EQ(entries[9], Colour(166, 202, 240));
    EXPECT_EQ(entries[13], Colour(10, 20, 30));
    EXPECT_EQ(entries[249], red);

    const test::ScratchFolder folder;
    std::string file(54 + 1024, '\0');
    file[14] = 40;
    file[28] = 1;
    file.replace(54, 12, "\x01\x02\x03.\x04\x05\x06.\x07\x08\x09.");
    base::writeFile(folder / "two.bmp", file);
    const PaletteEntries table = PaletteFromBitmap(folder / "two.bmp").value();
    EXPECT_THAT(std::span(table).first(3), testing::ElementsAre(Colour(3, 2, 1), Colour(6, 5, 4), black));
    base::writeFile(folder / "two.bmp", file.substr(1));
    EXPECT_FALSE(PaletteFromBitmap(folder / "two.bmp"));

    EXPECT_EQ(MaskShiftAndBits(0xF800), (MaskBits{11, 5}));
    EXPECT_EQ(MaskShiftAndBits(0), (MaskBits{0, 0}));
}

}  // namespace
}  // namespace ddraw
