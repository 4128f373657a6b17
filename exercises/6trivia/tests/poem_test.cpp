#include <gmock/gmock.h>

#include "base/text.h"
#include "exercises/6trivia/poems.h"
#include "testing/exercise_test.h"

namespace trivia {
namespace {

namespace key = platform::key;
using testing::ElementsAre;

/// A ruled poem in two columns with the second of three choices right, and a centred one with the first right.
constexpr std::string_view poems =
    "2,Which is right?,@Arial/14\n"
    "0,2,\"@Arial/16\"\n<l>\nWinter<t>Hiver\nSummer<t>Ete\n*\nwrong\nright one\nother\n*\n*\n"
    "-1,1,\"@Times New Roman/14\"\n<z>\nThe moon is up,\n                         far and "
    "bright.\n*\nMoon\nSun\n*\n*\n";

class Poems : public test::ExerciseTest {
protected:
    Poems() {
        installation.settings().runModeFlags = {};
        installation.settings().feedbackFlags = {formats::Feedback::Praise, formats::Feedback::ErrorText};
    }

    void writeExercise(std::string_view variantLine, std::string_view file = poems) {
        installation.writeText(installation.languageFile("TPOEM"),
                               "Test\n**\n\"Poems\"\n\"16,8,0,15,2,4,1,0,0,0,0,0,0,0,0,0\"\n**\nChoose.\n*\n" +
                                   std::string(variantLine) + "\n***\n");
        installation.writeText(installation.languageFile("P.TXT"), file);
    }

    test::Player& start(int tasks) {
        return launch({.file = "TPOEM", .tasks = tasks, .exercise = 6, .alternative = 1});
    }
};

TEST_F(Poems, APoemRunIsScoredFromTheInstructionToTheResult) {
    writeExercise("b0,0,0,0,0,0,0,10,\"P.TXT\",0,0");
    test::Player& player = start(2);
    player.press(space);
    ASSERT_TRUE(player.shows("Which is right?"));
    EXPECT_TRUE(player.shows("Winter"));
    EXPECT_TRUE(player.shows("Hiver"));
    EXPECT_FALSE(player.shows("<l>"));
    player.wait(12);
    player.press(enter);
    EXPECT_TRUE(player.shows("Wrong!"));
    player.press(space);
    ASSERT_TRUE(player.shows("The moon is up,"));
    EXPECT_EQ(
        std::ranges::count_if(player.texts(),
                              [](const test::ScreenText& text) { return base::trim(text.text) == "far and bright."; }),
        1)
        << "a centred line is drawn once, however far it is indented";
    player.wait(3);
    player.press(enter);
    EXPECT_TRUE(player.shows("Right!"));
    player.press(space);
    ASSERT_TRUE(player.ended());

    // 50 - 12 s / 10, and 50 + 20 - 3 s / 10, in whole points.
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.firstHalfScore, 49);
    EXPECT_EQ(result.secondHalfScore, 70);
    EXPECT_EQ(result.score, 119);
    EXPECT_EQ(result.count4, 2);
    EXPECT_FLOAT_EQ(result.real4, 2.0 / 5);
    EXPECT_THAT(lists().values, ElementsAre(0, 1));
    EXPECT_THAT(lists().times, ElementsAre(12, 3));
}

TEST_F(Poems, PoemsThatFollowTheirAlternativesLineHaveNoHeadLine) {
    // The poems of the file without its head line: no question over the choices, and the tasks capped to two poems.
    installation.writeText(installation.languageFile("TPOEM"),
                           "Test\n**\n\"Poems\"\n\"16,8,0,15,2,4,1,0,0,0,0,0,0,0,0,0\"\n**\nChoose.\n*\n"
                           "b0,0,0,0,0,0,0,10,\"\",0,0\n" +
                               std::string(poems.substr(poems.find('\n') + 1)) + "***\n");
    test::Player& player = start(5);
    player.press(space);
    ASSERT_TRUE(player.shows("Winter")) << player.screenText();
    EXPECT_FALSE(player.shows("Which is right?"));
    player.wait(4);
    player.press(key::down);
    player.press(enter);
    EXPECT_TRUE(player.shows("Right!"));
    player.press(space);
    ASSERT_TRUE(player.shows("The moon is up,"));
    player.wait(6);
    player.press(enter);
    EXPECT_TRUE(player.shows("Right!"));
    player.press(space);
    ASSERT_TRUE(player.ended()) << player.screenText();

    // Two halves of one poem each: 50 + 20 - 4 s / 10 and 50 + 20 - 6 s / 10, in whole points.
    EXPECT_THAT(lists().times, ElementsAre(4, 6));
    EXPECT_EQ(general().firstHalfScore, 70);
    EXPECT_EQ(general().score, 140);
    EXPECT_EQ(installation.result().tasks.value().tasksDone, 2);
    EXPECT_THAT(lists().values, ElementsAre(1, 1));
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Poems, AWrongPoemIsLoggedAsShownAndAskedAgain) {
    installation.settings().runModeFlags = {formats::RunMode::OfferRepeat};
    writeExercise("b0,0,0,0,0,0,0,10,\"P.TXT\",0,0");
    test::Player& player = start(2);
    player.press(space);
    ASSERT_TRUE(player.shows("Winter"));
    player.press(enter);
    EXPECT_TRUE(player.shows("Wrong!"));
    player.press(space);
    ASSERT_TRUE(player.shows("The moon is up,"));
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.shows("Yes")) << player.screenText();
    // The header with its font text quoted, the poem as prepared (an empty line on top of a short one), the choices.
    EXPECT_THAT(installation.readLines(installation.settings().exchangeFile("X")),
                ElementsAre("0,2,\"@Arial/16\"", "", "<l>", "Winter<t>Hiver", "Summer<t>Ete", "*", "wrong", "right one",
                            "other", "*", "*"));
    player.press('Y');
    ASSERT_TRUE(player.shows("Winter"));
    EXPECT_TRUE(player.shows("Which is right?"));
    player.press(key::down);
    player.press(enter);
    EXPECT_TRUE(player.shows("Right!"));
    player.press(space);
    ASSERT_TRUE(player.ended()) << player.screenText();
}

