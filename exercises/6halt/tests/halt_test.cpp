#include <gmock/gmock.h>

#include <cmath>
#include <regex>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6halt/score.h"
#include "testing/exercise_test.h"

namespace halt {
namespace {

namespace key = platform::key;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view texts =
    "**\n-\nStop at\nOff by / positions\nOff by / seconds\nSmallest: /\nLargest: /\n"
    "\"16,8,25,63,24,27,40,0,0,0,0,0,0,0,0,0\"\n**\nThe instruction\n*\n";

class Halt : public test::ExerciseTest {
protected:
    test::Player& start(std::string_view alternative, int tasks, int practice = 0, platform::Size screen = {640, 480},
                        std::string_view ownTexts = texts) {
        installation.writeText(installation.languageFile("SMALL"),
                               std::string(ownTexts) + std::string(alternative) + "\n***\n");
        return launch({.file = "SMALL", .tasks = tasks, .option = practice}, {.screen = screen});
    }

    int feedbackWord() {
        const bool compared = installation.settings().feedbackFlags.has(formats::Feedback::FinalComparison);
        return 316 + (compared ? 1024 : 0);
    }

    /// The target that the digital display names, in seconds.
    double shownTarget() const {
        static const std::regex target(R"(\s*([4-8])\.50)");
        for (const test::ScreenText& text : player_->texts()) {
            std::smatch match;
            if (std::regex_match(text.text, match, target)) return std::stod(match[1]) + 0.5;
        }
        ADD_FAILURE() << player_->screenText();
        return 0;
    }
};

TEST_F(Halt, TheHandIsStoppedAtTheNamedPositionOrStopsAtTheTopByItself) {
    test::Player& player = start("b10000000,32,20,20,.1,0,0", 3);
    player.press(space);
    EXPECT_TRUE(player.shows("Stop at  20!"));
    // A stop in the pause before the hand starts is ignored.
    player.wait(1);
    player.click({100, 100});
    // The hand stands at position 1 when it starts and steps every tenth of a second.
    player.wait(1 + 1.95);
    player.press(space);
    EXPECT_TRUE(player.shows("Off by  0 positions")) << player.screenText();
    player.press(space);

    player.wait(2 + 2.25);
    player.click({600, 300});
    EXPECT_TRUE(player.shows("Off by  3 positions")) << player.screenText();
    player.press(key::padPlus);

    // Nobody stops: the hand reaches the top after 59 steps and the task ends at the next.
    player.wait(2 + 5.95);
    EXPECT_FALSE(player.shows("Off by"));
    player.wait(0.1);
    EXPECT_TRUE(player.shows("Off by  40 positions")) << player.screenText();
    player.press(space);

    ASSERT_TRUE(player.waitForEnd(1));
    EXPECT_THAT(
        resultLines(),
        ElementsAre(R"("g",14.3333333333333,1.5,40,-999,-999,-999,-999,-999,-999,20,20,-30000,.1,0,40,4,2,"V",)" +
                        std::to_string(3591) + R"(,"",128,0,)" + std::to_string(feedbackWord()) +
                        R"(,128,23,-999,-30000,0)",
                    R"("e",3)", " 0, 3, 40,"));
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("Smallest: 0", "Largest: 40"));
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Halt, ThePracticeLeavesNothingInTheRunAndAOneTaskRunHasOnlyASecondHalf) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
    test::Player& player = start("b10000000,32,10,10,.1,1.5,0", 1, 2);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Stop at"));
    const std::string practiceMark = base::left(player.find("1/2")->text, 1);
    EXPECT_NE(practiceMark, "1");
    // Practice errors of 10 and 20 positions, each followed by the next task after 1.5 seconds.
    player.wait(2 + 1.95);
    player.press(space);
    EXPECT_TRUE(player.shows("Please wait")) << player.screenText();
    player.wait(1.5);
    EXPECT_TRUE(player.shows("2/2"));
    player.wait(2 + 2.95);
    player.press(space);
    player.takeSounds();
    player.wait(1.5);
    EXPECT_THAT(player.takeSounds(), ElementsAre("bang1.wav"));
    ASSERT_TRUE(player.shows("The practice is over")) << player.screenText();
    player.press(space);

