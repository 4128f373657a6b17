#include "exercises/6lore/score.h"
#include "exercises/6lore/tests/lore_test.h"

namespace lore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Demonstration = LoreTest;
using BadData = LoreTest;
using Shipped = LoreTest;

/// The name under the first picture of the page.
std::string firstOfPage(const test::Player& player) {
    for (const test::ScreenText& text : player.texts()) {
        if (text.bounds.x < 160 && text.bounds.y < 220) return text.text;
    }
    return {};
}

TEST_F(Demonstration, PagesBothWaysAndCostsAPointAMinute) {
    writeLesson("b11,12,90,1,0,0,30,1,12,1T");
    test::Player& player = start(1);
    EXPECT_TRUE(player.shows("up to 2 min"));
    player.keyDown('Y');
    EXPECT_TRUE(player.shows("The instruction"));
    player.keyUp('Y');
    EXPECT_EQ(firstOfPage(player), "ant");
    player.click("Back");
    EXPECT_EQ(firstOfPage(player), "elk");
    player.press('F');
    player.keyDown('F');
    player.keyDown('F');
    EXPECT_EQ(firstOfPage(player), "cat");
    player.wait(7.5);
    EXPECT_TRUE(player.shows(" 7 gone"));
    ASSERT_TRUE(player.waitFor("demonstration is over"));
    player.wait(30);
    player.press(space);
    player.click("ant");
    player.press(space);

    const test::RunResult result = installation.result();
    EXPECT_NEAR(result.general.value().score, 120 - 1.5, 1e-6);
    EXPECT_EQ((*result.general)[demoSecondsAllowed], 90);
    EXPECT_EQ(result.general->stateWord1.word(), 384 + 32);
    EXPECT_EQ(result.general->stateWord2.word(), 32);
    EXPECT_EQ(result.events.at(0).line, "s5Y    -103-09-202610:00:00");
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("100 per cent", "shown for 90 sec"));
}

TEST_F(Demonstration, TheAlternativeCanOfferItAgainstTheSettings) {
    installation.settings().runModeFlags.clear(formats::RunMode::OfferDemonstration);
    writeLesson("b11,12,-5,1,0,0,30,1,12,1T");
    EXPECT_FALSE(start(1).shows("Yes"));

    writeLesson("b10000011,12,-5,1,0,0,30,1,12,1T");
    test::Player& player = start(1);
    EXPECT_TRUE(player.shows("up to 60 min"));
    player.click("No");
    player.click("ant");
    player.press(space);
    EXPECT_EQ(installation.result().general.value()[demoSecondsSpent], 0);
    EXPECT_EQ(installation.result().general.value()[demoSecondsAllowed], 3600);
}

TEST_F(Demonstration, CanBeAllThereIs) {
    writeLesson("b110000000000000,0,0,0,0,0,0,0,13,1E");
    installation.writeText(installation.languageFile("SIX.ITM"),
                           "6  2/l,wild,tame\n*2,A\n*1,B\n*1,C\n*1,D\n*1,E\n*1,F\n");
    test::Player& player = start(0);
    EXPECT_EQ(firstOfPage(player), "A");
    EXPECT_LT(player.find("(tame)").value().bounds.y, 440);
    player.wait(4000);
    player.press(platform::key::escape);
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre("s3-  400003-09-202611:06:40", "i"));
}

TEST_F(BadData, EndsInAReportAndACancelRecord) {
    const struct {
        std::string file, from, to, logged;
    } cases[] = {
        {"SMALL", "SIX.VEC", "NONE.VEC", "modulzpaint:fngrafin,Datei nicht gefunden"},
        {"SMALL", "SIX.ITM", "NONE.ITM", "form1:itemsin,Datei nicht gefunden"},
        {"SIX.ITM", "*fox,F\n", "", "form1:load, 62,"},
        {"SMALL", "@RGB", "\"@RGB17,0,0,0\"", "form1:GetEdateiColors, 9,"},
        {"SMALL", "0,10,3,23", "0,0,3,23", "reference time"},
        {"SMALL", "0,10,3,23", "0,10,6,23", "2 to 5 columns"},
        {"SMALL", "0,-1,-1", "0,0,-1", "Too few items"},
        {"SMALL", "0,-1,-1", "0,201,-1", "(too many pictures),Datei: vec"},
        {"SMALL", "b0,0,0,0,0,0,10,3,23,PP", "b100000,0,0,2,0,0,10,2,1,", "marking list"},
        {"SMALL", "b0,0", "b11,0", "grid is empty"},
    };
    const std::string items = installation.readBytes(installation.languageFile("SIX.ITM"));
    for (const auto& [file, from, to, logged] : cases) {
        SCOPED_TRACE(logged);
        writeLesson("b0,0,0,0,0,0,10,3,23,PP");
        installation.writeBytes(installation.languageFile("SIX.ITM"), items);
        installation.replaceText(installation.languageFile(file), from, to);
        test::Player& player = start(2);
        ASSERT_TRUE(player.messageBox());
        player.press(enter);
        EXPECT_THAT(installation.errorLog().back(), HasSubstr(logged));
        EXPECT_TRUE(installation.result().cancel);
    }
}

void expectReadable(const test::Player& player) {
    for (const test::ScreenText& text : player.texts()) EXPECT_FALSE(text.clipped) << text.text;
}

TEST_F(Shipped, EveryAlternativePlaysToItsResult) {
    for (const std::string language : {"USA", "D"}) {
        installation.settings().languageCode = language;
        for (const formats::AlternativeRecord& alternative : installation.alternatives("6lore")) {
            SCOPED_TRACE(language + " " + alternative.name);
            test::Player& player = start(installation.prepareRun(alternative));
            expectReadable(player);
            player.press(language == "D" ? 'J' : 'Y');
            expectReadable(player);
            player.press(platform::key::escape);
            for (int step = 0; step < 50 && !player.ended(); ++step) {
                player.press(space);
                expectReadable(player);
                player.click({345, 170});
                player.press(enter);
                expectReadable(player);
                player.wait(4);
            }
            const test::RunResult result = installation.result();
            const int tasksDone = result.tasks ? result.tasks->tasksDone : 0;
            EXPECT_TRUE(result.demoOnly || tasksDone == alternative.taskCount) << player.screenText();
        }
    }
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

}  // namespace
}  // namespace lore
