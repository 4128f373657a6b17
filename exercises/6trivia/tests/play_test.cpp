#include <gmock/gmock.h>

#include "base/text.h"
#include "formats/text_file.h"
#include "testing/exercise_test.h"

namespace trivia {
namespace {

namespace key = platform::key;
using formats::RunMode;
using testing::ElementsAre;

/// A list of four (the second right), a typed text, a typed number and a list of three (the third right).
constexpr std::string_view questions =
    "0,2,0\nWhich is a mammal?\n*\nTrout\nWhale\nSparrow\nFrog\n*\nIt lives in the sea.\n*\n"
    "2,0,0\nWhat do bees make?\n*\nhoney\nwax\n*\n*\n"
    "3,0,0\nWhat is half of seven?\n*\n3.5\n*\n*\n"
    "0,3,1\nWhich month is the shortest?\n*\nMarch\nJune\nFebruary\n*\n*\n";

class Quiz : public test::ExerciseTest {
protected:
    Quiz() {
        installation.settings().runModeFlags = {};
        using formats::Feedback;
        installation.settings().feedbackFlags = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution};
    }

    /// An exercise file with one alternative: its option word, help steps and time fields, and the questions inline.
    void writeExercise(std::string_view variantLine, std::string_view items = questions) {
        installation.writeText(installation.languageFile("TQUIZ"),
                               std::string("Test\n**\n\"Test\"\n\"18,8,0,0,2,4,1,0,0,0,0,0,0,0,0,0\"\n**\n"
                                           "Answer the questions.\n*\n") +
                                   std::string(variantLine) + "\n" + std::string(items) + "***\n");
    }

    test::Player& start(int tasks) {
        return launch({.file = "TQUIZ", .tasks = tasks, .exercise = 5, .alternative = 1});
    }

    /// Answers each kind of question once: the list by arrow and Enter, the texts by typing.
    void playFourTasks(test::Player& player, bool lastRight) {
        EXPECT_TRUE(player.shows("Answer the questions."));
        player.press(space);
        ASSERT_TRUE(player.shows("Which is a mammal?"));
        player.wait(3);
        player.press(key::down);
        player.press(enter);
        EXPECT_TRUE(player.shows("Right!"));
        player.press(space);
        ASSERT_TRUE(player.shows("What do bees make?"));
        player.wait(5);
        player.type("  HONEY \n");
        EXPECT_TRUE(player.shows("Right!")) << player.screenText();
        player.press(space);
        ASSERT_TRUE(player.shows("What is half of seven?"));
        player.wait(12);
        player.type("3,5\n");
        player.press(space);
        ASSERT_TRUE(player.shows("Which month is the shortest?"));
        player.wait(4);
        if (lastRight) player.type("F");
        player.press(enter);
        player.press(space);
    }
};

TEST_F(Quiz, EachKindOfQuestionIsScoredFromTheInstructionToTheResult) {
    writeExercise("b0,0,4,0,0,0,10,0,0,0,\"\",\"\",0,0");
    test::Player& player = start(4);
    playFourTasks(player, false);
    ASSERT_TRUE(player.ended());

    // Halves of two tasks: 50 + 2 x 20 - 8 s / 10 and 50 + 20 - 16 s / 10, in whole points.
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.firstHalfScore, 90);
    EXPECT_EQ(result.secondHalfScore, 69);
    EXPECT_EQ(result.score, 159);
    EXPECT_EQ(result.rightCount, 3);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.variantLetter, "A");
    EXPECT_EQ(result.count4, 2) << "list questions";
    EXPECT_FLOAT_EQ(result.real4, 2.0 / 7) << "list questions per entry";
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 1, 0));
    EXPECT_THAT(lists().times, ElementsAre(3, 5, 12, 4));
    EXPECT_EQ(lists().helpText, "----");
    EXPECT_EQ(result.helpCount, -999) << "no help offered";
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Quiz, WrongQuestionsAreAskedAgainUntilNoneIsLeft) {
    installation.settings().runModeFlags = {RunMode::OfferRepeat};
    writeExercise("b0,0,4,0,0,0,10,0,0,0,\"\",\"\",0,0");
    test::Player& player = start(4);
    playFourTasks(player, false);
    ASSERT_TRUE(player.shows("Yes")) << player.screenText();
    player.press('Y');
    ASSERT_TRUE(player.shows("Which month is the shortest?"));
    player.type("F");
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.ended()) << player.screenText();

    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.score, 159) << "the first pass is scored";
    EXPECT_EQ(result.resultState.word(), 1) << "only the heading when questions were logged";
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 1, 0));
    const std::vector<std::string> lines = resultLines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("s2Y"); }), 1);
}

/// The list's entries as they stand on the screen, from the top.
std::vector<std::string> entriesTopDown(const test::Player& player, std::vector<std::string> entries) {
    const auto top = [&player](const std::string& entry) { return player.find(entry).value().bounds.y; };
    std::ranges::sort(entries, [&](const std::string& a, const std::string& b) { return top(a) < top(b); });
    return entries;
}

