#include <gmock/gmock.h>

#include "base/text.h"
#include "databuild/sound.h"
#include "exercises/6dictate/playback.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "testing/exercise_test.h"

namespace dictate {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace key = platform::key;

constexpr platform::Colour green{0, 100, 0};
constexpr platform::Colour red{200, 0, 0};

class Dictation : public test::ExerciseTest {
protected:
    Dictation() {
        installation.settings().runModeFlags.clear(formats::RunMode::OfferPractice);
        writeSilence("wav/ten.mp3", 10);
    }

    void writeSilence(const std::string& name, double seconds) const {
        databuild::Output output;
        databuild::writeSound(output, name, databuild::silence(seconds));
        installation.writeBytes(name, output.files().at(name));
    }

    void writeExercise(const std::string& parameters, const std::string& lines = "one two\nthree four\n*\n") const {
        installation.writeText("ll/USA/MYOWN",
                               "**\n-\n-\n-\nspeed \\\n/ of\\\ngo\nwait\nback\nType!\n"
                               "\"@RGB0,250,250,250,5,0,100,0,6,200,0,0,7,9,9,9,8,255,255,255\"\n"
                               "***\nInstruction\n*\n" +
                                   parameters + "\ntry this\n*\n" + lines);
    }

    test::Player& start(const test::PlayerSetup& setup = {}) {
        return launch({.file = "MYOWN", .tasks = 2, .option = 1}, setup);
    }

    /// Goes past the instruction.
    test::Player& open(const test::PlayerSetup& setup = {}) {
        start(setup).press(key::space);
        return *player_;
    }

    std::string resultFile() const { return installation.readBytes("ii/R.DAT"); }
};

TEST_F(Dictation, CopyingAcrossMidnightIsScoredAndMarked) {
    writeExercise("b0,,,,,0,0,0", "one two\nthree four\nbeyond the task count\n*\n");
    test::Player& player = open({.startTime = "2026-03-09 23:59:55"});
    EXPECT_EQ(player.find("one two").value().text, "one two three four");
    player.type("one too three four");
    player.wait(12);
    player.press(key::enter);

    EXPECT_TRUE(player.shows("speed 90      3 of 4")) << player.screenText();
    EXPECT_EQ(player.find("too").value().colour, red);
    EXPECT_EQ(player.find("three").value().colour, green);
    player.press(key::space);
    EXPECT_TRUE(player.ended());
    EXPECT_EQ(resultFile(),
              "\"g\",65,-999,-999,90,-999,3,1,-999,-999,-99999,-99999,-99999,-99999,-99999,-99999,3,0,\"A\",1,\"\","
              "0,0,768,0,9,-999,-99999,-99999\r\n");
    EXPECT_FALSE(installation.has("ii/FB.DAT"));
}

TEST_F(Dictation, ThePracticeLeavesNothingInTheResult) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    writeExercise("b100000001,,,@wsten.mp3,@WUtry.mp3,0,0,0");
    writeSilence("wav/try.mp3", 5);
    test::Player& player = start();
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Type!"));
    EXPECT_FALSE(player.shows("try this"));
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    player.press(key::f2);
    player.wait(1);
    player.type("try this\n");
    EXPECT_TRUE(player.shows(" 2 of 2"));
    player.press(key::space);
    EXPECT_TRUE(player.shows("The practice is over"));
    player.press(key::space);

    player.press(key::f2);
    EXPECT_THAT(player.takeSounds(), ElementsAre("try.mp3", "ten.mp3"));
    player.click("OK");
    EXPECT_TRUE(player.shows("one two three four"));
    player.press(key::space);
    EXPECT_THAT(resultFile(), testing::StartsWith("\"g\",-999,-999,-999,-999,-999,0,4,-999,"));
    EXPECT_THAT(resultFile(), HasSubstr(",16,16,768,257,9,"));
}

TEST_F(Dictation, AnyNumberOfPracticeTasksButNoneOffersThePracticeItem) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    writeExercise("b0,,,,,0,0,0");
    for (const auto& [practiceTasks, offered] : {std::pair{-1, true}, {0, false}, {3, true}}) {
        test::Player& player = launch({.file = "MYOWN", .tasks = 2, .option = practiceTasks});
        EXPECT_EQ(player.shows("Yes"), offered) << practiceTasks;
        player.press('X', {.alt = true});
    }
}

