#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "exercises/6hue/tests/four_task_run.h"
#include "testing/exercise_test.h"

namespace hue {
namespace {

namespace key = platform::key;
using platform::Colour;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::vector<std::pair<Colour, std::string>> inks{{Colour{190, 0, 0}, "red"},
                                                       {Colour{30, 100, 220}, "blue"},
                                                       {Colour{20, 160, 70}, "green"},
                                                       {Colour{246, 140, 36}, "orange"}};

std::string colourList(int count) {
    return std::to_string(count) + ",\"\"\nred,4\nblue,40\ngreen,41\norange,36\n*\n";
}

class Selection : public test::ExerciseTest {
protected:
    test::Player& start(const std::string& pattern, int count, int tasks, const std::string& flags = "b0") {
        installation.writeText(installation.languageFile("HUE"),
                               "Colours\n**\nchar\nDemo\nWatch\nthe word\nthe colour\n\nA new block.\n\n\n"
                               "Which colour is|the square?\nWhere is\nFind\nWhich is misnamed?\nAll blocks\n**\n"
                               "The instruction\n*\n" +
                                   flags + ",0,63,8,4\n\"" + pattern + "\",6\n" + colourList(count));
        launch({.file = "HUE", .tasks = tasks});
        if (!player_->messageBox()) player_->press(key::space);
        return *player_;
    }

    /// The word of the square's colour; the square stands at design (40, 120) to (120, 200).
    std::string squareWord() const { return wordOf(player_->pixel({80, 160})); }

    static std::string wordOf(Colour colour) {
        for (const auto& [ink, word] : inks) {
            if (ink == colour) return word;
        }
        return {};
    }

    /// The answer by the initial of a word, after `seconds`.
    void answer(const std::string& word, double seconds) {
        ASSERT_TRUE(player_->waitFor("OK"));
        ASSERT_FALSE(word.empty()) << player_->screenText();
        player_->wait(seconds);
        player_->press(std::toupper(word.front()));
        player_->press(key::enter);
    }

    /// The word on the screen in the given ink.
    std::string wordInInk(const std::string& ink) const {
        for (const test::ScreenText& text : player_->texts()) {
            if (wordOf(text.colour) == ink && text.text.starts_with("  ")) return text.text.substr(2);
        }
        return {};
    }
};

TEST_F(Selection, NamingTheSquareScoresEachHalfFromFiftyPoints) {
    test::Player& player = start("1", 3, 4);
    ASSERT_TRUE(player.waitFor("Which colour is the square?")) << player.screenText();
    for (int task = 1; task <= 4; ++task) {
        const std::string right = squareWord();
        // The last answer is wrong: the next word of the list.
        const std::string given = task < 4 ? right : (right == "red" ? "blue" : right == "blue" ? "green" : "red");
        answer(given, 2 + task);
        player.press(key::space);
    }
    ASSERT_TRUE(player.waitForEnd());
    // Tasks 1 and 2 form the first half: 50 + 40 - Int(7 / 30); then 50 + 20 - Int(11 / 30).
    expectOneWrongInTheSecondHalf(
        general(), {.firstHalfSeconds = 7, .secondHalfSeconds = 11, .variantLetter = "1", .chance = 1.0 / 3});
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 1, 0));
    EXPECT_THAT(installation.feedbackLines(), IsEmpty());
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Selection, ABlockOfOneTaskCountsItsEmptyFirstHalfAsFiftyPoints) {
    test::Player& player = start("2", 3, 1);
    ASSERT_TRUE(player.waitFor("Where is")) << player.screenText();
    player.wait(1);
    player.press(key::enter);  // the first patch
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd());
    const formats::GeneralResultRecord general = this->general();
    const int right = general.rightCount;
    EXPECT_EQ(general.firstHalfScore, formats::notMeasured);
    EXPECT_EQ(general.secondHalfScore, 50 + 20 * right);
    EXPECT_EQ(general.score, 100 + 20 * right);
    EXPECT_EQ(general.firstHalfTime, formats::notMeasuredReal);
    EXPECT_EQ(general.firstHalfWrongCount, formats::notMeasured);
}

