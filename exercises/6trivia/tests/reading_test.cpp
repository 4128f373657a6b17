#include <gmock/gmock.h>

#include "base/text.h"
#include "exercises/6trivia/parameters.h"
#include "testing/exercise_test.h"

namespace trivia {
namespace {

namespace key = platform::key;
using testing::ElementsAre;

/// Two questions: a list whose first entry is right, and a typed number.
constexpr std::string_view questions =
    "0,1,0\nWhere did they go?\n*\nTo the lake\nTo the sea\n*\n*\n"
    "3,0,0\nHow many towers?\n*\n7\n*\n*\n";

class Reading : public test::ExerciseTest {
protected:
    Reading() {
        installation.settings().runModeFlags = {};
        installation.settings().feedbackFlags = {formats::Feedback::Praise};
    }

    void writeExercise(std::string_view variantLine, std::string_view text) {
        installation.writeText(installation.languageFile("TREAD"),
                               "Test\n**\n\"Reading\"\n\"Read this first.\"\n\"16,8,0,0,2,4,1,0,0,0,0,0,0,0,0,0\"\n**\n"
                               "Read, then answer.\n*\n" +
                                   std::string(variantLine) + "\n***\n");
        installation.writeText(installation.languageFile("STORY.TXT"),
                               "2\n" + std::string(59, ' ') + "x\nA title nobody sees\n" + std::string(text) + "*\n" +
                                   std::string(questions));
    }

    test::Player& start() { return launch({.file = "TREAD", .tasks = 10, .exercise = 8, .alternative = 1}); }

    void answerBoth(test::Player& player) {
        ASSERT_TRUE(player.shows("Where did they go?")) << player.screenText();
        player.wait(3);
        player.press(enter);
        EXPECT_TRUE(player.shows("Right!"));
        EXPECT_FALSE(player.shows("Score")) << "a reading run is scored at its end";
        player.press(space);
        ASSERT_TRUE(player.shows("How many towers?"));
        player.wait(4);
        player.type("7\n");
        player.press(space);
    }
};

TEST_F(Reading, TheReadingTimeCountsFromTheInstructionToTheLastAnswer) {
    writeExercise("b0,0,0,0,0,0,0,0,10,\"STORY.TXT\",0,0", "They went to the lake.\nIt was warm.\n");
    test::Player& player = start();
    EXPECT_TRUE(player.shows("Read, then answer."));
    player.wait(5);
    player.press(space);
    ASSERT_TRUE(player.shows("They went to the lake."));
    EXPECT_TRUE(player.shows("Read this first.")) << "the header's second text heads a text without a limit";
    EXPECT_FALSE(player.shows("A title nobody sees"));
    player.wait(10);
    player.press('E');
    answerBoth(player);
    ASSERT_TRUE(player.ended());

    // 15 s of reading and 7 s of answers: 100 + 2 x 20 - 22 s / 10, in whole points.
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.score, 138);
    EXPECT_EQ(result.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(result.secondHalfScore, formats::notMeasured);
    EXPECT_EQ(result.real3, 15) << "the first reading";
    EXPECT_EQ(result.meanTime, 11);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_THAT(lists().times, ElementsAre(3, 4));
    EXPECT_EQ(installation.result().tasks.value().tasksDone, 2) << "the file's count caps the tasks";
}

TEST_F(Reading, ATextThatFollowsItsAlternativesLineIsReadAsFromAFile) {
    // No file named: the text and its questions follow the line, up to the next alternative.
    installation.writeText(installation.languageFile("TREAD"),
                           "Test\n**\n\"Reading\"\n\"Read this first.\"\n\"16,8,0,0,2,4,1,0,0,0,0,0,0,0,0,0\"\n**\n"
                           "Read, then answer.\n*\nb0,0,0,0,0,0,0,0,10,\"\",0,0\n" +
                               std::string(59, ' ') +
                               "x\nA title nobody sees\nThey went to the lake.\nIt was warm.\n*\n" +
                               std::string(questions) +
                               "***\nAnother one.\n*\nb0,0,0,0,0,0,0,0,10,\"\",0,0\nx\nNot this.\n*\n"
                               "0,1,0\nNot asked\n*\nA\n*\n*\n***\n");
    test::Player& player = start();
    player.wait(5);
    player.press(space);
    ASSERT_TRUE(player.shows("They went to the lake.")) << player.screenText();
    EXPECT_TRUE(player.shows("It was warm."));
    EXPECT_FALSE(player.shows("A title nobody sees"));
    player.wait(10);
    player.press('E');
    answerBoth(player);
    ASSERT_TRUE(player.ended()) << player.screenText();

    // As from a file: 15 s of reading and 7 s of answers, 100 + 2 x 20 - 22 s / 10; the two questions cap the tasks.
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.score, 138);
    EXPECT_EQ(result.real3, 15);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(installation.result().tasks.value().tasksDone, 2);
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Reading, AReadingLimitClosesTheTextThatOnlyItsKeyCloses) {
    // Bit 0: a click does not close the text; bit 1: the reading time starts with the text.
    writeExercise("b11,0,0,0,0,30,0,0,10,\"STORY.TXT\",0,0", "They went to the lake.\n");
    test::Player& player = start();
    player.wait(100);
    player.press(space);
    player.wait(10.2);
    EXPECT_TRUE(player.shows("Time: 20 sec")) << player.screenText();
    player.click("End");
    EXPECT_TRUE(player.shows("They went to the lake."));
    player.wait(20);
    answerBoth(player);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().real3, 30);
    EXPECT_EQ(general().score, 100 + 40 - 3);
}

