#include <gmock/gmock.h>

#include "base/text.h"
#include "formats/variant_file.h"
#include "testing/exercise_test.h"

namespace riddle {
namespace {

namespace key = platform::key;
using testing::ElementsAre;

/// Texts 1 to 19 of a word-guessing file, short, and the palette.
std::vector<std::string> wordTexts() {
    return {"-",    "Guess",   "Line two", "Line three", "-",     "Many", "Keys",
            "Done", "Pressed", "keys",     "Clean",      "Found", "Slow", "Steady",
            "s/k",  "W:",      "H:",       "L:",         "P:",    "T:",   "16,8,15,46,4,0,0,0,0,25,0,0,0,0,0,0"};
}

class Words : public test::ExerciseTest {
protected:
    static constexpr int exercise = 26;

    Words() { installation.settings().feedbackFlags = formats::standardFeedback; }

    test::Player& start(const std::string& alternative, const std::string& list, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("TLIST"), list);
        return startOn({.name = "TGUES",
                        .heading = "own",
                        .texts = wordTexts(),
                        .instruction = "Guess.",
                        .alternative = alternative},
                       {.tasks = tasks, .option = practice, .exercise = exercise});
    }

    /// Types each character after that many seconds.
    void typeSlowly(test::Player& player, std::string_view letters, double seconds) {
        for (const char32_t letter : base::codePoints(letters)) {
            player.wait(seconds);
            player.type(base::toUtf8(letter));
        }
    }
};

TEST_F(Words, SlowTypingCostsLettersInTheRunAndInEachHalf) {
    test::Player& player = start("b0,0,1,TLIST", "2\nAB,practice\nCAT,an animal\nANNA,a name\n", 2);
    ASSERT_TRUE(player.shows("an animal")) << player.screenText();
    // A miss, then three hits; small letters are taken as capitals.
    typeSlowly(player, "xcat", 2);
    ASSERT_TRUE(player.shows("Pressed 4 keys")) << player.screenText();
    EXPECT_TRUE(player.shows("Found 3 keys"));
    player.press(key::space);
    // Each key uncovers two places.
    typeSlowly(player, "an", 3);
    EXPECT_TRUE(player.shows("Clean")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.ended());

    // 6 letters and 5 hits in 14 s, against 1 s a letter: 8 penalty letters, (6 + 8) / 5. The first half: 4 letters,
    // 3 hits in 8 s, 4 penalty letters; the second: 2 letters, 2 hits in 6 s, 4 penalty letters.
    EXPECT_THAT(resultLines(),
                ElementsAre(R"("g",2.8,2.66666666666667,3,2.33333333333333,2.8,-999,8,4,-999,4,2,1,)"
                            R"(2.66666666666667,3,1.33333333333333,3,7,"A",3591,"",0,0,1597,0,20,-999,-30000,1)",
                            R"("e",2)", " 4, 2, 8, 6, 2, 3,"));
    EXPECT_THAT(installation.readLines("ii/FB.DAT"), ElementsAre("W: 2", "H: 5", "L: 6", "P: 8", "T: 14"));
}

TEST_F(Words, ThePracticeWordIsPlayedButNotCounted) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    test::Player& player = start("b0,0,5,TLIST", "2\nOX,practice\nCAT,an animal\nDOG,another\n", 1, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("practice")) << player.screenText();
    typeSlowly(player, "oqx", 1);
    EXPECT_TRUE(player.shows("Found 2 keys")) << player.screenText();
    EXPECT_TRUE(player.shows("The practice is over")) << player.screenText();
    player.press(key::space);

    ASSERT_TRUE(player.shows("an animal")) << player.screenText();
    // A held key types once.
    player.wait(1);
    player.keyDown('C');
    player.keyDown('C');
    player.keyUp('C');
    typeSlowly(player, "cta", 1);  // an uncovered letter again is a press without a hit
    EXPECT_TRUE(player.shows("Pressed 4 keys")) << player.screenText();
    EXPECT_TRUE(player.shows("Found 3 keys"));
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    // One task, so no first half: its values stay unmeasured and the whole run is the second half.
    EXPECT_THAT(resultLines(),
                ElementsAre(R"("g",1.33333333333333,-999,1.33333333333333,1,1.33333333333333,-999,0,-999,-999,-30000,)"
                            R"(4,5,-99999,1.33333333333333,-99999,2,7,"A",3591,"",16,16,1597,0,20,-999,-30000,)"
                            R"(1.33333333333333)",
                            R"("e",1)", " 4, 4, 2,"));
}

TEST_F(Words, RowsScrollAtTheBottomAndManyPressesAreToldSo) {
    test::Player& player = start("b0,0,9,TLIST", "1\nAB,practice\nCAT,an animal\n", 1);
    player.type("BDEFGHIJ");
    EXPECT_TRUE(player.shows("J"));
    player.type("K");  // the tenth row would stand below the screen's last
    EXPECT_FALSE(player.shows("J")) << player.screenText();
    EXPECT_FALSE(player.shows("Guess"));
    EXPECT_TRUE(player.shows("K"));
    player.type(std::string(20, 'Z') + "CAT");
    EXPECT_TRUE(player.shows("Many")) << player.screenText();
    EXPECT_TRUE(player.shows("Pressed 32 keys"));
}

