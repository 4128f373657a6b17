#include <gmock/gmock.h>

#include <filesystem>

#include "formats/opinion_file.h"
#include "testing/exercise_test.h"

namespace riddle {
namespace {

namespace key = platform::key;
using namespace std::string_literals;
using testing::ElementsAre;

const std::string statements = "3\nFirst statement\n*\nSecond\nstatement\n*\nThird\n*\n";
/// Statement 1: 5 no and 3 yes; statement 2: 7 no and 1 yes; both with bytes that mean nothing to us.
const std::string counts =
    "\x05\x00\x11\x22\x03\x00\x33\x44"
    "\x07\x00\x55\x66\x01\x00\x77\x00"s;

class Opinions : public test::ExerciseTest {
protected:
    Opinions() {
        installation.settings().feedbackFlags = formats::standardFeedback;
        installation.writeBytes("ii/MEIN", counts);
        installation.writeText(installation.languageFile("TOPIN"), statements);
    }

    test::Player& start(const std::string& alternative, int tasks, int practice = 0) {
        return startOn({.name = "TVIEW",
                        .heading = "own",
                        .texts = {"-", "Statement", "of three", "Agree?", "Share?", "0 to 100!",
                                  " Share: ", " Off by: ", " Mean: ", "16,8,24,15,4,0,0,0,0,25,0,0,0,0,0,0"},
                        .instruction = "Estimate.",
                        .alternative = alternative},
                       {.tasks = tasks, .option = practice, .exercise = 12});
    }

    void estimate(test::Player& player, const std::string& typed) {
        player.type(typed);
        player.press(key::enter);
    }
};

TEST_F(Opinions, TheOwnAnswerIsCountedAfterTheShareIsTaken) {
    test::Player& player = start("b1,TOPIN", 2);
    ASSERT_TRUE(player.shows("Statement 1 of three")) << player.screenText();
    EXPECT_TRUE(player.shows("First statement"));
    player.wait(2);
    player.press('Y');
    player.wait(3);
    // 3 yes of 8 answers are 37.5 per cent, which rounds to the even 38.
    estimate(player, "40");
    EXPECT_TRUE(player.shows("Share: 38")) << player.screenText();
    EXPECT_TRUE(player.shows("Off by: 2"));
    EXPECT_TRUE(player.shows("Mean: 2"));
    player.press(key::space);

    ASSERT_TRUE(player.shows("statement")) << player.screenText();
    player.wait(1);
    player.press('N');
    estimate(player, "101");  // refused for 1.5 seconds, and asked again
    EXPECT_TRUE(player.shows("0 to 100!")) << player.screenText();
    player.wait(2);
    estimate(player, "5o");                                         // the letter o ends the number
    EXPECT_TRUE(player.shows("Share: 12")) << player.screenText();  // 1 of 8 is 12.5 per cent
    EXPECT_TRUE(player.shows("Mean: 4.5"));
    player.press(key::space);
    ASSERT_TRUE(player.ended());

    // Deviations -2 and 7 in 5 and 3 seconds; the first half is the first statement.
    EXPECT_THAT(resultLines(),
                ElementsAre(R"("g",4.5,2,7,4,-999,-999,-999,-999,-999,-30000,-30000,-30000,5,3,-99999,3,7,"A",1543,)"
                            R"("",0,0,1628,1,21,-999,-30000,-99999)",
                            R"("e",2)", "-2, 7, 5, 3, 1, 2,"));
    EXPECT_EQ(installation.readBytes("ii/MEIN"),
              "\x05\x00\x11\x22\x04\x00\x33\x44"
              "\x08\x00\x55\x66\x01\x00\x77\x00"s);
}

TEST_F(Opinions, APracticeIsNotScoredAndAddsNothingToTheCounts) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    test::Player& player = start("b1,TOPIN", 2, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("First statement")) << player.screenText();
    EXPECT_TRUE(player.shows("Practice"));
    player.press('N');
    estimate(player, "0");
    EXPECT_TRUE(player.shows("Share: 38")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.shows("The practice is over")) << player.screenText();
    player.press(key::space);

