#pragma once

#include <gtest/gtest.h>

#include <string>

#include "formats/result_records.h"

namespace hue {

/// A run of four tasks, two a half, with one wrong answer in the second half, under the points rule: 50 for each
/// half, 20 a right answer, a point less for each whole 30 s of the half's time (none here). The halves come to 90
/// and 70, whatever else the tasks were.
struct FourTaskRun {
    double firstHalfSeconds = 0;
    double secondHalfSeconds = 0;
    std::string variantLetter;
    double chance = 0;
};

inline void expectOneWrongInTheSecondHalf(const formats::GeneralResultRecord& general, const FourTaskRun& run) {
    EXPECT_EQ(general.firstHalfScore, 90);
    EXPECT_EQ(general.secondHalfScore, 70);
    EXPECT_EQ(general.score, 160);
    EXPECT_EQ(general.rightCount, 3);
    EXPECT_EQ(general.wrongCount, 1);
    EXPECT_EQ(general.firstHalfWrongCount, 0);
    EXPECT_DOUBLE_EQ(general.meanTime, (run.firstHalfSeconds + run.secondHalfSeconds) / 4);
    EXPECT_DOUBLE_EQ(general.firstHalfTime, run.firstHalfSeconds / 2);
    EXPECT_DOUBLE_EQ(general.secondHalfTime, run.secondHalfSeconds / 2);
    EXPECT_EQ(general.variantLetter, run.variantLetter);
    EXPECT_EQ(general.resultState.word(), 1583);
    EXPECT_NEAR(general.real4, run.chance, 1e-6);
}

}  // namespace hue
