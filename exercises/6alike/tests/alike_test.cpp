#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "base/file.h"
#include "base/random.h"
#include "exercises/6alike/box_glyphs.h"
#include "exercises/6alike/figure.h"
#include "exercises/6alike/parameters.h"
#include "fonts/stroke_font.h"
#include "runtime/run/palette.h"
#include "testing/exercise_test.h"
#include "vector/interpreter.h"
#include "vector/vec_file.h"

namespace alike {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Figure, ACopyDrawsTheSamePathAndEachChangeShowsInIt) {
    base::Random random(7);
    Figure left;
    left.renew(random, true);
    const std::vector<Square> path = left.path();
    ASSERT_EQ(path.size(), static_cast<size_t>(left.steps) + 1);
    Figure copy = left;
    copy.boxLeft = 360;
    const std::vector<Square> moved = copy.path();
    for (size_t i = 0; i < path.size(); ++i) ASSERT_EQ(moved[i].left, path[i].left + 280);
    for (const Square& square : path) {
        EXPECT_GE(square.left, left.boxLeft);
        EXPECT_LE(square.right, left.boxLeft + left.boxWidth);
        EXPECT_GE(square.top, left.boxTop);
        EXPECT_LE(square.bottom, left.boxTop + left.boxHeight);
    }

    Figure smaller = left;
    applyChange(smaller, Change::Smaller, left.curvature, random);
    EXPECT_EQ(smaller.size, left.size - 5);
    Figure shorter = left;
    applyChange(shorter, Change::Shorter, left.curvature, random);
    EXPECT_EQ(shorter.path().size(), path.size() - 300);
    Figure shifted = left;
    shifted.startX = 20;
    shifted.startY = 50;
    applyChange(shifted, Change::Shifted, left.curvature, random);
    EXPECT_EQ(shifted.startX, 60);
    EXPECT_EQ(shifted.startY, 20);
    Figure flat = left;
    applyChange(flat, Change::Flat, left.curvature, random);
    EXPECT_EQ(flat.verticalFactor, -0.1);
    EXPECT_EQ(flat.curvature, 0);
    Figure other = left;
    applyChange(other, Change::NewPath, left.curvature, random);
    EXPECT_EQ(other.firstColour, left.firstColour);
    EXPECT_EQ(other.curvature, left.curvature != 0 ? 0 : 2 * 3.141592653589793 / 360);
}

TEST(ChangeSteps, FourRightAnswersMakeTheChangeSubtlerAndTwoWrongOnesPlainer) {
    ChangeSteps steps;
    EXPECT_EQ(steps.kind(), Change::Shorter);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(steps.note(true), 0);
    EXPECT_EQ(steps.note(true), 1);
    EXPECT_EQ(steps.kind(), Change::Smaller);
    // The history starts afresh: one wrong answer does nothing, the second lowers.
    EXPECT_EQ(steps.note(false), 0);
    EXPECT_EQ(steps.note(false), -1);
    EXPECT_EQ(steps.kind(), Change::Shorter);
    EXPECT_EQ(steps.note(false), 0);
    EXPECT_EQ(steps.note(false), -1);
    EXPECT_EQ(steps.note(false), 0);
    EXPECT_EQ(steps.note(false), -1);
    EXPECT_EQ(steps.kind(), Change::Flat);
    EXPECT_EQ(steps.note(false), 0);
    EXPECT_EQ(steps.note(false), -1);
    EXPECT_EQ(steps.kind(), Change::Flat);
}

TEST(BoxGlyphs, AdvanceByTheirOwnWidthsAndLeaveOtherCodesToTheFont) {
    platform::Canvas canvas(100, 60, platform::colours::white);
    const platform::Colour ink{0, 0, 0};
    for (const auto& [code, advance] : std::vector<std::pair<int, int>>{
             {179, 4}, {183, 20}, {195, 8}, {196, 16}, {202, 24}, {206, 24}, {215, 24}, {222, 17}, {240, 21}}) {
        EXPECT_EQ(drawBoxGlyph(canvas, {40, 30}, static_cast<unsigned char>(code), ink), 40 + advance) << code;
    }
    for (const int code : {65, 181, 186, 224, 239}) {
        EXPECT_EQ(drawBoxGlyph(canvas, {40, 30}, static_cast<unsigned char>(code), ink), std::nullopt) << code;
    }
    // A vertical line reaches from 21 above to 8 below its reference point, so that lines 29 apart join.
    platform::Canvas bar(20, 60, platform::colours::white);
    drawBoxGlyph(bar, {5, 30}, 179, ink);
    EXPECT_EQ(bar.pixel({5, 9}), ink);
    EXPECT_EQ(bar.pixel({5, 38}), ink);
    EXPECT_EQ(bar.pixel({5, 8}), platform::colours::white);
    EXPECT_EQ(bar.pixel({5, 39}), platform::colours::white);
}

