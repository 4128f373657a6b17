#include "exercises/6coins/money.h"

#include <gmock/gmock.h>

#include "runtime/run/require.h"

namespace coins {
namespace {

using testing::ElementsAre;

long sumOf(const Currency& currency, const Pieces& pieces) {
    long sum = 0;
    for (const int kind : pieces) sum += currency.value(kind);
    return sum;
}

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

namespace coins {
namespace {

/// A currency of 10, 20 and 50, counted in its smallest unit, whose purse lacks the 10.
Parameters changeParameters(Option variant) {
    Parameters parameters{.options = base::Flags<Option>({variant, Option::Give}),
                          .form = Form::Give,
                          .maxPieceIndex = 22,
                          .minFactor = 10,
                          .maxFactor = 90};
    parameters.currency = Currency{.values = {10, 20, 50}, .radii = {10, 10, 10}, .purseA = {2, 1, 1, 1}};
    parameters.currency.purseB = parameters.currency.purseA;
    return parameters;
}

TEST(Money, TheFewestPiecesOfAChangeAreThoseOfTheExactSearchWhereTheGreedyPassFails) {
    const Parameters parameters = changeParameters(Option::Low);
    base::Random random(7);
    Money money(parameters, random);
    money.runInit();
    EXPECT_EQ(money.paidAmount(), 100) << "90 is paid with the next payable note";
    bool sixty = false;
    for (int task = 0; task < 200; ++task) {
        const GiveTask give = giveTask(parameters, money, random);
        EXPECT_EQ(give.change, 100 - give.price);
        if (give.change == 60) {
            sixty = true;
            EXPECT_EQ(give.solutionCount, 3) << "20, 20 and 20, where one pass takes the 50 and stops";
        }
        if (give.change == 70) {
            EXPECT_EQ(give.solutionCount, 2);
        }
    }
    EXPECT_TRUE(sixty);
}

TEST(Money, AmountsThatTheLimitOfPiecesCannotMakeAreMadeSmaller) {
    Parameters parameters{.options = base::Flags<Option>({Option::Low, Option::Lay}),
                          .form = Form::Lay,
                          .maxPieceIndex = 2,
                          .minFactor = 1,
                          .maxFactor = 40};
    parameters.currency = Currency{.values = {1, 2, 5}, .radii = {10, 10, 10}, .purseA = {2}, .purseB = {2}};
    base::Random random(3);
    Money money(parameters, random);
    money.runInit();
    for (int task = 0; task < 50; ++task) {
        const LayTask lay = layTask(parameters, money, random);
        ASSERT_EQ(lay.pieces.size(), 3u);
        EXPECT_EQ(zminz(parameters.currency, lay.pieces, lay.amount), lay.solutionCount) << lay.amount;

        parameters.form = Form::Exact;
        const YesNoTask exact = exactTask(parameters, money, random);
        EXPECT_EQ(zminz(parameters.currency, exact.pieces, exact.price).has_value(), exact.yes) << exact.price;
        parameters.form = Form::Lay;
    }
}

TEST(Money, TheRightChangeIsWhatThePriceLeavesOfThePayment) {
    Parameters parameters{.options = base::Flags<Option>({Option::Judge, Option::Variant}),
                          .form = Form::Change,
                          .maxPieceIndex = 2,
                          .minFactor = 1,
                          .maxFactor = 40};
    parameters.currency = Currency{.values = {1, 2, 5}, .radii = {10, 10, 10}, .purseA = {2}, .purseB = {2}};
    base::Random random(5);
    Money money(parameters, random);
    money.runInit();
    for (int task = 0; task < 60; ++task) {
        const ChangeTask change = changeTask(parameters, money, random);
        const long laid = sumOf(parameters.currency, change.pieces);
        const long due = change.paid - change.price;
        EXPECT_EQ(change.rightAnswer, laid < due ? 1 : laid == due ? 2 : 3) << due << " " << laid;
    }
}

}  // namespace
}  // namespace coins

namespace coins {
namespace {

TEST(Money, TwoRightAnswersRaiseTheLevelAndOneWrongAfterARiseLowersIt) {
    Parameters parameters{.options = base::Flags<Option>({Option::Sum}),
                          .form = Form::Sum,
                          .maxPieceIndex = 22,
                          .minFactor = 1,
                          .maxFactor = 1000,
                          .adaptive = true};
    parameters.currency = Currency{.values = {1, 2, 5}, .radii = {10, 10, 10}, .purseA = {2}, .purseB = {1}};
    base::Random random(1);
    Money money(parameters, random);
    money.runInit();
    EXPECT_EQ(money.level(), 3);
    EXPECT_EQ(money.paidAmount(), 200);
    EXPECT_EQ(money.minAmount(), 20);
    EXPECT_EQ(money.lastCoin, 12);
    EXPECT_EQ(money.purse(), Pieces{1}) << "the second purse below level 4";
    std::string marks;
    std::vector<long> paid;
    for (const bool right : {true, true, true, true, true, false}) {
        marks += money.noteAnswer(right);
        paid.push_back(money.paidAmount());
    }
    EXPECT_EQ(marks, "445565");
    EXPECT_THAT(paid, ElementsAre(250, 250, 350, 350, 450, 350));
    EXPECT_EQ(money.lastCoin, 13);
    EXPECT_EQ(money.purse(), Pieces{2});
}

}  // namespace
}  // namespace coins

namespace coins {
namespace {

TEST(Money, TheCurrencyIsTakenFromTheFileNameAndTheClientsCodes) {
    base::Random random(1);
    const std::vector<std::string> codes{"NL", "B"};
    std::string file = "m_x.vec ";
    EXPECT_EQ(chooseCurrency(file, codes, random), "NL");
    EXPECT_EQ(file, "M_NL.VEC");
    file = "M_Y.VEC";
    EXPECT_EQ(chooseCurrency(file, codes, random), "B") << "one of the codes after the first";
    EXPECT_EQ(file, "M_B.VEC");
    file = "COINS_B.VEC";
    EXPECT_EQ(chooseCurrency(file, codes, random), "B");
    file = "COINS.VEC";
    EXPECT_EQ(chooseCurrency(file, codes, random), "q");
    file = "M_Y.VEC";
    EXPECT_THROW(chooseCurrency(file, {"NL"}, random), runtime::WordedError);
}

}  // namespace
}  // namespace coins
