#include <gmock/gmock.h>

#include <map>

#include "base/text.h"
#include "testing/exercise_test.h"

namespace quiz {
namespace {

namespace key = platform::key;
using formats::Feedback;
using formats::Output;
using formats::RunMode;
using testing::ElementsAre;

/// Four countries, their capitals at positions 1 to 4 of the list.
constexpr std::string_view capitals = "4\nF,France,Paris\nI,Italy,Rome\nS,Spain,Madrid\nP,Peru,Lima";

const std::map<std::string, std::string> capitalOf{
    {"France", "Paris"}, {"Italy", "Rome"}, {"Spain", "Madrid"}, {"Peru", "Lima"}};
const std::map<std::string, int> positionOf{{"France", 1}, {"Italy", 2}, {"Spain", 3}, {"Peru", 4}};

class Quiz : public test::ExerciseTest {
protected:
    Quiz() {
        installation.settings().runModeFlags = {};
        installation.settings().feedbackFlags = {Feedback::Praise, Feedback::ErrorText, Feedback::Solution};
    }

    /// Texts 1 to 4 are the lead, the lead after an offer, the offer question and the ignored words.
    test::Player& start(std::string_view alternative, int tasks,
                        std::vector<std::string> texts = {"Capital of", "", "", ""}) {
        texts.insert(texts.begin(), "Test");
        texts.push_back("18,8,8,1,2,4,1,0,0,0,0,0,0,0,0,0");
        return startOn({.name = "TQUIZ",
                        .heading = "Test",
                        .texts = texts,
                        .instruction = "Answer the questions.",
                        .alternative = std::string(alternative)},
                       {.tasks = tasks, .exercise = 61, .alternative = 1});
    }

