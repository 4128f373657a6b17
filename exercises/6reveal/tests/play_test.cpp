#include <gmock/gmock.h>

#include "formats/palette_bitmap.h"
#include "platform/controls.h"
#include "testing/exercise_test.h"

namespace reveal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Three small pictures whose colour table is a grey ramp, and an alternative of one line written per test.
class WhoOrWhat : public test::ExerciseTest {
protected:
    WhoOrWhat() {
        for (const char* name : {"cat", "dog", "hen"})
            installation.writeBytes(std::string("bmp/t/") + name + ".bmp", picture());
        installation.writeText(installation.languageFile("TINY.LST"),
                               "3\nt\\cat.bmp,cat,kitten,*\nt\\dog.bmp,dog,*\nt\\hen.bmp,hen,chicken,*\n*\n");
        installation.settings().feedbackFlags = {formats::Feedback::Praise, formats::Feedback::Solution};
    }

    static std::string picture(std::uint32_t compression = 0) {
        std::array<formats::BitmapColour, formats::paletteBitmapColours> colours{};
        for (int i = 0; i < formats::paletteBitmapColours; ++i) {
            const auto grey = static_cast<std::uint8_t>(i);
            colours[i] = {grey, grey, grey, 0};
        }
        std::vector<std::uint8_t> indexes;
        for (int i = 0; i < 64 * 64; ++i) indexes.push_back(static_cast<std::uint8_t>(i % 256));
        formats::PaletteBitmap bitmap = formats::makePaletteBitmap(64, 64, colours, indexes);
        bitmap.compression = compression;
        return formats::paletteBitmapBytes(bitmap);
    }

    void writeAlternative(const std::string& record1, const std::string& record2 = "1,1,0,0,-1,-1",
                          const std::string& question = "Name it:") {
        installation.writeText(installation.languageFile("TINYR"),
                               "Tiny\n**\n\"-\"\n\"Press space.\"\n\"Played:/ %\"\n\"-\"\n\"Here we go.\"\n"
                               "\"It is /.\"\n\"-\"\n\"Revealed:/ %\"\n\"" +
                                   question +
                                   "\"\n\"@RGB0,250,246,232,1,0,0,0\"\n"
                                   "**\nThe instruction\n*\n" +
                                   record1 + "\n" + record2 + "\n0\n");
    }

    test::Player& start(int tasks = 3, const test::PlayerSetup& setup = {}) {
        return launch({.file = "TINYR", .tasks = tasks, .exercise = 43}, setup);
    }

    /// From the instruction past the demonstration offer, which is answered when the key is let go.
    void refuseDemonstration(test::Player& player) {
        ASSERT_TRUE(player.waitFor("The instruction")) << player.screenText();
        player.press('N');
        ASSERT_TRUE(player.waitFor("Name it:")) << player.screenText();
    }
};

TEST_F(WhoOrWhat, AQuestionThatEndsAtTheBoxKeepsAGapToIt) {
    // On a screen of this size the question ends just where the box would begin.
    writeAlternative("b1,8,0,3,0,-1,1,0,TINY.LST,0,0", "1,1,0,0,-1,-1", "Who or what is this?");
    test::Player& player = start(3, {.screen = {1024, 768}});
    ASSERT_TRUE(player.waitFor("The instruction")) << player.screenText();
    player.press('N');
    ASSERT_TRUE(player.waitFor("Who or what is this?")) << player.screenText();
    const auto question = player.find("Who or what is this?");
    ASSERT_TRUE(question);
    const platform::Control* box = nullptr;
    for (const platform::Control* control : player.controls())
        if (dynamic_cast<const platform::TextBox*>(control)) box = control;
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->bounds().x - question->bounds.right(), 8);
}

