#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "exercises/6numeral/notation.h"
#include "exercises/6numeral/words.h"
#include "exercises/6numeral/yes_no_form.h"
#include "formats/text_file.h"
#include "testing/exercise_test.h"

namespace numeral {
namespace {

namespace key = platform::key;
using formats::RunMode;
using testing::ElementsAre;

class Conversion : public test::ExerciseTest {
protected:
    Conversion() { installation.settings().runModeFlags = {}; }

    test::Player& start(int alternative, int tasks, int practice = 0) {
        launch({.file = "NUMER", .tasks = tasks, .option = practice, .exercise = 39, .alternative = alternative});
        return *player_;
    }

    /// The printed number above the question, as the client reads it.
    std::string shownNotation(std::string_view digits) const {
        for (const test::ScreenText& text : player_->texts()) {
            const std::string trimmed = base::trim(text.text);
            if (!trimmed.empty() && trimmed.find_first_not_of(digits) == std::string::npos && text.bounds.y < 150)
                return trimmed;
        }
        ADD_FAILURE() << "no number shown: " << player_->screenText();
        return "";
    }
};

TEST_F(Conversion, BinaryToDecimalIsScoredFromTheInstructionToTheResult) {
    test::Player& player = start(3, 4);
    EXPECT_TRUE(player.shows("Type the same number in decimal digits."));
    player.press(key::space);

    const auto decimalOf = [](const std::string& binary) { return formats::fntonum("b" + binary); };
    const std::vector<std::pair<double, int>> plays{{3, 0}, {5, 1}, {12, 0}, {4, 0}};  // seconds, added error
    std::vector<std::string> shown;
    for (const auto& [seconds, error] : plays) {
        ASSERT_TRUE(player.shows("Which decimal number is this binary number?"));
        shown.push_back(shownNotation("01"));
        player.wait(seconds);
        player.type(std::to_string(decimalOf(shown.back()) + error) + "\n");
        if (error == 0) {
            EXPECT_TRUE(player.shows("Right!"));
        }
        player.press(key::space);
    }
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size()) << "no number repeats";

    // Halves of two tasks: 50 + 20 - 8 s / 10 and 50 + 40 - 16 s / 10, in whole points.
    const formats::GeneralResultRecord general = installation.result().general.value();
    EXPECT_EQ(general.score, 70 + 89);
    EXPECT_EQ(general.firstHalfScore, 70);
    EXPECT_EQ(general.secondHalfScore, 89);
    EXPECT_EQ(general.rightCount, 3);
    EXPECT_EQ(general.wrongCount, 1);
    EXPECT_EQ(general.firstHalfWrongCount, 1);
    EXPECT_EQ(general.meanTime, 6);
    EXPECT_EQ(general.modeWord, 0b1000101);
    EXPECT_EQ(general.count2, -99999) << "not measured";
    EXPECT_EQ(general.count3, 0) << "no help offered";
    EXPECT_EQ(general.firstHalfTime, 0) << "the range, in ten thousands";
    EXPECT_EQ(general.secondHalfTime, 31 / 10000.0);
    EXPECT_EQ(general.real3, 8 / 2.0) << "the first half's mean time";
    EXPECT_EQ(general.real4, 16 / 2.0);
    EXPECT_EQ(installation.result().tasks.value().tasksDone, 4);
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1, 1));
    EXPECT_THAT(lists().times, ElementsAre(3, 5, 12, 4));
}

TEST_F(Conversion, RunsOfOneTaskOrNoneKeepWhatWasNotMeasured) {
    {
        test::Player& player = start(3, 1);
        player.press(key::space);
        const long number = formats::fntonum("b" + shownNotation("01"));
        player.wait(5);
        player.type(std::to_string(number) + "\n");
        player.press(key::space);
        ASSERT_TRUE(player.ended());
        const formats::GeneralResultRecord general = installation.result().general.value();
        // The running score, 100 + 20 - Int(5 / 10): the empty first half adds nothing to it.
        EXPECT_EQ(general.score, 120) << testing::PrintToString(installation.readLines("ii/R.DAT"));
        EXPECT_EQ(general.firstHalfScore, -999);
        EXPECT_EQ(general.rightCount, 1);
        EXPECT_EQ(general.meanTime, 5);
        // The task is the second half: 50 + 20 - Int(5 / 10), and its mean time is that of its one task.
        EXPECT_EQ(general.secondHalfScore, 70);
        // The empty first half's mean time is 0.
        EXPECT_EQ(general.real3, 0);
        EXPECT_EQ(general.real4, 5);
    }
    {
        test::Player& player = start(3, 0);
        player.press(key::space);
        ASSERT_TRUE(player.waitForEnd());
        const formats::GeneralResultRecord general = installation.result().general.value();
        EXPECT_EQ(general.score, 100) << testing::PrintToString(installation.readLines("ii/R.DAT"));
        EXPECT_EQ(general.meanTime, -999) << "no task, no mean";
        EXPECT_EQ(general.secondHalfScore, -999);
        EXPECT_EQ(general.real4, -99999);
        EXPECT_EQ(installation.result().tasks.value().tasksDone, 0);
        EXPECT_TRUE(installation.errorLog().empty());
    }
}

