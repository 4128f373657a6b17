#include <gmock/gmock.h>

#include "exercises/6sums/fractions.h"
#include "exercises/6sums/generator.h"

namespace sums {
namespace {

using testing::ElementsAre;

Parameters parametersOf(int modeWord, int modeWord2 = 0, int entryCount = 0) {
    return {base::Flags<Mode>(modeWord), base::Flags<Option>(modeWord2), entryCount};
}

Ranges rangesOf(Range first, Range second, Range result = {-999, 999}) {
    return {result, {first, second, first, second, first, second}};
}

std::set<std::string> linesMade(const Parameters& parameters, const Ranges& ranges) {
    const Notation notation{"+-x:", "/% of \\", "/ of \\"};
    base::Random random(1);
    Generator generator(parameters, notation, random);
    std::set<std::string> lines;
    for (int count = 0; count < 200; ++count) lines.insert(generator.generateTask(ranges).line);
    return lines;
}

TEST(Generator, MakesExactlyTheTasksThatTheOptionsAllow) {
    struct Case {
        Parameters parameters;
        Ranges ranges;
        std::set<std::string> lines;
    };
    constexpr int zero = 1 << 8, largerFirst = 1 << 9, noTen = 1 << 10, ten = 1 << 11, repeat = 1 << 12;
    constexpr int chain = 1 << 7, negative = 1 << 12;
    const Case cases[] = {
        {parametersOf(1), rangesOf({2, 2}, {0, 1}), {"2 + 1 = "}},
        {parametersOf(1, zero), rangesOf({2, 2}, {0, 1}), {"2 + 0 = ", "2 + 1 = "}},
        {parametersOf(1, largerFirst), rangesOf({2, 2}, {5, 5}), {"5 + 2 = "}},
        {parametersOf(1, repeat), rangesOf({2, 2}, {1, 9}, {5, 6}), {"2 + 3 = ", "2 + 4 = "}},
        {parametersOf(1, noTen | repeat), rangesOf({2, 5}, {37, 37}), {"37 + 2 = ", "37 + 3 = "}},
        {parametersOf(1, ten | repeat), rangesOf({37, 37}, {2, 5}), {"37 + 4 = ", "37 + 5 = "}},
        {parametersOf(2, ten | repeat), rangesOf({40, 43}, {3, 3}), {"41 - 3 = ", "42 - 3 = "}},
        {parametersOf(2), rangesOf({2, 2}, {5, 5}), {"5 - 2 = "}},
        {parametersOf(2 | negative), rangesOf({2, 2}, {5, 5}), {"2 - 5 = "}},
        {parametersOf(4 | 8, zero), rangesOf({0, 1}, {3, 3}), {"1 x 3 = ", "3 : 3 = "}},
        {parametersOf(2 | chain, 0, 3), rangesOf({7, 7}, {5, 5}), {"7 + 7 - 5="}},
        {parametersOf(4 | chain, 0, 5), rangesOf({7, 7}, {5, 5}), {"7+7x5+7x5="}},
        {parametersOf(16 | 32), rangesOf({12, 12}, {7, 7}), {"12% of 100=", "12 of 100="}},
    };
    for (const auto& [parameters, ranges, lines] : cases) EXPECT_EQ(linesMade(parameters, ranges), lines);
}

TEST(Fractions, OnlyTheStepsOfCancellingCount) {
    EXPECT_THAT(answerForms({8, 4}), ElementsAre("8/4", "4/2", "2/1", "2"));
    EXPECT_THAT(answerForms({6, 6}), ElementsAre("6/6", "3/3", "1/1", "1"));
    EXPECT_THAT(answerForms({0, 6}), ElementsAre("0/6", "0"));

    const Task task = fractionTask({11, 12}, Operation::Add, "+", {7, 12});
    EXPECT_EQ(task.solutionText, "18/12 = 3/2 = 1 1/2");
    for (const char* right : {"18/12", "9/6", "3/2", "1 1/2", "11/2", "1  1/2"}) EXPECT_TRUE(task.accepts(right));
    for (const char* wrong : {"6/4", "1.5", "", "-3/2"}) EXPECT_FALSE(task.accepts(wrong));
    EXPECT_EQ(fractionTask({2, 4}, Operation::Subtract, "-", {2, 6}).line, "1/2 - 1/3");
}

TEST(Difficulty, MovesTheRangesWithTheLevel) {
    const Ranges full = rangesOf({1, 18}, {10, 100});
    Difficulty difficulty(full, computeRangeSteps(parametersOf(1), full));
    const auto after = [&](std::string_view answers) {
        for (const char answer : answers) difficulty.noteAnswer(answer == '+');
        const Ranges& ranges = difficulty.ranges();
        return std::tuple(difficulty.level(), ranges[Operand::Addend1].high.toDouble(),
                          ranges[Operand::Addend2].high.toDouble());
    };
    EXPECT_EQ(after(""), std::tuple(3, 7, 40));
    EXPECT_EQ(after("+"), std::tuple(4, 9, 50));
    EXPECT_EQ(after("-"), std::tuple(3, 7, 40));
    EXPECT_EQ(after("+-+-"), std::tuple(3, 7, 40));
    EXPECT_EQ(after("-----"), std::tuple(1, 3, 20));
    EXPECT_EQ(after(std::string(20, '+')), std::tuple(9, 18, 100));

    EXPECT_FALSE(computeRangeSteps(parametersOf(1), rangesOf({1, 5}, {1, 9})));
    EXPECT_TRUE(computeRangeSteps(parametersOf(1), rangesOf({1, 9}, {1, 9})));
}

TEST(TaskLine, NumbersAndRootsAreWrittenOut) {
    EXPECT_EQ(formatNumber(base::Currency(-0.5), true), "-0,5");
    EXPECT_EQ(formatNumber(base::Currency(0.25), false), "0.25");

    const PrintedLine line = splitRoots("√4·9+√16=");
    EXPECT_EQ(line.text, "  4·9+  16=");
    ASSERT_EQ(line.roots.size(), 2u);
    EXPECT_EQ(line.roots[0].radicand, "4·9");
    EXPECT_EQ(line.roots[1].before, "  4·9+");
}

}  // namespace
}  // namespace sums