TEST_F(WhoOrWhat, TypedNamesFromTheInstructionToTheResult) {
    writeAlternative("b1,8,0,3,0,-1,1,0,TINY.LST,0,0");
    installation.writeText("ii/Palet.bmp", "left by another program");
    test::Player& player = start();
    refuseDemonstration(player);

    // Task 1: the second name counts too, in any letter case.
    EXPECT_TRUE(player.shows("1/3") || !installation.settings().runModeFlags.has(formats::RunMode::ShowTaskNumber));
    player.wait(2);
    player.type("Kitten");
    player.press(enter);
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(space);

    // Task 2: wrong after a second; the solution is the first name.
    ASSERT_TRUE(player.waitFor("Name it:"));
    player.wait(1);
    player.type("cow");
    player.press(enter);
    EXPECT_TRUE(player.shows("dog")) << player.screenText();
    player.press(space);

    // Task 3: right after three seconds.
    ASSERT_TRUE(player.waitFor("Name it:"));
    player.wait(3);
    player.type("hen");
    player.press(enter);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));

    const formats::GeneralResultRecord result = general();
    // Three tasks: the first half is tasks 1 and 2, the second half task 3 alone.
    EXPECT_FLOAT_EQ(result.score, 200.0f / 3);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 50);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 100);
    EXPECT_NEAR(result.meanTime, 2, 1e-6);
    EXPECT_NEAR(result.firstHalfTime, 1.5, 1e-6);
    EXPECT_NEAR(result.secondHalfTime, 3, 1e-6);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.firstHalfWrongCount, 1);
    EXPECT_EQ(result.taskNo, 4);
    EXPECT_EQ(result.modeWord, 1);
    EXPECT_EQ(result.definitionRecord, 5);
    EXPECT_EQ(result.resultState.word(), 591);
    EXPECT_EQ(result.stateWord1.word(), 128 + 32);
    EXPECT_EQ(result.real3, 0);
    EXPECT_EQ(result.count1, formats::notMeasuredReal);
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1));
    // A list of just the tasks starts with its first item.
    EXPECT_THAT(lists().items, ElementsAre(1, 2, 3));
    ASSERT_EQ(lists().times.size(), 3u);
    EXPECT_NEAR(lists().times[1], 1, 1e-6);
    EXPECT_EQ(installation.result().tasks->tasksDone, 3);
    EXPECT_FALSE(installation.has("ii/Palet.bmp"));
    EXPECT_FALSE(installation.has("ii/temp.bmp"));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(WhoOrWhat, AContinuousRevealIsScoredByTheColoursShownAndTheWrongTries) {
    // Ascending, a tenth of a second a colour, two tries.
    writeAlternative("b101000000001,8,0,3,0,-1,2,0,TINY.LST,0,0", "1,0.1,0,0,-1,-1");
    test::Player& player = start(2);
    ASSERT_TRUE(player.waitFor("The instruction"));
    player.press('N');
    ASSERT_TRUE(player.waitFor("Press space.")) << player.screenText();
    EXPECT_TRUE(installation.has("ii/temp.bmp")) << player.screenText();

    // Task 1: named at the first try once 127 colours are shown: half of the picture.
    player.wait(12.65);
    player.press(space);
    ASSERT_TRUE(player.shows("Name it:"));
    player.type("cat");
    player.press(enter);
    EXPECT_TRUE(player.shows("Right! Revealed: 50 %")) << player.screenText();
    player.press(space);

    // Task 2: two wrong tries; the picture then runs to its end and the task is lost.
    ASSERT_TRUE(player.waitFor("Press space."));
    player.wait(3);
    player.press(space);
    player.type("cow");
    player.press(enter);
    EXPECT_TRUE(player.shows("Wrong! Press space.")) << player.screenText();
    player.wait(3);
    player.press(space);
    player.type("pig");
    player.press(enter);
    EXPECT_FALSE(player.shows("Name it:"));
    ASSERT_TRUE(player.waitFor("It is dog.", 60)) << player.screenText();
    EXPECT_TRUE(player.shows("Revealed: 100 %"));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));

    const formats::GeneralResultRecord result = general();
    const double full = 255 * 100.0 / 254;
    EXPECT_THAT(lists().values, ElementsAre(1, -2));
    EXPECT_THAT(lists().times, ElementsAre(testing::DoubleNear(50, 1e-4), testing::DoubleNear(full, 1e-4)));
    EXPECT_NEAR(result.score, 100 - (50 + full) / 2 - 2 * 10.0 / 2, 1e-4);
    EXPECT_NEAR(result.firstHalfScore, 50, 1e-4);
    EXPECT_NEAR(result.secondHalfScore, 100 - full - 10, 1e-4);
    EXPECT_NEAR(result.secondHalfTime, full, 1e-4);
    EXPECT_EQ(result.rightCount, 1);
    EXPECT_EQ(result.wrongCount, 2);
    EXPECT_EQ(result.resultState.word(), 1799);
    EXPECT_EQ(result.definitionRecord, 8);
    EXPECT_FALSE(installation.has("ii/temp.bmp"));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(WhoOrWhat, HelpStepsAndHintLetters) {
    // Colours added by F1 in two steps; the last letter is typed and taken at once.
    installation.writeText(installation.languageFile("ONE.LST"), "1\nt\\cat.bmp,cat,*\n*\n");
    writeAlternative("b100010001,8,0,3,0,-1,1,-1,ONE.LST,0,0", "2,5,0,0,-1,-1");
    test::Player& player = start(1);
    refuseDemonstration(player);
    player.press(platform::key::f1);
    player.press(platform::key::f1);
    EXPECT_FALSE(player.shows("F1"));
    // The hint letters cannot be taken back.
    player.press(platform::key::backspace);
    player.type("t");
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.helpCount, 2);
    EXPECT_EQ(result.count3, 2);
    EXPECT_EQ(result.count4, 5);
    EXPECT_EQ(result.stateWord1.word(), 128 + 32 + 1);
    EXPECT_EQ(result.stateWord2.word(), 1);
    EXPECT_EQ(lists().helpText, "2");
    // The help digit ends the line: one task, right, its seconds, the item of line 1, then the 2 help steps.
    EXPECT_THAT(installation.readBytes("ii/R.DAT"), testing::MatchesRegex("(.|\r|\n)*\r\n 1, [0-9.]+, 1,2\r\n"));
    EXPECT_DOUBLE_EQ(result.score, 100);
}

