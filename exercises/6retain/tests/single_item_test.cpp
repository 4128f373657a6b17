// Patterns, strings and figures, and the runs that cannot be made.

#include <algorithm>
#include <set>

#include "exercises/6retain/figure.h"
#include "exercises/6retain/order.h"
#include "exercises/6retain/score.h"
#include "exercises/6retain/tests/retain_test.h"

namespace retain {
namespace {

namespace key = platform::key;
using platform::Point;
using testing::ElementsAre;

class Patterns : public RetainTest {
protected:
    /// Ten patterns of one colour each.
    static std::string alternative(int choices) {
        std::string text = "b10000100000,0,0,0\n" + std::to_string(choices) + ",0,0,0,0,\"\",0,0\n400,300\n" +
                           "-,10,-,0,1,2,3,4,5,6,7,8,9,10,\n";
        for (int slot = 1; slot <= 10; ++slot) {
            for (int plane = 0; plane < 8; ++plane) text += slot >> plane % 4 & 1 ? "255," : "0,";
            text += "1\n";
        }
        return text;
    }

    static Point centreOf(int cell) { return {80 + cell % 7 * 80, 107 + cell / 7 * 68}; }

    /// Ends the presentation and finds the cell that has its colour.
    static int rightCell(test::Player& player, int cells) {
        const platform::Colour presented = player.pixel({320, 200});
        player.press(space);
        const platform::Canvas screen = player.screen();
        for (int cell = 0; cell < cells; ++cell) {
            if (screen.pixel(centreOf(cell)) == presented) return cell;
        }
        throw std::runtime_error("the pattern is not on offer");
    }
};

TEST_F(Patterns, AreChosenByKeysOrTwoClicksAndTheRightOneIsFramed) {
    test::Player& player = begin(alternative(9), 3);
    EXPECT_EQ(player.pixel({120, 45}), platform::colours::white);

    int cell = rightCell(player, 9);
    for (const int code : {key::up, key::down, key::left, key::left, key::left}) player.press(code);
    if (cell >= 7) player.press(key::down);
    for (int column = 0; column < cell % 7; ++column) player.press(key::right);
    player.type("\n ");

    cell = rightCell(player, 9);
    const Point wrong = centreOf(cell == 0 ? 1 : 0);
    player.click(wrong);
    EXPECT_TRUE(player.shows("which one"));
    player.click(wrong);
    EXPECT_TRUE(player.shows("wrong pattern"));
    EXPECT_EQ(player.pixel(centreOf(cell) - Point{31, 0}), platform::colours::white);
    EXPECT_NE(player.pixel(wrong - Point{31, 0}), platform::colours::white);
    player.press(space);

    player.doubleClick(centreOf(rightCell(player, 9)));
    player.press(space);
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1));
    EXPECT_NEAR(general().score, 66.667, 0.001);
    EXPECT_EQ(general().firstHalfTime, 9);
}

TEST_F(Patterns, MoreTasksAndChoicesThanPatternsStillOfferEachOne) {
    test::Player& player = begin(alternative(50), 20);
    std::multiset<int> cells;
    while (!player.ended()) {
        cells.insert(rightCell(player, 10));
        player.type("\n ");
    }
    for (int cell = 0; cell < 10; ++cell) EXPECT_EQ(cells.count(cell), 2u);
    // Enter took the tenth cell, where the frame starts.
    EXPECT_EQ(general().rightCount, 2);
    EXPECT_EQ(general().firstHalfTime, 10);
}

TEST_F(RetainTest, TheTaskNumberStandsClearOfTheLargestGridOnA4To3Screen) {
    installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
    installation.settings().screenWidth = 1024;
    installation.settings().screenHeight = 768;
    constexpr int fortyTwoPatterns = 9;
    test::Player& player = launchWith(installation.prepareRun(17, fortyTwoPatterns), {.screen = {1024, 768}});
    player.press(space);
    const auto number = player.find("1/10");
    ASSERT_TRUE(number);
    const platform::Canvas presented = player.screen();
    ASSERT_TRUE(player.waitFor("Which one did you see?"));
    // Nothing but the number stands in its corner, during the presentation as well as among the 42 patterns.
    const platform::Canvas offered = player.screen();
    const platform::Rect corner = number->bounds;
    for (int y = corner.y; y < corner.y + corner.height; ++y) {
        for (int x = corner.x; x < corner.x + corner.width; ++x) {
            ASSERT_EQ(offered.pixel({x, y}), presented.pixel({x, y})) << x << ", " << y;
        }
    }
}

