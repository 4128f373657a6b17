#include <gmock/gmock.h>

#include <stdexcept>

#include "exercises/6tap/picture_list.h"

namespace tap {
namespace {

using testing::ElementsAre;

PictureList listOf(int count) {
    PictureList list{.declared = count};
    for (int line = 0; line < count; ++line) {
        list.lines.push_back(std::to_string(line % 9 + 1) + ",p.bmp,thing " + std::to_string(line) + ",1,2,3,4");
    }
    return list;
}

std::vector<int> numbers(const std::vector<ListEntry>& entries) {
    std::vector<int> read;
    for (const ListEntry& entry : entries) read.push_back(entry.number);
    return read;
}

TEST(PictureList, ABlockIsReadBehindTheOffsetsUpToAStarOrTheLastLine) {
    PictureList list = listOf(10);
    // The numbers count from the list's first item, 0.
    EXPECT_THAT(numbers(readBlock(list, {.startOffset = 2, .skip = 3, .toRead = 3})), ElementsAre(5, 6, 7));
    // Reading stops once the items read and the start offset pass the last line: 2 + 2 < 5, 2 + 3 = 5.
    EXPECT_THAT(numbers(readBlock(list, {.startOffset = 2, .toRead = 8, .lastLine = 4})), ElementsAre(2, 3, 4));
    list.lines[4] = "*";
    EXPECT_THAT(numbers(readBlock(list, {.toRead = 8})), ElementsAre(0, 1, 2, 3));
    // Past the end there is nothing more.
    EXPECT_THAT(numbers(readBlock(list, {.startOffset = 8, .toRead = 8})), ElementsAre(8, 9));
}

TEST(PictureList, ItemLinesGiveTheirFieldsAndAShortOneIsRefused) {
    const Item item = parseItem("7, scene.bmp, cup ,10,20,30,40");
    EXPECT_EQ(item.level, 7);
    EXPECT_EQ(item.picture, "scene.bmp");
    EXPECT_EQ(item.name, "cup");
    EXPECT_EQ(item.right, 30);
    EXPECT_EQ(item.bottom, 40);
    for (const char* level : {"0", "10", "x", ""}) {
        EXPECT_EQ(parseItem(std::string(level) + ",a,b,1,2,3,4").level, 0) << level;
    }
    EXPECT_THROW(parseItem("1,scene.bmp,cup,10,20,30"), std::runtime_error);
}

TEST(PictureList, RandomStartsStayWithinTheList) {
    base::Random random(5);
    for (int draw = 0; draw < 200; ++draw) {
        const int offset = drawStartOffset(-5, random);
        EXPECT_TRUE(offset >= 0 && offset <= 4) << offset;
        const int skip = randomSkip(12, 10, random);
        EXPECT_TRUE(skip >= 0 && skip <= 1) << skip;
        // A list of exactly the task count leaves no room and starts at its first item.
        EXPECT_EQ(randomSkip(10, 10, random), 0);
    }
    EXPECT_EQ(drawStartOffset(3, random), 3);
}

TEST(LevelPicker, TwoAlikeInARowMoveTheLevelWithinOneToNine) {
    std::vector<ListEntry> entries;
    for (int level = 1; level <= 9; ++level) {
        for (int copy = 0; copy < 6; ++copy) entries.push_back({.item = {.level = level}});
    }
    LevelPicker picker(entries);
    base::Random random(1);
    EXPECT_EQ(entries.at(picker.choose(random)).item.level, 3);
    std::string history;
    for (const bool right : {true, true, false, false}) history += std::to_string(picker.record(right));
    EXPECT_EQ(history, "4443");
    for (int answer = 0; answer < 30; ++answer) picker.record(true);
    EXPECT_EQ(picker.level(), 9);
    for (int answer = 0; answer < 30; ++answer) picker.record(false);
    EXPECT_EQ(picker.level(), 1);
}

TEST(LevelPicker, WithoutAnItemOfTheLevelTheFirstUnusedNearOneIsTaken) {
    // Levels 0 and 6 are never near level 3; 5 is.
    std::vector<ListEntry> entries{
        {.item = {.level = 0}}, {.item = {.level = 6}}, {.item = {.level = 5}}, {.item = {.level = 1}}};
    LevelPicker picker(entries);
    base::Random random(2);
    EXPECT_EQ(picker.choose(random), 2);
    EXPECT_EQ(picker.choose(random), 3);
}

}  // namespace
}  // namespace tap
