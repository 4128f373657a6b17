#include <gmock/gmock.h>

#include <regex>

#include "exercises/6clock/rules.h"
#include "testing/exercise_test.h"

namespace clocks {
namespace {

namespace key = platform::key;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ClockRules, TypedTimesReadAsHoursAndTheTwoCharactersAfterThePoint) {
    const struct {
        std::string_view typed;
        std::optional<int> minutes;
    } cases[] = {
        {"3", 180},    {"3.5", 185},          {"3.50", 230},        {"3h15", 195},          {"3:15", 195},
        {"3,15", 195}, {"3;15", 195},         {"o3.15", 195},       {"12:345", 754},        {"", 0},
        {"24", 1440},  {"345", std::nullopt}, {"25", std::nullopt}, {"3.75", std::nullopt}, {"0.00", 0},
        {"3H", 180},
    };
    for (const auto& [typed, minutes] : cases) EXPECT_EQ(readTypedTime(typed), minutes) << typed;
}

TEST(ClockRules, DeviationsFoldRoundTheDialAndStepsKeepBothEnds) {
    EXPECT_EQ(deviation(11 * 60 + 55, 12 * 60 + 5 + halfDay), 10);
    EXPECT_EQ(deviation(9 * 60, 3 * 60 + halfDay), 360);
    EXPECT_EQ(deviation(75, 13 * 60 + 15), 0);
    EXPECT_EQ(stepped(660, 60), 720);
    EXPECT_EQ(stepped(719, 1), 720);
    EXPECT_EQ(stepped(720, 1), 1);
    EXPECT_EQ(stepped(720, 60), 60);
    EXPECT_EQ(stepped(0, -1), 719);
    EXPECT_EQ(stepped(30, -60), 690);
}

TEST(ClockRules, LevelsStopAtTheirLimitAndATopLevelThatAddsNothing) {
    DetailLevels levels(3, true);
    EXPECT_EQ(levels.add().drawn, 1);
    EXPECT_EQ(levels.add().drawn, 2);
    const DetailLevels::Step last = levels.add();
    EXPECT_EQ(last.drawn, 3);
    EXPECT_TRUE(last.helpSpent);
    const DetailLevels::Step beyond = levels.add();
    EXPECT_EQ(beyond.drawn, 0);
    EXPECT_TRUE(beyond.warn);
    EXPECT_EQ(levels.level(), 3);

    // A limit above the top level: the top is 7, and a step there adds nothing more.
    DetailLevels high(10, false);
    for (int step = 0; step < 7; ++step) high.add();
    EXPECT_EQ(high.level(), 7);
    high.add();
    EXPECT_EQ(high.level(), 7);
}

TEST(ClockRules, TimesFollowThePattern) {
    EXPECT_EQ(timeText("/ h \\ min", 3, 5, true), " 3 h 05 min");
    EXPECT_EQ(timeText("/ h \\ min", 3, 5, false), " 3 h 5 min");
    EXPECT_EQ(timeText("/:\\", 11, 45, false), " 11:45");
}

constexpr std::string_view texts =
    "**\n\"-\"\n\"Press F1 for help\"\n\"Set the clock to\"\n\"Hands: / and \\\"\n\"F1: help.\"\n\"Enter: done.\"\n"
    "\"Type the time.\"\n\"Time:\"\n\"Off by 1 minute.\"\n\"Off by / minutes.\"\n\"/ h \\ min\"\n\"(no help)\"\n"
    "\"16,8,25,63,24,27,41,0,25,0,0,0,0,0,0,0\"\n**\nThe instruction\n*\n";

class Clock : public test::ExerciseTest {
protected:
    Clock() {
        formats::VvorSettings& settings = installation.settings();
        settings.runModeFlags.set(formats::RunMode::HelpOnRequest, false);
        settings.runModeFlags.set(formats::RunMode::Adaptive, false);
        settings.runModeFlags.set(formats::RunMode::OfferPractice, false);
        settings.feedbackFlags.set(formats::Feedback::Solution);
    }

    test::Player& start(std::string_view alternative, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("CLOCK"),
                               std::string(texts) + std::string(alternative) + "\n***\n");
        return launch({.file = "CLOCK", .tasks = tasks, .option = practice, .exercise = 53}, {.screen = {640, 480}});
    }
};