TEST_F(WhoOrWhat, ASoundIsStoppedByTheSpaceBarAndItsEndIsNoticedOnce) {
    installation.writeText(installation.languageFile("SND.LST"),
                           "1\n-,reveal\\church_bell.mp3,t\\cat.bmp,church bell,bell,*\n*\n");
    // With bit 10 the end of the sound opens the answer.
    writeAlternative("b100010000000001,8,0,3,0,-1,3,0,SND.LST,0,0");
    test::Player& player = start(1);
    ASSERT_TRUE(player.waitFor("The instruction"));
    player.press('N');
    ASSERT_TRUE(player.waitFor("Press space.")) << player.screenText();
    player.wait(40);
    ASSERT_TRUE(player.shows("Name it:")) << player.screenText();
    player.type("Bell");
    player.press(enter);
    EXPECT_TRUE(player.shows("Right! Played: 100 %")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_THAT(lists().values, ElementsAre(1));
    EXPECT_DOUBLE_EQ(general().score, 0);

    // Without it, a quarter of the sound, a wrong name, and the sound goes on to its end: the task is lost.
    writeAlternative("b100000000000001,8,0,3,0,-1,3,0,SND.LST,0,0");
    test::Player& again = start(1);
    ASSERT_TRUE(again.waitFor("The instruction"));
    again.press('N');
    ASSERT_TRUE(again.waitFor("Press space."));
    again.wait(4);
    again.press(space);
    again.wait(10);
    again.type("gong");
    again.press(enter);
    EXPECT_TRUE(again.shows("Wrong! Press space.")) << again.screenText();
    ASSERT_TRUE(again.waitFor("It is church bell.  Played: 100 %", 60)) << again.screenText();
    again.press(space);
    ASSERT_TRUE(again.waitForEnd(5));
    EXPECT_THAT(lists().values, ElementsAre(-1));
    EXPECT_THAT(lists().times, ElementsAre(100));
    EXPECT_EQ(general().wrongCount, 1);
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(WhoOrWhat, TheNameListShowsFourteenNamesAndAlwaysTheTasksOwn) {
    const std::vector<std::string> names{"ant",  "bee", "cat",  "dog",  "eel",  "fox",  "gnu", "hen",
                                         "ibis", "jay", "kiwi", "lynx", "mole", "newt", "owl", "pig"};
    std::string list = "16\n";
    for (const std::string& name : names) list += "t\\cat.bmp," + name + ",*\n";
    installation.writeText(installation.languageFile("LONG.LST"), list + "*\n");
    writeAlternative("b101,8,0,3,0,-1,1,0,LONG.LST,0,0");
    test::Player& player = start(16);
    refuseDemonstration(player);
    for (const std::string& name : names) {
        ASSERT_TRUE(player.waitFor("Name it:"));
        int shown = 0;
        for (const std::string& other : names) {
            const auto texts = player.texts();
            const auto count =
                std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == other; });
            EXPECT_LE(count, 1) << other << " in the task of " << name;
            shown += static_cast<int>(count);
        }
        EXPECT_EQ(shown, 14) << name;
        // A click selects the name, a second click on it answers.
        player.click(name);
        player.click(name);
        EXPECT_TRUE(player.shows("Right!")) << name << "\n" << player.screenText();
        player.press(space);
    }
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_EQ(general().rightCount, 16);
    EXPECT_DOUBLE_EQ(general().real4, 14);
}

