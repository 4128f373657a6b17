#include "ddraw/framework/tests/play.h"

#include "base/number.h"
#include "base/text.h"
#include "ddraw/ticker/items.h"

namespace ticker {
namespace {

namespace key = platform::key;
using testing::ElementsAre;

class Ticker : public ddraw::PlayTest {
protected:
    /// Four riddles of 50 characters, their line ends included.
    Ticker() {
        std::string items = "4\n";
        for (const char* answer : {"Rom", "Oslo", "Bern", "Köln"})
            items += line_ + "\n" + line_ + "\n*," + answer + ",*\n";
        installation_.writeText("ll/USA/ITEMS", items);
    }

    std::string prepare(const std::string& parameters, int tasks) {
        return PlayTest::prepare("-\nStop me\nShown / %\nAnswer now\n@RGB,0,255,255,255", parameters, tasks);
    }

    void answer(const std::string& text) {
        player_->press(key::space);
        player_->type(text + "\n");
        player_->wait(0.02);
    }

    const std::string line_ = "abcdefghijklmnopqrstuvwx";
};

TEST_F(Ticker, TheTypewriterIsPlayedFromTheInstructionToTheResult) {
    settings().feedbackFlags = base::Flags<formats::Feedback>(2047);
    test::Player& player = start(prepare("b0,0,0,0.2,0,0,2,0,ITEMS,0,0,0", 4));
    EXPECT_TRUE(player.shows("What to do"));
    player.press(continueKey);
    player.wait(0.1 + 11 * 0.2 + 0.05);
    EXPECT_TRUE(player.shows("abcdefghijk") && !player.shows("kl") && player.shows("1/4")) << player.screenText();
    answer(" rom ");
    EXPECT_TRUE(player.shows("Shown 20 %")) << player.screenText();
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));

    for (int trial = 2; trial <= 3; ++trial) {
        player.press(continueKey);
        answer("wien");
        EXPECT_TRUE(player.shows("WIEN    ") && player.shows("Stop me")) << player.screenText();
        EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav"));
        ASSERT_TRUE(player.waitFor("Shown 100 %", 10.3));
    }

    player.click(">>");
    player.wait(5 * 0.2 + 0.05);
    player.click(platform::Point{300, 300});
    player.wait(30);
    player.click("OK");
    player.wait(11 * 0.2 + 0.05);
    answer("köln");
    player.press(continueKey);
    expectResultFile(
        {"\"g\",30.500000,38.000000,30.000000,62.500000,-999.000000,2,3,1,-999,-99999,-99999,-99999,"
         "60.000000,65.000000,0.200000,5,7,\"\",1799,\"\",128,0,1567,0,8,-999,-99999,-99999.000000",
         "\"e\",4", "1,-1,-1,2,20.000000,100.000000,100.000000,30.000000,1.000000,2.000000,3.000000,4.000000,"});
}

TEST_F(Ticker, BothKindsOfTextStayInTheMiddleOfASmallerPlayArea) {
    settings().screenWidth = 1024;
    settings().screenHeight = 768;
    const platform::Rect playArea{448, 156, 1024, 768};
    for (const char* kind : {"b0", "b110"}) {
        SCOPED_TRACE(kind);
        test::Player& player = start(prepare(std::string(kind) + ",0,0,0.2,0,0,1,0,ITEMS,0,0,0,32,4", 1), {1920, 1080});
        player.press(continueKey);
        player.wait(3);
        for (const char* text : {"1/1", "abcdefgh"}) {
            const std::optional<test::ScreenText> shown = player.find(text);
            ASSERT_TRUE(shown) << player.screenText();
            EXPECT_TRUE(playArea.contains(shown->bounds)) << text;
        }
        // The typewriter's box is centred in the design, hence on the screen.
        const double lineWidth = platform::textWidth(platform::Font{}.withCellHeight(25), line_);
        if (std::string(kind) == "b0") {
            EXPECT_NEAR(player.find("abcdefgh")->bounds.x, 448 + 1.6 * (639 - lineWidth) / 2, 4);
        }
        cancel();
    }
}

TEST_F(Ticker, TheRunningTextObeysTheKeysAndTheSpeedFactor) {
    installation_.writeText("ii/delay", "1\n2.00\n");
    test::Player& player = start(prepare("b110,0,0,0,0,0,1,0,ITEMS,0,0,0,32,4", 2), {1920, 1080});
    player.press(continueKey);
    player.wait(1.1);
    player.press(key::f3);
    player.wait(0.5);
    EXPECT_NEAR(player.find(line_).value().bounds.x, 240 + 2.25 * (640 - 120), 10);
    for (int i = 0; i < 4; ++i) player.press(key::left);
    player.press(key::f4);
    player.wait(1);
    answer("Rom");

    // With its one try used, the second text cannot be stopped any more.
    player.press(continueKey);
    answer("");
    player.press(key::space);
    player.wait(0.1);
    EXPECT_FALSE(player.shows("Answer now") || player.shows("Stop me")) << player.screenText();
    ASSERT_TRUE(player.waitFor("Shown 100 %"));
    player.press(continueKey);

    expectResult(2);
    const double width = platform::textWidth(platform::Font{}.withCellHeight(32), line_ + " " + line_ + " ");
    const formats::TaskLists lists = installation_.result().tasks->lists;
    EXPECT_THAT(lists.values, ElementsAre(1, -1));
    EXPECT_THAT(lists.times, ElementsAre(testing::DoubleNear(100 * (120 + 60) / width, 1.5), 100));
}

