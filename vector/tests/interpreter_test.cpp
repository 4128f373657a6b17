#include "vector/interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace vec {
namespace {

using platform::Canvas;
using platform::Point;

constexpr Point centre{100, 100};

/// A canvas on which a pixel's red is the slot that drew it; drawing starts in its middle in slot 15.
class Sheet {
public:
    explicit Sheet(const Dialect& dialect = dialects::standard) : interpreter_(dialect, random_) {
        for (int slot = 0; slot <= 16; ++slot) palette_.emplace_back(slot, 0, 0);
    }

    Sheet& draw(std::string_view commands, Placement placement = {.at = centre}) {
        interpreter_.zpaint(canvas_, Picture(commands), palette_, placement);
        return *this;
    }
    std::unique_ptr<Steps> begin(std::string_view commands, Placement placement = {.at = centre}) {
        return interpreter_.begin(canvas_, Picture(commands), palette_, placement);
    }
    /// `offset` counts from the middle, y downwards.
    int slotAt(Point offset) const { return canvas_.pixel(centre + offset)->r; }
    long count(int slot) const {
        return std::count(canvas_.pixels(), canvas_.pixels() + 200 * 200, palette_[slot].pixel());
    }

private:
    base::Random random_{1};
    Interpreter interpreter_;
    std::vector<platform::Colour> palette_;
    Canvas canvas_{200, 200, {0, 0, 0}};
};

struct Probe {
    Point offset;
    int slot;
};

struct Case {
    const char* commands;
    std::vector<Probe> probes;
    Placement placement{.at = centre};
    Dialect dialect = dialects::standard;
};

void check(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        Sheet sheet(each.dialect);
        sheet.draw(each.commands, each.placement);
        for (const Probe& probe : each.probes) {
            EXPECT_EQ(sheet.slotAt(probe.offset), probe.slot)
                << each.commands << " at " << probe.offset.x << "," << probe.offset.y;
        }
    }
}

constexpr Placement turned{.at = centre, .angle = 90};
constexpr Placement unfilled{.at = centre, .fill = false};

TEST(Interpreter, TurtleCommands) {
    check({
        {"10,90,", {{{0, 0}, 15}, {{0, -10}, 15}, {{0, -11}, 0}}},
        {"10,0,", {{{0, -20}, 3}, {{0, -21}, 0}}, {.at = centre, .colour = 3, .scale = 8, .angle = 90}},
        {"b10,0,c2.5,5,270,C3.5,5,0,", {{{5, 0}, 0}, {{10, 3}, 2}, {{15, 5}, 4}}},
        {"D10,45,", {{{10, -10}, 15}, {{11, -11}, 0}}},
        {"N10,0,N10,90,", {{{10, 0}, 15}, {{0, -10}, 15}, {{10, -10}, 0}}},
        {"M1,B20,0,M22,B9,90,G1,Z22,5,270,", {{{10, 0}, 15}, {{20, 5}, 15}, {{20, -9}, 0}}},
        {"M1,B30,90,Y1,0,0,", {{{-4, 0}, 15}, {{-3, 0}, 0}}},
        {"B0.4,0,P,B0.4,0,P,0,0,", {{{0, 0}, 15}, {{1, 0}, 0}}},
        {"A0,W3,10,90,", {{{0, -10}, 15}, {{-10, -5}, 15}, {{-5, 0}, 0}}},
        {"L25,90,,0,H5,0,O4,90,W1,7,0,", {{{0, -7}, 15}, {{0, -8}, 0}, {{1, 0}, 0}}},
        {"5,0,*,5,90,", {{{5, -1}, 0}}},
        // A vertical scale of its own halves the pen's steps up and down, but neither those across nor the radii.
        {"10,90,", {{{0, -5}, 15}, {{0, -6}, 0}}, {.at = centre, .scaleY = 2}},
        {"10,0,", {{{10, 0}, 15}}, {.at = centre, .scaleY = 2}},
        {"K10,", {{{0, -10}, 15}, {{0, 10}, 15}}, {.at = centre, .scaleY = 2}},
    });
}