TEST_F(Dictation, TheBarFollowsTheKeysAndButtonsWhileTypingGoesOn) {
    writeExercise("b100000001,,,@wsten.mp3,,0,0,0");
    test::Player& player = open();
    // The bar begins at 64 and has 50 pixels for each second.
    const auto shownSeconds = [&] {
        const platform::Canvas screen = player.screen();
        int x = 64;
        while (screen.pixel({x, 202}) == platform::colours::yellow) ++x;
        return (x - 64) / 50;
    };
    player.type("one");
    player.click({84, 55});
    player.wait(7.3);
    EXPECT_EQ(shownSeconds(), 7);
    player.press(key::f4);
    EXPECT_EQ(shownSeconds(), 3);
    player.press(key::f3);
    player.wait(5);
    player.press(key::f3);
    player.wait(2.2);
    EXPECT_EQ(shownSeconds(), 4);
    player.type(" two\n");
    EXPECT_TRUE(player.shows(" 2 of 4"));
    EXPECT_FALSE(player.shows("wait"));

    writeSilence("wav/ten.mp3", 0.2);
    open().press(key::f4);
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Dictation, PlaybackMovesInWholeSeconds) {
    test::Player player([&] {
        Playback playback;
        ASSERT_TRUE(playback.open(installation.path("wav/ten.mp3")));
        const auto after = [&](double seconds) {
            platform::hold(seconds);
            playback.track();
            return playback.position();
        };
        playback.back();
        EXPECT_EQ(after(3.4), 3);
        playback.togglePause();
        EXPECT_EQ(after(5), 2);
        playback.back();
        EXPECT_EQ(after(5), 0);
        playback.start();
        EXPECT_EQ(after(20), 10);
        playback.start();
        EXPECT_FALSE(playback.tracking());
        playback.back();
        EXPECT_EQ(after(1), 7);
    });
    player.waitForEnd();
    EXPECT_GT(player.elapsed(), 34);
}

TEST_F(Dictation, TheMp3PlayerLimitsWhatItIsAsked) {
    installation.writeBytes("wav/LOUD.MP3", installation.readBytes("wav/ten.mp3"));
    test::Player player([&] {
        runtime::Mp3Player mp3;
        EXPECT_FALSE(mp3.openMp3(installation.path("wav/LOUD.MP3")));
        EXPECT_FALSE(mp3.playMp3());
        ASSERT_TRUE(mp3.openMp3(installation.path("wav/ten.mp3")));
        EXPECT_FALSE(mp3.seekMp3(0, 0, 0, 0));
        EXPECT_FALSE(mp3.seekMp3(0, 0, 11, 0));
        EXPECT_TRUE(mp3.seekMp3(0, 60, 62, 1500));
        EXPECT_NEAR(mp3.position(), 2.5, 0.001);
        EXPECT_FALSE(mp3.setMp3Rate(-20));
        EXPECT_TRUE(mp3.setMp3Rate(300) && mp3.setMp3Volume(150) && mp3.setMp3Balance(-250) && mp3.playMp3());
        platform::hold(1);
        EXPECT_NEAR(mp3.position(), 2.5 + 2.26, 0.001);
    });
    player.waitForEnd();
    EXPECT_GE(player.elapsed(), 1);
}

TEST_F(Dictation, APictureLiesInThePlayAreaAndHasNoPractice) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    installation.settings().screenWidth = 640;
    installation.settings().screenHeight = 480;
    ASSERT_TRUE(platform::Canvas(100, 460, red).save(installation.path("bmp/tall.bmp")));
    writeExercise("b11,,TALL.BMP,,,0,0,0", "cat dog\n#SYN puppy\nfish\n*\n");
    test::Player& player = open({.screen = {1000, 800}});
    // Halved to 50 x 230, below the middle of the play area's top edge at (500, 160).
    for (const platform::Point inside : {platform::Point{475, 161}, {524, 390}}) EXPECT_EQ(player.pixel(inside), red);
    for (const platform::Point outside : {platform::Point{474, 161}, {524, 391}}) EXPECT_NE(player.pixel(outside), red);

    player.type("puppy cat cat fish\n");
    EXPECT_FALSE(player.shows("dog"));
    for (const test::ScreenText& text : player.texts()) EXPECT_NE(text.colour, red) << "no word is missing";
    player.press(key::space);
    EXPECT_EQ(installation.result().general.value().rightCount, 3);
    EXPECT_EQ(installation.result().general.value().taskNo, 4);
}