TEST_F(Conversion, AnAdaptiveRunRaisesTheRangeWithTheLevel) {
    installation.settings().runModeFlags = {RunMode::Adaptive};
    test::Player& player = start(3, 4);
    player.press(key::space);
    std::vector<long> numbers;
    for (int task = 0; task < 4; ++task) {
        numbers.push_back(formats::fntonum("b" + shownNotation("01")));
        player.type(std::to_string(numbers.back()) + "\n");
        player.press(key::space);
    }
    ASSERT_TRUE(player.ended());
    // From level 3 each pair of right answers raises it; the lower end starts at 3 and rises by 1 with each level.
    EXPECT_EQ(lists().levelText, "4455") << testing::PrintToString(installation.readLines("ii/R.DAT"));
    EXPECT_EQ(installation.result().general.value().level, 5);
    EXPECT_GE(numbers[0], 3);
    EXPECT_GE(numbers[1], 4);
    EXPECT_GE(numbers[3], 5);
}

TEST_F(Conversion, ARomanAnswerMustBeWellFormed) {
    test::Player& player = start(2, 3);
    player.press(key::space);
    for (int task = 0; task < 3; ++task) {
        const long number = std::stol(shownNotation("0123456789"));
        std::string typed = task == 0 ? base::lower(toRoman(number)) : toRoman(number);
        // Four ones are worth four, but no numeral repeats a letter four times.
        if (task == 2) typed = "iiii";
        player.type(typed + "\n");
        if (task == 0) {
            EXPECT_TRUE(player.shows("Right!"));
        }
        if (task == 2) {
            EXPECT_TRUE(player.shows(" 1 repetition error - this is not a correct Roman numeral."));
        }
        player.press(key::space);
    }
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 0));
}

TEST_F(Conversion, LargeRomanAnswersComeFromTheListInItsOrder) {
    test::Player& player = start(15, 4);
    player.press(key::space);
    // The list begins 1000, 1100, 1200, 1500; M stands for a thousand, D for five hundred.
    const std::vector<std::pair<std::string, std::string>> plays{
        {"1000", "M"}, {"1100", "mc"}, {"1200", "MCC"}, {"1500", "MDD"}};
    for (const auto& [shown, typed] : plays) {
        ASSERT_EQ(shownNotation("0123456789"), shown);
        player.type(typed + "\n");
        player.press(key::space);
    }
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 1, 0));
    EXPECT_EQ(toRoman(4999), "MMMMCMXCIX") << "the list's last number";
}

TEST_F(Conversion, ANineSecondLimitCountsDownFromTheFourthSecondAndJudgesWhatIsTyped) {
    installation.replaceText(installation.languageFile("NUMER"), "b1010001,b0,16,4095,0,30,3,",
                             "b1010001,b0,16,4095,0,9,0,");
    test::Player& player = start(8, 2);
    player.press(key::space);
    ASSERT_TRUE(player.waitFor("Which decimal number is this hexadecimal number?"));
    const long number = std::stol(shownNotation("0123456789ABCDEF"), nullptr, 16);
    player.type(std::to_string(number));
    player.wait(3.5);
    EXPECT_FALSE(player.shows("sec left")) << "nothing in the first third";
    player.wait(0.6);
    EXPECT_TRUE(player.shows("5 sec left")) << player.screenText();
    player.wait(4);
    EXPECT_TRUE(player.shows("1 sec left")) << player.screenText();
    EXPECT_FALSE(player.shows("Right!"));
    player.wait(1);
    EXPECT_TRUE(player.shows("Right!")) << "the typed number is judged at the ninth tick";
    player.press(key::space);
    // The second task is left empty: wrong when its time runs out.
    ASSERT_TRUE(player.waitFor("Which decimal number is this hexadecimal number?"));
    player.wait(9.5);
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 0));
    EXPECT_THAT(lists().times, ElementsAre(9, 9));
}