    /// The country that the task asks about.
    static std::string country(const test::Player& player) {
        for (const auto& [name, capital] : capitalOf) {
            if (player.shows("Capital of " + name + "?")) return name;
        }
        ADD_FAILURE() << player.screenText();
        return "France";
    }
};

TEST_F(Quiz, TypedCapitalsAreScoredInPerCentFromTheInstructionToTheResult) {
    test::Player& player = start("b1,0,0,0,0,0,1,\"\",\"\",0,-1,1,0,0,0\n" + std::string(capitals), 4);
    std::vector<int> asked;
    const double waits[] = {3, 5, 12, 4};
    for (int task = 0; task < 4; ++task) {
        ASSERT_TRUE(player.waitFor("?")) << player.screenText();
        const std::string name = country(player);
        asked.push_back(positionOf.at(name));
        player.wait(waits[task]);
        player.type(task == 2 ? "Berlin\n" : "  " + base::lower(capitalOf.at(name)) + " \n");
        EXPECT_TRUE(player.shows(task == 2 ? "Right answer: " + capitalOf.at(name) : "Right!")) << player.screenText();
        player.press(space);
    }
    ASSERT_TRUE(player.ended()) << player.screenText();

    // 3 of 4 right: the first half 2 of 2, the second 1 of 2; 24 seconds, 8 for each right answer.
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.score, 75);
    EXPECT_EQ(result.firstHalfScore, 100);
    EXPECT_EQ(result.secondHalfScore, 50);
    EXPECT_EQ(result.meanTime, 6);
    EXPECT_EQ(result.timePerRight, 8);
    EXPECT_EQ(result.rightCount, 3);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.firstHalfTime, 4);
    EXPECT_EQ(result.secondHalfTime, 8);
    EXPECT_EQ(result.variantLetter, "A");
    EXPECT_EQ(result.resultState.word(), 527);
    EXPECT_EQ(result.modeWord, 1);
    EXPECT_EQ(result.definitionRecord, 5);
    EXPECT_EQ(result.helpCount, -999) << "no help offered";
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 0, 1));
    EXPECT_THAT(lists().times, ElementsAre(3, 5, 12, 4));
    EXPECT_EQ(lists().items, asked);
    EXPECT_EQ(lists().helpText, "----");
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(Quiz, PointsPayForHelpAndTimeAndAWrongQuestionIsRepeatedFromTheLog) {
    installation.settings().runModeFlags = {RunMode::HelpOnRequest, RunMode::OfferRepeat};
    installation.settings().outputFlags.set(Output::SwRecords);
    installation.settings().feedbackFlags.set(formats::Feedback::Score);
    // Two help lines after each question.
    test::Player& player = start(
        "b100001,2,0,0,0,0,1,\"\",\"\",0,-1,1,0,0,0\n2\nF,France,Paris\nIn Europe\nOn the Seine\n"
        "P,Peru,Lima\nIn South America\nOn the Pacific",
        2);
    for (int task = 0; task < 2; ++task) {
        ASSERT_TRUE(player.waitFor("?")) << player.screenText();
        const std::string name = country(player);
        if (task == 0) {
            // Two presses show both lines, 5 points each.
            player.press(key::f1);
            EXPECT_TRUE(player.shows(name == "France" ? "In Europe" : "In South America"));
            EXPECT_FALSE(player.shows(name == "France" ? "On the Seine" : "On the Pacific"));
            player.press(key::f1);
            EXPECT_TRUE(player.shows(name == "France" ? "On the Seine" : "On the Pacific"));
            player.wait(40);
            player.type(capitalOf.at(name) + "\n");
        } else {
            player.wait(31);
            player.type("Oslo\n");
            // The running score is the sum of the halves', as the result will store it.
            EXPECT_THAT(player.screenText(), testing::HasSubstr("108")) << player.screenText();
        }
        player.press(space);
    }
    // 120 - 1 (40 s) - 10 help points = 109, so 59 for the first half; the second: 50 - 1 (31 s).
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.firstHalfScore, 59);
    EXPECT_EQ(result.secondHalfScore, 49);
    EXPECT_EQ(result.score, 108);
    EXPECT_EQ(result.helpCount, 2);
    EXPECT_EQ(lists().helpText, "20");
    EXPECT_EQ(result.resultState.word(), 1) << "a question was logged";
    EXPECT_EQ(result.definitionRecord, 1);
    EXPECT_TRUE(result.stateWord2.has(formats::RunState::Help));

    // The log of the first pass, "XX", holds the question as asked, its answer and its help lines.
    ASSERT_TRUE(player.shows("Yes")) << player.screenText();
    const std::vector<std::string> log = installation.readLines(installation.settings().exchangeFile("XX"));
    ASSERT_EQ(log.size(), 4u);
    const std::string wrong = log[0];
    EXPECT_EQ(log[1], capitalOf.at(wrong));
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Capital of " + wrong + "?")) << player.screenText();
    EXPECT_TRUE(player.shows("TQUIZ Repetition 1") || player.shows("Repetition 1")) << player.screenText();
    player.type(capitalOf.at(wrong) + "\n");
    player.press(space);
    ASSERT_TRUE(player.ended()) << player.screenText();

    // One result record: the repeat pass writes none, only its answer line.
    const std::vector<std::string> lines = resultLines();
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("\"g\""); }), 1);
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("s2Y     1"); }), 1)
        << base::join(lines, "\n");
}

TEST_F(Quiz, ATakenOfferMultipliesTheAnswersAndTheDeviationIsScoredInTheListsUnits) {
    test::Player& player = start("b101101001,0,0,0,0,10,60,\"\",\"\",0,-1,1,2,3,0\n2\n1,2 hours,120\n2,3 hours,180", 2,
                                 {"Minutes in", "Seconds in", "Seconds rather", ""});
    ASSERT_TRUE(player.shows("Seconds rather?")) << player.screenText();
    player.press('Y');
    for (int task = 0; task < 2; ++task) {
        ASSERT_TRUE(player.waitFor("?")) << player.screenText();
        const bool two = player.shows("Seconds in 2 hours?");
        EXPECT_TRUE(two || player.shows("Seconds in 3 hours?")) << player.screenText();
        // The first exact, the second 120 seconds off.
        const int seconds = two ? 7200 : 10800;
        player.type(std::to_string(task == 0 ? seconds : seconds - 120) + "\n");
        player.press(space);
    }
    ASSERT_TRUE(player.ended()) << player.screenText();
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.variantLetter, "J");
    EXPECT_FALSE(result.stateWord1.has(formats::RunState::Demonstration)) << "the offer is no demonstration";
    EXPECT_EQ(result.definitionRecord, 21);
    // Mean deviations of 60, 0 and 120 seconds, in minutes.
    EXPECT_EQ(result.score, 1);
    EXPECT_EQ(result.firstHalfScore, 0);
    EXPECT_EQ(result.secondHalfScore, 2);
    EXPECT_THAT(lists().values, ElementsAre(0, 120));
    EXPECT_EQ(result.rightCount, -999);
    EXPECT_EQ(result.timePerRight, -999);
    EXPECT_EQ(result.resultState.word(), 1543);
}

