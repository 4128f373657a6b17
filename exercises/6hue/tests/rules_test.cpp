#include <gmock/gmock.h>

#include "exercises/6hue/parameters.h"
#include "exercises/6hue/selection.h"

namespace hue {
namespace {

TEST(Capitals, AccentedLettersBecomeTheirCapitals) {
    EXPECT_EQ(capitals("grün straße"), "GRÜN STRASSE");
    EXPECT_EQ(capitals("türkis, rosé, açaí"), "TÜRKIS, ROSÉ, AÇAÍ");
}

TEST(ColourDraw, NeverDrawsTheLastColourAgainAndNeverStartsWithTheFirst) {
    base::Random random(7);
    for (const int count : {2, 3, 6}) {
        ColourDraw draw(random);
        int last = 1;
        for (int step = 0; step < 200; ++step) {
            const int colour = draw.next(count);
            ASSERT_NE(colour, last);
            ASSERT_GE(colour, 1);
            ASSERT_LE(colour, count);
            last = colour;
        }
    }
}

}  // namespace
}  // namespace hue