TEST_F(Poems, EnterAsAContinueKeyGoesOnWithoutAnsweringTheNextPoem) {
    installation.replaceText(installation.languageFile("PRB"), "32,107,187", "13,32,107,187");
    writeExercise("b0,0,0,0,0,0,0,10,\"P.TXT\",0,0");
    test::Player& player = start(2);
    player.press(enter);
    ASSERT_TRUE(player.shows("Winter"));
    player.press(enter);
    EXPECT_TRUE(player.shows("Wrong!"));
    player.press(enter);
    ASSERT_TRUE(player.shows("The moon is up,"));
    EXPECT_FALSE(player.shows("Right!")) << "the key that went on does not answer";
    player.press(enter);
    EXPECT_TRUE(player.shows("Right!"));
    player.press(enter);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(0, 1));
}

TEST_F(Poems, APoemOfAnotherKindIsReportedAndLeavesACancelRecord) {
    writeExercise("b0,0,0,0,0,0,0,10,\"P.TXT\",0,0", "1,Q,@Arial/14\n2,1,\"@Arial/14\"\nA poem\n*\nx\n*\n*\n");
    test::Player& player = start(1);
    player.press(enter);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(installation.errorLog(), ElementsAre(testing::HasSubstr("Program poems only multiple choice")));
    EXPECT_TRUE(installation.result().cancel.has_value());
}

TEST(PoemLines, AShortPoemGetsOneEmptyLineAtItsTop) {
    using Lines = std::vector<std::string>;
    EXPECT_THAT(preparedLines({"a", "b", "c"}), ElementsAre("", "a", "b", "c"));
    EXPECT_THAT(preparedLines({"", "a", "b"}), ElementsAre("", "a", "b"));
    EXPECT_THAT(preparedLines({"<z>", "", "a"}), ElementsAre("", "a"));
    EXPECT_THAT(preparedLines({"<z>", "a"}), ElementsAre("", "<z>", "a"));
    EXPECT_EQ(preparedLines(Lines(16, "x")), Lines(16, "x"));
    const Lines once = preparedLines({"a", "b"});
    EXPECT_EQ(preparedLines(once), once) << "prepared lines stay as they are";
}

TEST(PoemLines, APoemOverTwentyFourLinesIsRefused) {
    std::string text = "0,1,\"@Arial/14\"\n";
    for (int i = 0; i < 25; ++i) text += "line\n";
    base::FieldReader source(text + "*\nA\n*\n*\n");
    EXPECT_ANY_THROW(readPoem(source));
}

}  // namespace
}  // namespace trivia
