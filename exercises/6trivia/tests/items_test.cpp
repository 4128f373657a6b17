#include <gmock/gmock.h>

#include "base/error.h"
#include "exercises/6trivia/items.h"

namespace trivia {
namespace {

Item itemOf(std::string text) {
    base::FieldReader source(std::move(text));
    return readItem(source);
}

TEST(Items, AnItemHasAHeaderAndThreeClosedParts) {
    const Item item = itemOf("-1,3,1\nWhich one?\n\nReally?\n*\nA\n B \nC\n*\nThink.\nAgain.\n*\n");
    EXPECT_EQ(item.kind, AnswerKind::List);
    EXPECT_EQ(item.right, 2);
    EXPECT_TRUE(item.leftAligned);
    EXPECT_EQ(item.questionText(), "Which one?\nReally?") << "empty lines are not shown";
    EXPECT_THAT(item.answers, testing::ElementsAre("A", "B", "C"));
    EXPECT_EQ(item.helpText(), "Think.Again.");
}

TEST(Items, AnItemsRecordReadsBackAsTheSameItem) {
    // The kind keeps its sign, the entries their present order with the list's blank, the answers their closing line.
    Item item = itemOf("-1,1,1\nWhich one?\n\nReally?\n*\nA\nB\nC\n*end of answers\nThink.\n*\n");
    std::swap(item.answers[0], item.answers[2]);
    item.right = 2;
    EXPECT_THAT(item.record(), testing::ElementsAre("-1,3,1", "Which one?", "", "Really?", "*", " C", " B", " A",
                                                    "*end of answers", "Think.", "*"));
    std::string text;
    for (const std::string& line : item.record()) text += line + "\n";
    const Item again = itemOf(text);
    EXPECT_THAT(again.answers, testing::ElementsAre("C", "B", "A"));
    EXPECT_EQ(again.right, 2);
    EXPECT_EQ(again.questionText(), item.questionText());
    EXPECT_EQ(again.record(), item.record());
}

TEST(Items, ItemsThatBreakTheFormatAreRefused) {
    std::string longQuestion = "0,1,0\n";
    for (int i = 0; i < 20; ++i) longQuestion += "line\n";
    std::string seventeen = "0,1,0\nQ\n*\n";
    for (int i = 0; i < 17; ++i) seventeen += "a\n";
    seventeen += "*\n*\n";
    for (const std::string& text :
         {longQuestion + "*\nA\n*\n*\n", seventeen, std::string("0,5,0\nQ\n*\nA\nB\n*\n*\n"),
          std::string("2,0,0\nQ\n*\nA\n*\n"), std::string("0,1,0\nQ\n*\nA\n"), std::string("2,0,0\nQ\n*\n*\n*\n"),
          std::string("0,1,0\nQ\n*\nA\n*\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n*\n")}) {
        EXPECT_ANY_THROW(itemOf(text)) << text;
    }
}

TEST(Items, TheShuffleFollowsTheRightEntry) {
    Item item = itemOf("0,2,0\nQ\n*\nA\nB\nC\nD\nE\n*\n*\n");
    for (int seed = 1; seed <= 5; ++seed) {
        base::Random random(seed);
        Item shuffled = item;
        shuffleEntries(shuffled, random);
        EXPECT_EQ(shuffled.answers.at(shuffled.right), "B");
    }
}

TEST(Items, TypedAnswers) {
    const Item text = itemOf("2,0,0\nQ\n*\nHoney\nwax\n*\n*\n");
    const Item number = itemOf("3,0,0\nQ\n*\n3.5\n10\n*\n*\n");
    const Item zero = itemOf("3,0,0\nQ\n*\n0\n*\n*\n");
    const Item comma = itemOf("3,0,0\nQ\n*\n3,5\n*\n*\n");
    const Item street = itemOf("2,0,0\nQ\n*\nStraße\n*\n*\n");
    struct Case {
        const Item& item;
        std::string typed;
        bool right;
    };
    for (const Case& c : {Case{text, "  HONEY ", true},
                          {text, "Wax", true},
                          {text, "hony", false},
                          {text, "", false},
                          {number, "3,5", true},
                          {number, "3.50", true},
                          {number, "1O", true},
                          {number, "4", false},
                          {zero, "", false},
                          {zero, "0", true},
                          {zero, "o", true},
                          {comma, "3,5", false},
                          {comma, "3", true},
                          {street, "STRAßE", true},
                          {street, "Strasse", false}}) {
        EXPECT_EQ(typedAnswerRight(c.item, c.typed), c.right) << c.typed;
    }
}

}  // namespace
}  // namespace trivia