    ASSERT_TRUE(player.waitFor("1/1"));
    player.wait(2 + 1.45);
    player.press(space);
    player.wait(1.5);
    ASSERT_TRUE(player.waitForEnd(1));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.score, 5);
    EXPECT_EQ(g.firstHalfScore, -999);
    EXPECT_EQ(g.secondHalfScore, 5);
    EXPECT_EQ(g.real3, 5);
    EXPECT_EQ(g.real4, 5);
    EXPECT_EQ(g.secondHalfTime, 1.5);
    EXPECT_EQ(g.stateWord1.word(), 128 + 16);
    EXPECT_EQ(g.stateWord2.word(), 16);
    EXPECT_THAT(lists().times, ElementsAre(5));
}

TEST_F(Halt, TheDigitalDisplayIsScoredByTheTimeItShowedLessTheTarget) {
    test::Player& player = start("b1000000,32,2,0,0", 2);
    player.press(space);
    // The display starts once the second in which the task began is 2.5 seconds old.
    double begun = std::floor(player.elapsed());
    player.wait(2);
    EXPECT_FALSE(player.shows("Stop at"));
    player.wait(1);
    ASSERT_TRUE(player.shows("Stop at"));
    const double target1 = shownTarget();
    player.wait(begun + target1 + 0.23 - player.elapsed());
    player.press(space);
    EXPECT_TRUE(player.shows("Off by")) << player.screenText();
    player.press(space);

    begun = std::floor(player.elapsed());
    player.wait(3);
    const double target2 = shownTarget();
    player.wait(begun + target2 - 0.5 - player.elapsed());
    player.click({320, 400});
    player.press(space);

    ASSERT_TRUE(player.waitForEnd(1));
    const formats::GeneralResultRecord g = general();
    const formats::TaskLists l = lists();
    ASSERT_EQ(l.times.size(), 2U);
    EXPECT_NEAR(l.times[0], 0.23, 0.021);
    EXPECT_NEAR(l.times[1], -0.5, 0.021);
    EXPECT_NEAR(g.score, (l.times[0] - l.times[1]) / 2, 0.006);
    EXPECT_NEAR(g.firstHalfScore, l.times[0], 0.006);
    EXPECT_NEAR(g.secondHalfScore, -l.times[1], 0.006);
    EXPECT_EQ(g.count1, 2);
    EXPECT_EQ(g.count2, -30000);
    EXPECT_EQ(g.firstHalfTime, -99999);
    EXPECT_EQ(g.variantLetter, "A");
    EXPECT_EQ(g.modeWord, 64);
    const std::vector<std::string> feedback = installation.feedbackLines();
    ASSERT_EQ(feedback.size(), 2U);
    EXPECT_THAT(feedback[0], testing::MatchesRegex(R"(Smallest:   0\.2[234])"));
    EXPECT_THAT(feedback[1], testing::MatchesRegex(R"(Largest:   0\.(49|50|51))"));
}

TEST_F(Halt, DialAndDisplayStayInAPlayAreaSmallerThanTheScreen) {
    installation.settings().screenWidth = 640;
    installation.settings().screenHeight = 480;
    test::Player& player = start("b10000000,32,30,30,.1,0,0", 1, 0, {1024, 768});
    player.press(space);
    player.wait(0.5);
    // The dial's centre is the design point (319, 180) moved with the play area, which lies at (192, 144).
    const platform::Colour face{255, 255, 255};
    const platform::Colour hand{226, 56, 50};
    EXPECT_EQ(player.pixel({192 + 319 + 30, 144 + 180}), face);
    EXPECT_EQ(player.pixel({192 + 319, 144 + 180 - 40}), hand);
    EXPECT_NE(player.pixel({319 + 30, 180}), face);

    test::Player& digital = start("b1000000,32,2,0,0", 1, 0, {1024, 768});
    digital.press(space);
    digital.wait(3.5);
    // Inside the box of the display, which lies from design (280, 150) to (360, 230).
    int inked = 0;
    const platform::Canvas box = digital.screen({192 + 250, 144 + 150, 140, 80});
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) inked += box.pixel({x, y}) == hand;
    }
    EXPECT_GT(inked, 50);
}

TEST_F(Halt, AnAlternativeThatChoosesNoClockOrBothOrLacksTheErrorWordsIsRefused) {
    const std::string noSlash = std::regex_replace(std::string(texts), std::regex("Off by / seconds"), "Off by");
    for (const auto& [alternative, ownTexts] :
         std::vector<std::pair<std::string, std::string>>{{"b0,32,2,0,0", std::string(texts)},
                                                          {"b11000000,32,2,0,0,0", std::string(texts)},
                                                          {"b1000000,32,2,0,0", noSlash}}) {
        test::Player& player = start(alternative, 2, 0, {640, 480}, ownTexts);
        ASSERT_TRUE(player.messageBox()) << alternative;
        EXPECT_THAT(*player.messageBox(), HasSubstr("form1:load"));
        player.press(enter);
        ASSERT_TRUE(player.waitForEnd(1));
        EXPECT_TRUE(installation.result().cancel.has_value());
    }
}