TEST_F(Quiz, AStudyOnlyRunEndsWithItsTaskLineAndTheRecordOfAStudy) {
    installation.settings().outputFlags.set(Output::SwRecords);
    test::Player& player = launch({.file = "QUIZK", .tasks = 1, .exercise = 61, .alternative = 14});
    ASSERT_TRUE(player.waitFor("-...")) << player.screenText();
    player.wait(7);
    player.press('E');
    ASSERT_TRUE(player.ended()) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "i");
    EXPECT_TRUE(lines.front().starts_with("s3-     7")) << lines.front();
}

TEST_F(Quiz, TwoPassesAroundTheStudyListLeaveTwoResults) {
    test::Player& player = start("b111,0,20,0,0,0,1,\"\",\"\",0,-1,1,0,0,0\n2\nF,France,Paris\nP,Peru,Lima", 2);
    for (int pass = 0; pass < 2; ++pass) {
        for (int task = 0; task < 2; ++task) {
            ASSERT_TRUE(player.waitFor("?")) << player.screenText();
            player.type(capitalOf.at(country(player)) + "\n");
            player.press(space);
        }
        if (pass == 0) {
            // The study list closes by itself after its 20 seconds.
            ASSERT_TRUE(player.waitFor("Paris")) << player.screenText();
            EXPECT_TRUE(player.shows("Peru"));
            player.wait(21);
        }
    }
    ASSERT_TRUE(player.ended()) << player.screenText();
    const std::vector<std::string> lines = resultLines();
    std::vector<std::string> records;
    for (const std::string& line : lines) {
        if (line.starts_with("\"g\"")) records.push_back(line);
    }
    ASSERT_EQ(records.size(), 2u) << base::join(lines, "\n");
    // Value 15 and 28: nothing studied before the first pass; 20 seconds of a 20-second list before the second.
    EXPECT_TRUE(records[0].ends_with(",7,5,-999,-30000,-99999")) << records[0];
    EXPECT_TRUE(records[1].ends_with(",7,5,-999,-30000,20")) << records[1];
    EXPECT_EQ(general().real3, 20);
    EXPECT_TRUE(general().stateWord1.has(formats::RunState::Demonstration));
    EXPECT_TRUE(general().stateWord2.has(formats::RunState::Demonstration));
}

TEST_F(Quiz, AChoiceListPointsAtTheRightEntryAfterAWrongAnswer) {
    test::Player& player =
        start("b1000000000001,0,0,0,0,0,3,\"\",\"\",0,-1,1,0,0,0,b111,b1,b10010\n" + std::string(capitals), 1);
    ASSERT_TRUE(player.waitFor("?")) << player.screenText();
    const std::string name = country(player);
    // Three entries: the right one among two others of the list.
    int shown = 0;
    for (const auto& [other, capital] : capitalOf) shown += player.shows(capital);
    EXPECT_EQ(shown, 3);
    const int rightTop = player.find(capitalOf.at(name))->bounds.y;
    std::string wrong;
    for (const auto& [other, capital] : capitalOf) {
        if (other != name && player.shows(capital)) wrong = capital;
    }
    player.doubleClick(player.find(wrong)->bounds.centre());
    ASSERT_TRUE(player.shows("Wrong!")) << player.screenText();
    // The arrow is black, right of the list, level with the right entry.
    const platform::Rect entry = player.find(capitalOf.at(name))->bounds;
    bool arrow = false;
    for (int x = entry.x + entry.width; x < entry.x + entry.width + 200 && !arrow; ++x) {
        arrow = player.pixel({x, rightTop + entry.height / 2}) == platform::colours::black;
    }
    EXPECT_TRUE(arrow);
    player.press(space);
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().count3, 3) << "the entries of the list";
    EXPECT_THAT(lists().values, ElementsAre(0));
}

}  // namespace
}  // namespace quiz

