#include "ddraw/framework/tests/play.h"

#include "base/text.h"
#include "ddraw/signgrove/alternative.h"
#include "ddraw/signgrove/drive.h"

namespace signgrove {
namespace {

namespace key = platform::key;

/// Every question has the options o1 to o4.
class Signgrove : public ddraw::PlayTest {
protected:
    Signgrove() {
        installation_.setSeed(7);
        for (size_t i = 0; i < drives_.pool.size(); ++i) drives_.pool[i] = 1 + i % 8;
        for (const int code : drives_.pool) codes_ += std::to_string(code) + ",";
        writeQuestions(codes_, questionCount);
    }

    void writeQuestions(const std::string& codes, int blocks) {
        std::string text = "-\n" + codes + "\n";
        for (int i = 0; i < blocks; ++i) text += base::format("Q%d?\no1\no2\no3\no4\n*\n", i);
        installation_.writeText("ll/USA/OWNQ", text);
    }

    std::string prepare(const std::string& parameters, int tasks, int practiceTasks = 0) {
        return PlayTest::prepare("-\n\"Drive \"\n\"Question \"", parameters, tasks, practiceTasks);
    }

    /// Sits through the next drive, which the same seed foretells, and answers the first `right` questions correctly.
    void playDrive(int right) {
        ASSERT_TRUE(player_->waitFor("Q0?", 30));
        const Drive drive = MakeSignSequence(drives_, twin_);
        for (int question = 0; question < questionCount; ++question) {
            const int solution = drive.answerKey[question];
            if (solution == 0) continue;
            player_->wait(0.1);
            ASSERT_TRUE(player_->shows(base::format("Q%d?", question))) << player_->screenText();
            const int choice = right-- > 0 ? solution : solution % 4 + 1;
            choose(choice, question);
            const platform::Rect row = player_->find(base::format("o%d", solution)).value().bounds;
            EXPECT_EQ(player_->pixel({platform::Point{385, row.centre().y}}), platform::Colour(255, 255, 64));
            player_->press(continueKey);
        }
    }

    /// In one of three ways.
    void choose(int option, int way) {
        const platform::Point row = player_->find(base::format("o%d", option)).value().bounds.centre();
        if (way == 0) return player_->doubleClick(row);
        if (way == 1) {
            player_->click(row);
            return player_->click("OK");
        }
        while (--option > 0) player_->press(key::down);
        player_->press(key::enter);
        player_->press(key::enter);
    }

    DriveSettings drives_{.minSigns = 3, .maxSigns = 4, .maxVehicles = 2};
    base::Random twin_{7};
    std::string codes_;
    const std::string rest_ = ",0,3,4,2,signs_x.trf,OWNQ,20";
};

TEST_F(Signgrove, IsPlayedFromTheInstructionThroughThePracticeToTheResult) {
    test::Player& player = start(prepare("b1" + rest_, 3, 1));
    player.click("Yes");
    ASSERT_TRUE(player.waitFor("Drive 1", 4));
    player.press(continueKey);
    playDrive(1);
    EXPECT_TRUE(player.shows("The practice is over")) << player.screenText();
    player.press(continueKey);
    for (const int right : {4, 2, 3}) {
        player.wait(10);
        player.click(">>");
        player.press(continueKey);
        playDrive(right);
    }
    expectResultFile(
        {"\"g\",75.000000,100.000000,62.500000,-999.000000,-999.000000,9,3,0,-999,4,-30000,-30000,"
         "-99999.000000,-99999.000000,-99999.000000,4,1,\"E\",1559,\"\",144,16,1564,1,5,-999,-30000,0.250000",
         "\"e\",3", "4,2,3,"});
}

TEST_F(Signgrove, DrivesStartAfterACountdownAndACancelKeepsThoseAnswered) {
    installation_.writeText("ii/GXX", "-\n-\nn\n");
    drives_.endSignEndsAll = false;
    test::Player& player = start(prepare("b0" + rest_, 5));
    player.press(continueKey);
    player.wait(0.5);
    for (const char* number : {"5", "4", "3", "2", "1", "0"}) {
        EXPECT_EQ(base::trim(player.screenText(), "\n"), number);
        player.wait(1);
    }
    EXPECT_EQ(player.pixel({200, 400}), platform::Colour(85, 85, 85));
    playDrive(3);
    ASSERT_TRUE(player.waitFor("Drive 2/5", 30));
    player.click(platform::Point{625, 10});
    expectResultFile({"\"c\",1,1,\"N\",0,128,0", "3,"});
}

TEST_F(Signgrove, FaultyFilesAreReported) {
    const std::pair<std::string, std::string> cases[] = {{"b0,0,0,4,2,SIGNS_X.BMP,OWNQ,5", "1 to 50 signs"},
                                                         {"b0,0,3,51,2,SIGNS_X.BMP,OWNQ,5", "1 to 50 signs"},
                                                         {"b0,0,3,4,2,SIGNS_X.BMP,OWNQ,0", "speed of the drive"}};
    for (const auto& [parameters, message] : cases) {
        if (!start(prepare(parameters, 2)).messageBox()) player_->press(continueKey);
        expectFatal(message);
    }
    if (!start(prepare("b0,0,3,4,2,GONE.BMP,OWNQ,5", 2)).messageBox()) player_->press(continueKey);
    expectDisplayFailure("DDLoadBitmap FAILED");
    const std::tuple<std::string, int, std::string> files[] = {{codes_, 5, ":input past end"},
                                                               {base::repeat("8,", 43), 6, "all signs are the same"}};
    for (const auto& [codes, blocks, message] : files) {
        writeQuestions(codes, blocks);
        start(prepare("b0" + rest_, 2));
        expectFatal(message);
    }
    // A sign code out of range ends the program before it begins, by its box alone and without a failure.
    for (const std::string& codes : {"9," + codes_, codes_.substr(0, codes_.size() - 2)}) {
        writeQuestions(codes, 6);
        start(prepare("b0" + rest_, 2));
        expectBoxAlone("signgrove\nedatei: error in sign sequencee: program terminates", 0);
    }
}

using ShippedSigngrove = ddraw::ShippedTest;

TEST_P(ShippedSigngrove, EveryAlternativePlaysToAResult) {
    playEachAlternative("signgrove", 1, [&](test::Player& player) {
        player.press(continueKey);
        ASSERT_TRUE(player.waitFor("1/4"));
        for (int question = 0; question < questionsPerDrive; ++question) {
            player.wait(0.1);
            player.press(key::enter);
            expectNothingClipped();
            player.press(continueKey);
        }
        EXPECT_EQ(expectResult(1).firstHalfScore, formats::notMeasured);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedSigngrove, testing::Values("USA", "D"));

}  // namespace
}  // namespace signgrove