TEST_F(Quiz, TheItemLogKeepsAWrongQuestionAsItWasShownForTheRepeat) {
    installation.settings().runModeFlags = {RunMode::OfferRepeat};
    // Shuffled entries, one task: the first question.
    writeExercise("b100000000,0,4,0,0,0,10,0,0,0,\"\",\"\",0,0");
    test::Player& player = start(1);
    player.press(space);
    ASSERT_TRUE(player.shows("Which is a mammal?"));
    const std::vector<std::string> shown = entriesTopDown(player, {"Trout", "Whale", "Sparrow", "Frog"});
    EXPECT_NE(shown, (std::vector<std::string>{"Trout", "Whale", "Sparrow", "Frog"})) << "shuffled";
    player.type("T");
    player.press(enter);
    EXPECT_TRUE(player.shows("Wrong!")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.shows("Yes")) << player.screenText();

    // The record in the question format: header with the right entry's place on the screen, the question, the
    // entries in the order shown, each with the blank of a right-aligned list, and the help.
    const int whale = static_cast<int>(std::ranges::find(shown, "Whale") - shown.begin()) + 1;
    std::vector<std::string> record{"0," + std::to_string(whale) + ",0", "Which is a mammal?", "*"};
    for (const std::string& entry : shown) record.push_back(entry + " ");
    record.insert(record.end(), {"*", "It lives in the sea.", "*"});
    EXPECT_EQ(installation.readLines(installation.settings().exchangeFile("X")), record);

    // The repeat pass asks the logged question, with its right entry followed through the shuffle of the pass.
    player.press('Y');
    ASSERT_TRUE(player.shows("Which is a mammal?"));
    for (const std::string& entry : shown) EXPECT_TRUE(player.shows(entry));
    player.type("W");
    player.press(enter);
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.ended()) << player.screenText();
    EXPECT_THAT(installation.readLines(installation.settings().exchangeFile("XX")), testing::IsEmpty())
        << "nothing wrong in the repeat pass";
}

TEST_F(Quiz, ACancelInTheRepeatPassFollowsTheStoredResult) {
    installation.settings().runModeFlags = {RunMode::OfferRepeat};
    writeExercise("b0,0,4,0,0,0,10,0,0,0,\"\",\"\",0,0");
    test::Player& player = start(4);
    playFourTasks(player, false);
    player.press('Y');
    ASSERT_TRUE(player.shows("Which month is the shortest?"));
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.ended());
    const std::vector<std::string> lines = resultLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("\"g\""));
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("\"c\""); }),
        1);
    EXPECT_EQ(general().score, 159);
}

TEST_F(Quiz, FewerQuestionsThanTasksMakeOneShorterVariant) {
    writeExercise("b0,0,4,0,0,0,10,0,0,0,\"\",\"\",0,0");
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    test::Player& player = start(10);
    playFourTasks(player, true);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().rightCount, 4);
    EXPECT_EQ(installation.result().tasks.value().tasksDone, 4);
}

TEST_F(Quiz, HelpCostsItsShareOfTenPointsRoundedAsItAddsUp) {
    // Four help steps: each help costs 2.5 points, and the running total is rounded half to even: 2, then 4.
    installation.settings().runModeFlags = {RunMode::HelpOnRequest};
    writeExercise("b0,0,4,4,0,0,1000,0,0,0,\"\",\"\",0,0");
    test::Player& player = start(2);
    player.press(space);
    ASSERT_TRUE(player.shows("Which is a mammal?"));
    player.press(key::f1);
    EXPECT_TRUE(player.shows("It lives in the sea."));
    player.press(key::down);
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.shows("What do bees make?"));
    player.press(key::f1);
    player.type("wax\n");
    player.press(space);
    ASSERT_TRUE(player.ended());
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.firstHalfScore, 50 + 20 - 2);
    EXPECT_EQ(result.secondHalfScore, 50 + 20 - 2);
    EXPECT_EQ(lists().helpText, "11");
    EXPECT_EQ(result.helpCount, 2);
    EXPECT_TRUE(result.stateWord2.has(formats::RunState::Help));
}

TEST_F(Quiz, ARunOfOneTaskIsAllSecondHalf) {
    writeExercise("b0,0,4,0,0,0,10,0,0,0,\"\",\"\",0,0");
    test::Player& player = start(1);
    player.press(space);
    ASSERT_TRUE(player.shows("Which is a mammal?"));
    player.wait(25);
    player.press(key::down);
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.ended());
    // 50 + 20 - 25 s / 10 for the half that was played; the other half is not measured, not -999 points.
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.secondHalfScore, 68);
    EXPECT_EQ(result.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(result.score, 68 + 50);
}

TEST_F(Quiz, ALongQuestionIsReportedAndCancelsTheRun) {
    std::string items = "0,1,0\n";
    for (int i = 0; i < 20; ++i) items += "line\n";
    writeExercise("b0,0,1,0,0,0,10,0,0,0,\"\",\"\",0,0", items + "*\nA\n*\n*\n");
    test::Player& player = start(1);
    player.press(enter);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(installation.errorLog(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(installation.result().cancel.has_value());
}

// The program's own complaint holds no comma, which would split the fields of the log line.
TEST_F(Quiz, AnExerciseNumberOfNoKindIsReportedInOneField) {
    writeExercise("b0,0,1,0,0,0,10,0,0,0,\"\",\"\",0,0");
    test::Player& player = launch({.file = "TQUIZ", .tasks = 1, .exercise = 7, .alternative = 1});
    ASSERT_TRUE(endsOnFault(player, "Knowledge questions"));
    EXPECT_THAT(
        installation.errorLog(),
        ElementsAre("03-09-2026,10:00:00,TriviaA,Form1: Form_Load, 5,Knowledge questions are exercise 5; poems 6 "
                    "and reading texts 8,Datei: ll\\USA\\TQUIZ"));
}

}  // namespace
}  // namespace trivia
