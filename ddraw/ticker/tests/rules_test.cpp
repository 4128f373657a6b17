#include <gmock/gmock.h>

#include <set>

#include "ddraw/ticker/run.h"

namespace ticker {
namespace {

using testing::ElementsAre;

ItemFile numberedItems(const std::string& header, int count, ItemRange range, base::Random& random) {
    std::string text = header + "\n";
    for (int i = 1; i <= count; ++i) text += "riddle " + std::to_string(i) + "\n*,answer,*\n";
    return {base::FieldReader(text + "***\nbehind the end\n*,x,*\n"), range, random};
}

std::vector<int> numbersOf(const std::vector<Item>& items) {
    std::vector<int> numbers;
    for (const Item& item : items) {
        EXPECT_EQ(item.text("|"), "riddle " + std::to_string(item.number) + "|");
        numbers.push_back(item.number);
    }
    return numbers;
}

TEST(Items, AnswersAreWholeWordsOrLongEnoughBeginnings) {
    base::Random random;
    const ItemFile file(base::FieldReader("2\na\n*1,Amsterdam,,Köln,*,no\nb\n*,unclosed"), {.taskCount = 2}, random);
    const std::vector<Item> items = file.ReadItems(1, false, random);
    for (const char* right : {"amst", " amsterdam ", "KÖLN", "köln"}) EXPECT_TRUE(items[0].accepts(right, 4)) << right;
    for (const char* wrong : {"", "ams", "amsterdams", "mste", "no", "1"})
        EXPECT_FALSE(items[0].accepts(wrong, 4)) << wrong;
    EXPECT_FALSE(items[0].accepts("amst", 0));
    EXPECT_TRUE(items[1].accepts("unclosed", 0));
}

TEST(Items, VariantsDivideWhatIsLeftAfterTheSkip) {
    struct Case {
        std::string header;
        ItemRange range;
        int variant;
        int variantCount;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"12", {.skipCount = 1, .taskCount = 3}, 3, 3, {8, 9, 10}},
        {"12", {.maxItems = 2, .taskCount = 4}, 2, 3, {5, 6}},
        {"12", {.skipCount = 10, .taskCount = 5}, 1, 1, {11, 12}},
        {"12 /skip", {.skipCount = 5, .maxItems = 1, .taskCount = 3}, 2, 4, {1, 2, 3}},
        {"99", {.taskCount = 1}, 26, 26, {}},
        {"12", {.taskCount = 0}, 1, 12, {}},
    };
    for (const Case& c : cases) {
        base::Random random;
        const ItemFile file = numberedItems(c.header, 12, c.range, random);
        EXPECT_EQ(file.variantCount(), c.variantCount);
        EXPECT_EQ(numbersOf(file.ReadItems(c.variant, false, random)), c.numbers);
    }
}

TEST(Items, ARandomSkipAndTheShuffleStayWithinTheirRanges) {
    std::set<int> lowest;
    std::set<int> fromWholeFile;
    for (int seed = 0; seed < 60; ++seed) {
        base::Random random(seed);
        const ItemRange range{.skipCount = -3, .taskCount = 2};
        const auto two = numbersOf(numberedItems("9", 9, range, random).ReadItems(1, true, random));
        EXPECT_EQ(std::abs(two.at(0) - two.at(1)), 1);
        lowest.insert(std::ranges::min(two));
        fromWholeFile.insert(numberedItems("9 /skip", 9, range, random).ReadItems(1, true, random).at(0).number);
    }
    EXPECT_THAT(lowest, ElementsAre(1, 2, 3));
    EXPECT_EQ(fromWholeFile.size(), 9U);
}

TEST(Scoring, ARunOfOneTrialHasNoFirstHalf) {
    ticker::Run run({{.number = 1, .answers = {"A"}}}, 3, 0);
    run.StartNextItem();
    run.answer("b");
    run.answer("a");
    run.EndItem(40);
    EXPECT_FALSE(run.StartNextItem());
    formats::GeneralResultRecord record;
    runtime::Legend legend(record);
    run.FinishRunStatistics(legend);
    EXPECT_EQ(record.score, 50);
    EXPECT_EQ(record.secondHalfScore, 50);
    EXPECT_EQ(record.firstHalfScore, -999);
    EXPECT_EQ(record.firstHalfWrongCount, -999);
    EXPECT_EQ(record.firstHalfTime, -99999);
    EXPECT_EQ(typedShare(0, 20), 0);
}

TEST(Scroller, RunsBackOnlyToTheLeftEdgeAndRemembersTheFurthestPoint) {
    Scroller scroller(2, 1);
    const auto advance = [&](int frames) {
        while (frames-- > 0) ASSERT_TRUE(scroller.advance());
    };
    scroller.start(1000);
    advance(320);
    scroller.steer(Scroller::Direction::Back);
    advance(30);
    EXPECT_EQ(scroller.position(), 700);
    scroller.steer(Scroller::Direction::Back);
    advance(100);
    EXPECT_EQ(scroller.position(), 640);
    EXPECT_EQ(scroller.shownShare(), 70);

    scroller.steer(Scroller::Direction::Forward);
    for (int i = 0; i < 20; ++i) scroller.changeSpeed(1);
    advance(2);
    EXPECT_EQ(scroller.position(), 640 + 2 * 6.5);
    for (int i = 0; i < 20; ++i) scroller.changeSpeed(-1);
    advance(694);
    EXPECT_FALSE(scroller.advance());
    EXPECT_EQ(scroller.shownShare(), 100);
}

}  // namespace
}  // namespace ticker
