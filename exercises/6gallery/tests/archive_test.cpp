#include "exercises/6gallery/tests/gallery_test.h"
#include "platform/controls.h"

namespace gallery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Naming : public GalleryTest {
protected:
    Naming() { setPerson("ab1"); }

    void setPerson(const std::string& code) {
        installation.writeText("ii/P.DAT", "Ann Lee\n61,2,0,0,0,0,0,0,0\n\"-\"\n\"" + code + "\"\n");
    }

    /// Discs from number 5 on, which move 100 to the left for a list. `archive` is the line of that name.
    test::Player& startDiscs(bool typed, const std::string& archive, int tasks) {
        return start(base::format("b100001%d000000,b0,0,1\n100,0,0,0,0,DISCS.VEC,5,-1\n4,0,1\n", typed) + archive,
                     tasks);
    }

    /// Goes from the instruction to the first task of the recall, calling each disc "d" and its number.
    void nameDiscs(test::Player& player, int tasks) {
        player.press(space);
        player.wait(3.1);
        for (int task = 0; task < tasks; ++task) player.type(base::format("d%d\n", discAt({320, 170})));
        EXPECT_TRUE(player.shows("text 23"));
        player.wait(3.1);
    }

    void playOneDisc(test::Player& player) {
        nameDiscs(player, 1);
        player.press(enter);
        player.press(space);
    }

    static std::string typedText(const test::Player& player) {
        for (const platform::Control* control : player.controls()) {
            if (dynamic_cast<const platform::TextBox*>(control)) return control->text();
        }
        return "no box";
    }
};

TEST_F(Naming, NamesAreGivenAndChosenFromAList) {
    test::Player& player = startDiscs(false, "8,2,0,b1", 3);
    player.press(space);
    EXPECT_EQ(player.screenText(), "text 22\n");
    player.wait(3.1);

    player.type("\n äb-c d \n");
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav", "warn.wav", "warn.wav"));
    player.type("ÄBC D\nx");
    EXPECT_TRUE(player.shows("text 17"));
    player.wait(2.1);
    EXPECT_FALSE(player.shows("text 17"));
    EXPECT_EQ(typedText(player), "");
    EXPECT_EQ(discAt({320, 170}), 6);
    player.type("much too long");
    player.click("OK");
    player.type("third\n");
    player.wait(3.1);

    EXPECT_EQ(discAt({220, 192}), 5);
    player.doubleClick(player.find("ÄBC D")->bounds.centre());
    EXPECT_TRUE(player.shows("Right!"));
    player.press(space);
    player.type("t\n");
    EXPECT_EQ(player.find("text 18")->text, "text 18 MUCH TOO ");
    const int rightRow = (player.find("MUCH TOO")->bounds.y - 28) / 31;
    const platform::Canvas screen = player.screen();
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(screen.pixel({480, 28 + row * 31 + 19}) == tableColour(24) ||
                      screen.pixel({480, 28 + row * 31 + 18}) == tableColour(24),
                  row == rightRow);
    }
    player.press(enter);
    player.press(space);
    player.type("t");
    player.click("OK");
    player.click("+ >>");

    ASSERT_TRUE(player.ended());
    EXPECT_THAT(resultLines(),
                ElementsAre(R"("g",66.6666666666667,-999,-999,-999,-999,2,1,-999,-999,-99999,-99999,3,3,0,)"
                            R"(66.6666666666667,4,5,"A",527,"",64,0,543,4257,5,-999,0,-99999)",
                            R"("e",3)", " 1, 0, 1, 5, 6, 7,"));
    const std::string rule(64, '-');
    EXPECT_THAT(installation.readLines("results/vv/ab1/ARC.DAT"),
                ElementsAre(rule, "Ann Lee, 61 , 2 ,09.03.2026,10:00:08", "ExerciseNo    21, Alternative 1, Variant A",
                            "Total tasks   3", "Type of task  4257", "List of Items ", "", R"(5,"ÄBC D","ÄBC D",1)",
                            R"(6,"MUCH TOO","THIRD",0)", R"(7,"THIRD","THIRD",1)", "",
                            "Legenda:ItemNo, Name when named, Name remembered, Correct(1=yes)", rule));
}

TEST_F(Naming, AHeldArrowKeyWalksThroughTheList) {
    test::Player& player = startDiscs(false, "8,0,0,b1", 3);
    nameDiscs(player, 3);
    std::string lowest;
    for (const char* name : {"D5", "D6", "D7"}) {
        if ((player.find(name)->bounds.y - 28) / 31 == 2) lowest = name;
    }
    player.keyDown(platform::key::down);
    player.keyDown(platform::key::down);
    player.keyUp(platform::key::down);
    player.press(enter);
    for (int task = 2; task <= 3; ++task) {
        player.press(space);
        player.press(enter);
    }
    player.press(space);

    ASSERT_TRUE(player.ended());
    // The first task asks for disc 5.
    EXPECT_EQ(installation.readLines("results/vv/ab1/ARC.DAT").at(7),
              base::format(R"(5,"D5","%s",%d)", lowest.c_str(), lowest == "D5"));
}