TEST(TextItems, EndAtTheirMarkAndARecordCutShortByTheEndIsNotCounted) {
    base::FieldReader marked("5,ab,ab,1,1\n12,ab,ba,0,3\n***\n1,x,y,0,1\n");
    const std::vector<TextItem> items = readTextItems(marked, true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].level, 5);
    EXPECT_EQ(items[1].level, 11);
    EXPECT_TRUE(items[0].same);
    EXPECT_EQ(items[1].right, "ba");
    EXPECT_EQ(items[1].kind, 3);
    base::FieldReader unmarked("1,ab,ab,1,1\n2,cd,dc,0,3\n");
    EXPECT_EQ(readTextItems(unmarked, false).size(), 1u);
}

constexpr std::string_view texts =
    "**\n-\nSame? Y or N\nSame figures?\nSame texts?\n"
    "\"63,24,40,27,36,28,38,45,39,6,26,31,2,4,0,56\"\n\"16,24,63,0,0,0,0,2,4,0,0,0,0,0,0,56\"\n**\n"
    "The instruction\n*\n";

class Alike : public test::ExerciseTest {
protected:
    Alike() {
        installation.settings().feedbackFlags.set(formats::Feedback::Praise);
        installation.settings().feedbackFlags.set(formats::Feedback::ErrorText);
        installation.settings().runModeFlags.set(formats::RunMode::OfferPractice, false);
    }

    test::Player& start(const std::string& alternative, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("SMALL"), std::string(texts) + alternative + "\n***\n");
        test::Player& player = launch({.file = "SMALL", .tasks = tasks, .option = practice});
        return player;
    }

    /// Whether the right figure is a copy of the left one, told from the screen.
    bool figuresSame() {
        const platform::Canvas screen = player_->screen();
        for (int y = 59; y <= 181; ++y) {
            for (int x = 79; x <= 281; ++x) {
                if (screen.pixel({x, y}) != screen.pixel({x + 280, y})) return false;
            }
        }
        return true;
    }
};

TEST_F(Alike, FiguresAreJudgedByKeysAndClicksAndATimeOutIsAnErrorWithTheWholeTime) {
    // Answer fields, five seconds, a pause of one second, two seconds for each error.
    test::Player& player = start("774,2,5,1,,,2,0,-1", 4);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Same figures?")) << player.screenText() << player.messageBox().value_or("");
    // Task 1: the right answer by key after 1.5 seconds.
    player.wait(1.5);
    const bool same1 = figuresSame();
    player.keyDown(same1 ? 'Y' : 'N');
    EXPECT_TRUE(player.find("Right") || player.find("right") || player.find("Well")) << player.screenText();
    // The key is still held: the next task waits for its release, and a click meanwhile answers nothing.
    player.wait(2);
    player.click({360, 336});
    player.keyUp(same1 ? 'Y' : 'N');
    // Task 2: the wrong answer by a click on the field, after 2 seconds.
    player.wait(2);
    const bool same2 = figuresSame();
    player.click(same2 ? platform::Point{460, 336} : platform::Point{360, 336});
    player.wait(1);
    // Task 3: no answer: wrong, with the whole five seconds.
    player.wait(5);
    player.wait(1);
    // Task 4: "+" answers yes, 0.5 seconds.
    player.wait(0.5);
    const bool same4 = figuresSame();
    player.type("+");
    player.wait(1);
    ASSERT_TRUE(player.waitForEnd(1));

    const int right = 1 + (same4 ? 1 : 0);
    const int wrong = 4 - right;
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.rightCount, right);
    EXPECT_EQ(g.wrongCount, wrong);
    const double total = 1.5 + 2 + 5 + 0.5;
    EXPECT_NEAR(g.meanTime, total / 4, 1e-6);
    EXPECT_NEAR(g.score, (total + 2 * wrong) / 4, 1e-6);
    EXPECT_NEAR(g.timePerRight, g.score, 1e-9);
    // Halves of two tasks each: 1.5 right and 2 wrong; 5 wrong and 0.5.
    EXPECT_NEAR(g.firstHalfScore, (1.5 + 2 + 2) / 2, 1e-6);
    EXPECT_NEAR(g.secondHalfScore, (5 + 0.5 + 2 * (same4 ? 1 : 2)) / 2, 1e-6);
    EXPECT_EQ(g.firstHalfWrongCount, 1);
    EXPECT_EQ(g.modeWord, 775);
    EXPECT_EQ(g.definitionRecord, 13);
    EXPECT_EQ(g.variantLetter, "V");
    EXPECT_EQ(g.taskNo, 5);
    EXPECT_EQ(g.resultState.word(), 1839);
    EXPECT_EQ(g.firstHalfTime, formats::notMeasuredReal);
    EXPECT_EQ(g.level, formats::notMeasured);
    const formats::TaskLists listed = lists();
    EXPECT_THAT(listed.values, ElementsAre(1, 0, 0, same4 ? 1 : 0));
    ASSERT_EQ(listed.times.size(), 4u);
    EXPECT_NEAR(listed.times[0], 1.5, 1e-6);
    EXPECT_NEAR(listed.times[2], 5, 1e-6);
    EXPECT_THAT(installation.errorLog(), IsEmpty());
    (void)same2;
}