TEST(Order, TheWindowHoldsTheTargetAndStaysWithinTheItems) {
    base::Random random(1);
    for (const int size : {2, 7, 42, 50}) {
        for (int target = 0; target < 50; ++target) {
            const int start = windowStart(target, size, 50, random);
            EXPECT_TRUE(start <= target && target < start + size && start + size <= 50) << size << " " << target;
        }
    }
}

TEST(Order, RepeatsFollowTheShareOfNewItemsAndNeverFollowThemselves) {
    base::Random random(1);
    const auto distinct = [&](int items, double newShare) {
        const std::vector<int> order = orderWithRepeats(items, 20, newShare, random);
        EXPECT_TRUE(items == 1 || std::ranges::adjacent_find(order) == order.end());
        return std::set(order.begin(), order.end()).size();
    };
    EXPECT_EQ(distinct(40, 1), 20u);
    EXPECT_LE(distinct(10, 0), 3u);
    EXPECT_EQ(distinct(3, 1), 3u);
    EXPECT_EQ(distinct(1, 0.5), 1u);
}

using Strings = RetainTest;

TEST_F(Strings, TheTargetIsAlwaysListedEvenAmongThreeRows) {
    std::string parameters = "b100000,0,0,-1\n3,0,0,2,3,\"\",0,0";
    for (int task = 0; task < 8; ++task) parameters += "\ns01\ns02\ns03";
    test::Player& player = begin(parameters, 8);
    for (int task = 0; task < 8; ++task) {
        const std::string target = shown(player, 's').at(0);
        player.wait(2.1);
        EXPECT_TRUE(player.shows("wait") && player.shows(" 3")) << player.screenText();
        ASSERT_TRUE(player.waitFor("which string"));
        const bool errs = task == 7;
        player.doubleClick(player.find(!errs ? target : target == "s01" ? "s02" : "s01").value().bounds.centre());
        EXPECT_EQ(std::ranges::count(shown(player, 's'), target), errs ? 2 : 1);
        EXPECT_FALSE(player.shows("<Enter>"));
        player.press(space);
    }
    EXPECT_EQ(general().score, 87.5);
    EXPECT_EQ(general().firstHalfTime, 3);
}

TEST_F(Strings, TheirListHasNoBlanksButTheFramesAfterThemHave) {
    test::Player& player = begin("b101010,0,0,-1\n2,1,1,0,0,\"\",0,0\nAnn,who\ns01\ns02\ns03\ns04", 2);
    player.press(space);
    for (int task = 0; task < 2; ++task) {
        const std::string target = shown(player, 's').at(0);
        player.press(space);
        ASSERT_TRUE(player.waitFor("which string"));
        const std::string chosen = task == 0 ? target : shown(player, 's').at(shown(player, 's').at(0) == target);
        player.doubleClick(player.find(chosen).value().bounds.centre());
        player.press(space);
    }
    ASSERT_TRUE(player.waitFor("who"));
    player.type("ann\n ");
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(installation.readLines("ii/R.DAT").at(2), "1,0, 1,");
}

TEST_F(Strings, EmptyRowsAndBoxSignsDoNoHarm) {
    begin("b100000,0,0,-1\n3,0,0,0,0,\"\",0,0\n\n╔╦╗\nabc", 1).type(" a\n ");
    EXPECT_EQ(general()[itemsPresented], 1);
}

using Figures = RetainTest;

TEST_F(Figures, OneBoxHoldsTheFigureAsItWasPresented) {
    const auto cornerOf = [](int box) { return Point{10 + (box - 1) % 3 * 210, 50 + (box - 1) / 3 * 130}; };
    const auto pixels = [](const platform::Canvas& screen, Point corner) {
        const platform::Canvas box = screen.cropped({corner.x, corner.y, figureBox.width, figureBox.height});
        return std::vector(box.pixels(), box.pixels() + box.width() * box.height());
    };
    test::Player& player = begin("b100001100000,0,0,-1\n0,0,0,1.5,0.5,\"\",0,0", 3);
    for (int task = 0; task < 3; ++task) {
        const auto presented = pixels(player.screen(), {220, 100});
        player.wait(1.6);
        std::vector<int> alike;
        for (int box = 1; box <= 6; ++box) {
            if (pixels(player.screen(), cornerOf(box)) == presented) alike.push_back(box);
        }
        ASSERT_EQ(alike.size(), 1u);

        player.takeSounds();
        player.press('7');
        player.press(key::pad0 + 1);
        player.click(cornerOf(alike[0]));
        EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav", "warn.wav", "warn.wav"));
        if (task == 0) player.click(cornerOf(alike[0]) + Point{0, 1});
        player.press(task == 1 ? '0' + alike[0] : '1' + alike[0] % 6);
        EXPECT_EQ(player.shows("Right answer:   " + std::to_string(alike[0])), task == 2) << player.screenText();
        player.press(space);
    }
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 0));
    // With the bit for repeats, the presentation time is stored in place of choices and pause.
    EXPECT_EQ(general().firstHalfTime, 1.5);
    EXPECT_EQ(general().secondHalfTime, -99999);
}

