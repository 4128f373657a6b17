#include "runtime/run/laterality.h"

#include "runtime/run/record.h"
#include "runtime/tests/toy_exercise.h"

namespace runtime {
namespace {

using LateralityTest = ToyExercise;

constexpr Profile profile{.logId = "toy"};

Grid<Verdict> grid(const std::vector<std::string>& rows) {
    Grid<Verdict> verdicts({static_cast<int>(rows.front().size()), static_cast<int>(rows.size())});
    for (const Cell cell : verdicts.size().cells()) verdicts[cell] = static_cast<Verdict>(rows[cell.row][cell.column]);
    return verdicts;
}

TEST(MarkCounts, TheMiddleColumnCountsAsRight) {
    MarkCounts counts;
    counts.add(grid({"cccccMMMM", "F000F000F"}));
    EXPECT_EQ(counts.correct.left, 4);
    EXPECT_EQ(counts.correct.right, 1);
    EXPECT_EQ(counts.missing.left, 0);
    EXPECT_EQ(counts.missing.right, 4);
    EXPECT_EQ(counts.wrong.left, 1);
    EXPECT_EQ(counts.wrong.right, 2);
    EXPECT_EQ(counts.errors(), 7);
}

TEST_F(LateralityTest, BlocksWithoutInstructionInWideFieldsAndTotalsPerBlock) {
    installation.writeText("ii/P.DAT", "N.N.\n45,1,0,0,0,0,0,0,0\n\"\"\n\"nn\"\n");
    play(profile, [](Session& session) {
        record(session).general.variantLetter = "A";
        record(session).general.modeWord = 2048;
        LateralRecord lateral(session, {.instructionLine = false, .countWidth = 5});
        session.phase = {.taskCount = 2, .taskNo = 1};
        lateral.add(grid({"0c0M", "F000"}), "never written");
        session.phase.taskNo = 2;
        lateral.add(grid({"cc00", "000c"}));
        lateral.startBlock();
        record(session).general.variantLetter = "B";
        session.phase = {.taskCount = 1, .taskNo = 1};
        lateral.add(grid({"M0", "00"}));
    }).waitForEnd();

    const std::string rule(60, '-');
    const std::vector<std::string> legend{"Legenda: 0 not marked and not to mark", "         c marked and to mark",
                                          "         M not marked but to mark (missing mark error)",
                                          "         F marked but not to mark (false mark error)", ""};
    const auto heading = [&](const char* variant, const char* task) {
        return std::vector<std::string>{rule, "N.N., 45 , 1 ,09.03.2026,10:00:00",
                                        std::string("ExerciseNo 1, Alternative 1, Variant ") + variant + ", Mode 2048",
                                        task};
    };
    std::vector<std::string> expected = heading("A", "Task 1 of 2");
    for (const std::vector<std::string>& part :
         {std::vector<std::string>{"0c0M", "F000", ""},
          legend,
          {"correct marks left, right:     1    0", "missing marks left, right:     0    1",
           "false   marks left, right:     1    0", ""},
          heading("A", "Task 2 of 2"),
          {"cc00", "000c", "", "correct marks left, right:     2    1", "missing marks left, right:     0    0",
           "false   marks left, right:     0    0", "", "TOTALS of 2 tasks:", "correct marks left, right:     3    1",
           "missing marks left, right:     0    1", "false   marks left, right:     1    0", "", rule},
          heading("B", "Task 1 of 1"),
          {"M0", "00", ""},
          legend,
          {"correct marks left, right:     0    0", "missing marks left, right:     1    0",
           "false   marks left, right:     0    0", "", "TOTALS of 1 task:", "correct marks left, right:     0    0",
           "missing marks left, right:     1    0", "false   marks left, right:     0    0", "", rule}}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(installation.readLines("results/vv/nn/LATERAL.DAT"), expected);
}

}  // namespace
}  // namespace runtime