TEST_F(Alike, ASingleTextItemIsRepeatedAndKindsAndLevelsAreCounted) {
    installation.settings().runModeFlags.set(formats::RunMode::Adaptive);
    // One item, the same texts, of kind 2; inline after the settings line.
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    installation.settings().runModeFlags.set(formats::RunMode::ShowTaskNumber);
    test::Player& player = start("1796,1,4,0,,,3,0,0\n3,lamp,lamp,1,2\n***", 5, 2);
    player.press('Y');
    // Two practice tasks, answered at once; they leave nothing in the result.
    ASSERT_TRUE(player.waitFor("Same texts?")) << player.screenText();
    player.wait(0.5);
    EXPECT_TRUE(player.shows("P 1/2")) << player.screenText();
    EXPECT_FALSE(player.shows("1/5"));
    for (int task = 0; task < 2; ++task) {
        player.type("n");
        player.wait(0.001);
    }
    ASSERT_TRUE(player.waitFor("The practice is over")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("1/5")) << player.screenText();
    // Right and right raise the level once; wrong and wrong lower it, and so does every further error.
    const char* keys[] = {"y", "+", "n", "-", "j"};
    for (int task = 0; task < 5; ++task) {
        player.wait(0.25 * (task + 1));
        if (task == 4) {
            player.wait(4);  // no answer at all: wrong, with the whole time
        } else {
            player.type(keys[task]);
        }
        player.wait(0.001);
    }
    ASSERT_TRUE(player.waitForEnd(1));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.rightCount, 2);
    EXPECT_EQ(g.wrongCount, 3);
    // Kind 2 holds all five: 40 per cent right; kinds 1 and 3 were never shown.
    EXPECT_EQ(g.count1, formats::notMeasuredReal);
    EXPECT_EQ(g.count2, 40);
    EXPECT_EQ(g.count3, formats::notMeasuredReal);
    EXPECT_EQ(g.count4, formats::notMeasuredReal);
    const double total = 0.25 + 0.5 + 0.75 + 1.0 + 4;
    EXPECT_NEAR(g.secondHalfTime, total / 5, 1e-6);
    EXPECT_EQ(g.firstHalfTime, formats::notMeasuredReal);
    // First half: tasks 1 and 2 (5 / 2 rounded down), second half tasks 3 to 5.
    EXPECT_NEAR(g.firstHalfScore, 0.75 / 2, 1e-6);
    EXPECT_NEAR(g.secondHalfScore, (0.75 + 1.0 + 4 + 3) / 3, 1e-6);
    const formats::TaskLists listed = lists();
    EXPECT_THAT(listed.items, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_EQ(listed.levelText, "44432");
    EXPECT_THAT(installation.readBytes("ii/R.DAT"), testing::EndsWith(", 1, 1, 1, 1, 1,44432\r\n"));
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.modeWord, 1797);
}

