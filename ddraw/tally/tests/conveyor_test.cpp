#include "ddraw/tally/conveyor.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tally {
namespace {

TEST(Schedule, FollowsTheTaskCount) {
    const std::tuple<int, float, int, int> cases[] = {{0, 60, 10, 1}, {59, 295, 10, 0}, {60, 300, 40, 1}};
    for (const auto& [tasks, seconds, intervals, practiceIntervals] : cases) {
        const Schedule schedule = Schedule::ofRun(tasks);
        EXPECT_EQ(schedule.runDuration, seconds);
        EXPECT_EQ(schedule.intervals, intervals);
        EXPECT_EQ(schedule.practice(2).intervals, practiceIntervals);
    }
}

TEST(Conveyor, CountsEveryPieceOnceAtAnySpeed) {
    // The slowest belt takes longer for a piece than two intervals; the fastest outruns the stages.
    for (const float speed : {0.07F, 1.0F, 30.0F}) {
        SCOPED_TRACE(speed);
        base::Random random(5);
        Conveyor conveyor({.defectPercent = 60, .pieceTypes = 3, .speedBase = speed}, Schedule::ofRun(12), random, 0);
        Counters expected;
        Counters last;
        int frame = 0;
        do {
            if (conveyor.beltPosition() != 0) continue;
            // Every third piece is rejected, whatever it is. The last one never reaches the opening.
            last = expected;
            const bool good = conveyor.slots()[Conveyor::checkSlot] == goodPiece;
            const bool rejects = ++expected.piecesSeen % 3 == 0;
            if (rejects) conveyor.reject();
            expected.falseRejects += rejects && good;
            expected.missedDefects += !rejects && !good;
        } while (conveyor.FrameStep(++frame / 60.0) && frame < 6000);
        ASSERT_TRUE(frame > 3600 && frame < 6000);

        formats::GeneralResultRecord record;
        runtime::Legend legend(record);
        conveyor.FinishRunStatistics(legend);
        EXPECT_EQ(record.score, last.piecesSeen - last.falseRejects - 6 * last.missedDefects);
        EXPECT_EQ(record.score, (record.firstHalfScore + record.secondHalfScore) / 2);
        EXPECT_EQ(record.wrongCount, last.falseRejects + last.missedDefects);
        EXPECT_EQ(record[goodPiecesRejected], last.falseRejects);
        EXPECT_EQ(record.meanTime, 60.0 / last.piecesSeen);
        const formats::TaskLists lists = conveyor.progress().lists;
        ASSERT_EQ(lists.values.size(), 10U);
        EXPECT_EQ(std::reduce(lists.values.begin(), lists.values.begin() + 5), record[firstHalfCorrect]);
        EXPECT_EQ(std::reduce(lists.times.begin(), lists.times.begin() + 5), record.firstHalfWrongCount);
    }
}

TEST(Conveyor, ARejectBelongsToThePieceThatIsJudgedNext) {
    // At a pixel a frame, the first piece is judged in frame 60 and the belt moves on every 63 frames.
    for (const auto& [pressAfter, emptySlot] : {std::pair{0, 7}, {59, 7}, {60, 6}}) {
        base::Random random;
        Conveyor conveyor({.speedBase = 1}, Schedule::ofRun(12), random, 0);
        for (int frame = 0; frame < 140; ++frame) {
            if (frame == pressAfter) conveyor.reject();
            conveyor.FrameStep(0);
        }
        EXPECT_EQ(std::ranges::count(conveyor.slots(), noPiece), 1);
        EXPECT_EQ(conveyor.slots()[emptySlot], noPiece) << pressAfter;
        EXPECT_EQ(conveyor.panel().counters, (Counters{2, 1, 1, 1, 0}));
    }
}

}  // namespace
}  // namespace tally
