#include "exercises/6atlas/prompt_layout.h"

#include <gtest/gtest.h>

namespace atlas {
namespace {

constexpr int bit(Display display) {
    return 1 << static_cast<int>(display);
}

TEST(PromptLayout, RowsAreCentredInTheStrip) {
    // Five rows above the map, name and text 2: they start at row 2.
    PromptRows rows = promptRows({.displayWord = bit(Display::Name) | bit(Display::Text2), .promptRows = 5});
    EXPECT_EQ(rows.first, 2);
    EXPECT_EQ(rows.name, 2);
    EXPECT_EQ(rows.text2, 3);
    EXPECT_FALSE(rows.text2Beside);
    EXPECT_EQ(rows.label, 2);

    rows = promptRows({.displayWord = bit(Display::Name), .promptRows = 5, .fromRow2 = true});
    EXPECT_EQ(rows.first, 2);
    EXPECT_EQ(rows.name, 2);
    EXPECT_FALSE(rows.text2);

    // One row only: text 2 stands beside the name.
    rows = promptRows({.displayWord = bit(Display::Name) | bit(Display::Text2), .promptRows = 1});
    EXPECT_EQ(rows.first, 1);
    EXPECT_EQ(rows.text2, 1);
    EXPECT_TRUE(rows.text2Beside);
}

TEST(PromptLayout, CentredLabelAndSwappedRows) {
    const int word =
        bit(Display::Name) | bit(Display::Text2) | bit(Display::LabelCentred) | bit(Display::LabelAndText2Swapped);
    const PromptRows rows = promptRows({.displayWord = word, .promptRows = 5});
    EXPECT_EQ(rows.first, 2);
    EXPECT_EQ(rows.name, 3);   // one lower for the centred label
    EXPECT_EQ(rows.text2, 2);  // traded with the label
    EXPECT_EQ(rows.label, 4);

    EXPECT_EQ(promptRows({.displayWord = bit(Display::LabelAndText2Swapped), .promptRows = 5}).label, 3);
}

TEST(PromptLayout, FixedRowsOfTheLayouts) {
    EXPECT_EQ(promptRows({.promptRows = 5, .otherFrame = true}).label, 2);
    const PromptRows grid = promptRows({.promptRows = 3, .mapKind = -3, .otherFrame = true});
    EXPECT_EQ(grid.label, 1);
    EXPECT_EQ(grid.value4, 2);
    EXPECT_EQ(grid.value5, 3);
    EXPECT_EQ(legendCentre(-1, false), (GridPoint{167, 71}));
    EXPECT_EQ(legendCentre(-2, true), (GridPoint{23, 87}));
    EXPECT_EQ(legendCentre(2000, false), (GridPoint{23, 23}));
}

}  // namespace
}  // namespace atlas