TEST_F(Reading, HelpShowsTheTextAgainAsOftenAsTheStepsAllow) {
    installation.settings().runModeFlags = {formats::RunMode::HelpOnRequest};
    writeExercise("b0,2,0,0,0,0,0,0,1000,\"STORY.TXT\",0,0", "They went to the lake.\n...\nShort.\n");
    test::Player& player = start();
    player.press(space);
    ASSERT_TRUE(player.shows("They went to the lake."));
    // A short text with a page mark scrolls no further than its first line.
    player.press(key::down);
    player.press(key::down);
    EXPECT_TRUE(player.shows("They went to the lake."));
    player.press(key::escape);
    ASSERT_TRUE(player.shows("Where did they go?"));
    for (int look = 0; look < 3; ++look) {
        player.press(key::f1);
        if (look < 2) {
            ASSERT_TRUE(player.shows("They went to the lake.")) << look;
            player.press('E');
        }
        EXPECT_TRUE(player.shows("Where did they go?"));
    }
    player.press(enter);
    player.press(space);
    player.type("7\n");
    player.press(space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().score, 100 + 40 - 10) << "two looks at 5 points";
    EXPECT_EQ(lists().helpText, "20");
}

TEST_F(Reading, AFormulaSheetIsAlignedAtItsEqualsSigns) {
    installation.writeText(installation.languageFile("TREAD"),
                           "Test\n**\n\"Reading\"\n\"Read this first.\"\n\"16,8,0,0,2,4,1,0,0,0,0,0,0,0,0,0\"\n**\n"
                           "Read, then answer.\n*\nb0,0,0,0,0,0,0,0,10,\"POTENZ.TXT\",0,0\n***\n");
    installation.writeText(installation.languageFile("POTENZ.TXT"),
                           "1\nPowers\nexample 2^3 = 2 x 2 x 2 = 8\n       10^2 = 100\nSo it goes.\n*\n"
                           "3,0,0\nWhat is 2^3?\n*\n8\n*\n*\n");
    test::Player& player = start();
    player.press(space);
    ASSERT_TRUE(player.shows("So it goes."));
    std::vector<int> equalsAt, rightPartsAt;
    for (const test::ScreenText& text : player.texts()) {
        if (text.text == "=") equalsAt.push_back(text.bounds.x);
        if (text.text == "2 x 2 x 2 = 8" || text.text == "100") rightPartsAt.push_back(text.bounds.x);
    }
    ASSERT_EQ(equalsAt.size(), 2u) << player.screenText();
    EXPECT_EQ(equalsAt[0], equalsAt[1]);
    ASSERT_EQ(rightPartsAt.size(), 2u);
    EXPECT_EQ(rightPartsAt[0], rightPartsAt[1]);
    EXPECT_GT(rightPartsAt[0], equalsAt[0]);
    player.press('E');
    player.type("8\n");
    player.press(space);
    EXPECT_TRUE(player.ended());
}

TEST(ReadingText, LeadLinesArePassedOverAndPageNumbersCut) {
    const std::string blanks(59, ' ');
    EXPECT_THAT(shownTextLines({blanks + "a", blanks, "Title", "Text", "Text  page  12", "..."}),
                ElementsAre("Text", "Text" + std::string(20, ' '), "..."));
    EXPECT_THAT(shownTextLines({"Title", "Text"}), ElementsAre("Text"));
}

}  // namespace
}  // namespace trivia