TEST_F(Ticker, AChosenVariantIsRememberedAndACancelKeepsTheTrialsDone) {
    settings().runModeSelection = formats::VariantMode::PersonChooses;
    settings().cancelKeyModifier = formats::VvorSettings::controlModifier;
    const std::string parameters = "b10000000000000,0,0,1,0,0,1,0,ITEMS,0,0,0";
    test::Player& player = start(prepare(parameters, 2));
    player.press(continueKey);
    player.press('C');
    EXPECT_TRUE(player.shows("What to do"));
    player.press('B');
    player.wait(0.2);
    answer("Bern");
    player.press(continueKey);
    player.press(key::space);
    player.press('X', {.ctrl = true});
    expectResultFile({"\"c\",1,7,\"B\",8192,128,0", "1,0.000000,3.000000,"});

    // The turn passes to the first variant again; the corner cancels although no button is drawn.
    settings().runModeSelection = formats::VariantMode::InTurn;
    settings().generalFlags.clear(formats::General::CancelButton);
    start(prepare(parameters, 2)).click(platform::Point{625, 10});
    expectResultFile({"\"c\",0,7,\"A\",8192,128,0", ""});
}

TEST_F(Ticker, TheRunEndsAfterTheItemsThatThereAre) {
    test::Player& player = start(prepare("b0,0,0,1,0,0,1,0,ITEMS,3,0,0", 10));
    player.press(continueKey);
    player.wait(0.2);
    answer("Köln");
    player.press(continueKey);
    EXPECT_EQ(expectResult(1).score, 100);
}

TEST_F(Ticker, FaultyFilesAreReported) {
    const std::pair<std::string, std::string> cases[] = {
        {"b0,0,0,1,0,0,1,0,ITEMS,0,0,-1", "Farbzeile in Edatei falsch"},
        {"b0,0,0,1,0,0,1,0,GONE,0,0,0", "GONE could not be opened (The file could not be located.)"},
        {"b10,0,0,1,0,0,1,0,ITEMS,0,0,0,32,0", "the text needs a height and a speed"},
        {"b0,0,0,1,0,0,1,0,ITEMS,4,0,0", "too few items"},
    };
    for (const auto& [parameters, message] : cases) {
        if (!start(prepare(parameters, 2)).messageBox()) player_->press(continueKey);
        expectFatal(message);
    }

    // An alternative with pictures is refused by its box alone: no log line, no record, and no failure.
    start(prepare("b1,0,0,1,0,0,1,0,ITEMS,0,0,0", 2));
    expectBoxAlone("error\nistif=TRUE, but Program does not handle Bitmaps", 0);

    installation_.writeText("ll/USA/ITEMS", "1\n" + std::string(90, 'W') + "\n*,a,*\n");
    start(prepare("b0,0,0,1,0,0,1,0,ITEMS,0,0,0", 1)).press(continueKey);
    player_->wait(0.2);
    EXPECT_THAT(player_->messageBox().value(), testing::StartsWith("6ticker\nline too long\nWWW"));
    player_->press(key::enter);
    expectResultFile({"\"c\",0,7,\"\",0,128,0", ""});
}

using ShippedTicker = ddraw::ShippedTest;

TEST_P(ShippedTicker, EveryAlternativePlaysToAResult) {
    playEachAlternative("ticker", 1, [&](test::Player& player) {
        player.wait(0.2);
        expectNothingClipped();
        player.press(key::space);
        player.wait(0.1);
        expectNothingClipped();
        player.type("?\n");
        ASSERT_TRUE(player.waitFor("100 %"));
        player.press(continueKey);
        EXPECT_EQ(expectResult(1).score, -10);
    });
}

TEST_P(ShippedTicker, EveryRiddleFitsTheScreenAndIsCounted) {
    for (const char* name : {"TICKHOME", "TICKLIFE", "TICKGEO"}) {
        const std::vector<std::string> lines = installation_.readLines(installation_.languageFile(name));
        base::Random random;
        const ItemFile file(base::FieldReader(base::joinLines(lines)), {.taskCount = 999}, random);
        const std::vector<Item> items = file.ReadItems(1, false, random);
        EXPECT_EQ(std::ssize(items), base::leadingInt(lines.front()));
        for (const Item& item : items) {
            EXPECT_LE(platform::textWidth(platform::Font{}.withCellHeight(25), item.text("\n")), 600) << item.lines[0];
            EXPECT_FALSE(item.answers.empty()) << item.lines[0];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTicker, testing::Values("USA", "D"));

}  // namespace
}  // namespace ticker
