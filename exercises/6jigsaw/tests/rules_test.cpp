#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

#include "exercises/6jigsaw/puzzle.h"

namespace jigsaw {
namespace {

using testing::ElementsAre;

TEST(Grid, CellsAreNearlySquareAndTheRowsCountFromOnePixelLess) {
    struct Case {
        int width, height, pieces, columns, rows, cellWidth, cellHeight;
    };
    for (const Case c :
         {Case{320, 240, 12, 4, 2, 80, 119}, Case{400, 300, 20, 5, 3, 80, 99}, Case{420, 380, 30, 5, 5, 84, 75}}) {
        const Grid grid = cutInto(c.width, c.height, c.pieces);
        EXPECT_EQ(grid.columns, c.columns) << c.width << " x " << c.height;
        EXPECT_EQ(grid.rows, c.rows);
        EXPECT_EQ(grid.cellWidth, c.cellWidth);
        EXPECT_EQ(grid.cellHeight, c.cellHeight);
    }
    // No cell at all, and more than 200.
    EXPECT_THROW(cutInto(10, 10, 500), std::runtime_error);
    EXPECT_THROW(cutInto(300, 200, 1), std::runtime_error);
    EXPECT_THROW(cutInto(400, 400, 300), std::runtime_error);
}

// The shipped pictures are 420 x 380, and the alternatives are named by the pieces shown, not the pieces asked for.
TEST(Grid, TheShippedAlternativesShowThePiecesTheyAreNamedFor) {
    for (const auto& [asked, shown] : {std::pair{9, 6}, {12, 9}, {16, 12}, {20, 16}, {24, 20}, {33, 30}}) {
        EXPECT_EQ(cutInto(420, 380, asked).cells(), shown) << asked;
    }
}

TEST(Grid, AShuffleSwapsEveryCellOnce) {
    base::Random random(3);
    std::vector<int> pieces = shuffledPieces(12, random);
    EXPECT_FALSE(isSolved(pieces));
    std::ranges::sort(pieces);
    EXPECT_TRUE(isSolved(pieces));
}

TEST(PictureSources, ExcludedLinesKeepTheirPlaceAndShortListsAreRefused) {
    const std::vector<std::string> lines{"a.bmp,x", "sevill01.bmp,x", "b.bmp", "c.bmp", "Halber01.bmp", "d.bmp"};
    const std::vector<Picture> taken = takePictures(lines, 1, 3);
    ASSERT_EQ(taken.size(), 3U);
    EXPECT_EQ(taken[0].name, "B.BMP");
    EXPECT_EQ(taken[0].number, 3);
    EXPECT_EQ(taken[2].name, "D.BMP");
    EXPECT_EQ(taken[2].number, 6);
    EXPECT_THROW(takePictures(lines, 3, 3), std::runtime_error);
    EXPECT_EQ(usableCount(43, "mytifs.lst"), 40);
    EXPECT_EQ(usableCount(43, "JIGSAW.LST"), 43);
}

TEST(PictureSources, AFolderGivesAtMostFortyPicturesByThePattern) {
    std::vector<std::string> found;
    for (int file = 0; file < 45; ++file) found.push_back("f" + std::to_string(100 + file) + ".bmp");
    const std::vector<Picture> pictures = folderPictures(found, "pics\\*.bmp");
    ASSERT_EQ(pictures.size(), 40U);
    EXPECT_EQ(pictures[0].name, "PICS\\f100.bmp");
    EXPECT_EQ(pictures[39].number, 40);
    EXPECT_THROW(folderPictures({}, "pics\\*.bmp"), std::runtime_error);
}

TEST(Scoring, PicturesEarnTwentyAndTimeAndHelpCost) {
    const Scoring noHelp{.timeUnit = 10};
    // Ten whole pictures in 100 seconds.
    EXPECT_DOUBLE_EQ(noHelp.score({.right = 10, .seconds = 100, .tasks = 10}, 100), 290);
    EXPECT_DOUBLE_EQ(noHelp.score({.right = 5, .seconds = 50, .tasks = 5}, 50), 145);
    // Time costs a point for each whole unit; help 10 points for all the views allowed.
    const Scoring withHelp{.timeUnit = 10, .helpLimit = 4};
    EXPECT_DOUBLE_EQ(withHelp.score({.right = 1, .seconds = 19.9, .helps = 1, .tasks = 1}, 100), 20 + 100 - 1 - 2.5);
}

}  // namespace
}  // namespace jigsaw
