#include "exercises/6solid/rules.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/error.h"
#include "exercises/6solid/solid.h"

namespace solid {
namespace {

using testing::ElementsAre;

// A cube of side 100: four points of the front square, copied 100 further in z.
constexpr std::string_view cube =
    "cube,6,12,4,0,0,100,"
    "-50,-50,-50,50,-50,-50,50,50,-50,-50,50,-50,"
    "4,1,4,3,2,4,5,6,7,8,4,1,2,6,5,4,2,3,7,6,4,3,4,8,7,4,4,1,5,8";

TEST(SolidRecord, CopiesCountNeitherAsVerticesNorAgainstTheFaces) {
    const Solid s = parseSolid(cube);
    EXPECT_EQ(s.faceCount, 6);
    EXPECT_EQ(s.edgeCount, 12);
    // Field 4 is the vertex answer even though the copy makes the eight points.
    EXPECT_EQ(s.vertexCount, 4);
    ASSERT_EQ(s.points.size(), 8u);
    EXPECT_DOUBLE_EQ(s.points[4].z, s.points[0].z + 100);
    EXPECT_DOUBLE_EQ(s.points[0].x, 150);  // placed around the turning centre
    EXPECT_EQ(s.faces[1].corners, (std::vector<int>{4, 5, 6, 7}));
}

TEST(SolidRecord, TheFrontFaceLooksAtTheViewerAndTheBackFaceAway) {
    const Solid s = parseSolid(cube);
    EXPECT_EQ(s.facing(s.faces[0]), Facing::Front);
    EXPECT_EQ(s.facing(s.faces[1]), Facing::Back);
    EXPECT_EQ(s.facing(s.faces[2]), Facing::Edgewise);
}

TEST(SolidRecord, RecordsBeyondTheLimitsAreRefused) {
    const std::string_view bad[] = {
        "x,21,0,3,0,0,0,0,0,0,1,0,0,0,1,0",                      // 21 faces
        "x,1,3,3,0,0,0,0,0,0,1,0,0,0,1,0,2,1,2",                 // two corners
        "x,1,3,3,0,0,0,0,0,0,1,0,0,0,1,0,3,1,2,4",               // no point 4
        "x,1,3,3,0,0,0,0,0,0,1,0,0,0,1,0,3,0,1,2",               // point 0
        "x,1,3,3,0,0,0,0,0,0,1,0,0,0,1,0,10,1,2,3,1,2,3,1,2,3",  // ten corners
        "x,1,3,3,0,0,0,0,0,0,1,0,0,0,1",                         // ends within the points
    };
    for (const std::string_view record : bad) EXPECT_THROW(parseSolid(record), base::Error) << record;
    std::string many = "x,1,3,51,1,0,0";
    for (int k = 0; k < 51; ++k) many += ",0,0,0";
    many += ",3,1,2,3";
    EXPECT_THROW(parseSolid(many), base::Error) << "102 points after the mirror copy";
}

TEST(Turning, AThreeDegreeTurnAndItsReverseBringTheSolidBack) {
    Solid s = parseSolid(cube);
    const Solid before = s;
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
        turn(s, axis, 3);
        turn(s, axis, -3);
    }
    for (std::size_t k = 0; k < s.points.size(); ++k) {
        EXPECT_NEAR(s.points[k].x, before.points[k].x, 1e-9);
        EXPECT_NEAR(s.points[k].y, before.points[k].y, 1e-9);
        EXPECT_NEAR(s.points[k].z, before.points[k].z, 1e-9);
    }
    turn(s, Axis::Z, 90);  // about the centre (200, 200): (150, 150) goes to (150, 250)
    EXPECT_NEAR(s.points[0].x, 150, 1e-9);
    EXPECT_NEAR(s.points[0].y, 250, 1e-9);
}

const std::string threeSolids =
    "3\r\nA,1,3,3,0,0,0,\r\n0,0,0,1,0,0,0,1,0,3,1,2,3\r\n*\r\n"
    "B,1,3,3,0,0,0,0,0,0,2,0,0,0,2,0,3,1,2,3\r\n*\r\n"
    "C,1,3,3,0,0,0,0,0,0,3,0,0,0,3,0,3,1,2,3\r\n*\r\n";

TEST(SolidFile, ARangeKeepsItsRecordsCodesAndNames) {
    base::Random random(1);
    const SolidList all = readSolidRange(threeSolids, "Solids\r\nOne\r\nTwo\r\nThree\r\n", 0, -1, random);
    EXPECT_THAT(all.codes, ElementsAre(2, 3, 4));
    EXPECT_THAT(all.names, ElementsAre("One", "Two", "Three"));
    EXPECT_EQ(all.records[0], "A,1,3,3,0,0,0,0,0,0,1,0,0,0,1,0,3,1,2,3");
    const SolidList tail = readSolidRange(threeSolids, "Solids\r\nOne\r\nTwo\r\nThree\r\n", 1, 2, random);
    EXPECT_THAT(tail.codes, ElementsAre(3, 4));
    EXPECT_THAT(tail.names, ElementsAre("Two", "Three"));
    for (int draw = 0; draw < 20; ++draw) {
        const SolidList drawn = readSolidRange(threeSolids, "T\r\n1\r\n2\r\n3\r\n", -2, 2, random);
        EXPECT_TRUE(drawn.codes.size() == 3 || drawn.codes.size() == 2);
    }
}

TEST(SolidFile, TooFewSolidsOrNamesOrABadRecordAreRefused) {
    base::Random random(1);
    const std::string names = "Solids\r\nOne\r\nTwo\r\nThree\r\n";
    EXPECT_THROW(readSolidRange(threeSolids, names, 0, 3, random), base::Error);
    EXPECT_THROW(readSolidRange("5\r\n" + threeSolids.substr(3), names, 0, -1, random), base::Error);
    EXPECT_THROW(readSolidRange(threeSolids, "Solids\r\nOne\r\n", 0, -1, random), base::Error);
    EXPECT_THROW(readSolidRange("1\r\nA,1,3,3,0,0,0\r\n*\r\n", "T\r\nA\r\n", 0, -1, random), base::Error);
}

TEST(TaskOrder, ARunLongerThanTheRangeGoesRoundItWithTrueCodes) {
    const std::vector<TaskSlot> slots = taskSlots(5, {2, 3});
    std::vector<int> codes;
    std::vector<int> solids;
    for (const TaskSlot& slot : slots) {
        codes.push_back(slot.code);
        solids.push_back(slot.solid);
    }
    EXPECT_THAT(solids, ElementsAre(0, 1, 0, 1, 0));
    EXPECT_THAT(codes, ElementsAre(2, 3, 2, 3, 2));
    std::vector<TaskSlot> shuffled = slots;
    base::Random random(5);
    shuffleTasks(shuffled, 2, random);
    for (const TaskSlot& slot : shuffled) EXPECT_EQ(slot.code, slot.solid + 2);
}

TEST(Answers, CountsStayWithin0And100AndNamesGoRound) {
    bool warn = false;
    EXPECT_EQ(stepCount(0, -1, warn), 0);
    EXPECT_TRUE(warn);
    EXPECT_EQ(stepCount(100, 1, warn), 100);
    EXPECT_FALSE(warn);
    EXPECT_EQ(stepName(0, -1, 4), 3);
    EXPECT_EQ(stepName(3, 1, 4), 0);
    EXPECT_EQ(stepName(0, 1, 1), 0);  // one solid: the one name
}

TEST(Score, TwoRightTasksOfThreeQuestionsIn30Seconds) {
    const ScoreTerms terms{.asked = 3, .timeDivisor = 10};
    runtime::Tally tally(2);
    tally.add({.right = 3, .wrong = 0, .seconds = 10});
    tally.add({.right = 3, .wrong = 0, .seconds = 20});
    EXPECT_NEAR(terms.score(tally.all()), 137, 1e-9);
    ASSERT_TRUE(tally.halves());
    EXPECT_NEAR(terms.halfScore(tally.halves()->first), 20 + 50 - 1, 1e-9);
    EXPECT_NEAR(terms.halfScore(tally.halves()->second), 20 + 50 - 2, 1e-9);
}

TEST(Score, TheDemonstrationCostsAPointPerWholeMinuteAndHelpOnlyWhereAllowed) {
    EXPECT_EQ(demoMinutes(150), 2);
    EXPECT_EQ(demoMinutes(119.4), 1);
    ScoreTerms terms{.asked = 2, .timeDivisor = 5, .helpAllowed = true, .demoMinutes = 2};
    const runtime::Totals task{.right = 1, .wrong = 1, .seconds = 5, .helps = 1};
    EXPECT_NEAR(terms.score(task), 10 + 100 - 1 - 2 - 1, 1e-9);
    EXPECT_NEAR(terms.halfScore(task), 10 + 50 - 1 - 1 - 1, 1e-9);
    terms.helpAllowed = false;
    EXPECT_NEAR(terms.score(task), 10 + 100 - 1 - 2, 1e-9);
}

}  // namespace
}  // namespace solid