namespace quiz {
namespace {

TEST_F(Quiz, TheChosenVariantAsksItsOwnBlockOfTheList) {
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    // Eight questions in blocks of two: variant B holds the third and fourth.
    test::Player& player = start(
        "b100000000000001,0,0,0,0,0,1,\"\",\"\",0,-1,1,0,0,0\n8\n1,A1,a\n2,A2,a\n3,France,Paris\n4,Peru,Lima\n"
        "5,B1,b\n6,B2,b\n7,C1,c\n8,C2,c",
        2);
    ASSERT_TRUE(player.shows("D")) << player.screenText();
    player.press('B');
    std::vector<int> asked;
    for (int task = 0; task < 2; ++task) {
        ASSERT_TRUE(player.waitFor("?")) << player.screenText();
        const std::string name = country(player);
        asked.push_back(positionOf.at(name) == 1 ? 3 : 4);
        player.type(capitalOf.at(name) + "\n");
        player.press(space);
    }
    ASSERT_TRUE(player.ended()) << player.screenText();
    EXPECT_EQ(general().variantLetter, "B");
    EXPECT_EQ(lists().items, asked);
    EXPECT_THAT(lists().values, ElementsAre(1, 1));
}

TEST_F(Quiz, AMorseAnswerTakesDotsAndDashesOnlyAndAltAddsForeignLetters) {
    test::Player& player =
        start("b100000001,0,0,10,0,0,1,\"\",\"\",0,-1,1,0,0,0\n1\n1,A,.-", 1, {"Morse code for:", "", "", ""});
    ASSERT_TRUE(player.waitFor("Morse code for: A")) << player.screenText();
    player.takeSounds();
    // A letter is refused with the warning, an underscore becomes a dash.
    player.type(".x_");
    EXPECT_TRUE(player.shows(".-")) << player.screenText();
    EXPECT_FALSE(player.shows(".x")) << player.screenText();
    EXPECT_EQ(player.takeSounds().size(), 2u);
    // The seconds left show after 30 per cent of the limit: at the fourth tick, with 6 left.
    player.wait(3.5);
    const std::string before = player.screenText();
    player.wait(0.6);
    EXPECT_NE(player.screenText(), before) << player.screenText();
    EXPECT_TRUE(player.shows("6")) << player.screenText();
    // At the tenth the answer is taken as it stands.
    player.wait(6);
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1));
    EXPECT_THAT(lists().times, ElementsAre(10));
}

// A heard pattern is played first, a dot as the short tone and a dash as the long one, 0.66 seconds apart after
// 1.5 seconds of quiet; the box and OK come, and the answer's clock starts, once the last tone has had its time. What
// is typed meanwhile is lost. The heard pattern is the swapped list's question.
TEST_F(Quiz, AHeardMorsePatternIsPlayedBeforeTheAnswerIsAwaited) {
    test::Player& player =
        start("b110000001,0,0,0,0,0,1,\"\",\"\",0,-1,1,1,0,0\n1\n1,A,.-", 1, {"Which letter is it", "", "", ""});
    ASSERT_TRUE(player.waitFor("Which letter is it?")) << player.screenText();
    player.takeSounds();
    player.type("b");
    player.wait(1.6);
    EXPECT_THAT(player.takeSounds(), ElementsAre("morsk.wav"));
    EXPECT_FALSE(player.find("OK")) << player.screenText();
    player.wait(0.66);
    EXPECT_THAT(player.takeSounds(), ElementsAre("morsl.wav"));
    player.type("c");
    EXPECT_FALSE(player.find("OK")) << player.screenText();
    player.wait(0.66);
    ASSERT_TRUE(player.find("OK")) << player.screenText();
    player.wait(3.9);
    player.type("a\n");
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().times, ElementsAre(4));
}

TEST_F(Quiz, ACancelWhileAPatternIsPlayedCancelsTheRun) {
    test::Player& player =
        start("b110000001,0,0,0,0,0,1,\"\",\"\",0,-1,1,1,0,0\n1\n1,A,.-", 1, {"Which letter is it", "", "", ""});
    ASSERT_TRUE(player.waitFor("Which letter is it?")) << player.screenText();
    player.takeSounds();
    player.wait(1.6);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.ended()) << player.screenText();
    EXPECT_THAT(player.takeSounds(), ElementsAre("morsk.wav")) << "no tone after the cancel";
    EXPECT_TRUE(installation.result().cancel.has_value());
    EXPECT_FALSE(installation.result().general.has_value());
}