TEST_F(WhoOrWhat, HintLettersOfALaterTaskAreNoAnswerAndACancelLeavesNoPicture) {
    installation.writeText(installation.languageFile("TWO.LST"), "2\nt\\cat.bmp,cat,*\nt\\dog.bmp,kiwi,*\n*\n");
    // False colours with no help step given: it is taken as one, which reveals all.
    writeAlternative("b10010001,8,0,3,0,-1,1,-1,TWO.LST,0,0", "0,1,0,0,-1,-1");
    installation.settings().generalFlags.set(formats::General::CancelButton);
    test::Player& player = start(2);
    refuseDemonstration(player);
    // Task 1 is answered by Enter on the hint letters alone.
    EXPECT_TRUE(installation.has("ii/temp.bmp"));
    player.press(platform::key::f1);
    EXPECT_FALSE(player.shows("F1"));
    player.press(enter);
    player.press(space);
    // The three hint letters of task 2 are as long as the answer that task 1 waited for.
    ASSERT_TRUE(player.waitFor("Name it:"));
    player.wait(1);
    EXPECT_FALSE(player.shows("+ >>")) << player.screenText();
    player.click({627, 11});
    ASSERT_TRUE(player.waitForEnd(5));
    ASSERT_TRUE(installation.result().cancel);
    EXPECT_EQ(installation.result().cancel->tasksDone, 1);
    EXPECT_THAT(installation.result().cancel->lists.values, ElementsAre(0));
    EXPECT_FALSE(installation.has("ii/temp.bmp"));
}

TEST_F(WhoOrWhat, TheChosenVariantTakesEveryOtherLineOfAnInterleavedList) {
    installation.writeText(installation.languageFile("SKIP.LST"),
                           "6 /skip\nt\\cat.bmp,cat,*\nt\\dog.bmp,dog,*\nt\\hen.bmp,hen,*\n"
                           "t\\cat.bmp,kitten,*\nt\\dog.bmp,puppy,*\nt\\hen.bmp,chick,*\n*\n");
    writeAlternative("b10000000000001,8,0,3,0,-1,1,0,SKIP.LST,0,0");
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    test::Player& player = start();
    ASSERT_TRUE(player.waitFor("The instruction"));
    // Two variants of three tasks; the letters beyond them do nothing.
    player.press('C');
    player.press('B');
    player.press('N');
    for (const char* name : {"dog", "kitten", "chick"}) {
        ASSERT_TRUE(player.waitFor("Name it:")) << player.screenText();
        player.type(name);
        player.press(enter);
        EXPECT_TRUE(player.shows("Right!")) << name;
        player.press(space);
    }
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_EQ(general().variantLetter, "B");
    EXPECT_EQ(general().rightCount, 3);
    // Numbered as the variant's block would be.
    EXPECT_THAT(lists().items, ElementsAre(2, 3, 4));
}

