// Runs played through the real forms, by what the screen shows, with the result worked out from what was seen.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "base/number.h"
#include "base/text.h"
#include "testing/exercise_test.h"

namespace chain {
namespace {

using formats::Feedback;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr platform::Colour itemColour{0, 60, 170};
constexpr platform::Colour rightColour{20, 160, 70};
const std::vector<std::string> letters{"A", "B", "C", "D", "E"};

/// One item as the client saw it.
struct Seen {
    int letter = 0;
    bool target = false;
    bool reacted = false;
};

/// What the run's records must hold, worked out from the items seen.
struct Expected {
    int items = 0;
    int hits = 0;
    int errors = 0;
    int halfItems = 0;
    int halfErrors = 0;
    std::string lists;
    std::vector<std::string> feedback;

    Expected(const std::vector<Seen>& seen, int taskCount) {
        const int halfTarget = base::toInt(taskCount / 2.0);
        int targets = 0;
        int falseAlarms = 0;
        std::string values, alarms;
        for (const Seen& item : seen) {
            ++items;
            if (item.target) {
                ++targets;
                hits += item.reacted;
                errors += !item.reacted;
                values += item.reacted ? "1," : "0,";
                alarms += base::str(falseAlarms) + ",";
                falseAlarms = 0;
            } else if (item.reacted) {
                ++errors;
                ++falseAlarms;
            }
            if (targets == halfTarget) {
                halfItems = items;
                halfErrors = errors;
            }
        }
        lists = values + alarms;
        feedback = {"Shown: " + std::to_string(items) + " items.",
                    "",
                    base::str(hits) + " hit",
                    base::str(errors + hits - taskCount) + " false",
                    base::str(taskCount - hits) + " missed",
                    base::str(items - errors - hits) + " alone"};
    }

    double score() const { return (items - errors) * 100.0 / items; }
    double firstHalf() const { return (halfItems - halfErrors) * 100.0 / halfItems; }
    double secondHalf() const { return ((items - halfItems) - (errors - halfErrors)) * 100.0 / (items - halfItems); }
};

/// The letters A to E, each a target when it follows the letter before it, shown for 0.8 s and answered within 1 s.
class SequenceTest : public test::ExerciseTest {
protected:
    static std::string exerciseFile(const std::string& parameters, const std::string& material) {
        return "Letters\n**\n\"-\"\n\"Shown:\"\n\"items.\"\n\" hit\"\n\" false\"\n\" missed\"\n\" alone\"\n"
               "\"16,0,1,30,41,27,60,37,58,56,0,0,0,0,0,0\"\n**\nThe instruction\n*\n" +
               parameters + "\n" + material + "***\n";
    }

    test::Player& start(int tasks, int practice = 0, const std::string& parameters = "3840,.5,1,.8,1,\" \",5,,,0",
                        const std::string& material = "A\nB\nC\nD\nE\n") {
        installation.writeText(installation.languageFile("SMALL"), exerciseFile(parameters, material));
        installation.settings().feedbackFlags = {Feedback::SuccessSound, Feedback::WarningSound, Feedback::Praise,
                                                 Feedback::ErrorText, Feedback::FinalResult};
        if (practice != 0) installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
        launch({.file = "SMALL", .tasks = tasks, .option = practice, .exercise = 41});
        return *player_;
    }

    /// The item now shown, and in which colour, if any.
    std::optional<test::ScreenText> item() const {
        std::optional<test::ScreenText> found;
        for (const test::ScreenText& text : player_->texts()) {
            // The shadow is printed first, in grey.
            if (std::ranges::find(letters, text.text) != letters.end()) found = text;
        }
        return found;
    }