TEST_F(Alike, ARunOfOneTaskHasOnlyASecondHalfAndTooLongAWaitIsRefused) {
    // Without answer fields the centred instruction stands in their place, and a sound marks the task.
    test::Player& player = start("898,2,5,1,,,2,0,-1", 1);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Same? Y or N"));
    EXPECT_FALSE(player.shows("Same figures?"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("prompt.wav"));
    player.wait(1);
    player.type(figuresSame() ? "y" : "n");
    player.keyUp('Y');
    player.wait(1);
    ASSERT_TRUE(player.waitForEnd(1));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.firstHalfScore, formats::notMeasured);
    EXPECT_NEAR(g.secondHalfScore, 1, 1e-6);
    EXPECT_NEAR(g.score, 1, 1e-6);

    test::Player& refused = start("774,2,60.5,1,,,2,0,-1", 3);
    EXPECT_TRUE(endsOnFault(refused, "error edatei: ta>60  max=60"));
    // The refusal comes before the option word and the lists are noted; the mouse's bit is there already.
    EXPECT_EQ(installation.readBytes("ii/R.DAT"), "\"c\",0,0,\"V\",0,128,0\r\n\r\n");
}

}  // namespace
}  // namespace alike

namespace alike {
namespace {

constexpr std::string_view soundTexts =
    "**\n-\nFits? Y or N\nDoes it fit?\n\"@RGB0,250,244,226,1,36,38,42,12,0,115,45,13,190,0,0\"\n**\n"
    "The instruction\n*\n";

class AlikeSounds : public test::ExerciseTest {
protected:
    AlikeSounds() { installation.settings().runModeFlags.set(formats::RunMode::OfferPractice, false); }

    /// By default a spoken word with a written one, answer fields, five seconds, no pause.
    test::Player& start(const std::string& items, int tasks, const std::string& settings = "6148,1,5,0,SNDS,,2,0,0") {
        installation.writeText(installation.languageFile("SNDS"), "/p=@wsalike\\USA\\*.wav,spoken\n" + items);
        installation.writeText(installation.languageFile("SMALL"), std::string(soundTexts) + settings + "\n***\n");
        return launch({.file = "SMALL", .tasks = tasks});
    }
};

TEST_F(AlikeSounds, TheWordShownWithTheSoundIsJudgedAndTheItemsAreListed) {
    test::Player& player = start("1,cat,1,Cat,1\n2,dog,2,Dog,0\n***\n", 3);
    player.press(space);
    ASSERT_TRUE(player.waitFor("Does it fit?")) << player.screenText() << player.messageBox().value_or("");
    // The first item never comes first, and two tasks in a row never share an item.
    EXPECT_TRUE(player.shows("Dog")) << player.screenText();
    player.wait(1);
    player.type("n");  // right: the dog's word does not fit
    player.wait(0.001);
    EXPECT_TRUE(player.shows("Cat")) << player.screenText();
    player.wait(2);
    player.type("n");  // wrong
    player.wait(0.001);
    player.wait(0.5);
    player.type("y");  // wrong
    player.wait(0.001);
    ASSERT_TRUE(player.waitForEnd(1));
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.rightCount, 1);
    EXPECT_EQ(g.wrongCount, 2);
    EXPECT_NEAR(g.score, (1 + 2 + 0.5 + 2 * 1) / 3.0, 1e-6);
    EXPECT_EQ(g.modeWord, 6148);
    // The record names values and times only, yet the item list follows the times on the list line.
    EXPECT_EQ(g.listFlags.word(), 3);
    const formats::TaskLists listed = lists();
    EXPECT_THAT(listed.values, ElementsAre(1, 0, 0));
    const std::vector<std::string> lines = installation.readLines("ii/R.DAT");
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), testing::EndsWith(" 2, 1, 2,"));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(AlikeSounds, AMissingSoundIsReportedByItsPathAndCancelsTheRun) {
    installation.remove("wav/alike/USA/dog.wav");
    test::Player& player = start("1,cat,1,Cat,1\n2,dog,2,Dog,0\n***\n", 3);
    player.press(space);
    // The first task is the dog's: the code of the sound folder stands for "wav\", which ends with its separator.
    ASSERT_TRUE(player.waitUntil([&] { return player.messageBox().has_value(); }, 5));
    EXPECT_EQ(*player.messageBox(), "fehler\nAlike\nSound:NewTask\nDatei nicht gefunden\nwav\\alike\\USA\\dog.wav");
    player.press(enter);
    ASSERT_TRUE(player.waitForEnd(5));
    EXPECT_THAT(installation.errorLog(),
                ElementsAre("03-09-2026,10:00:00,Alike,Sound:NewTask,Datei nicht gefunden,wav\\alike\\USA\\dog.wav"));
    EXPECT_EQ(installation.readBytes("ii/R.DAT"), "\"c\",0,3,\"V\",6148,128,0\r\n\r\n");
}