TEST_F(WhoOrWhat, TheDemonstrationShowsEachPictureWithItsNameAndCountsItsSeconds) {
    writeAlternative("b1,8,0,3,0,-1,1,0,TINY.LST,0,0");
    installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
    test::Player& player = start();
    ASSERT_TRUE(player.waitFor("The instruction"));
    player.press('Y');
    ASSERT_TRUE(player.waitFor("demo 1 / 3")) << player.screenText();
    EXPECT_TRUE(player.shows("cat"));
    // A picture goes on by itself once more than its three seconds have passed, at the next full second.
    player.wait(3.5);
    EXPECT_TRUE(player.shows("demo 1 / 3"));
    player.wait(1);
    EXPECT_TRUE(player.shows("demo 2 / 3")) << player.screenText();
    player.click("+ >>");
    EXPECT_TRUE(player.shows("demo 3 / 3"));
    EXPECT_TRUE(player.shows("hen"));
    player.wait(1);
    player.press(platform::key::escape);
    EXPECT_TRUE(player.shows("Here we go.")) << player.screenText();
    ASSERT_TRUE(player.waitFor("Name it:", 3));
    for (const char* name : {"cat", "dog", "hen"}) {
        player.type(name);
        player.press(enter);
        player.press(space);
    }
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_NEAR(general().real3, 5.5, 1e-6);
    EXPECT_EQ(general().stateWord2.word(), 32);
    EXPECT_EQ(general().rightCount, 3);
}

TEST_F(WhoOrWhat, AnAlternativeWithoutPicturesIsRefusedByABoxAlone) {
    writeAlternative("b10,8,0,3,0,-1,1,0,TINY.LST,0,0", "1,1,0,0,-1,-1");
    test::Player& player = start();
    EXPECT_EQ(player.messageBox().value_or(""), "Velmora\n6reveal.exe nur Alternativen mit Bildern");
    player.press(enter);
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_EQ(installation.readBytes("ii/R.DAT"), "\"c\",0,7,\"A\",2,0,0\r\n\r\n");
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(WhoOrWhat, FaultyDataEndsTheRunWithItsMessageAndACancelRecord) {
    struct Case {
        const char* record;
        std::string list;
        const char* message;
        const char* record2 = "1,1,0,0,-1,-1";
    };
    const std::vector<Case> cases{
        {"b1,8,0,3,0,-1,1,0,SHORT.LST,0,0", "2\nt\\cat.bmp,cat,*\nt\\dog.bmp,dog,*\n*\n",
         "weniger Bilder als Aufgaben"},
        {"b1000001,8,0,3,0,-1,1,0,TINY.LST,0,0", "", "weniger Bilder als Aufgaben"},
        {"b1000000001,8,0,3,0,-1,1,0,TINY.LST,0,0", "", "ungültiges Bild:Aufbau nicht lesbar"},
        // No colours at the start would divide by zero.
        {"b100000001,8,0,3,0,-1,1,0,TINY.LST,0,0", "", "colours shown at the start", "3,0,0,0,-1,-1"},
    };
    installation.writeBytes("bmp/t/cat.bmp", picture(1));
    for (const Case& test : cases) {
        if (!test.list.empty()) installation.writeText(installation.languageFile("SHORT.LST"), test.list);
        writeAlternative(test.record, test.record2);
        test::Player& player = start();
        if (!player.messageBox()) {
            ASSERT_TRUE(player.waitFor("The instruction"));
            player.press('N');
        }
        EXPECT_THAT(player.messageBox().value_or(""), HasSubstr(test.message)) << test.record;
        player.press(enter);
        ASSERT_TRUE(player.waitForEnd(5)) << test.record;
        EXPECT_TRUE(installation.result().cancel) << test.record;
        EXPECT_FALSE(installation.result().general) << test.record;
    }
    EXPECT_EQ(installation.errorLog().size(), cases.size()) << testing::PrintToString(installation.errorLog());
}

}  // namespace
}  // namespace reveal
