#include <gmock/gmock.h>

#include "base/number.h"
#include "exercises/6split/rules.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/texts.h"
#include "testing/exercise_test.h"

namespace split {
namespace {

using formats::Feedback;
using formats::RunMode;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point home{320, 240};
const runtime::Scale designScreen({640, 480}, {640, 480});

/// Plays as a client would: moves the hidden pointer away from where the program holds it, and clicks.
class Split : public test::ExerciseTest {
protected:
    Split() {
        installation.settings().feedbackFlags = {Feedback::Praise, Feedback::FinalResult};
        installation.settings().runModeFlags.set(RunMode::ShowTaskNumber);
    }

    test::Player& start(const std::string& modeWord, int tasks, int practice = 0) {
        installation.writeText(installation.languageFile("LINES"),
                               "**\n-\nHalve it.\nCut it into / parts.\nSlide.\nClick.\n"
                               "\"/ off, \\ would be 100.\"\n\"/ per cent\"\n"
                               "\"63,0,56,8,4,41,1,0,0,0,0,0,0,0,0,45\"\n**\nThe instruction\n*\n" +
                                   modeWord + ",420,10,0\n");
        parameters = {.maxLineLength = 420,
                      .marks = Choices::fromBits(formats::fntonum(modeWord), 1, 9),
                      .lineTypes = Choices::fromBits(formats::fntonum(modeWord), 10, 4)};
        launch({.file = "LINES", .tasks = tasks, .option = practice, .exercise = 32});
        return *player_;
    }

    /// The line that the program draws next, from the same unseeded source.
    ScreenLine nextLine(bool newLine = true) { return placeLine(lines.next(newLine), designScreen); }

    /// Slides the tick by so many pixels along x, or along y on an upright line.
    void slide(int pixels) { player_->moveMouse(home + Point{pixels, 0}); }