TEST_F(Clock, SettingTheHandsIsJudgedInMinutesAndTheResultHoldsTheHalvesMeans) {
    // The dial starts with its digital box, which shows where the hands stand; the targets are five minutes.
    test::Player& player = start("b1000,6,6,6,0,0,720,5,0,0,0", 2);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Set the clock to")) << player.screenText();
    std::vector<int> targets;
    std::vector<int> offs = {0, 3};
    for (const int off : offs) {
        // The box is drawn on the form, the target is a label's.
        std::optional<int> hands;
        int target = -1;
        static const std::regex time(R"(^\s*(\d+) h (\d+) min\s*$)");
        for (const test::ScreenText& text : player.texts()) {
            std::smatch match;
            if (!std::regex_match(text.text, match, time)) continue;
            const int minutes = std::stoi(match[1]) * 60 + std::stoi(match[2]);
            if (!text.ofControl) {
                hands = minutes;
            } else {
                target = minutes;
            }
        }
        ASSERT_TRUE(hands && target >= 0) << player.screenText();
        targets.push_back(target);
        const int apart = ((target - *hands) % halfDay + halfDay) % halfDay + off;
        for (int hour = 0; hour < apart / 60; ++hour) player.press(key::up);
        for (int minute = 0; minute < apart % 60; ++minute) player.press(key::right);
        player.wait(2);
        player.press(key::enter);
        EXPECT_TRUE(player.shows(off == 0 ? "" : "Off by 3 minutes.")) << off << "\n" << player.screenText();
        player.press(key::space);
    }
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    // Means of the halves: deviations 0 and 3, two seconds each; one exact, one not; no help, levels 6 and 6.
    EXPECT_THAT(lines[0],
                testing::StartsWith(R"("g",1.5,0,3,2,-999,1,1,0,-999,6,6,-30000,2,2,3,3,15,"V",1647,"",128,0,)"));
    EXPECT_THAT(lines[0], testing::EndsWith(R"(,8,27,-999,-30000,-99999)"));
    EXPECT_EQ(lines[1], R"("e",2)");
    EXPECT_EQ(lines[2], " 0, 3, 2, 2," + std::string(" ") + std::to_string(targets[0]) + ", " +
                            std::to_string(targets[1]) + ",00");
}

/// The digital box's time on the screen, in minutes, with its hour as it is shown.
std::optional<int> boxTime(const test::Player& player) {
    static const std::regex time(R"(^\s*(\d+) h (\d+) min\s*$)");
    for (const test::ScreenText& text : player.texts()) {
        std::smatch match;
        if (!text.ofControl && std::regex_match(text.text, match, time)) {
            return std::stoi(match[1]) * 60 + std::stoi(match[2]);
        }
    }
    return std::nullopt;
}

TEST_F(Clock, ReadingTakesTheTypedTimeAndIgnoresAnswersWhileAnInvalidEntryIsRefused) {
    test::Player& player = start("b1001,6,6,6,0,0,720,15,0,0,0", 2);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Time:")) << player.screenText();
    // The box shows the hour past 12, as the hands count the target.
    const std::optional<int> first = boxTime(player);
    ASSERT_TRUE(first && *first >= halfDay) << player.screenText();
    player.wait(2);
    player.type(std::to_string(*first / 60 - 12) + "h" + std::to_string(*first % 60));
    player.press(key::enter);
    EXPECT_FALSE(player.shows("Off by")) << player.screenText();
    player.press(key::space);

    const std::optional<int> second = boxTime(player);
    ASSERT_TRUE(second) << player.screenText();
    player.wait(1);
    player.type("25");
    player.press(key::enter);
    // During the pause after the warning a second Enter counts for nothing.
    player.wait(0.5);
    player.press(key::enter);
    player.wait(0.6);
    EXPECT_FALSE(player.shows("Off by")) << player.screenText();
    // The time counts anew from the end of the pause.
    player.wait(2.9);
    const int typed = (*second + 1) % halfDay;
    player.type(std::to_string(typed / 60) + "." + (typed % 60 < 10 ? "0" : "") + std::to_string(typed % 60));
    player.press(key::enter);
    EXPECT_TRUE(player.shows("Off by 1 minute.")) << player.screenText();
    player.press(key::space);

    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], testing::StartsWith(R"("g",.5,0,1,2.5,-999,1,1,0,-999,6,6,-30000,2,3,1,3,15,"V",1647,)"));
    EXPECT_EQ(lines[2], " 0, 1, 2, 3, " + std::to_string(*first % halfDay) + ", " + std::to_string(typed) + ",00");
}