TEST_F(Dictation, TheInputHoldsTenLines) {
    writeExercise("b1,,,,,0,0,0");
    test::Player& player = open();
    // Two such words do not fit on one line.
    const std::string word = base::repeat("W", 22);
    player.type(base::repeat(word + ' ', 11));
    for (const platform::Control* control : player.controls()) {
        if (const auto* box = dynamic_cast<const platform::TextBox*>(control)) {
            EXPECT_EQ(box->visualLines().size(), 10u);
            EXPECT_FALSE(box->clipped());
        }
    }
    player.press(key::enter);
    EXPECT_TRUE(player.shows(" 0 of 4"));
}

TEST_F(Dictation, AWordAtTheEndOfALineStaysWholeAtItsHyphen) {
    const std::string text = base::repeat("W", 30) + " well-" + base::repeat("W", 20);
    writeExercise("b0,,,,,0,0,0", text + "\n*\n");
    test::Player& player = open();
    player.type(text + '\n');
    EXPECT_TRUE(player.shows(" 2 of 2")) << player.screenText();
}

TEST_F(Dictation, CanBeCancelledOnEveryScreen) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    writeExercise("b100000000,,,@wsten.mp3,@wsten.mp3,0,0,0");
    const std::vector<int> steps{'Y', key::f2, key::enter, key::space, key::space, key::enter};
    for (std::size_t done = 0; done <= steps.size(); ++done) {
        test::Player& player = start();
        for (std::size_t step = 0; step < done; ++step) {
            player.press(steps[step]);
            player.wait(5);
        }
        ASSERT_FALSE(player.ended());
        done % 2 == 0 ? player.press('X', {.alt = true}) : player.click({626, 10});
        EXPECT_TRUE(player.ended());
        EXPECT_EQ(resultFile(), base::format("\"c\",0,0,\"A\",256,16,%d\r\n", done == 0 ? 0 : 16));
    }
}

TEST_F(Dictation, FaultyDataEndsInAMessageALogLineAndACancelRecord) {
    installation.writeText("wav/noise.mp3", "no sound");
    installation.writeText("bmp/noise.bmp", "no picture");
    struct Case {
        const char *parameters, *lines, *logged;
    };
    for (const Case& one : {
             Case{"b0,,,,,0,0,-1", "ok\n*\n", "Farbzeile in edatei falsch"},
             {"b0,,,,,0,0,99", "ok\n*\n", "form1:load, 9,"},
             {"b0,,,,,0,0,0", "ok\n\n*\n", "Form2:newtask"},
             {"b0,,,,,0,0,0", "cut off\n", "Form2:newtask, 62"},
             {"b11,,none.bmp,,,0,0,0", "ok\n*\n", "form2:DisplayPicture, 53"},
             {"b11,,noise.bmp,,,0,0,0", "ok\n*\n", "form2:DisplayPicture, 481"},
             {"257,,,,,0,0,0", "ok\n*\n", "len wavfile$ = 0"},
             {"257,,,@wsnone.mp3,,0,0,0", "ok\n*\n", "Dictum,Form2:newtask,Datei nicht gefunden"},
             {"257,,,@wsnoise.mp3,,0,0,0", "ok\n*\n", "_Load_Media error"},
         }) {
        SCOPED_TRACE(one.logged);
        installation.remove("ii/errwin.dat");
        writeExercise(one.parameters, one.lines);
        test::Player& player = start();
        if (!player.messageBox()) player.press(key::space);
        ASSERT_TRUE(player.messageBox());
        player.press(key::enter);
        EXPECT_TRUE(player.ended());
        EXPECT_THAT(base::join(installation.errorLog(), "\n"), HasSubstr(one.logged));
        EXPECT_TRUE(installation.result().cancel);
    }
}

}  // namespace
}  // namespace dictate
