#include <set>

#include "exercises/6gallery/tests/gallery_test.h"

namespace gallery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using NewOrSeen = GalleryTest;

TEST_F(NewOrSeen, SilenceMeansNewAndSpaceOrAClickMeansSeen) {
    // Two words can only take turns. Whichever begins, the planted repeat leaves the first two new and the rest seen.
    test::Player& player = start("b1000000,b0,0,-1\n0.5,0,0,3,9,,1,0\nzero\nant\nbee", 5);
    EXPECT_TRUE(player.shows("The instruction"));
    player.keyDown(space);
    player.keyDown(space);
    const int first = player.shows("ant") ? 1 : 2;
    EXPECT_TRUE(player.shows("1/5"));
    player.wait(2.9);
    EXPECT_FALSE(player.shows("text 1")) << "the key held from the instruction has answered";
    player.keyUp(space);
    player.wait(0.2);
    EXPECT_TRUE(player.shows("text 11 Right!"));
    player.press(space);
    player.wait(2);

    player.press(space);
    EXPECT_TRUE(player.shows("text 12 Wrong!"));
    player.click({100, 100});
    EXPECT_TRUE(player.shows("text 12 Wrong!")) << "a click during the feedback has answered";
    player.wait(2.1);
    player.click({100, 100});
    EXPECT_TRUE(player.shows("text 12 Right!"));
    EXPECT_THAT(player.takeSounds(),
                ElementsAre("bang1.wav", "tusch.wav", "bang1.wav", "warn.wav", "bang1.wav", "tusch.wav"));
    player.wait(2.1);

    player.keyDown(space);
    player.wait(2.1);
    player.keyDown(space);
    EXPECT_TRUE(player.waitFor("text 11 Wrong!", 3));
    ASSERT_TRUE(player.waitForEnd(2.1));

    const auto lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"("g",60,-999,-999,-999,-999,3,2,-999,-999,-99999,-99999,5,3,-99999,60,6,5,"A",527,"",)"
                        "0,0,543,96,5,-999,0,-99999");
    EXPECT_EQ(lines[1], R"("e",5)");
    EXPECT_THAT(lines[2], testing::StartsWith(base::format(" 1, 0, 1, 1, 0, %d, %d, %d,", first, 3 - first, first)));
}

TEST_F(NewOrSeen, ALevelMultipliesTheTotalAndThereAreNoMoreTasksThanItems) {
    installation.settings().feedbackFlags = {};
    test::Player& player = start("b1000000000000,b0,0,-1\n2,0,0,1,9,DISCS.VEC,10,14\n4,0,1", 30);
    player.press(space);
    std::vector<int> shown;
    for (player.wait(0.5); !player.ended(); player.wait(3)) {
        shown.push_back(discAt({320, 192}));
        EXPECT_EQ(player.screenText(), base::format("%zu/5\n", shown.size()));
    }

    // Saying nothing misses the one repeat.
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 4u);
    EXPECT_EQ(installation.result().tasks->lists.items, shown);
    EXPECT_EQ(resultLines()[0], R"("g",40,-999,-999,-999,-999,4,6,-999,-999,-99999,-99999,10,-99999,9,40,6,5,"A",527,)"
                                R"("",64,0,0,4097,5,-999,0,-99999)");
}

TEST_F(NewOrSeen, ACancelKeepsTheAnsweredTasks) {
    test::Player& player = start("b1000000100000,b0,0,1\n0,0,0,1,0,DISCS.VEC,3,-1\n4,0,1", 9);
    player.press(space);
    player.wait(4.5);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",2,5,"A",4128,64,0)", " 1, 1, 3, 4,"));
}

/// The play area is 640 x 480 in the middle of 840 x 680, so everything lies 100 pixels further right and down.
class Pictures : public GalleryTest {
protected:
    platform::Canvas firstScreen(const std::string& alternative) {
        installation.settings().screenWidth = 640;
        installation.settings().screenHeight = 480;
        test::Player& player = start(alternative, 1, {.screen = {840, 680}});
        player.press(space);
        player.wait(0.5);
        EXPECT_THAT(installation.errorLog(), IsEmpty());
        return player.screen().cropped({100, 100, 640, 480});
    }

    static platform::Rect extentOf(const platform::Canvas& screen, platform::Colour colour) {
        platform::Rect extent;
        for (int y = 25; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (screen.pixels()[y * 640 + x] == colour.pixel()) extent = extent.united({x, y, 1, 1});
            }
        }
        return extent;
    }
};