    /// Watches the items until the phase ends, reacting where `react` says.
    std::vector<Seen> play(const std::function<bool(const Seen&, int)>& react, const std::function<bool()>& ended) {
        std::vector<Seen> seen;
        int last = -1;
        for (int polls = 0; polls < 3000 && !ended(); ++polls) {
            player_->wait(0.1);
            const auto shown = item();
            if (!shown) continue;
            const int letter = static_cast<int>(std::ranges::find(letters, shown->text) - letters.begin());
            if (letter == last) continue;
            Seen now{.letter = letter, .target = last >= 0 && letter == last + 1};
            now.reacted = react(now, static_cast<int>(seen.size()));
            if (now.reacted) player_->press(space);
            seen.push_back(now);
            last = letter;
        }
        return seen;
    }
};

TEST_F(SequenceTest, ReactionsAreCountedPerTargetWithFalseAlarmsAndMisses) {
    test::Player& player = start(4);
    ASSERT_TRUE(player.shows("The instruction"));
    player.press(space);

    // Every target but the second is answered, and so is the first distractor after the first target.
    int targets = 0;
    bool alarmed = false;
    std::vector<std::string> sounds;
    const std::vector<Seen> seen = play(
        [&](const Seen& item, int) {
            if (item.target) {
                ++targets;
                return targets != 2;
            }
            if (targets >= 1 && !alarmed) return alarmed = true;
            return false;
        },
        [&] { return player.ended(); });
    ASSERT_TRUE(player.ended());
    ASSERT_EQ(targets, 4);
    ASSERT_TRUE(alarmed);

    const Expected expected(seen, 4);
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, expected.score());
    EXPECT_DOUBLE_EQ(result.firstHalfScore, expected.firstHalf());
    EXPECT_DOUBLE_EQ(result.secondHalfScore, expected.secondHalf());
    EXPECT_EQ(result.rightCount, 3);
    EXPECT_EQ(result.wrongCount, 2);
    EXPECT_EQ(result.firstHalfWrongCount, expected.halfErrors);
    EXPECT_EQ(result.count1, 5);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, .5);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, .8);
    EXPECT_DOUBLE_EQ(result.real3, 1);
    EXPECT_EQ(result.taskNo, 5);
    EXPECT_EQ(result.listFlags.word(), 5);
    EXPECT_EQ(result.variantLetter, "V");
    EXPECT_EQ(result.resultState.word(), 3591);
    // The mouse; the settings' final result with the four feedbacks of the alternative.
    EXPECT_EQ(result.stateWord1.word(), 128);
    EXPECT_EQ(result.stateWord2.word(), 0);
    EXPECT_EQ(result.feedbackWord, 512 + 15);
    EXPECT_EQ(result.modeWord, 3840);
    EXPECT_EQ(result.level, -999);
    const std::vector<std::string> lines = resultLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "\"e\",4");
    EXPECT_EQ(lines[2], expected.lists);
    EXPECT_EQ(installation.feedbackLines(), expected.feedback);
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(SequenceTest, AReactionSoundsAndRecoloursOnceWhileTheItemIsShown) {
    test::Player& player = start(3);
    player.press(space);
    player.takeSounds();
    bool checked = false;
    play(
        [&](const Seen& item, int) {
            if (!item.target || checked) return false;
            EXPECT_EQ(this->item()->colour, itemColour);
            player.press(space);
            EXPECT_THAT(player.takeSounds(), ElementsAre("tuschk.wav"));
            EXPECT_EQ(this->item()->colour, rightColour);
            // A second reaction to the same item does nothing more.
            player.press(space);
            EXPECT_THAT(player.takeSounds(), testing::IsEmpty());
            return checked = true;
        },
        [&] { return checked; });
    ASSERT_TRUE(checked);
    player.takeSounds();

    // A distractor answered after its show time still sounds the warning but is not drawn again.
    bool late = false;
    play(
        [&](const Seen& item, int index) {
            // The first one seen may be the target above still.
            if (index == 0 || item.target || late) return false;
            player.wait(0.75);
            EXPECT_FALSE(this->item());
            player.press(space);
            EXPECT_THAT(player.takeSounds(), ElementsAre("warnk.wav"));
            EXPECT_FALSE(this->item());
            return late = true;
        },
        [&] { return late; });
    ASSERT_TRUE(late);
}

TEST_F(SequenceTest, AMissedTargetIsDrawnAgainInTheWrongColourWithTheWarning) {
    test::Player& player = start(2);
    player.press(space);
    bool missed = false;
    play(
        [&](const Seen& item, int) {
            if (!item.target || missed) return false;
            player.takeSounds();
            player.wait(0.75);
            EXPECT_FALSE(this->item());
            // The input window closes 1 s after the item came.
            player.wait(0.2);
            EXPECT_THAT(player.takeSounds(), ElementsAre("warnk.wav"));
            EXPECT_EQ(this->item().value_or(test::ScreenText{}).colour, (platform::Colour{226, 56, 50}));
            // While it stays so, a reaction does nothing, and the cancel key still cancels.
            player.press(space);
            EXPECT_THAT(player.takeSounds(), testing::IsEmpty());
            EXPECT_EQ(this->item().value_or(test::ScreenText{}).colour, (platform::Colour{226, 56, 50}));
            player.press('X', {.alt = true});
            missed = true;
            return false;
        },
        [&] { return missed; });
    EXPECT_TRUE(missed);
    ASSERT_TRUE(player.ended());
    ASSERT_TRUE(installation.result().cancel);
    EXPECT_EQ(installation.result().cancel->tasksDone, 1);
}