TEST_F(Conversion, APracticeOfMoreThanTwentyTasksPlaysTwenty) {
    installation.settings().runModeFlags = {RunMode::OfferPractice};
    test::Player& player = start(3, 2, 25);
    player.press('Y');
    int practised = 0;
    while (practised < 30 && !player.shows("The practice is over")) {
        ASSERT_TRUE(player.waitUntil([&] {
            return player.shows("Which decimal number is this binary number?") || player.shows("The practice is over");
        }));
        if (player.shows("The practice is over")) break;
        player.type(std::to_string(formats::fntonum("b" + shownNotation("01"))) + "\n");
        player.press(key::space);
        ++practised;
    }
    EXPECT_EQ(practised, 20);
    player.press(key::space);
    for (int task = 0; task < 2; ++task) {
        ASSERT_TRUE(player.waitFor("Which decimal number is this binary number?"));
        player.type(std::to_string(formats::fntonum("b" + shownNotation("01"))) + "\n");
        player.press(key::space);
    }
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 1)) << "the run keeps its own count";
}

TEST_F(Conversion, HelpCostsItsWeightAndIsCountedPerTask) {
    installation.settings().runModeFlags = {RunMode::HelpOnRequest};
    test::Player& player = start(7, 2);
    EXPECT_TRUE(player.shows("Each help costs 5 points.")) << player.screenText();
    player.press(key::space);
    const long first = std::stol(shownNotation("0123456789"));
    player.press(key::f1);
    EXPECT_TRUE(player.shows("Divide the number by 16: the whole result is the left digit."));
    player.press(key::f1);
    EXPECT_TRUE(player.shows("The rest of the division is the right digit."));
    player.type(base::lower(toHex(first)) + "\n");
    EXPECT_TRUE(player.shows("Right!"));
    player.press(key::space);
    player.type("\n");
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    const formats::GeneralResultRecord general = installation.result().general.value();
    // 100 + 20 - 2 helps x 5 points.
    EXPECT_EQ(general.score, 110);
    EXPECT_EQ(general.helpCount, 2);
    EXPECT_EQ(lists().helpText, "20");
}

TEST_F(Conversion, GermanWordsAcceptZwoAndTheLongForm) {
    test::Player& player = start(10, 3);
    player.press(key::space);
    for (int task = 0; task < 3; ++task) {
        const long number = std::stol(shownNotation("0123456789"));
        const NumberWords words = numberWords(number, 'd');
        std::string typed = task == 0 ? base::upper(words.alternative) : base::replace(words.text, "zwei", "zwo");
        if (task == 2) typed = words.text + "x";
        player.type(typed + "\n");
        player.press(key::space);
    }
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 0));
}

TEST_F(Conversion, WordsAreReadInTheirLanguage) {
    test::Player& player = start(13, 2);
    player.press(key::space);
    for (int task = 0; task < 2; ++task) {
        long number = 0;
        for (long n = 1; n <= 100 && number == 0; ++n) {
            if (player.shows(numberWords(n, 'f').text) &&
                player.find(numberWords(n, 'f').text)->text == numberWords(n, 'f').text)
                number = n;
        }
        ASSERT_NE(number, 0) << player.screenText();
        player.type(std::to_string(number) + "\n");
        EXPECT_TRUE(player.shows("Right!"));
        player.press(key::space);
    }
    ASSERT_TRUE(player.ended());
}

TEST_F(Conversion, YesIsRightWhenEveryRowShowsTheSameNumber) {
    test::Player& player = start(18, 6);
    EXPECT_TRUE(player.shows("a task left unanswered counts as Yes."));
    player.press(key::space);
    int right = 0;
    for (int task = 0; task < 6; ++task) {
        ASSERT_TRUE(player.shows("Do all rows show the same number?"));
        // The decimal row may be the altered one, so each row is read back and compared with the others.
        std::set<long> numbers;
        for (const test::ScreenText& text : player.texts()) {
            const std::string row = base::trim(text.text);
            if (text.bounds.y > 390 || text.bounds.y < 30) continue;
            long found = -1;
            for (long n = 0; n <= 420 && found < 0; ++n) {
                for (int notation : {0, 1, 2, 4, 5, 12, 13, 14, 15, 16}) {
                    if (rowText(n, notation) == row) found = n;
                }
            }
            ASSERT_GE(found, 0) << row;
            numbers.insert(found);
        }
        ASSERT_LE(numbers.size(), 2u);
        const bool same = numbers.size() == 1;
        // Every other task is answered wrongly on purpose; the last one is left to time out.
        if (task == 5) {
            player.wait(20);
        } else {
            player.type((task % 2 == 0) == same ? "y" : "n");
        }
        right += task == 5 ? same : task % 2 == 0;
        EXPECT_TRUE(player.shows(task == 5 ? (same ? "Right!" : "Wrong!") : task % 2 == 0 ? "Right!" : "Wrong!"));
        player.wait(2);
    }
    ASSERT_TRUE(player.ended());
    EXPECT_EQ(installation.result().general.value().rightCount, right);
    EXPECT_EQ(lists().times.back(), 20) << "the time-out takes the whole limit";
    EXPECT_TRUE(installation.result().general.value().stateWord1.has(formats::RunState::MouseOrKeys));
}

