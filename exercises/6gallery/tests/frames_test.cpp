#include "exercises/6gallery/tests/gallery_test.h"

namespace gallery {
namespace {

using testing::ElementsAre;

class Frames : public GalleryTest {
protected:
    const std::string frames = "ant,bee,cow,Which animal?\nred,tan,grey,Which colour?";

    /// Leaves the instruction, notes the two words to be kept, and goes on.
    std::vector<std::string> learnWords(test::Player& player) {
        player.press(space);
        EXPECT_TRUE(player.shows("text 8"));
        std::vector<std::string> words;
        for (const char* word : {"ant", "bee", "cow", "red", "tan", "grey"}) {
            if (player.shows(word)) words.push_back(word);
        }
        player.press(space);
        return words;
    }
};

TEST_F(Frames, FollowThePicturesAndCountWithThem) {
    test::Player& player = start("b1000000100010,b0,0,1\n0,2,3,1,0,DISCS.VEC,7,-1\n4,0,1\n" + frames, 2);
    const auto words = learnWords(player);
    ASSERT_TRUE(player.waitFor("Which animal?", 6.1));
    player.doubleClick(player.find(words.at(0))->bounds.centre());
    player.press(space);
    player.type(words.at(1) == "red" ? "t\n " : "r\n ");

    ASSERT_TRUE(player.ended());
    EXPECT_THAT(resultLines(),
                ElementsAre(R"("g",75,-999,-999,-999,-999,3,1,-999,-999,-99999,-99999,2,3,0,100,5,5,"A",527,"",64,0,)"
                            "543,4130,5,-999,2,50",
                            R"("e",4)", " 1, 1, 1, 0, 7, 8, 0, 0,"));
}

TEST_F(Frames, RunAloneAroundSumsAndAreTyped) {
    test::Player& player = start("b100101010,b0,0,-1\n0,2,3,0,5,,0,0\n" + frames, 0);
    const auto words = learnWords(player);
    int left = 0, right = 0;
    char sign = 0;
    ASSERT_EQ(std::sscanf(player.find("=").value().text.c_str(), "%d %c %d", &left, &sign, &right), 3);
    player.type(std::to_string(sign == '+' ? left + right : sign == '-' ? left - right : left * right) + "\n 999\n");
    ASSERT_TRUE(player.waitFor("text 13", 6.1));
    ASSERT_TRUE(player.waitFor("Which animal?", 1.1));

    player.takeSounds();
    player.type(base::upper(words.at(0)) + "\n ");
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    player.type("blue\n ");
    EXPECT_THAT(resultLines(),
                ElementsAre(R"("g",50,-999,-999,-999,-999,1,1,-999,-999,1,-99999,0,-99999,5,-99999,3,1,"A",527,"",0,0,)"
                            "543,298,5,-999,2,50",
                            R"("e",2)", " 1, 0,"));
}

TEST_F(Frames, ACancelCountsPicturesAndFramesTogether) {
    test::Player& player = start("b1000000101010,b0,0,1\n0,2,3,1,0,DISCS.VEC,7,-1\n4,0,1\n" + frames, 2);
    learnWords(player);
    player.waitFor("Which animal?");
    player.type("none\n");
    player.press('X', {.alt = true});
    EXPECT_THAT(resultLines(), ElementsAre(R"("c",3,5,"A",4138,64,0)", " 1, 1, 0, 7, 8, 0,"));
}

TEST_F(Frames, ARunOfNothingEndsWithAScoreOfZero) {
    test::Player& player = start("b100000,b0,0,-1\n0,0,0,0,0,,0,0", 0);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(1));
    EXPECT_EQ(installation.result().general.value().score, 0);
}

TEST_F(Frames, EachKindOfPauseStandsBetweenNamingAndRecall) {
    // The word field has many words, the countdown one and the seconds, the spiral one.
    for (const auto& [mode, fewest, most] : {std::tuple{0, 20u, 200u}, {1, 2u, 2u}, {2, 1u, 1u}}) {
        test::Player& player =
            start(base::format("b1000010000000,b0,0,1\n0,0,0,0,6,DISCS.VEC,0,-1\n4,0,1\n8,0,%d,b0", mode), 1);
        player.press(space);
        player.wait(3.1);
        player.type("one\n");
        player.wait(1);
        EXPECT_TRUE(player.shows("text 14")) << mode;
        EXPECT_THAT(player.texts().size(), testing::AllOf(testing::Ge(fewest), testing::Le(most))) << mode;
        EXPECT_FALSE(player.waitFor("text 23", 4.8)) << mode;
        EXPECT_TRUE(player.waitFor("text 23", 1)) << mode;
    }
}

}  // namespace
}  // namespace gallery