TEST_F(Clock, ARunOfOneTaskHasOnlyASecondHalf) {
    test::Player& player = start("b1000,6,6,6,0,0,720,5,0,0,0", 1);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Set the clock to")) << player.screenText();
    player.wait(4);
    player.press(key::up);
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    ASSERT_FALSE(lines.empty());
    // The hands stood elsewhere than the target and moved an hour on: the deviation is what is left of that.
    const std::optional<formats::GeneralResultRecord> general = installation.result().general;
    ASSERT_TRUE(general);
    EXPECT_EQ(general->firstHalfScore, -999);
    EXPECT_EQ(general->firstHalfTime, -99999);
    EXPECT_EQ(general->score, general->secondHalfScore);
    EXPECT_EQ(general->real3, general->score);
    EXPECT_DOUBLE_EQ(general->meanTime, 4);
    EXPECT_DOUBLE_EQ(general->secondHalfTime, 4);
    EXPECT_EQ(general->taskNo, 2);
}

TEST_F(Clock, JudgedAnswersCountHelpAndToleranceAndAMissedTargetIsAskedAgain) {
    installation.settings().runModeFlags.set(formats::RunMode::HelpOnRequest);
    installation.settings().runModeFlags.set(formats::RunMode::Adaptive);
    test::Player& player = start("b1000,4,6,6,0,0,720,5,1,0,0", 3);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Set the clock to")) << player.screenText();
    // Task by task: the minutes the hands end off the target; each task takes two help steps, which show the box.
    const int offs[] = {0, 2, 0};
    std::vector<int> targets;
    for (const int off : offs) {
        static const std::regex time(R"(^\s*(\d+) h (\d+) min\s*$)");
        int target = -1;
        for (const test::ScreenText& text : player.texts()) {
            std::smatch match;
            if (text.ofControl && std::regex_match(text.text, match, time)) {
                target = std::stoi(match[1]) * 60 + std::stoi(match[2]);
            }
        }
        ASSERT_GE(target, 0) << player.screenText();
        targets.push_back(target);
        EXPECT_FALSE(boxTime(player));
        player.press(key::f1);
        EXPECT_FALSE(player.shows("(no help)"));
        player.press(key::f1);
        EXPECT_TRUE(player.shows("(no help)")) << player.screenText();
        player.takeSounds();
        // Beyond the limit a step draws nothing and only sounds the warning.
        player.press(key::f1);
        EXPECT_FALSE(player.takeSounds().empty());
        const std::optional<int> hands = boxTime(player);
        ASSERT_TRUE(hands) << player.screenText();
        const int apart = ((target - *hands) % halfDay + halfDay) % halfDay + off;
        for (int hour = 0; hour < apart / 60; ++hour) player.press(key::up);
        for (int minute = 0; minute < apart % 60; ++minute) player.press(key::right);
        player.wait(2);
        player.press(key::enter);
        player.press(key::space);
    }
    // Off by 2 with a tolerance of 1: the same target comes again.
    EXPECT_EQ(targets[2], targets[1]);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    // Halves of 2 and 1 tasks: deviations 0 and 2, then 0; one task off; six help steps; two judged right.
    EXPECT_THAT(lines[0], testing::StartsWith(R"("g",.5,1,0,2,-999,2,1,1,6,4,6,-30000,2,2,2,4,31,"V",1647,"",137,8,)"));
    EXPECT_THAT(lines[0], testing::EndsWith(R"(,8,27,2,-30000,-99999)"));
    EXPECT_EQ(lines[2], " 0, 2, 0, 2, 2, 2, " + std::to_string(targets[0]) + ", " + std::to_string(targets[1]) + ", " +
                            std::to_string(targets[2]) + ",222,101");
}

