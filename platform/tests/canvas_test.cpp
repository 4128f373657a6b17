#include "platform/canvas.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "base/file.h"
#include "testing/scratch_folder.h"

namespace platform {
namespace {

using namespace colours;
using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The rows joined by '|': '#' black, '.' white, 'o' any other colour.
std::string sketch(const Canvas& canvas) {
    std::string rows;
    for (int y = 0; y < canvas.height(); ++y) {
        if (y > 0) rows += '|';
        for (int x = 0; x < canvas.width(); ++x) {
            rows += canvas.pixel({x, y}) == black ? '#' : canvas.pixel({x, y}) == white ? '.' : 'o';
        }
    }
    return rows;
}

long count(const Canvas& canvas, Colour colour) {
    return std::count(canvas.pixels(), canvas.pixels() + canvas.width() * canvas.height(), colour.pixel());
}

std::vector<std::string> readable(const Canvas& canvas) {
    std::vector<std::string> texts;
    for (const VisibleText& text : canvas.texts()) texts.push_back(text.text);
    return texts;
}

/// Floods the outside of a black shape in the middle and tells whether `inside` stayed dry.
bool holdsFill(Canvas canvas, PointF inside) {
    canvas.floodFill({0, 0}, red, black);
    return canvas.pixel(inside) != red;
}

TEST(CanvasLine, LightsItsFirstPixelButNotItsLast) {
    const struct {
        Point from, to;
        const char* expected;
    } cases[] = {
        {{0, 0}, {3, 0}, "###.|....|....|...."},   {{3, 0}, {0, 0}, ".###|....|....|...."},
        {{1, 3}, {1, 1}, "....|....|.#..|.#.."},   {{0, 0}, {3, 3}, "#...|.#..|..#.|...."},
        {{2, 3}, {0, 0}, "....|.#..|.#..|..#."},   {{1, 1}, {1, 1}, "....|....|....|...."},
        {{0, 0}, {2, 1}, "##..|....|....|...."},   {{2, 1}, {0, 0}, ".#..|..#.|....|...."},
        {{-9, -9}, {9, 9}, "#...|.#..|..#.|...#"}, {{9, 2}, {-9, 2}, "....|....|####|...."},
    };
    for (const auto& c : cases) {
        Canvas canvas(4, 4);
        canvas.line(c.from, c.to, black);
        EXPECT_EQ(sketch(canvas), c.expected);
        EXPECT_EQ(canvas.position(), PointF(c.to));
    }
}

TEST(CanvasLine, WidePensHaveTheirWidthAndXorUndoesItself) {
    for (int width = 2; width <= 7; ++width) {
        Canvas canvas(40, 20);
        canvas.line({10, 10}, {30, 10}, {black, width});
        EXPECT_EQ(count(canvas.cropped({20, 0, 1, 20}), black), width);
    }
    Canvas canvas(20, 20, blue);
    canvas.line({1, 2}, {17, 11}, {white, 3, Pen::Mode::Xor});
    EXPECT_EQ(canvas.pixel({1, 2}), yellow);
    canvas.line({1, 2}, {17, 11}, {white, 3, Pen::Mode::Xor});
    EXPECT_EQ(count(canvas, blue), 400);
}

TEST(CanvasShapes, BoxesPolygonsAndCirclesHaveExactPixels) {
    Canvas canvas(5, 5);
    canvas.box({3, 3}, {0, 1}, black, red);
    EXPECT_EQ(sketch(canvas), ".....|####.|#oo#.|####.|.....");
    canvas.clear(white);
    canvas.polygon({{0, 0}, {4, 0}, {0, 4}}, black, red);
    EXPECT_EQ(sketch(canvas), "#####|#oo#.|#o#..|##...|#....");
    canvas.clear(white);
    canvas.circle({2, 2}, 2, black, red);
    EXPECT_EQ(sketch(canvas), ".###.|#ooo#|#ooo#|#ooo#|.###.");
    canvas.clear(white);
    canvas.arc({{2, 2}, 2, 2}, 0, std::acos(0.0), black);
    EXPECT_EQ(sketch(canvas), "..##.|....#|....#|.....|.....");
}

TEST(CanvasShapes, NoFillLeaksThroughAnEllipse) {
    for (int width : {1, 2, 3}) {
        for (int across = 1; across <= 40; ++across) {
            for (int down = 1; down <= 40; down += 3) {
                Canvas canvas(90, 90);
                canvas.ellipse({{45, 45}, double(across), double(down)}, {black, width});
                ASSERT_TRUE(holdsFill(canvas, {45, 45})) << across << 'x' << down << " pen " << width;
                ASSERT_EQ(canvas.pixel({45 + across, 45}), black);
                ASSERT_EQ(canvas.pixel({45, 45 - down}), black);
            }
        }
    }
}

TEST(CanvasShapes, NoFillLeaksBetweenArcs) {
    for (double aspect : {0.1, 0.45, 1.0, 3.0}) {
        for (double start = 0; start < 6.3; start += 0.23) {
            for (double sweep : {0.7, 2.0, 3.14159, 5.5}) {
                const auto shape = Ellipse::withAspect({45.4, 44.5}, 30 + start * 1.7, aspect);
                Canvas arcs(90, 90);
                arcs.arc(shape, start, start + sweep, black);
                arcs.arc(shape, start + sweep, start, black);
                ASSERT_TRUE(holdsFill(arcs, shape.centre)) << aspect << ' ' << start << ' ' << sweep;
            }
        }
    }
}

TEST(CanvasShapes, SurvivesHugeAndUndefinedCoordinates) {
    Canvas canvas(8, 8);
    for (double odd : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300, 3e9}) {
        for (int width : {1, 5, std::numeric_limits<int>::max()}) {
            const Pen pen{black, width};
            canvas.line({odd, -odd}, {-odd, 3}, pen);
            canvas.box({odd, odd}, {-odd, -odd}, pen, red);
            canvas.polygon({{odd, 1}, {2, odd}, {-odd, -odd}}, pen, red);
            canvas.circle({odd, 2}, odd, pen, red);
            canvas.arc({{1, 1}, odd, 3}, 1, odd, pen);
            canvas.point({odd, odd}, pen);
        }
        canvas.drawText({odd, 0}, "x", Font{.pointSize = odd}, black);
        EXPECT_FALSE(canvas.floodFill({odd, 0}, red, blue));
        EXPECT_FALSE(canvas.pixel({odd, 0}));
    }
    canvas.clear(white);
    canvas.line({std::nan(""), 0}, {7, 7}, black);
    canvas.line({-1e12, 2}, {1e12, 2}, black);
    EXPECT_EQ(count(canvas, black), 8);
}

TEST(CanvasFlood, CrossesEveryColourButTheBorder) {
    Canvas canvas(7, 4);
    canvas.line({1, 0}, {1, 4}, red);
    canvas.line({2, 0}, {2, 3}, black);
    canvas.line({4, 3}, {8, -1}, black);
    EXPECT_FALSE(canvas.floodFill({2, 0}, red, black));
    EXPECT_TRUE(canvas.floodFill({0, 0}, red, black));
    EXPECT_EQ(sketch(canvas), "oo#oooo|oo#ooo#|oo#oo#.|oooo#..");
}

// Filling goes by blocks of pixels: runs shorter than one, a block and a bit, and rows that end in a part of one.
TEST(Canvas, FillsExactlyItsPixelsWhateverTheLength) {
    for (const int width : {1, 15, 16, 17, 33, 47}) {
        SCOPED_TRACE(width);
        Canvas canvas(width + 2, 3, blue);
        EXPECT_EQ(count(canvas, blue), (width + 2) * 3);
        canvas.fillRect({1, 1, width, 1}, red);
        EXPECT_EQ(count(canvas, red), width);
        EXPECT_EQ(canvas.pixel({0, 1}), blue);
        EXPECT_EQ(canvas.pixel({width + 1, 1}), blue);
        canvas.clear(green);
        EXPECT_EQ(count(canvas, green), (width + 2) * 3);
    }
}

TEST(Canvas, ClipsAndReportsOnlyWhatChanged) {
    Canvas canvas(20, 20);
    EXPECT_EQ(canvas.takeChanged(), canvas.bounds());
    EXPECT_TRUE(canvas.takeChanged().empty());
    canvas.point({3, 4}, black);
    canvas.line({5, 5}, {5, 9}, black);
    EXPECT_EQ(canvas.takeChanged(), (Rect{3, 4, 3, 5}));

    canvas.setClip({10, 10, 4, 3});
    canvas.floodFill({11, 11}, red, black);
    canvas.drawText({0, 0}, "MMM", Font{.pointSize = 20}, red);
    canvas.copy(Canvas(20, 20, red), Point{});
    EXPECT_EQ(canvas.takeChanged(), (Rect{10, 10, 4, 3}));
    EXPECT_EQ(count(canvas, red), 12);
}

TEST(CanvasCopy, PlainKeyedStretchedAndOverlapping) {
    Canvas source(2, 2, red);
    source.point({0, 0}, black);
    Canvas canvas(4, 4);
    canvas.copy(source, {-1, -1, 9, 9}, {2, 1});
    EXPECT_EQ(sketch(canvas), "....|....|...#|...o");
    canvas.copy(source, Point{1, 1}, {.key = red});
    EXPECT_EQ(sketch(canvas), "....|.#..|...#|...o");
    canvas.stretch(source, {-1, 0, 4, 4});
    EXPECT_EQ(sketch(canvas), "#oo.|#oo.|ooo#|oooo");
    canvas.copy(canvas, Point{1, 1});
    EXPECT_EQ(sketch(canvas), "#oo.|##oo|o#oo|oooo");

    EXPECT_EQ(count(source.scaled({20, 20}), black), 100);
    const Colour blend = *source.scaled({20, 20}, true).pixel({10, 0});
    EXPECT_TRUE(blend.r > 50 && blend.r < 200);
}

TEST(CanvasCopy, MirroredEachWayAlsoWithinOneCanvas) {
    // An L of black in the top left corner of a 3 x 2 block.
    Canvas canvas(6, 2);
    canvas.point({0, 0}, black);
    canvas.point({1, 0}, black);
    canvas.point({0, 1}, black);
    canvas.copyMirrored(canvas, {0, 0, 3, 2}, {3, 0}, true, false);
    EXPECT_EQ(sketch(canvas), "##..##|#....#");
    canvas.copyMirrored(canvas, {0, 0, 3, 2}, {3, 0}, false, true);
    EXPECT_EQ(sketch(canvas), "##.#..|#..##.");
    canvas.copyMirrored(canvas, {0, 0, 3, 2}, {3, 0}, true, true);
    EXPECT_EQ(sketch(canvas), "##...#|#...##");
    // What lies outside the source leaves the target as it was.
    canvas.copyMirrored(Canvas(1, 1, red), {0, 0, 2, 1}, {0, 1}, true, false);
    EXPECT_EQ(sketch(canvas), "##...#|#o..##");
}

TEST(CanvasFile, KeepsItsPixels) {
    const test::ScratchFolder folder;
    Canvas canvas(17, 9, {10, 200, 90});
    canvas.point({16, 0}, red);
    for (const std::string name : {"ä.bmp", "b.PNG", "c.jpg"}) {
        const auto file = folder / name;
        ASSERT_TRUE(canvas.save(file));
        const auto loaded = Canvas::load(file);
        std::filesystem::remove(file);
        ASSERT_TRUE(loaded) << name;
        EXPECT_NEAR(loaded->pixel({0, 8})->g, 200, 3);
        EXPECT_TRUE(name == "c.jpg" || loaded->pixel({16, 0}) == red);
        EXPECT_FALSE(Canvas::load(file));
    }
    EXPECT_FALSE(canvas.save("/no/such/folder/a.bmp"));
}

// A picture is replaced as every file is: through a symbolic link the file that it names, and a drive that refuses it
// leaves the old one.
TEST(CanvasFile, ReplacesTheFileThatALinkNamesAndKeepsTheLink) {
    const test::ScratchFolder folder;
    folder.write("real/old.bmp", "old");
    std::filesystem::create_symlink("real/old.bmp", folder / "link.bmp");
    ASSERT_TRUE(Canvas(3, 2, red).save(folder / "link.bmp"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.bmp"));
    const auto loaded = Canvas::load(folder / "real/old.bmp");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixel({2, 1}), red);
    const std::string saved = folder.read("real/old.bmp");
    base::setFileFault([](base::FileChange change, const std::string&, std::int64_t& room) {
        room = 0;
        return change == base::FileChange::Write ? ENOSPC : 0;
    });
    EXPECT_FALSE(Canvas(5, 5, red).save(folder / "link.bmp"));
    base::setFileFault({});
    EXPECT_EQ(folder.read("real/old.bmp"), saved);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"), {}), 1);
}

void putNumber(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

/// A bitmap of 8 bits a pixel with a table of 256 colours, 4 x 2 pixels; `rows` are its pixels as stored, plain or
/// run-length coded.
std::string paletteBitmap(const std::string& rows, bool runLength) {
    std::string bytes = "BM";
    putNumber(bytes, 14 + 40 + 1024 + rows.size(), 4);
    putNumber(bytes, 0, 4);
    putNumber(bytes, 14 + 40 + 1024, 4);
    for (const std::uint32_t field : {40, 4, 2}) putNumber(bytes, field, 4);
    putNumber(bytes, 1, 2);
    putNumber(bytes, 8, 2);
    for (const std::uint32_t field : {runLength ? 1u : 0u, 0u, 0u, 0u, 256u, 0u}) putNumber(bytes, field, 4);
    for (int i = 0; i < 256; ++i) putNumber(bytes, i == 1 ? 0xFF0000 : 0xFFFFFF, 4);
    return bytes + rows;
}

/// A GIF of 4 x 2 pixels in red and white; the codes stay three bits long, as a clear code goes before each pixel.
std::string gif() {
    std::string bytes = "GIF89a";
    for (const std::uint32_t field : {4, 2}) putNumber(bytes, field, 2);
    bytes += "\x80\0\0"s + "\xFF\0\0\xFF\xFF\xFF"s + ",\0\0\0\0\4\0\2\0\0"s + '\2';
    std::uint32_t codes = 0;
    int bits = 0;
    std::string data;
    const auto put = [&](std::uint32_t code) {
        codes |= code << bits;
        for (bits += 3; bits >= 8; bits -= 8, codes >>= 8) data += static_cast<char>(codes);
    };
    for (int pixel = 0; pixel < 8; ++pixel) {
        put(4);
        put(pixel % 3 == 0 ? 0 : 1);
    }
    put(5);
    if (bits > 0) data += static_cast<char>(codes);
    return bytes + static_cast<char>(data.size()) + data + '\0' + ';';
}

// Decoders fill what a cut-short file leaves out with whatever memory held or with a plain colour, and call the
// picture read; a picture is shown whole or refused.
TEST(CanvasFile, RefusesAPictureCutShort) {
    const test::ScratchFolder folder;
    Canvas canvas(240, 200, {10, 200, 90});
    canvas.point({16, 0}, red);
    const auto saved = [&](const std::string& name) {
        EXPECT_TRUE(canvas.save(folder / name));
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::size_t> cuts;
    };
    const std::string bitmap = saved("a.bmp");
    ASSERT_EQ(bitmap.size(), 144054u);
    const std::string plain = paletteBitmap("\1\0\1\0\0\1\0\1"s, false);
    const std::string runs = paletteBitmap("\4\1\0\0\2\0\2\1\0\1"s, true);
    const std::string jpeg = saved("a.jpg");
    const std::string png = saved("a.png");
    const std::vector<Case> cases{
        {"bitmap of 24 bits", bitmap, {0, 2, 30, 54, 3000, bitmap.size() - 1}},
        {"bitmap with a colour table", plain, {40, 54 + 500, 1078, plain.size() - 1}},
        {"run-length bitmap", runs, {54 + 500, 1078 + 2, runs.size() - 2}},
        {"JPEG", jpeg, {2, 100, jpeg.size() / 2, jpeg.size() - 2}},
        {"PNG", png, {20, png.size() / 2, png.size() - 1}},
        {"GIF", gif(), {10, 20, 30, gif().size() - 4, gif().size() - 1}},
    };
    for (const Case& test : cases) {
        const auto file = folder / "picture";
        const auto write = [&](std::size_t size) {
            std::ofstream(file, std::ios::binary) << test.bytes.substr(0, size);
        };
        write(test.bytes.size());
        ASSERT_TRUE(Canvas::load(file)) << test.name;
        for (const std::size_t cut : test.cuts) {
            write(cut);
            EXPECT_FALSE(Canvas::load(file)) << test.name << " cut to " << cut << " of " << test.bytes.size();
        }
    }
}

TEST(CanvasText, CrispTextIsErasedByOverprinting) {
    for (double size : {8.25, 14.0, 90.0}) {
        const Font font{.pointSize = size, .bold = true, .italic = true};
        Canvas canvas(500, 160);
        canvas.drawText({5, 5}, "Äfg W", font, black, crispText);
        EXPECT_GT(count(canvas, black), 30);
        EXPECT_EQ(count(canvas, black) + count(canvas, white), 500 * 160);
        canvas.drawText({5, 5}, "Äfg W", font, white, crispText);
        EXPECT_EQ(count(canvas, white), 500 * 160);
        EXPECT_THAT(readable(canvas), IsEmpty());
    }
}

TEST(CanvasText, APieceOfALineCanBeErasedAtItsMeasuredPlace) {
    const Font font{"Times New Roman", 14};
    Canvas whole(300, 30);
    whole.drawText({0, 0}, "AV office Größe 123", font, black, crispText);
    whole.drawText({textWidth(font, "AV office Größe "), 0}, "123", font, white, crispText);
    Canvas start(300, 30);
    start.drawText({0, 0}, "AV office Größe", font, black, crispText);
    EXPECT_TRUE(sketch(whole) == sketch(start));
}

TEST(CanvasText, ListsWhatCanBeRead) {
    const Font font{.pointSize = 12};
    Canvas canvas(200, 100);
    canvas.lineTo({10, 0}, black);
    canvas.print("one ", font, black);
    canvas.printLine("two", font, red);
    EXPECT_EQ(canvas.position(), PointF(0, textHeight(font)));
    const Rect two = canvas.texts().at(1).rect;
    EXPECT_EQ(two, (Rect{10 + textWidth(font, "one "), 0, textWidth(font, "two"), textHeight(font)}));

    const Canvas doubled = canvas.cropped(two).scaled({two.width * 2, two.height * 2});
    ASSERT_THAT(readable(doubled), ElementsAre("two"));
    EXPECT_EQ(doubled.texts()[0].rect, doubled.bounds());

    canvas.drawText(two.topLeft(), "three", font, blue);
    EXPECT_THAT(readable(canvas), ElementsAre("one ", "three"));
    canvas.fillRect({0, 0, two.x - 3, 50}, red);
    EXPECT_THAT(readable(canvas), ElementsAre("three"));
    canvas.copy(doubled, two.topLeft());
    EXPECT_THAT(readable(canvas), ElementsAre("two"));
    canvas.circle({50, 10}, 150, green, green);
    EXPECT_THAT(readable(canvas), IsEmpty());
}

TEST(Font, HasTheStandardMetrics) {
    // At 75 points the em is 100 pixels.
    EXPECT_EQ(textWidth({"Courier New", 75}, "iW²"), 180);
    EXPECT_EQ(textWidth({"Arial", 75}, "0\r\n00"), 112);
    EXPECT_EQ(textWidth({"Times New Roman", 75}, "00"), 100);
    EXPECT_EQ(textWidth({"No such family", 75}, "00"), 112);
    const auto width = [](std::string_view text) { return textWidth({"Times New Roman", 75}, text); };
    EXPECT_EQ(width("AVfi"), width("A") + width("V") + width("f") + width("i"));
    for (int cell : {12, 16, 37, 150}) {
        EXPECT_THAT(textHeight(Font{}.withCellHeight(cell)), ::testing::AnyOf(cell, cell - 1));
    }
}

TEST(Font, WrapsAtBlanksAndWithinWordsThatAreTooLong) {
    const Font font{"Courier New", 12};
    const int five = textWidth(font, "12345");
    EXPECT_THAT(wrapText(font, "ab cd  ef\r\n\n  g", five), ElementsAre("ab cd", "ef", "", "  g"));
    EXPECT_THAT(wrapText(font, "a äöüäöüß b ", five), ElementsAre("a", "äöüäö", "üß b "));
    EXPECT_THAT(wrapText(font, "ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(wrapText(font, "", 0), ElementsAre(""));
}

// A line too long for its room keeps the end of the path, the longest that fits, behind the mark.
TEST(Font, ElidesTheStartOfALineThatIsTooWide) {
    const Font font{"Arial", 9};
    const std::string mark(leftOutMark);
    struct Case {
        std::string text, before, after;
        int width;
        std::string shown;
    };
    const std::string path = "/home/anna/Behandlung/Gruppe/bmp/S/";
    const std::string umlauts = "/\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc\xc3\xa4\xc3\xb6\xc3\xbc/";
    for (const Case& each : std::vector<Case>{
             {path, "path :  ", "", textWidth(font, "path :  " + path), "path :  " + path},
             {path, "path :  ", "", textWidth(font, "path :  " + mark + "bmp/S/"), "path :  " + mark + "bmp/S/"},
             {path, "", " already exists.", textWidth(font, mark + "S/ already exists."), mark + "S/ already exists."},
             {umlauts, "", "", textWidth(font, mark + umlauts.substr(7)), mark + umlauts.substr(7)},
             {umlauts, "", "", textWidth(font, mark + umlauts.substr(7)) - 1, mark + umlauts.substr(9)},
             {path, "path :  ", "", 3, "path :  " + mark},
         }) {
        EXPECT_EQ(elideStart(font, each.text, each.width, each.before, each.after), each.shown) << each.width;
    }
}

}  // namespace
}  // namespace platform
