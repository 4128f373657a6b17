#include "base/number.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "base/currency.h"
#include "base/random.h"
#include "testing/error_of.h"

namespace base {
namespace {

using test::errorOf;
using testing::ElementsAre;

TEST(Number, StandardText) {
    const std::pair<std::string, const char*> cases[]{
        {str(0.0), " 0"},
        {str(-0.0), " 0"},
        {str(12), " 12"},
        {str(-12), "-12"},
        {str(0.5), " .5"},
        {str(-0.05), "-.05"},
        {str(1200.0), " 1200"},
        {str(0.1 + 0.2), " .3"},
        {str(200.0f / 3), " 66.66666"},
        {str(200.0 / 3), " 66.6666666666667"},
        {str(9999999.0f), " 9999999"},
        {str(12345678.0f), " 1.234568E+07"},
        {str(1e15), " 1E+15"},
        {str(1e-7f), " .0000001"},
        {str(1.5e-7f), " 1.5E-07"},
        {str(0.9999999999999999), " 1"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(numberText(2.5) + numberText(-1), "2.5-1");
}

TEST(Number, ACountedTextTakesItsSingularOnlyForANumberShownAsOne) {
    const std::string_view text = "/ second left|/ seconds left";
    const std::pair<const char*, std::string_view> cases[]{
        {"1", "/ second left"},    {" 1", "/ second left"},  {"1.", "/ second left"},  {"1.5", "/ seconds left"},
        {"1.0", "/ seconds left"}, {"01", "/ seconds left"}, {"-1", "/ seconds left"}, {"0", "/ seconds left"},
        {"11", "/ seconds left"},  {"", "/ seconds left"},
    };
    for (const auto& [shown, form] : cases) EXPECT_EQ(formForCount(text, shown), form) << shown;
    EXPECT_EQ(formForCount("/ Sek.", "1"), "/ Sek.") << "a text without a singular serves every count";
    EXPECT_EQ(formForCount(1, " record ", " records "), " record ");
    EXPECT_EQ(formForCount(0, " record ", " records "), " records ");
    EXPECT_EQ(formForCount(21, " record ", " records "), " records ");
}

TEST(Number, Prefixes) {
    const std::pair<const char*, double> cases[]{{"", 0},        {"abc", 0}, {" 1 2x", 12}, {"-.5e1", -5},
                                                 {"+3,5", 3},    {"2e", 2},  {"1d2", 100},  {"&HFF", 255},
                                                 {"&HFFFF", -1}, {"inf", 0}, {"--1", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(val(text), value) << text;
    EXPECT_EQ(leadingNumber(" 1 2"), 1);
    EXPECT_EQ(leadingInt(" -7.9"), -7);
    EXPECT_EQ(leadingInt("1e3"), 1);
    EXPECT_EQ(leadingInt("99999999999"), 2147483647);
}

TEST(Number, RoundsHalvesToEvenAndNoticesOverflow) {
    EXPECT_THAT((std::vector{toInt(2.5), toInt(3.5), toInt(-2.5), toInt16(-32768.5), toInt16(32767.4)}),
                ElementsAre(2, 4, -2, -32768, 32767));
    EXPECT_EQ(errorOf([] { toInt16(32767.5); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { toInt(2147483648.0); }), ErrorCode::Overflow);
}

TEST(Number, RoundsAndFormatsDecimals) {
    EXPECT_EQ(ROUNDX(1.005, 2), 1.01);
    EXPECT_EQ(ROUNDX(-2.5, 0), -3);
    EXPECT_EQ(FORMATPBDLL("######", -1), "    -1");
    EXPECT_EQ(FORMATPBDLL("###.##", 2.345), "  2.35");
    EXPECT_EQ(FORMATPBDLL("##.#", -0.04), " 0.0");
    EXPECT_EQ(FORMATPBDLL("#.##", -0.5), "-.50");
    EXPECT_EQ(FORMATPBDLL("##", 1234), "1234");
    EXPECT_THAT(ARRAYSORT(std::vector{3.0, -1.0, 3.0, 2.0}), ElementsAre(1, 3, 0, 2));
}

TEST(Number, CurrencyIsExact) {
    EXPECT_EQ(Currency(0.1) + Currency(0.2), Currency(0.3));
    EXPECT_EQ(str(Currency(2) / 3) + str(Currency(-0.25)) + str(Currency(12) * 100), " .6667-.25 1200");
    EXPECT_EQ((Currency(0.0005) * Currency(0.5)).units(), 2);
    EXPECT_EQ((Currency(-0.0007) / 2).units(), -4);
    EXPECT_EQ(errorOf([] { Currency(1e14) * 100; }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { Currency(1) / 0; }), ErrorCode::DivisionByZero);
}

TEST(Random, GivesTheSameRunEverywhere) {
    // The top bits of the mixing function's first two outputs for seed 0.
    Random random(0);
    EXPECT_EQ(random.below(0x10000), 0xE220);
    EXPECT_EQ(random.unit(), 0x6E789E / 16777216.0);
}

TEST(Random, ReachesEveryValueAndEveryPlaceEvenly) {
    Random random(7);
    int drawn[3]{}, firstAfterShuffle[3]{};
    for (int i = 0; i < 3000; ++i) {
        ++at(drawn, random.between(-1, 1) + 1);
        std::vector order{0, 1, 2};
        random.shuffle(order);
        ++firstAfterShuffle[order[0]];
    }
    const auto aThird = testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100)));
    EXPECT_THAT(drawn, aThird);
    EXPECT_THAT(firstAfterShuffle, aThird);
    std::vector<int> nothing;
    EXPECT_EQ(errorOf([&] { random.pick(nothing); }), ErrorCode::SubscriptOutOfRange);
}

}  // namespace
}  // namespace base