TEST_F(Quiz, AltAndALetterAppendTheLetterOfAnotherLanguage) {
    test::Player& player = start("b1,0,0,0,0,0,1,\"\",\"\",0,-1,1,0,0,0\n1\n1,Spain,España", 1);
    ASSERT_TRUE(player.waitFor("?")) << player.screenText();
    player.type("Espaa");
    player.press(key::left);
    player.press(key::left);
    player.press('N', {.alt = true});
    EXPECT_TRUE(player.shows("Espaañ")) << player.screenText();
    player.press(key::backspace);
    player.press(key::backspace);
    player.press('N', {.alt = true});
    player.type("a\n");
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
}

TEST_F(Quiz, AStudyListOfManyPagesIsPagedByKeysAndEndedByItsButtonWhenItHasNoTime) {
    std::string list = "60\n";
    for (int i = 1; i <= 60; ++i) {
        list += std::to_string(i) + ",A rather long question number " + std::to_string(i) +
                ",and an answer of some length " + std::to_string(i) + (i < 60 ? "\n" : "");
    }
    installation.settings().outputFlags.set(Output::SwRecords);
    test::Player& player = start("b10,0,0,0,0,0,1,\"\",\"\",0,-1,1,0,0,0\n" + list, 1);
    ASSERT_TRUE(player.waitFor("A rather long question number 1")) << player.screenText();
    EXPECT_TRUE(player.shows("1/3")) << "25 a page in one column";
    const platform::Rect last = player.find("A rather long question number 25")->bounds;
    const platform::Rect button = player.find("End")->bounds;
    EXPECT_LT(last.y + last.height, button.y) << "the page stands above its buttons";
    player.press(key::pageDown);
    EXPECT_TRUE(player.shows("A rather long question number 26"));
    EXPECT_TRUE(player.shows("2/3"));
    player.press(key::end, {.ctrl = true});
    EXPECT_TRUE(player.shows("A rather long question number 60"));
    player.press(key::pageDown);
    EXPECT_TRUE(player.shows("3/3")) << "no page after the last";
    player.press(key::home, {.ctrl = true});
    EXPECT_TRUE(player.shows("1/3"));
    // Without a study time and without the end bit, the end button is the way on.
    player.press(key::escape);
    ASSERT_TRUE(player.ended()) << player.screenText();
    EXPECT_EQ(resultLines().back(), "i");
}

}  // namespace
}  // namespace quiz

namespace quiz {
namespace {

TEST_F(Quiz, ARepeatedChoiceShowsTheListAsItWasShownBefore) {
    installation.settings().runModeFlags = {RunMode::OfferRepeat};
    test::Player& player =
        start("b1000000000001,0,0,0,0,0,4,\"\",\"\",0,-1,1,0,0,0,b111,b1,b10010\n" + std::string(capitals), 1);
    ASSERT_TRUE(player.waitFor("?")) << player.screenText();
    const std::string name = country(player);
    std::vector<std::pair<int, std::string>> shown;
    for (const auto& [other, capital] : capitalOf) shown.emplace_back(player.find(capital)->bounds.y, capital);
    std::ranges::sort(shown);
    const std::string wrong = shown[0].second == capitalOf.at(name) ? shown[1].second : shown[0].second;
    player.doubleClick(player.find(wrong)->bounds.centre());
    player.press(space);

    // The log's fifth line: the right entry's place and the entries, each closed by "}".
    const std::vector<std::string> log = installation.readLines(installation.settings().exchangeFile("XX"));
    ASSERT_EQ(log.size(), 5u);
    std::string record;
    int right = 0;
    for (int i = 0; i < 4; ++i) {
        record += shown[i].second + "}";
        if (shown[i].second == capitalOf.at(name)) right = i + 1;
    }
    EXPECT_EQ(log[4], " " + std::to_string(right) + "}" + record);

    player.press('Y');
    ASSERT_TRUE(player.waitFor("Capital of " + name + "?")) << player.screenText();
    std::vector<std::pair<int, std::string>> again;
    for (const auto& [other, capital] : capitalOf) again.emplace_back(player.find(capital)->bounds.y, capital);
    std::ranges::sort(again);
    EXPECT_EQ(again, shown);
    player.doubleClick(player.find(capitalOf.at(name))->bounds.centre());
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.ended()) << player.screenText();
    EXPECT_THAT(lists().values, ElementsAre(0)) << "the repeat leaves the lists of the pass";
}

}  // namespace
}  // namespace quiz

