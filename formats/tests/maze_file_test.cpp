#include "formats/maze_file.h"

#include <gmock/gmock.h>

#include "base/error.h"

namespace formats {
namespace {

using testing::ElementsAre;

constexpr auto page = base::CodePage::Oem850;

/// Two columns of play and the boundary: the path runs along row 1 to the exit.
MazeGrid sample() {
    MazeGrid maze(3, 2);
    maze.at(1, 1) = 2 | 16;
    maze.at(2, 1) = 1 | 16;
    maze.at(3, 1) = 0;
    maze.at(1, 2) = 1;
    maze.at(2, 2) = 1;
    maze.at(3, 2) = 0;
    return maze;
}

TEST(MazeFile, TheListHoldsEachMazeColumnByColumnAndReadsBack) {
    MazeGrid other(2, 3);
    other.at(1, 2) = 16 | 4;
    const std::vector<std::string> lines = mazeListLines({sample(), other});
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 9),
                ElementsAre("*", " 3", " 2", " 18", " 1", " 17", " 1", " 0", " 0"));
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    MazeListReader reader(text);
    EXPECT_EQ(reader.next(), sample());
    const MazeGrid second = reader.next();
    EXPECT_EQ(second, other);
    EXPECT_EQ(second.startRow(), 2);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_THROW(reader.next(), base::Error);
}

TEST(MazeFile, TheLineAColumnLayoutJoinsEachColumnAndReadsBack) {
    const std::vector<std::string> lines = mazeListLines({sample(), sample()}, MazeListLayout::LinePerColumn);
    EXPECT_THAT(lines, ElementsAre("*", "3,2", "18,1", "17,1", "0,0", "*", "3,2", "18,1", "17,1", "0,0"));
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    MazeListReader reader(text);
    EXPECT_EQ(reader.next(), sample());
    EXPECT_EQ(reader.next(), sample());
    EXPECT_TRUE(reader.atEnd());
}

TEST(MazeFile, MazesOfTheWrongSizeOrCutShortAreRefused) {
    for (const char* text : {"*\n46,10\n", "*\n10,1\n", "*\n2,2\n1,2,3\n"}) {
        MazeListReader reader(text);
        EXPECT_THROW(reader.next(), base::Error) << text;
    }
}

TEST(MazeFile, TheRunLogKeepsTheMazeAsShownAndEveryEvent) {
    const MazeLogHeader header{.name = "Müller, Jörg",
                               .age = 70,
                               .sex = 2,
                               .date = "09.03.2026",
                               .time = "10:00:05",
                               .alternative = 3,
                               .runModeWord = 8,
                               .inputLetter = "M",
                               .taskNo = 1};
    std::vector<std::string> lines = mazeLogStart(header, sample(), true, {8, 0, 12, 7, 5}, 6, page);
    EXPECT_THAT(lines, ElementsAre("\"M\x81ller, J\x94rg\",70,2,\"09.03.2026\",\"10:00:05\",3,8,\"M\",1,3,2,12",
                                   "8,0,12,7,5", " 0 ", " 0 ", " 17 ", " 1 ", " 18 ", " 1 ", "6,6,4"));
    for (const MazeLogEntry& entry :
         std::vector<MazeLogEntry>{MazeLogPosition{12.5, 40}, MazeEvent::Second, MazeEvent::Help,
                                   MazeEvent::BackToStart, MazeLogPosition{0, 0.25}, MazeEvent::TaskEnd}) {
        lines.push_back(mazeLogLine(entry));
    }
    EXPECT_EQ(lines[9], "12.5,40");
    EXPECT_EQ(lines[10], "-3 ");
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const std::vector<MazeLogRecord> records = readMazeLog(text + text, page);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].header, header);
    EXPECT_THAT(records[0].palette, ElementsAre(8, 0, 12, 7, 5));
    EXPECT_EQ(records[0].maze.at(1, 1), 0);
    EXPECT_EQ(records[0].maze.at(3, 1), 18);
    EXPECT_EQ(records[0].discRadius, 6);
    EXPECT_THAT(records[1].entries,
                ElementsAre(MazeLogEntry{MazeLogPosition{12.5, 40}}, MazeLogEntry{MazeEvent::Second},
                            MazeLogEntry{MazeEvent::Help}, MazeLogEntry{MazeEvent::BackToStart},
                            MazeLogEntry{MazeLogPosition{0, 0.25}}, MazeLogEntry{MazeEvent::TaskEnd}));
    EXPECT_THROW(readMazeLog(text.substr(0, text.size() - 5), page), base::Error);
}

}  // namespace
}  // namespace formats