TEST_F(Clock, LevelsBeyondTheirLimitsKeepTheHighestAllowedAndThePracticeComesFirst) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
    // A start above the limit and a feedback level above the top: the dial stops at 4, then at the top.
    test::Player& player = start("b1,9,4,9,0,0,720,60,0,0,0", 1, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Time:", 10)) << player.screenText();
    // The practice's counter has the first letter of its title in front.
    EXPECT_FALSE(player.find("1/1")->text.starts_with("1")) << player.screenText();
    EXPECT_TRUE(player.shows("12"));
    EXPECT_FALSE(player.shows("11"));
    player.type("7");
    player.press(key::enter);
    // Judged, the dial is completed up to the digital box.
    EXPECT_TRUE(boxTime(player)) << player.screenText();
    player.takeSounds();
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("The practice is over", 5)) << player.screenText();
    EXPECT_THAT(player.takeSounds(), testing::Contains("bang1.wav"));
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Time:", 5)) << player.screenText();
    player.type("7");
    player.press(key::enter);
    player.press(key::space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::optional<formats::GeneralResultRecord> general = installation.result().general;
    ASSERT_TRUE(general);
    EXPECT_EQ(general->taskNo, 2);
    EXPECT_TRUE(general->stateWord2.has(formats::RunState::Practice));
}

TEST_F(Clock, ACancelInThePracticeKeepsItsListsWithNoTaskDone) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    installation.settings().generalFlags.set(formats::General::CancelButton);
    test::Player& player = start("b1001,6,6,6,0,0,720,60,0,0,0", 3, 2);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Time:", 10)) << player.screenText();
    const std::optional<int> shown = boxTime(player);
    ASSERT_TRUE(shown);
    player.type(std::to_string(*shown / 60 - 12));
    player.press(key::enter);
    player.press(key::space);
    // The cancel button in the top right corner.
    player.click({626, 10});
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const std::optional<formats::CancelRecord> cancel = installation.result().cancel;
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->tasksDone, 0);
    EXPECT_EQ(cancel->modeWord, 9);
    // The reader takes as many entries as tasks were done; the line holds those of the practice.
    const std::vector<std::string> lines = resultLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), HasSubstr(" 0, 0, " + std::to_string(*shown % halfDay) + ",0")) << lines.back();
}

TEST_F(Clock, ATimeStepOfZeroIsRefusedAtTheStart) {
    test::Player& player = start("b0,4,5,6,0,0,720,0,0,0,0", 4);
    ASSERT_TRUE(player.waitUntil([&] { return player.ended() || player.messageBox().has_value(); }, 5));
    if (player.messageBox()) player.press(key::enter);
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_THAT(installation.errorLog(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(installation.result().cancel);
}

TEST_F(Clock, TheFreeClockReadsOutBothWaysAndLeavesOnlyItsDemonstrationLine) {
    installation.settings().outputFlags.set(formats::Output::SwRecords, false);
    test::Player& player = start("b100000000001000,5,6,6,0,0,720,1,0,0,0", 1);
    ASSERT_TRUE(player.waitUntil([&] { return boxTime(player).has_value(); }, 5)) << player.screenText();
    const int shown = *boxTime(player);
    player.press(key::up);
    player.press(key::right);
    // Held for three quarters of a second, ">>" steps a minute, waits half a second, then steps five minutes every
    // tenth of a second.
    player.mouseDown({565, 375});
    player.wait(0.75);
    player.mouseUp({565, 375});
    const int moved = (shown % halfDay + 61 + 1 + 2 * 5) % halfDay;
    const std::string minutes = (moved % 60 < 10 ? "0" : "") + std::to_string(moved % 60);
    EXPECT_TRUE(player.shows(std::to_string(moved / 60) + " h " + minutes + " min")) << player.screenText();
    EXPECT_TRUE(player.shows(std::to_string(moved / 60 + 12) + " h " + minutes + " min")) << player.screenText();
    player.press(key::enter);
    ASSERT_TRUE(player.waitForEnd(5));
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_THAT(lines[0], testing::MatchesRegex(R"("s3-    12[^"]*","i")"));
}

}  // namespace
}  // namespace clocks