TEST(Interpreter, CirclesAndArcs) {
    check({
        {"K20,E40,10,", {{{0, -20}, 15}, {{-40, 0}, 15}, {{0, 10}, 15}, {{0, 0}, 0}}},
        {"k20,0,90,", {{{14, -14}, 15}, {{-14, -14}, 0}}},
        {"k20,0,90,", {{{14, -14}, 0}, {{-14, -14}, 15}}, turned},
        {"k20,-90,90,", {{{20, 0}, 15}, {{-20, 0}, 0}}},
        {"k20,0,720,", {{{20, 0}, 15}, {{-20, 0}, 15}}},
        {"e40,10,90,270,", {{{-40, 0}, 15}, {{40, 0}, 0}}},
        // The chords stop at 40 degrees, and the line behind them starts from the centre.
        {"I50,50,0,45,5,270,", {{{38, -32}, 15}, {{35, -35}, 0}, {{0, 5}, 15}}},
        {"A90,I50,20,350,10,", {{{0, -50}, 15}, {{50, 0}, 0}}},
        {"i20,20,0,90,5,90,", {{{-20, -25}, 15}, {{20, 0}, 0}}},
        {"I20,20,0,90,5,90,", {{{-20, -25}, 15}}, {.at = centre}, dialects::compass},
        {"i20,20,0,90,5,90,", {{{20, 0}, 15}, {{0, -5}, 15}}, {.at = centre}, dialects::compass},
    });
}

TEST(Interpreter, FillsAndTheFillSwitch) {
    check({
        {"K20,F2.7,", {{{10, 10}, 2}, {{20, 0}, 15}, {{21, 0}, 0}}, unfilled},
        {"K20,f-1,", {{{10, 10}, 15}, {{21, 0}, 0}}},
        {"K20,f4,", {{{10, 10}, 0}}, unfilled},
        {"R10,20,0,", {{{20, 10}, 15}, {{10, 5}, 0}, {{10, 20}, 0}}},
        {"R10,20,90,", {{{10, -20}, 15}}},
        {"S10,20,0,5,5,90,", {{{10, 5}, 5}, {{21, 5}, 0}, {{0, -5}, 15}}},
        {"S10,20,0,5,", {{{5, -10}, 5}, {{-1, 0}, 0}}, turned},
        {"C3,T10,20,", {{{10, 5}, 3}, {{21, 5}, 0}}},
        {"S10,20,0,5,T10,20,", {{{10, 5}, 0}}, unfilled},
        {"K20,F2,", {{{0, 0}, 0}}, {.at = centre}, dialects::archive.fillingOnlyIn({0, 0, 99, 200})},
        {"K20,F2,", {{{0, 0}, 2}}, {.at = centre}, dialects::archive.fillingOnlyIn({90, 90, 20, 20})},
    });
}

TEST(Interpreter, Figures) {
    check({
        {"J20,", {{{27, 5}, 15}, {{27, -17}, 15}, {{10, -10}, 0}}, unfilled},
        {"j20,90,", {{{5, -27}, 15}, {{27, 5}, 0}}},
        {"j0,10,270,", {{{16, 0}, 15}, {{8, -8}, 15}, {{8, 40}, 15}}, {.at = centre, .scale = 16}},
        {"Q20,1,2,", {{{0, 0}, 2}, {{-20, 0}, 1}, {{15, 15}, 1}, {{-16, -16}, 0}}, unfilled},
        {"q30,15,1,2,", {{{0, 0}, 0}, {{-22, 0}, 2}, {{-30, 0}, 1}, {{22, 22}, 1}, {{40, 0}, 0}}, unfilled},
        {"V3,20,0,0,", {{{0, -20}, 15}, {{0, 10}, 15}, {{0, 20}, 0}}},
        {"V4,20,0,0,G3,5,180,", {{{0, -14}, 15}, {{-19, -14}, 15}}},
        {"V4,20,0,10,F2,", {{{0, -24}, 15}, {{0, -20}, 2}, {{24, 24}, 0}}},
        {"O4,20,0,0,1,2,30,90,",
         {{{5, 5}, 2}, {{-14, 0}, 1}, {{16, 0}, 1}, {{17, 0}, 0}, {{0, -30}, 1}},
         unfilled,
         dialects::archive},
        {"M16,V4,20,0,0,G16,5,180,", {{{-19, 14}, 15}}, {.at = centre}, dialects::archive},
    });
}

TEST(Interpreter, RoundedPolygonsHoldAFillAtEveryScaleAndAngle) {
    for (const Dialect& dialect : {dialects::standard, dialects::arithmetic}) {
        for (int corners = 3; corners <= 8; ++corners) {
            for (double scale = 2; scale < 10; scale += 0.7) {
                Sheet sheet(dialect);
                sheet.draw(base::format("V%d,25,0,8,F2,", corners),
                           {.at = centre, .scale = scale, .angle = scale * 31});
                EXPECT_EQ(sheet.slotAt({-100, -100}), 0) << corners << " corners at scale " << scale;
            }
        }
    }
}