namespace quiz {
namespace {

TEST_F(Quiz, TheLevelWalksByTheCodeDigitsWhenTheSettingsAdapt) {
    installation.settings().runModeFlags = {RunMode::Adaptive};
    test::Player& player = start(
        "b10000000001001,0,0,0,0,0,1,\"\",\"\",0,-1,0,0,0,0\n6\nL3a,Three A,3\nL3b,Three B,3\nL4a,Four A,4\n"
        "L4b,Four B,4\nL2a,Two A,2\nL2b,Two B,2",
        3, {"", "", "", ""});
    // The run starts at level 3; a right answer after the start window "01" raises it to 4, a wrong one at once
    // lowers it again, and one right answer leaves it there.
    const char* levels[] = {"Three", "Four", "Three"};
    const bool rightAnswers[] = {true, false, true};
    for (int task = 0; task < 3; ++task) {
        ASSERT_TRUE(player.waitFor("?")) << player.screenText();
        EXPECT_TRUE(player.shows(std::string(levels[task]) + " ")) << task << player.screenText();
        const int answer = task == 1 ? 4 : 3;
        player.type(std::to_string(rightAnswers[task] ? answer : answer + 1) + "\n");
        player.press(space);
    }
    ASSERT_TRUE(player.ended()) << player.screenText();
    EXPECT_EQ(lists().levelText, "433");
    EXPECT_EQ(general().level, 3);
    EXPECT_TRUE(general().listFlags.has(formats::ListFlag::LevelText));
    EXPECT_TRUE(general().stateWord1.has(formats::RunState::Adaptive));
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1));
}

}  // namespace
}  // namespace quiz

namespace quiz {
namespace {

TEST_F(Quiz, ACancelDuringStudyOnlyLeavesTheRecordOfAStudyAndLaterACancelFollowsTheFirstResult) {
    test::Player& study = launch({.file = "QUIZK", .tasks = 1, .exercise = 61, .alternative = 14});
    ASSERT_TRUE(study.waitFor("-...")) << study.screenText();
    study.press('X', {.alt = true});
    ASSERT_TRUE(study.ended());
    EXPECT_EQ(resultLines().back(), "i");
    EXPECT_FALSE(installation.result().cancel.has_value());

    test::Player& player = start("b111,0,0,0,0,0,1,\"\",\"\",0,-1,1,0,0,0\n2\nF,France,Paris\nP,Peru,Lima", 2);
    for (int task = 0; task < 2; ++task) {
        ASSERT_TRUE(player.waitFor("?")) << player.screenText();
        player.type(capitalOf.at(country(player)) + "\n");
        player.press(space);
    }
    ASSERT_TRUE(player.waitFor("Paris")) << "the study list";
    player.press(space);
    ASSERT_TRUE(player.waitFor("?")) << player.screenText();
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.ended());
    const std::vector<std::string> lines = resultLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("\"g\",100,")) << lines[0];
    EXPECT_TRUE(installation.result().cancel.has_value());
}

}  // namespace
}  // namespace quiz

namespace quiz {
namespace {

TEST_F(Quiz, AStudyOnlyRunThatAsksFirstLeavesTheRecordOfAStudyWhenCancelledAtTheQuestion) {
    test::Player& player = start("b11000010,0,0,0,0,0,1,\"\",\"\",0,-1,1,1,3,0\n2\nF,France,Paris\nP,Peru,Lima", 1,
                                 {"Capital of", "", "Turn round", ""});
    ASSERT_TRUE(player.shows("Turn round?")) << player.screenText();
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(resultLines().back(), "i");
    EXPECT_FALSE(installation.result().cancel.has_value());
}

}  // namespace
}  // namespace quiz
