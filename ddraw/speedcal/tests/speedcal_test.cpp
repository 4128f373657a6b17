#include <filesystem>

#include "ddraw/framework/tests/play.h"
#include "ddraw/speedcal/texts.h"

namespace speedcal {
namespace {

namespace key = platform::key;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Speedcal : public ddraw::PlayTest {
protected:
    test::Player& start() {
        installation_.saveSettings();
        return PlayTest::start(installation_.folder());
    }
};

TEST_F(Speedcal, WritesTheFactorOfSixtyFramesASecondBeforeItSaysSo) {
    installation_.writeText("ii/delay", "only line");
    test::Player& player = start();
    expectNothingClipped();
    player.press(key::enter);
    ASSERT_TRUE(player.waitUntil([&] { return player.messageBox().has_value(); }, 21));
    // The tenth ball lands in frame 1240.
    EXPECT_THAT(*player.messageBox(), AllOf(HasSubstr("60 Hz"), HasSubstr("(VSYNC on)"), HasSubstr("10 balls: 20.65")));
    EXPECT_THAT(installation_.readLines("ii/delay"), ElementsAre("only line", "  1.02"));
    player.press(key::enter);
    EXPECT_TRUE(player.ended() && player.exitCode() == 0);
}

TEST_F(Speedcal, ACancelLeavesTheFileAlone) {
    settings().languageCode = "D";
    installation_.writeText("ii/delay", "1\n3.00\n");
    start().click("Abbrechen");
    EXPECT_TRUE(player_->ended());
    // Enter answers the button that has the focus.
    start().press(key::tab);
    player_->press(key::enter);
    player_->wait(25);
    EXPECT_TRUE(player_->ended());
    EXPECT_THAT(installation_.readLines("ii/delay"), ElementsAre("1", "3.00"));

    start().click("OK");
    player_->wait(15);
    player_->press(key::escape);
    EXPECT_TRUE(player_->waitForEnd(0.1));
    EXPECT_THAT(installation_.readLines("ii/delay"), ElementsAre("1", "3.00"));
}

TEST_F(Speedcal, MissingAndShortFilesAreReported) {
    installation_.remove("ii/delay");
    start().press(key::enter);
    player_->wait(21);
    expectFatal("delay could not be opened (The file could not be located.)");
    EXPECT_FALSE(installation_.has("ii/delay"));

    installation_.truncate("VVOR", 100);
    EXPECT_THAT(PlayTest::start(installation_.folder()).messageBox().value(), HasSubstr("speedcal:input past end"));
}

// Started from another folder than the one its command line names, without the settings there: the box names the file
// that is missing, and as the exchange folder is not known yet, no log is written anywhere and "delay" stays as it was.
TEST_F(Speedcal, WithoutTheSettingsNamesThemAndLeavesEveryFolderAlone) {
    installation_.writeText("ii/delay", "1\n3.00\n");
    installation_.remove("VVOR");
    const std::string elsewhere = installation_.folder() + "elsewhere/";
    std::filesystem::create_directories(elsewhere);
    player_.emplace(elsewhere, installation_.folder());
    EXPECT_EQ(
        player_->messageBox().value_or("no box"),
        "Velmora\nFile " + installation_.folder() + "VVOR could not be opened (The file could not be located.)\n");
    player_->press(key::enter);
    ASSERT_TRUE(player_->ended());
    EXPECT_EQ(player_->exitCode(), 1);
    for (const char* folder : {"elsewhere/", "", "ii/"}) {
        EXPECT_FALSE(installation_.has(std::string(folder) + "errwin.dat")) << folder;
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
    EXPECT_THAT(installation_.readLines("ii/delay"), ElementsAre("1", "3.00"));
}

TEST(Measurement, GoesOnForFiveSecondsOnADisplayThatDoesNotWait) {
    base::Random random;
    Measurement measurement(random, 0);
    for (int frame = 1; measurement.FrameStep(frame / 1000.0); ++frame) {
        ASSERT_TRUE(measurement.ballColour() >= 7 && measurement.ballColour() <= 15);
    }
    EXPECT_THAT(
        resultMessage(Language::German, measurement, 60),
        AllOf(HasSubstr("(VSYNC ausgeschaltet)"), HasSubstr("41 Bälle:  5.08 sec"), HasSubstr("Faktor:  16.94")));
}

}  // namespace
}  // namespace speedcal