TEST(Interpreter, CornerOvershootDependsOnTheDialect) {
    // The corner at (-14, -14) has an arc of radius 60 from 90 degrees on; this point of it lies at 75 degrees.
    const Point beyond{1, -72};
    const auto near = [&](const Dialect& dialect) {
        Sheet sheet(dialect);
        sheet.draw("V4,20,0,60,");
        return sheet.slotAt(beyond + Point{5, 1}) + sheet.slotAt(beyond + Point{5, 2});
    };
    EXPECT_GT(near(dialects::memorise), 0);
    EXPECT_EQ(near(dialects::arithmetic), 0);
}

TEST(Interpreter, TheColourWordDialectKeepsNumbersAsReadUntilUsed) {
    // W2.6 draws two sides where the rounded count draws three; a slot of 2.5 is 2 either way.
    check({
        {"A0,W2.6,10,90,", {{{0, -5}, 15}, {{-5, -10}, 15}, {{-10, -5}, 15}}, {.at = centre}, dialects::arithmetic},
        {"A0,W2.6,10,90,", {{{0, -5}, 15}, {{-5, -10}, 15}, {{-10, -5}, 0}}, {.at = centre}, dialects::colourWords},
        {"C2.5,10,0,", {{{5, 0}, 2}}, {.at = centre}, dialects::colourWords},
        // Half a corner more than four: four corners, and the last side leads to a slot that this polygon left
        // alone, here the centre.
        {"M17,V4.5,20,0,0,", {{{10, -2}, 15}}, {.at = centre}, dialects::colourWords},
        {"M17,V4.5,20,0,0,", {{{10, -2}, 0}}, {.at = centre}, dialects::arithmetic},
    });
    // Only an exact -1 fills with the border's colour.
    EXPECT_NO_THROW(Sheet(dialects::arithmetic).draw("S10,20,0,-1.2,"));
    EXPECT_THROW(Sheet(dialects::colourWords).draw("S10,20,0,-1.2,"), base::Error);
    EXPECT_NO_THROW(Sheet(dialects::colourWords).draw("S10,20,0,-1.2,", unfilled));
    EXPECT_EQ(Sheet(dialects::colourWords).draw("S10,20,0,-1,").slotAt({10, 5}), 15);
}

TEST(Interpreter, MoneyCoinsHaveBroadCornersAndSolidFaces) {
    // A line in the rim's colour stops the shadow's flood fill; a solid disc covers it.
    const char* crossed = "M1,C1,B10,0,B20,270,N40,90,G1,C15,Q20,1,2,";
    const Point shadowOnly{21, 2};
    EXPECT_EQ(Sheet(dialects::arithmetic).draw(crossed).slotAt(shadowOnly), 0);
    EXPECT_EQ(Sheet(dialects::money).draw(crossed).slotAt(shadowOnly), 1);
    EXPECT_EQ(Sheet(dialects::money).draw(crossed).slotAt({15, 0}), 2);
    EXPECT_EQ(Sheet(dialects::money).draw(crossed).slotAt({-19, 0}), 2);

    // The outline of O reaches 20 degrees past its corners, that of V only 5.
    const Point beyond{1, -72};
    const auto near = [&](const char* commands) {
        Sheet sheet(dialects::money);
        sheet.draw(commands);
        return sheet.slotAt(beyond + Point{5, 1}) + sheet.slotAt(beyond + Point{5, 2});
    };
    EXPECT_EQ(near("V4,20,0,60,"), 0);
    EXPECT_GT(near("O4,20,0,60,1,1,"), 0);

    // Twelve corners fit, a thirteenth does not.
    EXPECT_EQ(Sheet(dialects::money).draw("O12,20,0,3,1,2,").slotAt({0, 0}), 2);
    EXPECT_THROW(Sheet(dialects::money).draw("O13,20,0,3,1,2,"), base::Error);
}

TEST(Interpreter, PointsAndDotColourLastBetweenPictures) {
    Sheet sheet;
    sheet.draw("B30,0,M5,W3,0,0,").draw("G5,0,0,B60,180,X5,10,300,");
    long near = 0;
    for (int y = -11; y <= 11; ++y) {
        for (int x = -11; x <= 11; ++x) {
            if (sheet.slotAt({30 + x, y}) != 3) continue;
            ++near;
            EXPECT_NEAR(std::hypot(x, y), 7.5, 3.3);
        }
    }
    EXPECT_GT(near, 100);
    EXPECT_EQ(sheet.count(3), near);
}