TEST_F(Selection, EachBlockAppendsItsResultAndTheLastWritesTheFeedbackFile) {
    test::Player& player = start("14", 4, 2);
    for (int task = 1; task <= 2; ++task) {
        answer(squareWord(), 1);
        player.press(key::space);
    }
    ASSERT_TRUE(player.waitFor("A new block.")) << player.screenText();
    for (int task = 1; task <= 2; ++task) {
        ASSERT_TRUE(player.waitFor("Find the colour")) << player.screenText();
        std::string asked;
        for (const auto& [colour, word] : inks) {
            if (player.shows("Find the colour " + word + "!")) asked = word;
        }
        answer(wordInInk(asked), 1);
        player.press(key::space);
    }
    ASSERT_TRUE(player.waitForEnd());
    std::vector<std::string> generals;
    for (const std::string& line : resultLines()) {
        if (line.starts_with("\"g\"")) generals.push_back(line);
    }
    ASSERT_EQ(generals.size(), 2u);
    EXPECT_THAT(generals[0], HasSubstr(",3,\"1\",0,"));
    EXPECT_THAT(generals[1], HasSubstr(",3,\"4\",3631,"));
    EXPECT_EQ(general().rightCount, 2);
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("All blocks", HasSubstr(" 4 ")));
}

TEST_F(Selection, TheDemonstrationShowsEachColourUntilItsTimeHasPassed) {
    test::Player& player = start("0120", 3, 1);
    for (const char* word : {"    red", "    blue", "    green", "Demo", "Watch"}) {
        EXPECT_TRUE(player.shows(word)) << word << player.screenText();
    }
    player.wait(5.5);
    EXPECT_TRUE(player.shows("Watch"));
    player.wait(1.5);
    ASSERT_TRUE(player.waitFor("Which colour is the square?")) << player.screenText();
    answer(squareWord(), 1);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("A new block.")) << player.screenText();
    ASSERT_TRUE(player.waitFor("Where is")) << player.screenText();
    player.press(key::enter);
    player.press(key::space);
    // The demonstration at the end of the pattern would lead to no block: the run ends with the last one.
    EXPECT_TRUE(player.waitForEnd(1));
    EXPECT_EQ(general().variantLetter, "2");
}

TEST_F(Selection, AnAcceptedOfferRunsAndStoresTheOtherNumberOfTasks) {
    installation.writeText(installation.languageFile("HUE"),
                           "Colours\n**\nchar\n\n\n\n\n\n\n\n\nWhich colour?\nAll\n**\nThe instruction\n*\n"
                           "b0,0,63,8,4\n\"1\",6\n" +
                               colourList(3));
    launch({.file = "HUE", .tasks = 4, .option = 2});
    test::Player& player = *player_;
    player.press('Y');
    for (int task = 1; task <= 2; ++task) {
        ASSERT_TRUE(player.waitFor("OK"));
        answer(squareWord(), 1);
        player.press(key::space);
    }
    ASSERT_TRUE(player.waitForEnd());
    const formats::GeneralResultRecord general = this->general();
    EXPECT_EQ(general.taskNo, 3);
    EXPECT_EQ(general.rightCount, 2);
    EXPECT_EQ(general.score, 140);
    EXPECT_TRUE(general.stateWord2.has(formats::RunState::Practice));
}

TEST_F(Selection, DataThatWouldDrawForEverAreReported) {
    const std::pair<std::string, int> cases[] = {{"1", 1}, {"7", 2}, {"0", 3}, {"", 3}, {"18", 3}, {"x1", 3}, {"1", 5}};
    for (const auto& [pattern, count] : cases) {
        SCOPED_TRACE(pattern + " with " + std::to_string(count));
        test::Player& player = start(pattern, count, 2);
        EXPECT_TRUE(player.messageBox().has_value()) << player.screenText();
        player.press(key::enter);
        EXPECT_TRUE(player.waitForEnd() && installation.result().cancel);
        EXPECT_THAT(installation.errorLog(), testing::Not(IsEmpty()));
        installation.remove("ii/errwin.dat");
    }
}

}  // namespace
}  // namespace hue

