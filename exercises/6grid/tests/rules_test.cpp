#include <gmock/gmock.h>

#include <map>
#include <set>

#include "exercises/6grid/rules.h"

namespace grid {
namespace {

TEST(Rules, TheEndsOfACharacterSetComeHalfAsOften) {
    base::Random random(7);
    std::map<char, int> counts;
    for (int draw = 0; draw < 40000; ++draw) ++counts[pickCharacter("ABC", random)];
    EXPECT_NEAR(counts['A'], 10000, 400);
    EXPECT_NEAR(counts['B'], 20000, 400);
    EXPECT_NEAR(counts['C'], 10000, 400);
    EXPECT_EQ(pickCharacter("Z", random), 'Z');
}

TEST(Rules, AGridHasTheDrawnShareOfTargetsAndEveryCellDiffers) {
    base::Random random(3);
    Parameters parameters{.grid = {10, 10}, .minTargetShare = 0.25, .maxTargetShare = 0.25};
    for (int grid = 0; grid < 5; ++grid) {
        const Grid<char> cells = dealGrid(parameters, "X", "O", random);
        int targets = 0;
        for (const Cell cell : cells.size().cells()) targets += cells[cell] == 'X';
        EXPECT_EQ(targets, 25);
    }
    const std::vector<int> chosen = chooseDifferent(20, 20, random);
    EXPECT_EQ(std::set(chosen.begin(), chosen.end()).size(), 20u);
}

TEST(Rules, MarksAreJudgedByCharacterInTheSameCase) {
    Grid<char> cells({3, 1});
    Grid<bool> marks({3, 1});
    cells[{0, 0}] = 'b';
    cells[{1, 0}] = 'B';
    cells[{2, 0}] = 'd';
    marks[{1, 0}] = true;
    const Grid<Verdict> verdicts = judgeMarks(cells, "bd", marks);
    std::string row;
    for (int column = 0; column < 3; ++column) row += static_cast<char>(verdicts[Cell{column, 0}]);
    EXPECT_EQ(row, "MFM");
    EXPECT_EQ(spacedTargets("X"), "X");
    EXPECT_EQ(spacedTargets("bd"), "b d ");
}

TEST(Rules, SharesOutsideZeroToOneAreRefused) {
    for (const char* line :
         {"b0,2,3,0.5,1.5,1,0,7,0,X,O", "b0,2,3,-0.5,0.5,1,0,7,0,X,O", "b0,2,3,0.6,0.5,1,0,7,0,X,O"}) {
        base::FieldReader fields(line);
        EXPECT_THROW(readParameters(fields), std::runtime_error) << line;
    }
    base::FieldReader fields("b1001000000,2,3,0,1,1.5,9,7,-1,bd,pq");
    const Parameters parameters = readParameters(fields);
    EXPECT_TRUE(parameters.has(Option::MouseMarking));
    EXPECT_EQ(parameters.errorPenalty, 1.5);
    EXPECT_EQ(parameters.colourLineOffset, -1);
    EXPECT_EQ(textNumber(parameters, Text::KeyboardHelp), 19);
    EXPECT_EQ(textNumber(parameters, Text::BlockChange), 6);
}

}  // namespace
}  // namespace grid