TEST(Interpreter, MalformedPicturesRaiseAnErrorOrStop) {
    for (const char* commands : {"B5,", "5,0", "M23,", "G-1,", "C17,5,0,", "K5,F17,", "E0,5,", "V0,5,0,0,",
                                 "V11,5,0,0,", "W40000,1,1,", "K1e9,", "B1e9,0,P,", "W17,0,0,X1,2,3,"}) {
        EXPECT_THROW(Sheet().draw(commands), base::Error) << commands;
        EXPECT_EQ(Sheet(dialects::compass).draw(std::string("N9,90,") + commands).slotAt({0, -9}), 15) << commands;
    }
    EXPECT_THROW(Sheet().draw("V10,5,0,0,"), base::Error);
    EXPECT_NO_THROW(Sheet(dialects::memorise).draw("V10,5,0,0,"));
    EXPECT_NO_THROW(Sheet(dialects::archive).draw("V12,5,0,0,M26,"));
}

TEST(Interpreter, FilledPolygonsOfThePictureEditor) {
    const Dialect& editor = dialects::pictureEditor;
    check({
        // A square from the start, outlined in the line colour and filled with slot 4.
        {"C2,H4,20,0,20,90,20,180,#,",
         {{{10, -10}, 4}, {{20, -10}, 2}, {{10, 0}, 2}, {{21, -10}, 0}},
         {.at = centre},
         editor},
        {"C2,H4,20,0,20,90,20,180,#,", {{{10, -10}, 0}, {{20, -10}, 2}}, unfilled, editor},
        // The polygon ends at its last corner, from which the next line goes on; its fill colour is that of X.
        {"H4,20,0,20,90,#end,5,0,", {{{24, -20}, 15}, {{26, -20}, 0}}, {.at = centre}, editor},
        // Elsewhere H and # are lines of no length.
        {"H4,20,0,20,90,#,5,0,", {{{5, 0}, 15}, {{10, -10}, 0}}, {.at = centre}, dialects::archive},
    });
    EXPECT_EQ(Sheet(editor).draw("5,0,H6,10,0,10,90,#,X0,0,1,").slotAt({5, 0}), 6);
    std::string tooMany = "H1,";
    for (int step = 0; step < 101; ++step) tooMany += "0,0,";
    EXPECT_THROW(Sheet(editor).draw(tooMany + "#,"), base::Error);
    EXPECT_NO_THROW(Sheet(editor).draw(tooMany.substr(0, tooMany.size() - 4) + "#,"));
    EXPECT_THROW(Sheet(editor).draw("H1,10,0,"), base::Error);
}

TEST(Interpreter, StepsOneCommandAtATime) {
    Sheet sheet(dialects::pictureEditor);
    const auto steps = sheet.begin("C3,H4,10,0,10,90,#,10,180,*,");
    EXPECT_EQ(steps->readPosition(), 0);
    std::vector<int> positions;
    while (steps->next()) positions.push_back(steps->readPosition());
    // The polygon up to its end mark is one command; the end mark is none.
    EXPECT_EQ(positions, (std::vector<int>{3, 19, 26}));
    EXPECT_EQ(sheet.slotAt({0, -10}), 3);
    // A command that takes the end mark for its angle leaves nothing to read, and what was drawn stays.
    const auto broken = sheet.begin("K4,B5,");
    EXPECT_TRUE(broken->next());
    EXPECT_TRUE(broken->next());
    EXPECT_THROW(broken->next(), base::Error);
    EXPECT_EQ(sheet.slotAt({4, 0}), 15);
}

TEST(Interpreter, SurvivesArbitraryCommands) {
    const std::string letters = "ABCDEeFfGIiJjKkMNOPQqRSTVWXYZ      ";
    const std::vector<std::string> numbers{"0", "1", "3", "9", "-7", "2.5", "90", "3000", "1e30", "-1e300", ""};
    base::Random random(7);
    Dialect lenient = dialects::archive;
    lenient.stopAtFault = true;
    Sheet sheet(lenient);
    for (int picture = 0; picture < 1500; ++picture) {
        std::string commands;
        for (int token = 0; token < 12; ++token) commands += random.pick(letters) + random.pick(numbers) + ",";
        EXPECT_NO_THROW(sheet.draw(commands)) << commands;
    }
}

}  // namespace
}  // namespace vec