TEST_F(Words, TheCompactLayoutDrawsTheHeadingAgainWhenItScrolls) {
    test::Player& player = start("b10000000,0,9,TLIST", "1\nAB,practice\nCAT,an animal\n", 1);
    player.type("BDEFGHIJKL");
    EXPECT_FALSE(player.shows("J")) << player.screenText();
    EXPECT_TRUE(player.shows("Guess"));
    EXPECT_TRUE(player.shows("an animal"));
}

TEST_F(Words, TheInputRulesOfTheAlternativeDecideWhatCanBeTyped) {
    struct Case {
        const char* alternative;
        const char* word;
        const char* typed;
        int presses;
    };
    // Each word is solved by the last key; what is refused is no press.
    for (const Case& c : {Case{"b0", "AB", "- ßab", 2},         // capitals: no blank, hyphen or sharp s
                          Case{"b1", "ab", "Ä-x ab", 3},        // small letters: the umlaut is another character
                          Case{"b10", "Ab", "abA", 3},          // as typed
                          Case{"b11000", "A-B C", "a-b c", 5},  // hyphen and blank
                          Case{"b100", "É1", "ä1é", 3}}) {  // other characters, in capitals         // other characters
        SCOPED_TRACE(c.alternative);
        test::Player& player =
            start(std::string(c.alternative) + ",0,9,TLIST", "1\nAB,practice\n" + std::string(c.word) + ",clue\n", 1);
        player.type(c.typed);
        EXPECT_TRUE(player.shows("Pressed " + std::to_string(c.presses) + " keys")) << player.screenText();
    }
}

TEST_F(Words, AVariantLetterNeverStoredIsTakenAsAWithAWarning) {
    std::string letters = installation.readBytes("ii/VAR");
    letters[formats::variantPosition(exercise, 1) - 1] = '@';
    installation.writeBytes("ii/VAR", letters);
    std::string file = "own\n**\n";
    for (const std::string& text : wordTexts()) file += '"' + text + "\"\n";
    installation.writeText(installation.languageFile("TGUES"), file + "**\nGuess.\n*\nb0,0,5,TLIST\n***\n");
    installation.writeText(installation.languageFile("TLIST"), "2\nAB,practice\nCAT,first\nDOG,second\n");
    test::Player& player = launch({.file = "TGUES", .tasks = 1, .exercise = exercise});
    EXPECT_EQ(player.messageBox(), "Riddle\nError readVar Value:  64 set to A");
    player.press(key::enter);
    player.press(key::space);
    EXPECT_TRUE(player.shows("second")) << player.screenText();  // the letter after A
    EXPECT_EQ(installation.readBytes("ii/VAR")[formats::variantPosition(exercise, 1) - 1], 'B');
}

TEST_F(Words, AListInTheExerciseFileServesAsWell) {
    test::Player& player = start("b0,0,5,\n2\nAB,practice\nCAT,first\nDOG,second", "", 1);
    ASSERT_TRUE(player.shows("first")) << player.screenText();
}

TEST_F(Words, AListTooShortForOneRunIsReported) {
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    // The message box that reports it is closed by the key that passes the instruction.
    test::Player& player = start("b0,0,5,TLIST", "2\nAB,practice\nCAT,first\nDOG,second\n", 3);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,0,"A",0,0,0)", ""));
    EXPECT_THAT(
        installation.errorLog(),
        ElementsAre("03-09-2026,10:00:00,Riddle,Form1: Form_Load, 5,the list holds fewer entries than one run needs"));
}

TEST_F(Words, AnEmptyWordIsRefusedBeforeTheFirstTask) {
    // It would be solved before any key, and its keys per hit could not be reckoned.
    test::Player& player = start("b0,0,5,TLIST", "2\nAB,practice\n,no word\nDOG,second\n", 2);
    ASSERT_TRUE(player.messageBox());
    player.press(key::enter);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,0,"A",0,0,0)", ""));
    EXPECT_THAT(installation.errorLog(), ElementsAre(testing::HasSubstr("a word of the list is empty")));
}

// The width check comes before the task form sets the list flags.
TEST_F(Words, AClueWiderThanTheScreenEndsTheRunWithACancelRecord) {
    const std::string wide(120, 'W');
    test::Player& player = start("b0,0,1,TLIST", "1\nAB,practice\nCAT," + wide + "\n", 1);
    ASSERT_EQ(player.messageBox(), "Riddle\nitemRiddle: line too long!");
    player.press(key::enter);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,0,"A",0,0,0)", ""));
}

}  // namespace
}  // namespace riddle