TEST_F(Naming, ALongRunIsReshuffledAndTypedInAnyCase) {
    constexpr int tasks = 42;
    test::Player& player = startDiscs(true, "8,2,0,b10001", tasks);
    nameDiscs(player, tasks);
    std::vector<int> asked;
    for (int task = 0; task < tasks; ++task) {
        asked.push_back(discAt({320, 192}));
        player.type(base::format(task < 21 ? "d%d \n" : "D%dx\n", asked.back()));
        player.press(space);
    }

    EXPECT_FALSE(std::ranges::is_sorted(asked));
    EXPECT_THAT(resultLines()[0], testing::StartsWith(R"("g",50,-999,-999,-999,-999,21,21,-999,-999,-99999,-99999,42,)"
                                                      "-99999,0,50,43,"));
    const auto protocol = installation.readLines("results/vv/ab1/ARC.DAT");
    EXPECT_EQ(protocol.at(7), base::format(R"(%d,"D%d","d%d",1)", asked[0], asked[0], asked[0]));
    EXPECT_EQ(protocol.at(48), base::format(R"(%d,"D%d","D%dx",0)", asked[41], asked[41], asked[41]));
}

TEST_F(Naming, TheDemonstrationStepsByTimeAndKeyAndCanBeEnded) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferDemonstration);
    test::Player& player = startDiscs(false, "8,2,0,b0", 5);
    player.keyDown('Y');
    EXPECT_TRUE(player.shows("text 19"));
    player.keyUp('Y');
    EXPECT_TRUE(player.shows("text 20 1/5"));
    player.wait(2.1);
    player.keyDown('N');
    EXPECT_EQ(discAt({320, 170}), 6);
    player.keyUp('N');
    EXPECT_EQ(discAt({320, 170}), 7);
    player.press(platform::key::escape);
    EXPECT_EQ(player.screenText(), "text 21\ntext 22\n");
    player.wait(3.1);
    EXPECT_EQ(discAt({320, 170}), 5);

    player.press('X', {.alt = true});
    // The answer to the offer, in its word, ends the list line after the cancel record.
    EXPECT_THAT(resultLines(), testing::ElementsAre(R"("c",0,5,"A",4257,96,32)", "s5Yes    -103-09-202610:00:00"));
}

TEST_F(Naming, EverySecondLineIsTakenUpToTheLastItem) {
    installation.writeText("vec/TILES", "-,1,-,0,60\n" + base::repeat("1,0,0,0,0,0,0,0,1\n", 12));
    test::Player& player = start("b10010000000,b0,0,0\n0,0,0,0,0,tiles,3,7\n100,50\n8,0,0,b101", 9);
    player.press(space);
    player.wait(3.1);
    player.type("a\nb\nc\n");
    player.wait(3.1);
    player.type("a\n b\n c\n ");
    EXPECT_EQ(resultLines().at(2), " 1, 1, 1, 3, 5, 7,");
    EXPECT_THAT(installation.readLines("results/vv/ab1/ARC.DAT").at(5), testing::EndsWith("TILES"));
}

TEST_F(Naming, AKeyCutsAnEndlessOrbitShort) {
    test::Player& player =
        start("b110010000000,b0,0,0\n0,0,0,0,0,,0,0\n400,300\n8,0,0,b0\n-,1,3,1,8,62,58\n-1,1,-1,1,1E9,1,1,1,0", 1);
    player.press(space);
    player.wait(3.2);
    player.press(enter);
    EXPECT_EQ(typedText(player), "no box");
    player.type("xab");
    EXPECT_EQ(typedText(player), "ab");
}

TEST_F(Naming, TheProtocolIsReplacedOrContinuedAndItsFailureCostsNoResult) {
    for (const auto& [flags, blocks] : {std::pair{"b1", 1u}, {"b10", 2u}, {"b0", 2u}, {"b1", 1u}}) {
        playOneDisc(startDiscs(false, std::string("8,0,0,") + flags, 1));
        EXPECT_EQ(installation.readLines("results/vv/ab1/ARC.DAT").size(), 11 * blocks) << flags;
    }
    EXPECT_THAT(installation.errorLog(), IsEmpty());

    installation.writeText("results/vv/blocked", "a file where the folder should be");
    for (const char* code : {"blocked", "..\\up"}) {
        setPerson(code);
        test::Player& player = startDiscs(false, "8,0,0,b1", 1);
        playOneDisc(player);
        EXPECT_TRUE(player.messageBox()) << code;
        player.press(enter);
        EXPECT_EQ(installation.result().general.value().score, 100);
        EXPECT_FALSE(installation.result().cancel);
    }
    EXPECT_FALSE(installation.has("results/up/ARC.DAT"));
}

}  // namespace
}  // namespace gallery