    Parameters parameters;
    base::Random random;
    LineMaker lines{parameters, random};
};

TEST_F(Split, TwoLinesFromTheInstructionToTheResult) {
    test::Player& player = start("b10000000010", 2);
    EXPECT_TRUE(player.shows("The instruction"));
    player.press(space);
    const ScreenLine first = nextLine();
    ASSERT_TRUE(player.shows("1/2"));
    EXPECT_TRUE(player.shows("Halve it."));
    EXPECT_EQ(player.screen().pixel(first.start + Point{0, -4}), (platform::Colour{200, 24, 96})) << "the tick";
    EXPECT_EQ(player.screen().pixel(first.start + Point{first.length / 3, 0}), (platform::Colour{16, 32, 72}));
    slide(first.length + 1);  // past the end: the tick stays
    player.moveMouse(home);   // where the program holds the pointer: no move
    slide(first.part + 4);
    slide(3);
    player.wait(1.23456);
    player.click({10, 470});
    const int halfLine = first.length / 2;
    EXPECT_TRUE(player.shows("7 off, " + std::to_string(halfLine) + " would be 100.")) << player.screenText();
    const double firstPercent = 100.0 * 7 / halfLine;
    EXPECT_TRUE(player.shows(runtime::roundText(firstPercent, 2) + " per cent"));
    player.press(space);

    const ScreenLine second = nextLine();
    ASSERT_TRUE(player.shows("2/2"));
    slide(second.part - 3);
    player.wait(1.5);
    player.press(enter);
    player.press(space);

    ASSERT_TRUE(player.ended());
    const formats::GeneralResultRecord general = this->general();
    const double secondPercent = 100.0 * 3 / (second.length / 2);
    EXPECT_DOUBLE_EQ(general.firstHalfScore, firstPercent);
    EXPECT_DOUBLE_EQ(general.secondHalfScore, secondPercent);
    EXPECT_NEAR(general.score, (firstPercent + secondPercent) / 2, 1e-12);
    // The list has the seconds to four places, the means have them as measured.
    const double firstTime = static_cast<float>(1.23456);
    EXPECT_NEAR(general.meanTime, (firstTime + 1.5) / 2, 1e-6);
    EXPECT_NEAR(general.timePerRight, (firstTime + 1.5) / 2, 1e-6);
    EXPECT_EQ(general.rightCount, formats::notMeasured);
    EXPECT_EQ(general.count1, 7);
    EXPECT_EQ(general.count2, 3);
    EXPECT_EQ(general.count3, base::toInt(lines.lengthSum() / 2));
    EXPECT_NEAR(general.firstHalfTime, firstTime, 1e-6);
    EXPECT_DOUBLE_EQ(general.secondHalfTime, 1.5);
    EXPECT_NEAR(general.real3, firstTime, 1e-6);
    EXPECT_DOUBLE_EQ(general.real4, 1.5);
    EXPECT_EQ(general.taskNo, 3);
    EXPECT_EQ(general.listFlags.word(), 7);
    EXPECT_EQ(general.variantLetter, "V");
    EXPECT_EQ(general.resultState.word(), 1543);
    EXPECT_EQ(general.stateWord1.word(), 256);
    EXPECT_EQ(general.stateWord2.word(), 256);
    EXPECT_EQ(general.feedbackWord, 512 + 256 + 28);
    EXPECT_EQ(general.modeWord, 1026);
    EXPECT_EQ(general.definitionRecord, 21);
    EXPECT_EQ(general.level, formats::notMeasured);
    EXPECT_THAT(resultLines().at(2), " 7, 3, 1.2346, 1.5, 1, 1,");
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Split, AFailedLineComesAgainInThePassList) {
    installation.settings().runModeFlags.set(RunMode::Adaptive);
    installation.settings().feedbackFlags = {};
    test::Player& player = start("b10000000000000", 3);  // two marks, since bit 1 is clear: all counts
    player.press(space);
    const ScreenLine first = nextLine();
    ASSERT_TRUE(player.shows("1/3"));
    EXPECT_TRUE(player.shows("Cut it into " + std::to_string(first.markCount + 1) + " parts."));
    EXPECT_TRUE(player.shows("Slide.")) << "the instruction stays without feedback";
    const auto divide = [&](const ScreenLine& line, int off) {
        // Upright lines are divided from below: the pointer moves up when the mouse moves up.
        for (int mark = 1; mark <= line.markCount; ++mark) {
            const int step = line.part + (mark == 1 ? off : 0);
            line.type == LineType::Upright ? player.moveMouse(home - Point{0, step}) : slide(step);
            player.click(home);
        }
    };
    // Every mark then misses by a part: 20 per cent of half the line, where 10 pass.
    const int failing = first.part;
    divide(first, failing);
    EXPECT_TRUE(player.shows("Slide."));
    player.press(space);
    divide(nextLine(false), 0);
    player.press(space);
    const ScreenLine third = nextLine();
    divide(third, 1);  // the first mark and the ones behind it are a pixel off
    player.press(space);

    ASSERT_TRUE(player.ended());
    EXPECT_EQ(general().level, 2);
    EXPECT_EQ(general().listFlags.word(), 23);
    EXPECT_EQ(general().stateWord1.word(), 256 + 8);
    EXPECT_EQ(general().feedbackWord, 256);
    EXPECT_EQ(lists().levelText, "011");
    EXPECT_THAT(lists().values, ElementsAre(failing * first.markCount, 0, third.markCount));
    EXPECT_THAT(resultLines().at(2), testing::EndsWith(",011"));
}

TEST_F(Split, ThePracticeIsDiscardedButItsLinesAreUsedUp) {
    test::Player& player = start("b10000000010", 1, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("P1/1", 10));
    const ScreenLine practice = nextLine();
    slide(practice.part + 9);
    player.click(home);
    player.press(space);
    EXPECT_THAT(player.takeSounds(), testing::Contains("bang1.wav"));
    EXPECT_TRUE(player.shows("The practice is over. Now the exercise begins."));
    player.keyDown(space);
    EXPECT_TRUE(player.shows("The practice is over. Now the exercise begins.")) << "until the key is let go";
    player.keyUp(space);
    ASSERT_TRUE(player.shows("1/1"));
    const ScreenLine counted = nextLine();
    slide(counted.part - 2);
    player.press('X', {.alt = true});
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,7,"V",1026,272,272)", "")) << "nothing yet";

    start("b10000000010", 1, 1).press('Y');
    ASSERT_TRUE(player_->waitFor("P1/1", 10));
    player_->press('X', {.alt = true});
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,7,"V",1026,272,272)", ""));
}

TEST_F(Split, ACancelRecordReplacesTheFileAndAFaultLeavesOne) {
    installation.writeText("ii/R.DAT", "\"g\",1,2,3\r\n");
    test::Player& player = start("b10000000010", 3);
    player.press(space);
    const ScreenLine first = nextLine();
    slide(first.part + 2);
    player.wait(0.5);
    player.click(home);
    player.press(space);
    player.click({625, 10});
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",1,7,"V",1026,256,256)", " 2, .5, 1,"));

    const std::string argument = installation.prepareRun({.file = "LINES", .tasks = 3, .exercise = 32});
    std::filesystem::remove(installation.path("ii/instru"));
    launchWith(argument);
    ASSERT_TRUE(player_->messageBox());
    player_->press(enter);
    EXPECT_TRUE(player_->ended());
    EXPECT_THAT(installation.errorLog().at(0), testing::HasSubstr("6split,form1:paint"));
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,7,"V",1026,256,256)", ""));

    installation.writeText(installation.languageFile("LINES"), "**\n-\n**\nThe instruction\n*\nb10,0,10,0\n");
    launchWith(installation.prepareRun({.file = "LINES", .tasks = 3, .exercise = 32}));
    ASSERT_TRUE(player_->messageBox());
    EXPECT_THAT(*player_->messageBox(), testing::HasSubstr("longest line"));
}

}  // namespace
}  // namespace split
