#include "exercises/6retain/word_list.h"

#include <set>

#include "exercises/6retain/tests/retain_test.h"

namespace retain {
namespace {

using testing::ElementsAre;

class WordLists : public RetainTest {
protected:
    /// Two practice words, p01 and p02, and then w01 to w12.
    void writeWords(const std::string& options) {
        installation.writeText(installation.languageFile("OWN.LST"),
                               "14 " + options + "\n" + numbered('p', 2) + numbered('w', 12));
    }
};

TEST_F(WordLists, ThePracticeIsFollowedByTheNextVariantAndOnlyThatIsScored) {
    writeWords("");
    const std::string parameters = "b1000000000,0,0,-1\n0,0,0,2,7,OWN.LST,0,0";
    start(parameters, 4, 2).press('X', {.alt = true});
    test::Player& player = start(parameters, 4, 2);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("p02"));
    ASSERT_TRUE(player.waitFor("type them"));
    player.type("p01\n");
    EXPECT_TRUE(player.shows("The practice is over"));
    player.press(space);

    EXPECT_THAT(shown(player, 'w'), ElementsAre("w05", "w06", "w07", "w08"));
    player.wait(8.5);
    EXPECT_FALSE(player.shows("type them"));
    player.wait(1);
    player.type("W08 w05w06 oops\n");
    EXPECT_TRUE(player.shows("75 right") && player.shows("25 missed") && player.shows("4 extra"))
        << player.screenText();
    EXPECT_NE(player.find("w07").value().colour, player.find("w06").value().colour);
    player.press(space);
    EXPECT_THAT(installation.readLines("ii/R.DAT"),
                ElementsAre("\"g\",75,-999,-999,-999,-999,3,1,-999,-999,-99999,4,4,-99999,7,75,5,1,\"B\",527,\"\","
                            "16,16,541,513,5,-999,0,-99999",
                            "\"e\",4", "1,1,0,1,"));
}

TEST_F(WordLists, ACancelOnTheResultScreenKeepsTheWordsButCountsNoTaskDone) {
    installation.settings().runModeFlags.clear(formats::RunMode::OfferPractice);
    writeWords("");
    test::Player& player = start("b1000000000,0,0,-1\n0,0,0,2,7,OWN.LST,0,0", 4, 2);
    player.press(space);
    const std::vector<std::string> words = shown(player, 'w');
    ASSERT_EQ(words.size(), 4u);
    ASSERT_TRUE(player.waitFor("type them", 10));
    player.type(words[0] + " " + words[2] + "\n");
    player.press('X', {.alt = true});
    EXPECT_THAT(installation.readLines("ii/R.DAT"), ElementsAre("", testing::StartsWith("\"c\",0,1,"), "1,0,1,0,"));
}

TEST_F(WordLists, InterleavedWordsAreSpokenFromTheirOwnLines) {
    installation.settings().runModeSelection = formats::VariantMode::PersonChooses;
    writeWords("/skip /p=@ws\\retain\\USA\\@row.wav");
    test::Player& player = start("b1000100000,b11,0,-1\n0,0,0,2,0,OWN.LST,0,0", 4, 2);
    player.type("bn");
    EXPECT_THAT(shown(player, 'w'), testing::IsEmpty());
    player.wait(0.1);
    for (const char* word : {"w02", "w05", "w08", "w11"}) {
        player.wait(2);
        EXPECT_THAT(shown(player, 'w'), ElementsAre(word));
    }
    EXPECT_THAT(player.takeSounds(), ElementsAre("004.wav", "007.wav", "010.wav", "013.wav"));
    player.wait(2);
    EXPECT_TRUE(player.shows("type them"));
}

TEST_F(WordLists, AWordThatIsOnlySpokenNeedsItsRecording) {
    installation.settings().runModeFlags.clear(formats::RunMode::OfferPractice);
    installation.remove("wav/retain/USA/004.wav");
    writeWords("/p=@ws\\retain\\USA\\@row.wav");
    test::Player& player = start("b1000100000,1,0,-1\n0,0,0,2,0,OWN.LST,0,0", 4, 2);
    player.press(space);
    player.wait(3);
    EXPECT_THAT(player.takeSounds(), ElementsAre("003.wav"));
    EXPECT_THAT(shown(player, 'w'), testing::IsEmpty());
    player.wait(2);
    player.press(enter);
    EXPECT_THAT(installation.errorLog(), ElementsAre(testing::HasSubstr("EinzelDarbietung,Datei nicht gefunden")));
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 0);
}

TEST(WordFile, ARunStartsAnywhereInItsBlockButTheLastPlace) {
    WordFile file{.wordTotal = 16};
    for (int line = 1; line <= 16; ++line) file.words.push_back({"", line});
    base::Random random(1);
    std::set<int> starts;
    for (int run = 0; run < 50; ++run) starts.insert(wordsOfVariant(file, 2, 2, 5, random).front().line);
    EXPECT_THAT(starts, ElementsAre(9, 10, 11));
}

TEST(WordRecall, WordsCountWhereverTheyOccur) {
    const std::vector<Word> words{{"Haus"}, {"Tür"}, {"Haustür"}, {"Tier"}};
    const WordRecall recall = judgeWords(words, "HAUSTÜR haus");
    EXPECT_THAT(recall.recalled, ElementsAre(1, 1, 1, 0));
    EXPECT_EQ(recall.extraLetters, 11 - 14);
}

}  // namespace
}  // namespace retain
