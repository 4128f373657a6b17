#include "ddraw/framework/tests/play.h"

#include "base/text.h"
#include "ddraw/framework/display_device.h"

namespace tally {
namespace {

namespace key = platform::key;
using platform::Point;
using platform::colours::green;
using platform::colours::red;
using platform::colours::yellow;

/// The good piece of variant A is yellow and that of B green; faulty pieces are red.
class Tally : public ddraw::PlayTest {
protected:
    Tally() {
        platform::Canvas sheet(16, 2, ddraw::keyColour);
        sheet.fillRect({1, 0, 6, 1}, yellow);
        sheet.fillRect({1, 1, 6, 1}, green);
        sheet.fillRect({9, 0, 6, 2}, red);
        EXPECT_TRUE(sheet.save(installation_.path("bmp/own.bmp")));
    }

    std::string prepare(const std::string& parameters, int practiceTasks = 0) {
        return PlayTest::prepare(
            "Head\nSecond\nSpeed\nReject\nAll done\nSeen\nOut\nFalse\nPassed\nMissed\nLasts / s\n"
            "0,63,63,63,63,63,63,56,0,0,0,0,0,0,0,0",
            parameters, 12, practiceTasks);
    }

    /// Only good pieces, at a pixel a frame: one every 63 frames.
    const std::string steady_ = "b0,0,0,0,1,0,2,2,0,0,own.bmp,0";
};

TEST_F(Tally, IsPlayedFromTheInstructionThroughThePracticeToTheResult) {
    settings().runModeSelection = formats::VariantMode::PersonChooses;
    test::Player& player = start(prepare(steady_, 2));
    EXPECT_TRUE(player.shows("Lasts 60 s"));
    player.type("y");
    player.click("B");
    player.type("y");
    ASSERT_TRUE(player.waitFor("Head", 4));
    EXPECT_EQ(player.pixel({336, 165}), green);
    player.press(key::down);
    EXPECT_TRUE(player.waitFor("The practice is over", 7.2));
    EXPECT_THAT(player.takeSounds(), testing::ElementsAre("werksir.wav"));

    player.press(continueKey);
    player.press(key::down);
    player.wait(1.2);
    EXPECT_FALSE(player.shows("Practice"));
    EXPECT_EQ(player.pixel({336, 275}), green);
    player.wait(40);
    for (int twice = 0; twice < 2; ++twice) player.click("Reject");
    ASSERT_TRUE(player.waitFor("All done", 20));
    EXPECT_FALSE(installation_.has("ii/R.DAT"));
    player.press(continueKey);

    // Pieces are counted in frames 28, 91, ...: 29 of them by frame 1800 and 57 by the end. Value 23 is the shipped
    // feedback word, 6141.
    expectResult(10);
    const std::vector<std::string> lines = installation_.readLines("ii/R.DAT");
    EXPECT_EQ(lines.front(),
              "\"g\",55.000000,56.000000,54.000000,1.052632,1.090909,55,2,1,-999,2,2,28,-99999.000000,-99999.000000,"
              "0.000000,11,3,\"B\",1543,\"\",144,16,6141,0,10,-999,1,60.000000");
    EXPECT_THAT(lines.back(), testing::EndsWith(",1,0,0,0,0,0,1,0,0,0,"));
}

TEST_F(Tally, ThePieceSeenAtTheOpeningIsTheOneRejectedInBothDirections) {
    for (const auto& [flags, opening] : {std::pair{"b0", 336}, {"b1000", 304}}) {
        test::Player& player = start(prepare(std::string(flags) + ",100,0,0,0,0.25,1,2,0,0,own.bmp,0"), {800, 600});
        player.press(continueKey);
        player.press(key::left);
        for (int i = 0; i < 20; ++i) player.press(key::right);
        player.click(Point{240, 530});
        const Point watched{opening * 5 / 4, 268};
        for (platform::Colour before; player.elapsed() < 12.5; player.wait(0.05)) {
            const platform::Colour seen = player.pixel(watched);
            if (std::exchange(before, seen) != red && seen == red) player.press(key::down);
        }
        cancel();
        // Level 12 is 3 pixels a frame: a piece every 21 frames, or 17 in an interval, none of them an error.
        const formats::TaskLists lists = installation_.result().cancel.value().lists;
        EXPECT_THAT(lists.values, testing::ElementsAre(17, 17));
        EXPECT_THAT(lists.times, testing::ElementsAre(0, 0));
    }
}

TEST_F(Tally, EveryCancelLeavesItsRecord) {
    start(prepare(steady_, 2)).click(Point{625, 10});
    expectResultFile({"\"c\",0,3,\"A\",0,144,0", ""});

    start(prepare(steady_, 2)).type("n");
    player_->wait(7);
    player_->click(Point{625, 10});
    expectResultFile({"\"c\",1,3,\"B\",0,144,0", "6,0,"});

    start(prepare("b100"));
    EXPECT_EQ(player_->messageBox(), "tally\nVariante mit Bitmaps existiert nicht");
    player_->press(key::enter);
    expectResultFile({"\"c\",0,0,\"\",4,0,0", ""});
}

TEST_F(Tally, ManyVariantsStandInTwoRows) {
    settings().runModeSelection = formats::VariantMode::PersonChooses;
    test::Player& player = start(prepare("b0,0,0,0,1,0,18,2,0,0,own.bmp,0"), {1920, 1080});
    const platform::Rect first = player.find("A").value().bounds;
    EXPECT_EQ(player.find("I").value().bounds.y, first.y);
    EXPECT_EQ(player.find("J").value().bounds.x, first.x);
    EXPECT_GE(player.find("J").value().bounds.y, first.bottom());
}

TEST_F(Tally, MissingAndFaultyFilesAreReported) {
    const std::string arguments = prepare(steady_);
    for (const std::string name : {"charset", "stdvga64", "ii/delay", "ii/INSTRU", "ll/USA/prb", "ll/USA/OWNEX"}) {
        const std::string bytes = installation_.readBytes(name);
        installation_.remove(name);
        start(arguments);
        expectFatal("could not be opened (The file could not be located.)");
        installation_.writeBytes(name, bytes);
    }
    // Without the variants' file the program fails by its box alone.
    const std::string variants = installation_.readBytes("ii/VAR");
    installation_.remove("ii/VAR");
    start(arguments);
    expectBoxAlone("fileopenerror: ", 1);
    installation_.writeBytes("ii/VAR", variants);

    start(prepare("b0,0,0,0,0,0,2,2,0,0,own.bmp,0"));
    expectFatal("the belt does not move");
    start(prepare("b0,0,0,0,1,0,2,2,0,0,gone.bmp,0")).press(continueKey);
    expectDisplayFailure("DDLoadBitmap FAILED\nbmp\\GONE.BMP");
    installation_.writeText("ii/delay", "1\n0\n");
    start(prepare(steady_));
    expectFatal("delay");
    installation_.truncate("ll/USA/prb", 200);
    start(prepare(steady_));
    expectFatal(":input past end");
}

TEST_F(Tally, AResultThatCannotBeWrittenIsReported) {
    start(prepare(steady_));
    std::filesystem::create_directory(installation_.path("ii/R.DAT"));
    player_->press('X', {.alt = true});
    EXPECT_THAT(player_->messageBox().value(), testing::HasSubstr("R.DAT could not be created"));
    std::filesystem::remove(installation_.folder() + "ii/R.DAT");
    expectFatal("could not be created");
}

using ShippedTally = ddraw::ShippedTest;

TEST_P(ShippedTally, EveryAlternativePlaysToAResult) {
    playEachAlternative("tally", 1, [&](test::Player& player) {
        player.wait(64);
        expectNothingClipped();
        player.press(continueKey);
        EXPECT_GT(expectResult(10).rightCount, 5);
    });
}

TEST_P(ShippedTally, EveryFaultyPieceLooksDifferentFromTheGoodOne) {
    for (const char* name : {"PLATES", "BOARDS", "KEYS"}) {
        const auto sheet = platform::Canvas::load(installation_.path(base::format("bmp/TALLY/%s.BMP", name))).value();
        for (int top = 0; top < sheet.height(); top += 96) {
            for (int left = 192; left < sheet.width(); left += 192) {
                int differing = 0;
                for (int y = top; y < top + 96; y += 3) {
                    for (int x = 0; x < 192; x += 3) differing += sheet.pixel({x, y}) != sheet.pixel({left + x, y});
                }
                EXPECT_GE(differing, 20) << name << " at " << left << ", " << top;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTally, testing::Values("USA", "D"));

}  // namespace
}  // namespace tally