namespace hue {
namespace {

class Memory : public Selection {};

TEST_F(Memory, TheChangedFieldIsFoundAfterTheBarsAndThePause) {
    installation.writeText(installation.languageFile("HUE"),
                           "Colours\n**\nchar\n\n\n\n\n\n\nRemember the bars.\nWait.\n\n\n\nWhich field|changed?\n"
                           "All\n**\nThe instruction\n*\nb1000,0,63,8,4\n12,2,1\n" +
                               colourList(3));
    launch({.file = "HUE", .tasks = 3});
    test::Player& player = *player_;
    player.press(key::space);
    // Two fields for three colours: the changed field alternates, and the first task never changes field 1.
    for (const int changed : {1, 0, 1}) {
        ASSERT_TRUE(player.waitFor("Remember the bars.")) << player.screenText();
        player.wait(2.5);
        EXPECT_TRUE(player.shows("Wait.")) << player.screenText();
        ASSERT_TRUE(player.waitFor("Which field changed?")) << player.screenText();
        player.wait(1);
        if (changed == 1) player.press(key::down);
        player.press(key::enter);
        EXPECT_TRUE(player.shows("Right!")) << player.screenText();
        player.press(key::space);
    }
    ASSERT_TRUE(player.waitForEnd());
    const formats::GeneralResultRecord general = this->general();
    EXPECT_EQ(general.variantLetter, "M");
    EXPECT_EQ(general.rightCount, 3);
    // The first half is task 1: 50 + 20; the second, tasks 2 and 3: 50 + 40.
    EXPECT_EQ(general.firstHalfScore, 70);
    EXPECT_EQ(general.secondHalfScore, 90);
    EXPECT_EQ(general.score, 160);
    EXPECT_DOUBLE_EQ(general.firstHalfTime, 1.0 / 1);
    EXPECT_NEAR(general.secondHalfTime, 2.0 / 2, 1e-9);
    EXPECT_FLOAT_EQ(general.real4, 0.5);
    EXPECT_EQ(general.resultState.word(), 1583);
}

TEST_F(Memory, KeysDuringTheBarsAndThePauseAnswerNothing) {
    installation.writeText(installation.languageFile("HUE"),
                           "Colours\n**\nchar\n\n\n\n\n\n\nRemember the bars.\nWait.\n\n\n\nWhich field|changed?\n"
                           "All\n**\nThe instruction\n*\nb1000,0,63,8,4\n12,2,1\n" +
                               colourList(3));
    launch({.file = "HUE", .tasks = 1});
    test::Player& player = *player_;
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Remember the bars.")) << player.screenText();
    player.press(key::down);
    player.press(key::enter);
    player.wait(2.5);
    ASSERT_TRUE(player.shows("Wait.")) << player.screenText();
    player.press(key::enter);
    ASSERT_TRUE(player.waitFor("Which field changed?")) << player.screenText();
    EXPECT_FALSE(player.shows("Right!")) << player.screenText();
    // The first task changes field 2 of two, and the list still stands on field 1.
    player.press(key::down);
    player.press(key::enter);
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().rightCount, 1);
}

TEST_F(Memory, TooFewColoursAreReported) {
    installation.writeText(installation.languageFile("HUE"),
                           "Colours\n**\nchar\n**\nThe instruction\n*\nb1000,0,63,8,4\n0,2,1\n" + colourList(2));
    launch({.file = "HUE", .tasks = 3});
    EXPECT_THAT(player_->messageBox().value_or(""), HasSubstr("3 colours"));
    player_->press(key::enter);
    EXPECT_TRUE(player_->waitForEnd() && installation.result().cancel);
}

}  // namespace
}  // namespace hue
