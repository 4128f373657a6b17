#include <algorithm>
#include <set>

#include "exercises/6retain/order.h"
#include "exercises/6retain/score.h"
#include "exercises/6retain/tests/retain_test.h"

namespace retain {
namespace {

using testing::ElementsAre;
using Words = std::vector<std::string>;

class Packs : public RetainTest {
protected:
    /// Marks that many words of the pack, and others for the rest.
    static void mark(test::Player& player, const Words& pack, size_t hits) {
        Words others = shown(player, 'w');
        ASSERT_EQ(std::set(others.begin(), others.end()).size(), 12u);
        std::erase_if(others, [&](const std::string& word) { return std::ranges::count(pack, word) > 0; });
        for (size_t index = 0; index < pack.size(); ++index) player.click(index < hits ? pack[index] : others[index]);
    }

    /// Plays a pack and returns its words.
    static Words play(test::Player& player, size_t hits) {
        const Words pack = shown(player, 'w');
        player.click("OK");
        mark(player, pack, hits);
        player.press(space);
        return pack;
    }
};

TEST_F(Packs, TheWholeCellTakesAClickOnAVeryLargeScreen) {
    setup.screen = {3840, 2160};
    test::Player& player = begin("b0,0,0,-1\n1,0,0,0,0,\"\",0,0\n" + numbered('w', 12), 1);
    const std::string word = shown(player, 'w').at(0);
    player.click("OK");
    const platform::Rect text = player.find(word).value().bounds;
    player.click(platform::Point{text.x + text.width / 2 + 450, text.y + 220});
    player.click(">>");
    ASSERT_TRUE(player.ended()) << player.screenText();
    EXPECT_EQ(general().rightCount, 1);
}

TEST_F(Packs, HitsAndFramesAddUpToTheResult) {
    test::Player& player =
        begin("b10,0,0,-1\n3,2,2,2,0,\"\",0,0\nAnn,Bob,who\nRome,Oslo,where\n" + numbered('w', 12), 2);
    const bool annShown = player.shows("Ann"), romeShown = player.shows("Rome");
    player.press(space);

    const Words pack = shown(player, 'w');
    ASSERT_TRUE(player.waitFor("mark them"));
    EXPECT_NEAR(player.elapsed(), 3 * 2, 0.05);
    // A mark that is taken back does not count towards the three.
    player.click(pack[2]);
    player.click(pack[2]);
    mark(player, pack, 2);
    EXPECT_TRUE(player.shows("67 right")) << player.screenText();
    player.press(space);
    play(player, 3);

    player.type(annShown ? "a\n " : "b\n ");
    player.type(romeShown ? "o\n " : "r\n ");
    ASSERT_TRUE(player.ended());
    // 6 of 8 answers; two lists of two, and two packs that each take a quarter of the cells.
    EXPECT_THAT(
        installation.readLines("ii/R.DAT"),
        ElementsAre("\"g\",75,-999,-999,-999,-999,6,2,-999,-999,-99999,-99999,6,1.125,0,83.33334,5,1,\"A\",527,\"\","
                    "0,0,541,3,5,-999,2,50",
                    "\"e\",4", " 2, 3, 1, 0,"));
}

TEST_F(Packs, AnEarlyOkStopsThePresentationTimer) {
    test::Player& player = begin("0,0,0,-1\n2,0,0,40,0,\"\",0,0\n" + numbered('w', 20), 1);
    const Words pack = shown(player, 'w');
    player.wait(70);
    player.press(enter);
    player.click(pack[0]);
    player.wait(100);
    player.click(pack[1]);
    EXPECT_TRUE(player.shows("100 right")) << player.screenText();
}

TEST_F(Packs, AnAdaptiveRunRepeatsAPackBelowTheThreshold) {
    installation.settings().runModeFlags.set(formats::RunMode::Adaptive);
    test::Player& player = begin("0,0,0,-1\n5,0,0,0,0,\"\",0,0\n" + numbered('w', 40), 3);
    const Words failed = play(player, 2);
    EXPECT_EQ(play(player, 3), failed);
    EXPECT_NE(play(player, 5), failed);
    EXPECT_EQ(lists().levelText, "011");
    EXPECT_EQ(general().level, 2);
    EXPECT_EQ(general().stateWord2.word(), 8);
}

TEST_F(Packs, OnlyTheChosenLinesOfTheFileAreUsed) {
    installation.writeText(installation.languageFile("SOME.LST"), "head\n" + numbered('w', 30));
    test::Player& player = begin("0,0,0,-1\n1,0,0,0,0,SOME.LST,4,15", 1);
    player.click("OK");
    const Words cells = shown(player, 'w');
    EXPECT_EQ(std::ranges::min(cells), "w05");
    EXPECT_EQ(std::ranges::max(cells), "w16");
}

TEST_F(Packs, PicturesBringTheirColoursAndAreFoundAgain) {
    std::string pictures = "12 /c,16,24,25,26,27,28,29,30,31,32,33,36,34,37,63,0\n";
    for (int slot = 2; slot < 14; ++slot) pictures += "C15,K20,F" + std::to_string(slot) + ",\n*\n";
    installation.writeText("vec/DISCS.VEC", pictures);
    test::Player& player = begin("b1000100000000,0,0,1\n2,0,0,1,3,discs.vec,0,-1\n4,0,1", 1);
    const platform::Colour pack[] = {player.pixel({220, 142}), player.pixel({430, 142})};
    ASSERT_TRUE(player.waitFor("sums over"));
    ASSERT_TRUE(player.waitFor("mark them"));
    for (int cell = 0; cell < 12; ++cell) {
        const platform::Point centre{160 + cell % 3 * 160, 54 + cell / 3 * 108};
        if (std::ranges::count(pack, player.pixel(centre)) > 0) player.click(centre);
    }
    player.press(space);
    EXPECT_EQ(general().score, 100);
    EXPECT_EQ(general()[rightSumsInPauses], 0);
    EXPECT_EQ(general().secondHalfTime, 3);
    EXPECT_EQ(general().stateWord1.word(), 64);
}

TEST_F(Packs, ACancelReportsTheJudgedPacks) {
    test::Player& player = begin("0,0,0,-1\n3,0,0,0,0,\"\",0,0\n" + numbered('w', 12), 5);
    play(player, 2);
    player.press('X', {.alt = true});
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre("", "\"c\",1,1,\"A\",1,0,0", " 2,"));
}

TEST(Pack, NoItemIsRecalledInTheCellOfItsPosition) {
    base::Random random(1);
    for (int taskNo = 1; taskNo <= 40; ++taskNo) {
        Pack pack(6, 12, taskNo, random);
        pack.startRecall(random);
        for (int cell = 0; cell < 6; ++cell) EXPECT_NE(pack.itemIn(cell), pack.items()[cell]);
    }
}

}  // namespace
}  // namespace retain
