#include <gmock/gmock.h>

#include "exercises/6riddle/rules.h"

namespace riddle {
namespace {

TEST(Estimates, TheLeadingNumberCountsRoundedHalvesToEven) {
    for (const auto& [typed, value] : std::vector<std::pair<std::string, int>>{
             {"", 0}, {"5o", 5}, {"1.5", 2}, {"2.5", 2}, {",5", 0}, {"100", 100}, {"40,", 40}, {"O7", 0}, {".5", 0}}) {
        EXPECT_EQ(estimateValue(typed), value) << typed;
    }
    EXPECT_TRUE(belongsInEstimate(U'o'));
    EXPECT_FALSE(belongsInEstimate(U'a'));
    EXPECT_FALSE(belongsInEstimate(U'-'));
}

TEST(Guesses, OneKeyUncoversEveryPlaceButHitsOnlyOnce) {
    Guess guess("ANNA");
    EXPECT_EQ(guess.revealed(), "~~~~");
    EXPECT_TRUE(guess.type(U'N'));
    EXPECT_EQ(guess.revealed(), "~NN~");
    EXPECT_FALSE(guess.type(U'N'));  // already uncovered
    EXPECT_FALSE(guess.type(U'a'));  // the comparison is exact
    EXPECT_TRUE(guess.type(U'A'));
    EXPECT_TRUE(guess.solved());
}

TEST(Penalties, OnlyTheTimeBeyondTheLimitCostsLetters) {
    EXPECT_EQ(penaltyLetters(10, 5, 2, 2), 0);    // exactly at the limit
    EXPECT_EQ(penaltyLetters(11, 5, 2.2, 2), 0);  // half a letter rounds to the even 0
    EXPECT_EQ(penaltyLetters(13, 5, 2.6, 2), 2);  // one and a half to the even 2
    EXPECT_EQ(penaltyLetters(30, 3, 10, 4), 4);
}

}  // namespace
}  // namespace riddle