    for (const auto& [typed, share] : {std::pair{"", "Share: 38"}, std::pair{"100", "Share: 12"}}) {
        ASSERT_TRUE(player.shows("Agree?")) << player.screenText();
        player.wait(4);
        player.press('Y');
        estimate(player, typed);  // nothing typed counts as 0
        EXPECT_TRUE(player.shows(share)) << player.screenText();
        player.press(key::space);
    }
    ASSERT_TRUE(player.ended());
    // 38 - 0 and 12 - 100 in 4 seconds each.
    EXPECT_THAT(resultLines(),
                ElementsAre(R"("g",63,38,88,4,-999,-999,-999,-999,-999,-30000,-30000,-30000,4,4,-99999,3,7,"A",1543,)"
                            R"("",16,16,1628,1,21,-999,-30000,-99999)",
                            R"("e",2)", " 38,-88, 4, 4, 1, 2,"));
    // Only the counted answers are added.
    EXPECT_EQ(installation.readBytes("ii/MEIN"),
              "\x05\x00\x11\x22\x04\x00\x33\x44"
              "\x07\x00\x55\x66\x02\x00\x77\x00"s);
}

TEST_F(Opinions, OneStatementWithoutCountsIsAllSecondHalf) {
    installation.remove("ii/MEIN");
    test::Player& player = start("b0,TOPIN", 1);
    ASSERT_TRUE(player.shows("Share?")) << player.screenText();
    EXPECT_FALSE(player.shows("Agree?"));
    player.wait(2.5);
    estimate(player, "1.5");  // rounds to 2; nobody has answered, so the share is 0
    EXPECT_TRUE(player.shows("Share: 0")) << player.screenText();
    player.press(key::space);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(resultLines(),
                ElementsAre(R"("g",2,-999,2,2.5,-999,-999,-999,-999,-999,-30000,-30000,-30000,-99999,2.5,-99999,2,7,)"
                            R"("A",1543,"",0,0,1628,0,21,-999,-30000,-99999)",
                            R"("e",1)", "-2, 2.5, 1,"));
    // Without the own answer nothing is written.
    EXPECT_FALSE(installation.has("ii/MEIN"));
}

TEST_F(Opinions, OKPressedAgainDuringTheRefusalRefusesOnceMore) {
    test::Player& player = start("b0,TOPIN", 2);
    estimate(player, "101");
    player.wait(1);
    player.press(key::enter);
    player.wait(1);  // the first refusal's time is over, the second's is not
    EXPECT_TRUE(player.shows("0 to 100!")) << player.screenText();
    player.wait(1);
    EXPECT_FALSE(player.shows("0 to 100!")) << player.screenText();
    estimate(player, "38");
    EXPECT_TRUE(player.shows("Off by: 0")) << player.screenText();
}

TEST_F(Opinions, ACancelWhileAnEstimateIsRefusedCancelsTheRun) {
    test::Player& player = start("b0,TOPIN", 2);
    estimate(player, "101");
    player.wait(0.5);
    ASSERT_TRUE(player.shows("0 to 100!")) << player.screenText();
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.ended()) << player.screenText();
    EXPECT_TRUE(installation.result().cancel.has_value());
    EXPECT_FALSE(installation.result().general.has_value());
}

TEST_F(Opinions, AListInTheExerciseFileMayFollowFurtherSections) {
    // Two statements after one more section; the second variant's is the second.
    installation.settings().runModeSelection = formats::VariantMode::Second;
    test::Player& player = start("b0,\n2,1\n***\nFirst here\n*\nSecond here\n*", 1);
    ASSERT_TRUE(player.shows("Second here")) << player.screenText();
    estimate(player, "12");
    EXPECT_TRUE(player.shows("Share: 12")) << player.screenText();  // record 2: 1 yes of 8 answers
}

TEST_F(Opinions, ACountThatCannotBeWrittenEndsTheRunWithACancelRecord) {
    installation.remove("ii/MEIN");
    std::filesystem::create_directory(installation.path("ii/MEIN"));
    test::Player& player = start("b1,TOPIN", 2);
    ASSERT_TRUE(player.shows("Agree?")) << player.screenText();
    player.press('Y');
    ASSERT_TRUE(player.messageBox());
    player.press(key::enter);
    ASSERT_TRUE(player.ended());
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",0,7,"A",1,0,0)", ""));
    EXPECT_THAT(installation.errorLog(), ElementsAre(testing::HasSubstr(",Riddle,Meinungn: OpenMein,")));
}

}  // namespace
}  // namespace riddle
