#include <gmock/gmock.h>

#include "base/text.h"
#include "exercises/6dictate/comparison.h"

namespace dictate {
namespace {

using testing::ElementsAre;

TEST(Item, JoinsItsLinesAndPoolsItsSynonyms) {
    base::FieldReader file(" a sun-\nflower -\n #SYN  x  y\n#SYNz\n *two  \n*\nnext\n");
    const Item item = readItem(file);
    EXPECT_EQ(item.targetText, "a sunflower - *two");
    EXPECT_THAT(item.synonyms, ElementsAre("x", "y", "z"));
    EXPECT_EQ(item.linesRead, 5);
    EXPECT_EQ(file.line(), "next");

    base::FieldReader cut("one\n#SYN x\ntwo\n*\n");
    EXPECT_EQ(readItem(cut, 2).targetText, "one");

    for (const std::string& text :
         {std::string("ä\n*\n"), std::string("no end\n"), base::repeat("#SYN x\n", 21) + "*\n"}) {
        base::FieldReader faulty(text);
        EXPECT_THROW(readItem(faulty), std::runtime_error) << text;
    }
}

TEST(Item, AShortenedRunCountsFromEightLines) {
    using enum formats::RunMode;
    EXPECT_EQ(lineLimit({}, 3, {}), 3);
    EXPECT_EQ(lineLimit({}, 3, {QuarterFewerTasks}), 6);
    EXPECT_EQ(lineLimit({}, 3, {HalfFewerTasks}), 4);
    EXPECT_EQ(lineLimit({}, 3, {QuarterFewerTasks, HalfFewerTasks}), 2);
    for (const Option option : {Option::Picture, Option::Sound}) {
        EXPECT_EQ(lineLimit({.options = {option}}, 3, {HalfFewerTasks}), wholeItem);
    }
}

TEST(Comparison, PlacesTheTypedWords) {
    struct Case {
        const char *target, *typed, *marks;  // "x" for each unplaced word
        int wrongWords;
    };
    for (const Case& one : {
             Case{"a b c d", "c d a b", "....", 0},
             {"a b c", "  a   c", "..", 1},
             {"The cat, too", "the cat too", "xx.", 2},
             {"a b", "a a b", "x..", 0},       // the phrase claims its place before the single word
             {"a b a", "a a a b", "..x.", 0},  // chunks of 4, 3 and 1 words are tried, but not of 2
             {"a b", "a q b r", ".x.x", 0},
             {"a  b", "a b", "..", 1},
             {"a b", "", "x", 2},
             {"a b c", "syn syn c", ".x.", 1},
             {"a b", "a b syn", "...", 0},
         }) {
        const Comparison comparison = compnew({.targetText = one.target, .synonyms = {"syn"}}, one.typed);
        std::string marks;
        for (const bool unplaced : comparison.unplaced) marks += unplaced ? 'x' : '.';
        EXPECT_EQ(marks, one.marks) << one.typed;
        EXPECT_EQ(comparison.wrongWords(), one.wrongWords) << one.typed;
    }
}

TEST(Comparison, SpeedCountsTheCharactersOfTheTrimmedLines) {
    const Item item{.targetText = "Tür  zu und"};
    const Outcome outcome = judge(item, {" Tür  zu ", "und"}, 30);
    EXPECT_TRUE(outcome.exact);
    EXPECT_EQ(outcome.comparison.wrongWords(), 0);
    EXPECT_EQ(outcome.charsPerMinute, 20);
    EXPECT_FALSE(judge(item, {"  "}, 30).charsPerMinute);
    EXPECT_FALSE(judge(item, {"und"}, 0).charsPerMinute);
}

}  // namespace
}  // namespace dictate