TEST_F(AlikeSounds, APictureFileWithoutColoursTakesThoseOfTheSuitesPictures) {
    // A filled circle in slot 4, which the suite's pictures give the table's tomato red.
    installation.writeText("vec/PLAIN.VEC", "1  \nC15,K20,F4,\n*disc\n");
    test::Player& player = start("1,cat,1,Cat,1\n2,dog,1,Dog,0\n***\n", 1, "10244,1,5,0,SNDS,PLAIN.VEC,2,0,0");
    player.press(space);
    ASSERT_TRUE(player.waitFor("Does it fit?")) << player.screenText() << player.messageBox().value_or("");
    EXPECT_EQ(player.pixel({320, 150}), (platform::Colour{226, 56, 50}));
    EXPECT_EQ(player.pixel({320, 100}), (platform::Colour{250, 244, 226}));
}

TEST_F(AlikeSounds, AFileThatIsNoSoundEndsTheRunLikeAMissingOne) {
    installation.writeText("wav/alike/USA/noise.wav", "this is no sound\n");
    test::Player& player = start("1,cat,1,Cat,1\n2,noise,2,Noise,0\n***\n", 3);
    player.press(space);
    ASSERT_TRUE(endsOnFault(player, "noise.wav"));
    EXPECT_THAT(installation.errorLog(), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace alike

namespace alike {
namespace {

TEST(SoundPictures, EveryThingThatIsSpokenHasAPictureThatDrawsWithinItsRoom) {
    test::Installation installation;
    base::Random random(1);
    const vec::VecFile pictures = vec::fngrafin(installation.path("vec/ALIKE.VEC"), random);
    ASSERT_EQ(pictures.lastIndex(), 49);
    const std::vector<std::string> items = installation.readLines("ll/USA/ALIKES");
    ASSERT_EQ(items.size(), 102u);
    // At the form's scale of 8 a picture fits 200 pixels around its start point; a sheet of ten columns.
    constexpr int cell = 220;
    const platform::Colour cream{250, 244, 226};
    platform::Canvas sheet(cell * 10, cell * 5, cream);
    runtime::Palette colours;
    colours.readTable(installation.path("stdvga64"));
    colours.useHeader(pictures.header);
    vec::Interpreter interpreter(vec::Dialect{.stopAtFault = false}, random);
    for (int index = 0; index <= pictures.lastIndex(); ++index) {
        const platform::Point centre{index % 10 * cell + cell / 2, index / 10 * cell + cell / 2};
        interpreter.zpaint(sheet, pictures.picture(index), colours.slots(), {.at = centre, .scale = 8});
        long inked = 0;
        bool outside = false;
        for (int y = centre.y - cell / 2; y < centre.y + cell / 2; ++y) {
            for (int x = centre.x - cell / 2; x < centre.x + cell / 2; ++x) {
                const bool ink = sheet.pixel({x, y}) != cream;
                inked += ink;
                outside = outside || (ink && (std::abs(x - centre.x) > 100 || std::abs(y - centre.y) > 100));
            }
        }
        EXPECT_GT(inked, 2000) << index;
        EXPECT_FALSE(outside) << index;
    }
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        (void)sheet.save(std::string(folder) + "/alike-pictures.png");
    }
}

}  // namespace
}  // namespace alike

namespace alike {
namespace {

TEST(StrokeFont, LettersAndDigitsFitTheLinePitchOfTheBoxCharacters) {
    // Lines of a text stand 29 pixels apart, and the box glyphs reach from 22 above to 8 below the baseline.
    test::Installation installation;
    const std::string bytes = base::readFile(installation.path("vec/char"));
    const fonts::StrokeGlyphs glyphs = fonts::readStrokeFile(bytes);
    for (const unsigned char code : std::string("AZgjpqyWM09")) {
        int top = 0, bottom = 0;
        for (const fonts::Stroke& stroke : glyphs[code]) {
            top = std::max(top, stroke.to.y);
            bottom = std::min(bottom, stroke.to.y);
        }
        EXPECT_LE(top, 22) << code;
        EXPECT_GE(bottom, -8) << code;
    }
}

}  // namespace
}  // namespace alike
