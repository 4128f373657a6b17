#include <gmock/gmock.h>

#include "base/error.h"
#include "exercises/6reason/rules.h"

namespace reason {
namespace {

using testing::ElementsAre;

/// A line fits when it has at most ten characters.
bool tenWide(const std::string& line) {
    return line.size() <= 10;
}

TEST(WrapSaying, AFirstPartThatFitsHasALineOfItsOwnAndTheRestIsFilledUp) {
    EXPECT_THAT(wrapSaying("Look", "before you leap.", tenWide), ElementsAre("Look", "before you", "leap."));
    EXPECT_THAT(wrapSaying("Too many cooks", "spoil it", tenWide), ElementsAre("Too many", "cooks", "spoil it"));
}

TEST(WrapSaying, AWordWiderThanTheLineStandsOnALineOfItsOwn) {
    EXPECT_THAT(wrapSaying("An", "extraordinarily long word", tenWide),
                ElementsAre("An", "extraordinarily", "long word"));
}

TEST(WrapSaying, MoreThanTenLinesAreRefused) {
    EXPECT_ANY_THROW(wrapSaying("",
                                "a1234567890 b1234567890 c1234567890 d1234567890 e1234567890 f1234567890 "
                                "g1234567890 h1234567890 i1234567890 j1234567890 k1234567890",
                                tenWide));
}

TEST(SayingChoices, TheOwnMeaningStandsAtItsRowAndATwinGivesWayToTheStandIns) {
    std::vector<Saying> sayings;
    for (int row = 0; row < 20; ++row) sayings.push_back({.match = "m" + std::to_string(row)});
    sayings[4].match = "m0";
    sayings[7].match = "m0";
    base::FieldReader file("**\n-\nfirst,second,third\n**\n");
    const runtime::TextBlock texts(file, {});
    // Task 0 with its meaning at row 2: the others come from rows 2 + 0 + row + 2 onwards.
    EXPECT_THAT(sayingChoices(sayings, 0, 2, texts),
                ElementsAre("first", "m5", "m0", "second", "m8", "m9", "m10", "m11"));
}

TEST(ShuffleSayings, TheDistractorsKeepTheirOrder) {
    std::vector<Saying> sayings;
    for (int row = 0; row < 20; ++row) sayings.push_back({.match = std::to_string(row)});
    base::Random random(7);
    shuffleSayings(sayings, 4, random);
    for (int row = 4; row < 20; ++row) EXPECT_EQ(sayings[row].match, std::to_string(row));
}

}  // namespace
}  // namespace reason
