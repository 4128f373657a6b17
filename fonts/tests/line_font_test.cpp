#include "fonts/line_font.h"

#include <gmock/gmock.h>

namespace fonts {
namespace {

using platform::Canvas;
using platform::colours::red;
using testing::ElementsAre;

constexpr platform::Point corner{4, 3};

Canvas drawn(int code, const LineFontOptions& options = {}) {
    Canvas canvas(24, 24);
    DOSChr(canvas, corner, code, red, options);
    return canvas;
}

/// Rows of a glyph, nine pixels wide.
std::vector<std::string> rows(int code, int first, int last, const LineFontOptions& options = {}) {
    const Canvas canvas = drawn(code, options);
    std::vector<std::string> result;
    for (int y = first; y <= last; ++y) {
        std::string& row = result.emplace_back();
        for (int x = 0; x < 9; ++x) row += canvas.pixel(corner + platform::Point{x, y}) == red ? '#' : '.';
    }
    return result;
}

TEST(LineFont, GlyphsHaveTheirExactPixels) {
    EXPECT_THAT(rows('F', 2, 5), ElementsAre("#######..", ".##..##..", ".##...#..", ".##.#...."));
    EXPECT_THAT(rows('&', 4, 7), ElementsAre(".##.##...", "..##.....", "####.##..", "##..##..."));
    EXPECT_THAT(rows(17, 0, 2), ElementsAre(".........", "......#..", ".....##.."));
    EXPECT_THAT(rows(204, 5, 7), ElementsAre("..##.####", "..##.....", "..##.####"));
    EXPECT_THAT(rows(218, 6, 8), ElementsAre(".........", "...#####.", "...##...."));
    EXPECT_THAT(rows(223, 7, 8), ElementsAre("########.", "........."));
    EXPECT_THAT(rows(176, 0, 1), ElementsAre("...#...#.", ".#...#..."));
    EXPECT_THAT(rows(177, 0, 1), ElementsAre(".#.#.#.#.", "#.#.#.#.."));
    EXPECT_THAT(rows(178, 14, 16), ElementsAre("##.###.#.", ".###.###.", "........."));
    EXPECT_THAT(rows(198, 2, 2, streetSceneFont), ElementsAre(".###.##.."));
}

TEST(LineFont, EachCodeIsDrawnWithinItsCellOrPrinted) {
    const auto countDrawn = [](const LineFontOptions& options) {
        int count = 0;
        for (int code = 0; code < 256; ++code) {
            const Canvas canvas = drawn(code, options);
            if (!canvas.texts().empty() || code == 0 || code == 255) continue;
            bool lit = false;
            for (int index = 0; index < 24 * 24; ++index) {
                if (canvas.pixels()[index] != red.pixel()) continue;
                lit = true;
                const bool inside =
                    platform::Rect::at(corner, lineFontCell).contains(platform::Point{index % 24, index / 24});
                EXPECT_TRUE(inside || code == 204) << code;
            }
            count += lit;
        }
        return count;
    };
    EXPECT_EQ(countDrawn({}), 93 + 85);
    EXPECT_EQ(countDrawn(streetSceneFont), 93 + 88);
}

TEST(LineFont, CodesWithoutGlyphArePrintedAsTheirOemCharacter) {
    for (const auto& [code, text] : {std::pair{137, "ë"}, {165, "Ñ"}, {2, "☻"}, {'?', "?"}}) {
        const auto texts = drawn(code).texts();
        ASSERT_EQ(texts.size(), 1u) << code;
        EXPECT_EQ(texts[0].text, text);
        EXPECT_EQ(texts[0].rect.topLeft(), (platform::Point{4, 5}));
    }
    EXPECT_TRUE(drawn('?', streetSceneFont).texts().empty());

    Canvas canvas(24, 24);
    PrintState state{.font = {.pointSize = 12}, .colour = {}};
    DOSChr(canvas, corner, ' ', red, state);
    DOSChr(canvas, corner, 137, red, state, streetSceneFont);
    EXPECT_EQ(state.font.pointSize, 12);
    EXPECT_EQ(state.colour, red);
    DOSChr(canvas, corner, 137, red, state);
    EXPECT_EQ(state.font.pointSize, 8);
}

}  // namespace
}  // namespace fonts
