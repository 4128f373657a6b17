#include "exercises/6coins/money.h"

#include <gmock/gmock.h>

namespace coins {
namespace {

using testing::ElementsAre;

/// Kinds of 1, 2, 5, 10, 20, 50, 100 and 200, the smallest unit a cent.
Currency euroLike() {
    Currency currency{.text = "T", .amountUnit = 100, .decimals = 2};
    for (const int value : {1, 2, 5, 10, 20, 50, 100, 200}) {
        currency.values.push_back(value);
        currency.radii.push_back(10);
        currency.pictures.emplace_back("K10,");
    }
    currency.purseA = {7, 6, 5};
    currency.purseB = {7, 6, 5};
    return currency;
}

TEST(Money, AmountsBreakIntoTheLargestPiecesWithinTheLimit) {
    const Currency currency = euroLike();
    const Decomposition all = notwendig(currency, 388, 23);
    EXPECT_THAT(all.pieces, ElementsAre(7, 6, 5, 4, 3, 2, 1, 0));
    EXPECT_EQ(all.remainder, 0);
    const Decomposition four = notwendig(currency, 388, 4);
    EXPECT_THAT(four.pieces, ElementsAre(7, 6, 5, 4));
    EXPECT_EQ(four.remainder, 18);
}

TEST(Money, TheExactSearchFindsTheFewestPieces) {
    const Currency currency = euroLike();
    // 50, 20, 20, 10, 5, 5: 40 is 20 + 20, although 20 + 10 + 5 + 5 pays it as well.
    EXPECT_EQ(zminz(currency, {5, 4, 4, 3, 2, 2}, 40), 2);
    EXPECT_EQ(zminz(currency, {5, 4, 4, 3, 2, 2}, 0), 0);
    EXPECT_EQ(zminz(currency, {5, 4, 4}, 30), std::nullopt);
    // Notes sum beyond 16 bits without harm: 23 pieces of 200.
    EXPECT_EQ(zminz(currency, Pieces(23, 7), 4600), 23);
}

TEST(Money, AGreedyPassCanMissAChangeThatThePursePays) {
    const Currency currency = euroLike();
    // 50, 20, 20, 20 and a change of 60: the pass takes 50 and then finds nothing for 10.
    const GreedyPass pass = greedyPass(currency, {5, 4, 4, 4}, 60);
    EXPECT_EQ(pass.count, 1);
    EXPECT_EQ(pass.left, 10);
    EXPECT_EQ(zminz(currency, {5, 4, 4, 4}, 60), 3);
}

TEST(Money, AmountTexts) {
    Currency currency = euroLike();
    EXPECT_EQ(amountText(currency, 1250, 1), " 12.50 T");
    EXPECT_EQ(amountText(currency, 5, 0), "0.05 T");
    currency.textFirst = true;
    EXPECT_EQ(amountText(currency, 1250, 1), "T  12.50");
    EXPECT_EQ(numberText(7, 0), "7");
    EXPECT_EQ(numberText(7, 3), "0.007");
}

TEST(Money, SortingNeedsEveryPieceInOrderOnTheCounter) {
    const Pieces pieces{2, 0, 1};
    using X = std::vector<std::optional<double>>;
    EXPECT_TRUE(sortedByPlace(pieces, X{10, 30, 20}, false)) << "the highest on the left";
    EXPECT_FALSE(sortedByPlace(pieces, X{10, 30, 20}, true));
    EXPECT_TRUE(sortedByPlace(pieces, X{30, 10, 20}, true));
    EXPECT_FALSE(sortedByPlace(pieces, X{30, std::nullopt, 20}, true)) << "the lowest was not laid";
}

}  // namespace
}  // namespace coins