TEST_F(Pictures, BlocksAreWholeTilesInAFrame) {
    const auto screen = firstScreen("b10000000000,b0,0,0\n1,0,0,5,0,,0,0\n100,50\n-,1,-,0,60\n240,0,0,0,240,0,0,0,1");
    // The area begins at (270, 107) and holds 12 by 4 tiles, the left half of each in slot 1.
    EXPECT_EQ(extentOf(screen, tableColour(63)), (platform::Rect{270, 107, 98, 50}));
    EXPECT_EQ(extentOf(screen, tableColour(60)), (platform::Rect{271, 108, 92, 48}));
}

TEST_F(Pictures, TilesGrowWithTheScreenByAWholeFactor) {
    // Only the first column of each tile's even rows is in slot 1.
    const std::string dotted = "b10000000000,b0,0,0\n1,0,0,5,0,,0,0\n100,50\n-,1,-,0,60\n128,0,0,0,0,0,0,0,1";
    test::Player& player = start(dotted, 1, {.screen = {1920, 1080}});
    player.press(space);
    const platform::Canvas screen = player.screen();
    const platform::Point inside{811, 242};
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(screen.pixel(inside + platform::Point{x, y}) == tableColour(60), x % 16 < 2 && y % 4 < 2)
                << x << ", " << y;
        }
    }
}

TEST_F(Pictures, OrbitsTakeTheColourOfTheirColumn) {
    // A step leaves each corner of the window where it is.
    const auto screen =
        firstScreen("b110000000000,b0,0,0\n1,0,0,5,0,,0,0\n400,300\n-,1,3,1,8,62,58\n0,1,0,1,1,1,0,1,0");
    EXPECT_EQ(screen.pixel({5, 100}), tableColour(8));
    EXPECT_EQ(screen.pixel({119, 44}), tableColour(62));
    EXPECT_EQ(extentOf(screen, tableColour(58)), (platform::Rect{518, 44, 1, 301}));
}

TEST_F(Pictures, ABitmapIsShrunkToFitAndCentred) {
    ASSERT_TRUE(platform::Canvas(840, 300, platform::colours::red).save(installation.path("bmp/wide.bmp")));
    const auto screen = firstScreen("b10000000000000,b0,0,0\n1,0,0,5,0,,0,0\n0,0\nwide.bmp,a comment");
    EXPECT_EQ(extentOf(screen, platform::colours::red), (platform::Rect{110, 116, 420, 150}));
    EXPECT_EQ(screen.pixel({5, 100}), platform::Colour(250, 250, 250));
}

TEST_F(Pictures, APictureListMayQuoteAFullPathWithAComma) {
    const std::string picture = installation.path("cat, red.bmp");
    ASSERT_TRUE(platform::Canvas(100, 100, platform::colours::red).save(picture));
    installation.writeLines("ll/USA/own.lst",
                            {"1 elements", '"' + base::replace(picture, "/", "\\") + "\",n1,*", "***"});
    EXPECT_EQ(firstScreen("b10000000000000,b0,0,0\n1,0,0,5,0,own.lst,0,0\n0,0").pixel({320, 191}),
              platform::colours::red);
}

TEST_F(Pictures, AVectorFileIsChosenByThePictureSetAndFilledAllOverThePlayArea) {
    installation.writeText("vec/SET_EU.VEC", "1\nB290,0,K9,F4,\n*\n");
    EXPECT_EQ(firstScreen("b1000000000000,b0,0,-1\n1,0,0,5,0,set_x.vec,0,-1\n4,0,1").pixel({610, 192}),
              tableColour(27));
}

TEST_F(NewOrSeen, UnplayableDataEndsInAMessageAndACancelRecord) {
    const std::pair<std::string, std::string> cases[] = {
        {"b1000000,b0,0,-1\n0.5,0,0,3,0,,0,0\nant", "at least two items"},
        {"b0,b0,0,-1\n1,0,0,3,0,,0,0", "no items"},
        {"b1000000000000,b0,0,-1\n1,0,0,3,0,DISCS.VEC,48,52\n4,0,1", "A picture is missing"},
        {"b110000000000,b0,0,0\n1,0,0,5,0,,0,0\n400,300\n-,1,3,1,8,62,58\n1,1,0,1,1,1,0,1,0", "no window"},
        {"b10000000000000,b0,0,-1\n1,0,0,5,0,,0,0\n0,0\nnone.bmp", "Farbzeile in edatei falsch"},
        {"b10000000000000,b0,0,0\n1,0,0,5,0,,0,0\n0,0\nnone.bmp", "FormNewOrNot:tasknextpicture,Datei nicht gefunden"},
    };
    for (const auto& [alternative, complaint] : cases) {
        SCOPED_TRACE(complaint);
        test::Player& player = start(alternative, 3);
        if (!player.messageBox()) player.press(space);
        player.press(enter);
        EXPECT_TRUE(player.ended());
        EXPECT_THAT(base::joinLines(installation.errorLog()), HasSubstr(complaint));
        EXPECT_TRUE(installation.result().cancel);
    }
}

}  // namespace
}  // namespace gallery