TEST_F(Conversion, TheTopLeftNamesWhereTheNumbersComeFrom) {
    installation.settings().runModeFlags = {RunMode::OfferPractice, RunMode::ShowTaskNumber};
    {
        test::Player& player = start(5, 2, 1);
        player.press('Y');
        ASSERT_TRUE(player.waitFor("Which decimal number is this octal number?"));
        EXPECT_TRUE(player.find("Practice").has_value()) << player.screenText();
        player.type("1\n ");
        ASSERT_TRUE(player.waitFor("The practice is over"));
        player.press(key::space);
        ASSERT_TRUE(player.waitFor("Which decimal number is this octal number?"));
        const std::optional<test::ScreenText> source = player.find("NUMOCT");
        ASSERT_TRUE(source.has_value()) << "the list's name: " << player.screenText();
        EXPECT_LT(source->bounds.x, 100);
        EXPECT_LT(source->bounds.y, 40);
    }
    {
        installation.settings().runModeFlags = {RunMode::ShowTaskNumber};
        test::Player& player = start(18, 1);
        player.press(key::space);
        ASSERT_TRUE(player.waitFor("Do all rows show the same number?"));
        EXPECT_TRUE(player.find("random").has_value()) << player.screenText();
    }
    {
        installation.settings().runModeFlags = {};
        test::Player& player = start(3, 1);
        player.press(key::space);
        ASSERT_TRUE(player.waitFor("Which decimal number is this binary number?"));
        EXPECT_FALSE(player.shows("random")) << "only if the settings ask for it";
    }
}

TEST_F(Conversion, TheExplorerHighlightsTheLanguageOfALetterOrARow) {
    test::Player& player = start(20, 1);
    player.click("+1");
    const auto colourOf = [&](std::string_view text) { return player.find(text).value().colour; };
    ASSERT_EQ(colourOf("eins"), colourOf("DE"));
    ASSERT_NE(colourOf("jeden"), colourOf("eins"));
    const platform::Colour plain = colourOf("jeden");
    player.click("PL");
    EXPECT_EQ(colourOf("PL"), colourOf("jeden")) << "the letter and its row are highlighted";
    EXPECT_NE(colourOf("jeden"), plain);
    EXPECT_EQ(colourOf("DE"), plain);
    EXPECT_EQ(colourOf("eins"), plain);
    EXPECT_TRUE(player.shows("1")) << "the rest of the display stays";
    EXPECT_TRUE(player.shows("bin"));
    player.click("one");
    EXPECT_EQ(colourOf("US"), colourOf("one")) << "a click on a row";
    EXPECT_EQ(colourOf("jeden"), plain);
    player.click("Esc");
    ASSERT_TRUE(player.ended());
}

TEST_F(Conversion, TheExplorerStepsFindsAndAlwaysLeavesACancelRecord) {
    test::Player& player = start(20, 1);
    EXPECT_TRUE(player.shows("null")) << "no instruction: the explorer shows 0 at once";
    player.click("+100");
    player.click("+1");
    EXPECT_TRUE(player.shows("hundred and one"));
    EXPECT_TRUE(player.shows("CI"));
    EXPECT_TRUE(player.shows("1100101"));
    player.press('F');
    player.type("h1F\n");
    EXPECT_TRUE(player.shows("thirty-one"));
    EXPECT_TRUE(player.shows("1F"));
    player.press('F');
    player.type("1000001\n");
    EXPECT_TRUE(player.shows("1000000")) << "corrected in the box";
    player.type("\n");
    EXPECT_TRUE(player.shows("one million"));
    EXPECT_FALSE(player.shows("bin")) << "no binary digits above 65535";
    player.click("+100");
    EXPECT_TRUE(player.shows("two millions"));
    player.press('F');
    player.type("49999\n");
    EXPECT_TRUE(player.shows("MMMMCMXCIX")) << "49999: the glyphs are drawn and the rest follows as text";
    EXPECT_FALSE(player.shows("nMMMM"));
    player.click("Esc");
    ASSERT_TRUE(player.ended());
    EXPECT_TRUE(installation.result().cancel.has_value());
    EXPECT_FALSE(installation.result().general.has_value());
}

}  // namespace
}  // namespace numeral