TEST_F(SequenceTest, ThePracticeEndsWithItsLinesAndTheRealRunStartsOnce) {
    test::Player& player = start(3, 2);
    player.press('Y');
    // The title climbs first.
    ASSERT_TRUE(player.waitUntil([&] { return item().has_value(); }, 20));

    const std::vector<Seen> practice =
        play([](const Seen& item, int) { return item.target; }, [&] { return player.shows("The practice is over"); });
    ASSERT_TRUE(player.shows("The practice is over")) << player.screenText();
    const Expected practised(practice, 2);
    for (const std::string& line : practised.feedback) {
        if (!line.empty()) {
            EXPECT_TRUE(player.shows(base::trim(line))) << line << "\n" << player.screenText();
        }
    }
    // A cancel now would count no task.
    player.keyDown(space);
    player.wait(1);
    EXPECT_TRUE(player.shows("The practice is over"));
    player.keyUp(space);

    // Each item of the counted run comes once: were two runs under way, the items would come at twice the rhythm
    // and the count would not agree with what was seen.
    const std::vector<Seen> real =
        play([](const Seen& item, int index) { return item.target || index == 3; }, [&] { return player.ended(); });
    ASSERT_TRUE(player.ended());
    const Expected expected(real, 3);
    EXPECT_EQ(installation.feedbackLines(), expected.feedback);
    const formats::GeneralResultRecord result = general();
    EXPECT_DOUBLE_EQ(result.score, expected.score());
    EXPECT_EQ(result.stateWord1.word(), 128 + 16);
    EXPECT_EQ(result.stateWord2.word(), 16);
    EXPECT_EQ(resultLines().at(2), expected.lists);
}

TEST_F(SequenceTest, TheLevelFollowsTheTargetsAndSetsTheRhythm) {
    installation.settings().runModeFlags.set(formats::RunMode::Adaptive);
    test::Player& player = start(3);
    player.press(space);
    // Level 3 to start with: twice the base less two eighths of it, so 1.75 s from one item to the next.
    std::vector<double> arrivals;
    play(
        [&](const Seen& item, int) {
            arrivals.push_back(player.elapsed());
            return item.target;
        },
        [&] { return player.ended(); });
    ASSERT_TRUE(player.ended());
    ASSERT_GE(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 1.75, 0.11);

    // Three hits: the first raises the level to 4, the next two leave it there.
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.level, 4);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 2 * .8 - 3 * .8 / 8);
    EXPECT_DOUBLE_EQ(result.real3, 2 - 3.0 / 8);
    EXPECT_EQ(result.listFlags.word(), 21);
    EXPECT_EQ(result.stateWord1.word(), 128 + 8);
    EXPECT_EQ(result.stateWord2.word(), 8);
    EXPECT_THAT(resultLines().at(2), testing::EndsWith(" 0,444"));
}

TEST_F(SequenceTest, AnInputTimeTooShortForATimerStillEndsEachItem) {
    // Nobody can react within a millisecond: every target is missed, and the run still ends.
    test::Player& player = start(2, 0, "0,.5,1,.0001,.0001,\" \",5,,,0");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(30));
    EXPECT_EQ(general().rightCount, 0);
    EXPECT_EQ(general().wrongCount, 2);
}

TEST_F(SequenceTest, ARunWithoutTargetsToCountEndsWithUnmeasuredScores) {
    test::Player& player = start(0);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.score, -999);
    EXPECT_EQ(result.firstHalfScore, -999);
    EXPECT_EQ(result.secondHalfScore, -999);
    EXPECT_EQ(result.taskNo, 1);
    EXPECT_EQ(installation.feedbackLines().at(0), "Shown: 0 items.");
}