TEST_F(Halt, AHeldStopKeyDoesNotGoOnToTheNextTask) {
    test::Player& player = start("b10000000,32,20,20,.1,0,0", 2);
    player.press(space);
    player.wait(2.5);
    player.keyDown(space);
    ASSERT_TRUE(player.shows("Off by"));
    for (int repeat = 0; repeat < 5; ++repeat) player.keyDown(space);
    player.keyUp(space);
    player.wait(0.5);
    EXPECT_TRUE(player.shows("Off by"));
    player.press(space);
    EXPECT_FALSE(player.shows("Off by"));
}

// The shipped texts: on the dial the error comes first, so that its sign and the blank that stands for a plus read
// right; on the display it follows its label at once, and nothing stands apart after it.
TEST(ShippedTexts, TheErrorReadsRightForEitherSignInBothLanguages) {
    struct Language {
        std::string name;
        std::string stopAt, off, secondsOff;
    };
    for (const Language& language : {Language{"USA", "Stop the clock at", " off. ", "Seconds off:"},
                                     Language{"D", "Halten Sie die Uhr an bei", " daneben. ", "Sekunden daneben:"}}) {
        SCOPED_TRACE(language.name);
        test::Installation installation(language.name);
        {
            test::Player player(installation.folder(), installation.prepareRun(35, 1));
            player.press('N');
            // Nobody stops the hand, so it ends the task at the top, 60 less the target positions late.
            ASSERT_TRUE(player.waitFor(language.stopAt, 5)) << player.screenText();
            const std::string instruction = player.find(language.stopAt)->text;
            const int target = std::stoi(instruction.substr(language.stopAt.size()));
            ASSERT_TRUE(player.waitFor(language.off, 2 + 61 * 0.25)) << player.screenText();
            EXPECT_EQ(player.find(language.off)->text, " " + std::to_string(60 - target) + language.off);
            // Stopped at the fifth position, before any target of the alternative: the minus stands first.
            player.press(key::space);
            ASSERT_TRUE(player.waitFor(language.stopAt, 1)) << player.screenText();
            player.wait(2 + 4 * 0.25 + 0.1);
            player.press(key::space);
            ASSERT_TRUE(player.waitFor(language.off, 1)) << player.screenText();
            const std::string shown = player.find(language.stopAt)->text;
            const int early = 5 - std::stoi(shown.substr(language.stopAt.size()));
            ASSERT_LT(early, 0);
            EXPECT_EQ(player.find(language.off)->text, std::to_string(early) + language.off);
        }
        {
            // The display with one decimal.
            test::Player player(installation.folder(), installation.prepareRun(35, 5));
            player.press('N');
            ASSERT_TRUE(player.waitFor(language.stopAt, 5)) << player.screenText();
            player.wait(1);
            player.press(key::space);
            ASSERT_TRUE(player.waitFor(language.secondsOff, 1)) << player.screenText();
            const test::ScreenText label = *player.find(language.secondsOff);
            EXPECT_EQ(label.text, language.secondsOff);
            std::vector<std::string> behind;
            for (const test::ScreenText& text : player.texts()) {
                if (text.bounds.y == label.bounds.y && text.bounds.x > label.bounds.x) behind.push_back(text.text);
            }
            ASSERT_EQ(behind.size(), 1U) << player.screenText();
            EXPECT_THAT(behind[0], testing::MatchesRegex(R"( *-?[0-9]*\.[0-9])"));
        }
    }
}

TEST(Score, ListEntriesAreRoundedToTwoPlacesWithinTheirLimits) {
    EXPECT_EQ(listEntry(0.234), 0.23);
    EXPECT_EQ(listEntry(-2), -2);
    EXPECT_EQ(listEntry(-12345), -999.99);
    EXPECT_EQ(listEntry(123456), 9999.99);
    EXPECT_EQ(displayPicture(0), "###.");
    EXPECT_EQ(displayPicture(2), "###.##");
}

}  // namespace
}  // namespace halt