TEST(Figure, ATrailBouncesOffTheWall) {
    const auto trail = trailOf({.steps = 3, .squareSize = 10, .start = {186, 50}, .stepLength = 3, .yFactor = 1});
    std::vector<int> xs;
    for (const runtime::DesignPoint at : trail) xs.push_back(platform::toPixel(at.x));
    EXPECT_THAT(xs, ElementsAre(186, 189, 189, 186));
}

TEST_F(RetainTest, ARunWithoutTasksAsksOnlyItsFrames) {
    test::Player& player = begin("b1010,0,0,-1\n3,2,1,0,5,\"\",0,0\nAnn,who\nRome,where", 0);
    player.press(space);
    ASSERT_TRUE(player.waitFor("who"));
    EXPECT_NEAR(player.elapsed(), 5, 0.1);
    player.type("ann\n Oslo\n ");
    EXPECT_THAT(
        installation.readLines("ii/R.DAT"),
        ElementsAre("\"g\",50,-999,-999,-999,-999,1,1,-999,-999,-99999,-99999,0,-99999,5,-99999,3,1,\"A\",527,\"\","
                    "0,0,541,11,5,-999,2,50",
                    "\"e\",2", " 1, 0,"));
}

TEST_F(RetainTest, AnAlternativeThatCannotBePlayedIsReportedAndCancelled) {
    const struct {
        std::string parameters;
        int tasks;
        std::string report;
    } cases[] = {
        {"b1000000100000,0,0,1\n2,0,0,1,0,ANIMALS.VEC,0,-1\n3,0,1", 3, "fits no kind of task"},
        {"b100000000000,0,0,-1\n2,0,0,1,0,\"\",0,0", 3, "nothing to make packs of"},
        {"0,0,0,-1\n2,0,0,1,0,\"\",0,0\n" + numbered('w', 11), 1, "at least 12 items"},
        {"b10,0,0,-1\n2,0,0,1,0,\"\",0,0", 0, "neither tasks nor frames"},
        {"0,0,0,-1\n2,0,0,1,0,NONE.LST,0,0", 1, "6retain,formreta:load,Datei nicht gefunden"},
        {"b1000100000,0,0,-1\n0,0,0,0,0,RETTHING.LST,0,0", 5, "need a presentation time"},
        {"b1000000000,0,0,-1\n0,0,0,1,0,RETTHING.LST,0,0", 41, "at most 40"},
        {"b1000000000,0,0,-1\n4,0,0,1,0,\"\",0,0\n" + numbered('w', 4), 5, "formretx:load"},
    };
    for (const auto& [parameters, tasks, report] : cases) {
        test::Player& player = start(parameters, tasks);
        ASSERT_TRUE(player.messageBox()) << report;
        player.press(enter);
        EXPECT_THAT(installation.errorLog().back(), testing::HasSubstr(report));
        EXPECT_TRUE(player.ended() && installation.result().cancel) << report;
    }
}

TEST_F(RetainTest, AFaultInTheItemsLeavesACancelRecordThatNamesTheAlternative) {
    const struct {
        std::string parameters;
        std::string cancel;
    } cases[] = {
        // Packs of patterns without patterns: the option word, with the bit of packs, and the offer of variants.
        {"b100000000000,0,0,-1\n2,0,0,1,0,\"\",0,0", "\"c\",0,1,\"A\",2049,64,0"},
        // A fault in the parameters themselves comes before the alternative is known.
        {"0,0,0,-1\n2,0,0,-1,0,\"\",0,0", "\"c\",0,1,\"A\",0,0,0"},
    };
    for (const auto& [parameters, cancel] : cases) {
        test::Player& player = start(parameters, 3);
        ASSERT_TRUE(player.messageBox()) << parameters;
        player.press(enter);
        EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre("", cancel, ""));
    }
}

}  // namespace
}  // namespace retain