TEST_F(SequenceTest, MaterialThatCouldNeverEndARunIsRefusedAtTheStart) {
    struct Case {
        std::string parameters;
        std::string material;
        std::string complaint;
    };
    const Case cases[] = {
        {"0,.5,1,1,1,\" \",2,,,0", "A\nB\n", "at least 3 items"},
        {"0,.5,1,1,1,\" \",6,,,0", "A\nB\nC\n", "only 3"},
        {"0,0,1,1,1,\" \",3,,,0", "A\nB\nC\n", "no target"},
        {"0,.5,5,1,1,\" \",4,,,0", "A\nB\nC\nD\n", "no target"},
        {"8,.5,0,1,1,\" \",1,,,0", "G\na\nb\nc\nd\n*\nH\ne\nf\ng\nh\n", "2 groups"},
        {"8,.5,0,1,1,\" \",2,,,0", "G\na\nb\nc\nd\n*\nH\ne\nf\n", "fewer than 3"},
        {"4,0,0,1,1,\" \",0,,,0", "1\n2\n4\n", "lamp"},
        {"16,1,1,1,1,\" \",0,,,0", "DD.MM.YY,0,0,0\n", "no target"},
        {"3,.5,1,1,1,\" \",3,,,0", "A\nB\nC\n", "kind"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.parameters);
        test::Player& player = start(3, 0, test.parameters, test.material);
        ASSERT_TRUE(player.messageBox()) << player.screenText();
        EXPECT_THAT(*player.messageBox(), HasSubstr(test.complaint));
        player.press(enter);
        ASSERT_TRUE(player.ended());
        ASSERT_TRUE(installation.result().cancel);
        EXPECT_EQ(installation.result().cancel->tasksDone, 0);
        EXPECT_THAT(installation.errorLog().back(), HasSubstr("Folge,Form1: Form_Load"));
        installation.remove("ii/errwin.dat");
    }
}

TEST_F(SequenceTest, ACancelCountsTheTargetsOfTheCountedRunOnly) {
    for (const bool inPractice : {true, false}) {
        SCOPED_TRACE(inPractice ? "in the practice" : "in the counted run");
        test::Player& player = start(5, 2);
        player.press('Y');
        ASSERT_TRUE(player.waitUntil([&] { return item().has_value(); }, 20));
        int targets = 0;
        const auto twoTargets = [&](const Seen& item, int) { return item.target && ++targets > 0; };
        if (!inPractice) {
            play(twoTargets, [&] { return player.shows("The practice is over"); });
            player.press(space);
            targets = 0;
        }
        play(twoTargets, [&] { return targets == 2; });
        // The second target's input window closes before the cancel.
        player.wait(1.2);
        player.press('X', {.alt = true});
        ASSERT_TRUE(player.ended());
        const auto cancel = installation.result().cancel;
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->tasksDone, inPractice ? 0 : 2);
        EXPECT_EQ(cancel->variantLetter, "V");
        EXPECT_EQ(cancel->modeWord, 3840);
        if (!inPractice) {
            EXPECT_THAT(cancel->lists.values, ElementsAre(1, 1));
        }
    }
}

TEST_F(SequenceTest, DatesStartFromTodayInTheFormatOfTheAlternative) {
    // Today is 9 March 2026: with no offset the first date is the day after, or one or two days later still.
    test::Player& player = start(2, 0, "16,.3,1,1,1,\" \",0,,,0", "DD.MM.YY,0,0,0\n");
    player.press(space);
    player.wait(0.1);
    std::vector<std::string> shown;
    for (const test::ScreenText& text : player.texts()) shown.push_back(text.text);
    EXPECT_THAT(shown, testing::AnyOf(testing::Contains("10.03.26"), testing::Contains("11.03.26"),
                                      testing::Contains("12.03.26")));
}

TEST_F(SequenceTest, TheStartFormListsTheGroupsInUse) {
    test::Player& player =
        start(2, 0, "8,.3,0,1,1,\" \",2,,,0", "Fruit\napple\npear\nplum\nfig\n*\nTools\nsaw\nfile\ndrill\n");
    EXPECT_TRUE(player.shows("Fruit")) << player.screenText();
    EXPECT_TRUE(player.shows("apple, pear, plum, fig.")) << player.screenText();
    EXPECT_TRUE(player.shows("saw, file, drill.")) << player.screenText();
}

}  // namespace
}  // namespace chain
