#include <gmock/gmock.h>

#include <set>

#include "base/field_reader.h"
#include "base/random.h"
#include "exercises/6rates/conversion.h"

namespace rates {
namespace {

using testing::ElementsAre;

CurrencyList listOf(int count) {
    CurrencyList list{.rateFormat = "####.##"};
    for (int item = 1; item <= count; ++item) list.items.push_back({"c" + std::to_string(item), item * 1.5});
    list.items[0].rate = 1;
    return list;
}

Parameters parametersOf(int source, int target, int count, int decimals = 2) {
    return {.modeWord = source + 64 * target, .amountDecimals = decimals, .currencies = listOf(count)};
}

TEST(Conversion, EachSideDrawsFromItsGroupInTheGroupsOrder) {
    EXPECT_THAT(candidates(49, 12), ElementsAre(1, 2, 6, 4));
    EXPECT_THAT(candidates(48, 12), ElementsAre(2, 6, 4));
    EXPECT_THAT(candidates(41, 12), ElementsAre(1, 9, 3, 4, 10));
    EXPECT_THAT(candidates(40, 12), ElementsAre(9, 3, 4, 10));
    EXPECT_THAT(candidates(37, 12), ElementsAre(1, 5, 6, 11));
    EXPECT_THAT(candidates(36, 12), ElementsAre(5, 6, 11));
    EXPECT_THAT(candidates(3, 12), ElementsAre(3)) << "without bit 5 the item itself";
    EXPECT_THAT(candidates(63, 3), ElementsAre(1, 2, 3)) << "any other value with bit 5: the whole list";
}

TEST(Conversion, AModeWordWithoutAPairOrBeyondTheListIsRefused) {
    struct Case {
        int source, target, count;
        bool accepted;
    };
    for (const Case& c : std::vector<Case>{{1, 6, 6, true},
                                           {3, 3, 6, false},
                                           {63, 63, 1, false},
                                           {63, 1, 1, false},
                                           {63, 1, 2, true},
                                           {1, 7, 6, false},
                                           {0, 2, 6, false},
                                           {41, 1, 9, false},
                                           {41, 1, 10, true},
                                           {36, 37, 11, true}}) {
        const CurrencyList list = listOf(c.count);
        if (c.accepted) {
            EXPECT_NO_THROW(checkModeWord(c.source + 64 * c.target, list)) << c.source << " " << c.target;
        } else {
            EXPECT_THROW(checkModeWord(c.source + 64 * c.target, list), std::runtime_error)
                << c.source << " " << c.target;
        }
    }
}

TEST(Conversion, AFixedTargetMakesTheSourceBeDrawnAgain) {
    base::Random random(7);
    const Parameters parameters = parametersOf(63, 1, 2);
    for (int task = 0; task < 50; ++task) {
        const Task drawn = makeTask(parameters, 1, 100, random);
        EXPECT_EQ(drawn.from, 2);
        EXPECT_EQ(drawn.to, 1);
    }
}

TEST(Conversion, ADrawnTargetDiffersFromTheSourceAndTheAmountLiesInTheRange) {
    base::Random random(3);
    const Parameters parameters = parametersOf(49, 49, 12, 0);
    std::set<int> targets;
    for (int task = 0; task < 200; ++task) {
        const Task drawn = makeTask(parameters, 10, 20, random);
        EXPECT_NE(drawn.from, drawn.to);
        targets.insert(drawn.to);
        EXPECT_GE(drawn.baseAmount, 10);
        EXPECT_LE(drawn.baseAmount, 20);
        EXPECT_EQ(drawn.baseAmount, std::round(drawn.baseAmount));
        const Currency& from = parameters.currencies.item(drawn.from);
        EXPECT_EQ(drawn.shownAmount, std::round(drawn.baseAmount * from.rate));
        const Currency& to = parameters.currencies.item(drawn.to);
        EXPECT_NEAR(drawn.correctAmount, drawn.shownAmount / from.rate * to.rate, 0.005);
    }
    EXPECT_EQ(targets, (std::set{1, 2, 4, 6}));
}

TEST(Conversion, TheAmountHasExactlyItsDecimalsAndNoZeroBeforeThePoint) {
    EXPECT_EQ(amountText(5, 2, "euros"), "5.00 euros");
    EXPECT_EQ(amountText(.5, 2, "euros"), ".50 euros");
    EXPECT_EQ(amountText(12.25, 2, "yen"), "12.25 yen");
    EXPECT_EQ(amountText(12.2, 3, "yen"), "12.200 yen");
    EXPECT_EQ(amountText(12, 0, "yen"), "12 yen");
}

TEST(Conversion, AnAnswerCountsToTwoPlacesWhateverTheDecimalsOfTheAmount) {
    // 0 decimals: an exact answer is right, though it is not a whole number.
    EXPECT_TRUE(judge(108.6956, 108.70, 0).right);
    EXPECT_EQ(judge(108.70, 108.70, 0).deviation, 0);
    const Judgement over = judge(110, 100, 2);
    EXPECT_FALSE(over.right);
    EXPECT_EQ(over.deviation, 10);
    EXPECT_EQ(over.listed, 10);
    EXPECT_EQ(judge(101.25, 100, 1).deviation, 1.3) << "rounded to the decimals of the amount";
    EXPECT_EQ(judge(100.125, 100, 2).deviation, .13);
    const Judgement far = judge(2000000, 100, 2);
    EXPECT_EQ(far.listed, 9999) << "the list caps it";
    EXPECT_EQ(judge(0, 100, 2).listed, -100);
}

TEST(Conversion, AListIsReadWithItsFormatAndHelpLines) {
    base::FieldReader file("3 /###.##\\\nUS dollars,1\neuros,.92\nyen, 150\n*\n line one\n line two\n");
    const CurrencyList list = readCurrencyList(file);
    EXPECT_EQ(list.rateFormat, "###.##");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(2).name, "euros");
    EXPECT_EQ(list.item(3).rate, 150);
    ASSERT_EQ(list.helpLines.size(), 3u);
    EXPECT_EQ(list.helpLines[1], " line two" + std::string(43, ' '));
    EXPECT_EQ(list.helpLines[2], std::string(52, ' '));

    base::FieldReader short_("5 /##\\\nUS dollars,1\neuros,2\n*\nhelp\n");
    EXPECT_EQ(readCurrencyList(short_).count(), 2) << "a * line ends the items early";

    for (const char* bad : {"2 /##\\\nUS dollars,1\nyen\n*\n", "2 /##\\\nUS dollars,1\nyen,0\n*\n", "2 ##\nyen,1\n"}) {
        base::FieldReader file2(bad);
        EXPECT_THROW(readCurrencyList(file2), std::runtime_error) << bad;
    }
}

}  // namespace
}  // namespace rates
