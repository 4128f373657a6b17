#include "exercises/6lore/marking.h"

#include "exercises/6lore/tests/lore_test.h"
#include "formats/person.h"

namespace lore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Three columns and two rows in their order. The codes are 01 10 11 above and 00 01 10 below.
class Marking : public LoreTest {
protected:
    /// The middle of a cell; the cells are 213 x 205 from 26 down.
    static platform::Point cell(int column, int row) { return {column * 213 + 106, row * 205 + 128}; }

    void writePerson(const std::string& code) {
        installation.writeText("ii/P.DAT", "Miller, Ann\n54,2,0,0,0,0,0,0,0\n\"\"\n\"" + code + "\"\n");
    }
};

TEST(MarkingInstruction, KnowsAnyAllNoneAndTheirJoins) {
    const std::pair<std::string, std::string> cases[] = {
        {"b011.any", "01110111"},  {"3.decimal", "01110111"},  {"B011.all", "00010001"},
        {"!011.none", "10001000"}, {"!101+2.and", "00100000"}, {"B011,!111.or. Yes", "10010001"},
    };
    for (const auto& [line, expected] : cases) {
        std::string fits;
        for (int code = 0; code < 8; ++code) fits += MarkingInstruction::parse(line).fits(code) ? '1' : '0';
        EXPECT_EQ(fits, expected) << line;
    }
    EXPECT_EQ(MarkingInstruction::parse("1.or. Yes").text, "or. Yes");
}

TEST_F(Marking, CountsEachSideAndKeepsAProtocol) {
    writeLesson("b100000100000,12,60,3,0,0,10,2,1,", "", "b1.the odd ones\n");
    writePerson("am54");
    test::Player& player = start(2);
    player.press(space);
    EXPECT_TRUE(player.shows("the odd ones"));
    player.wait(6);
    for (const platform::Point at : {cell(0, 0), cell(0, 1), cell(2, 1), cell(2, 1), cell(1, 1)}) player.click(at);
    player.click("OK");
    for (const char* text : {"4 Right. ", "1 Wrong. ", "1 missed. "}) EXPECT_TRUE(player.shows(text)) << text;
    EXPECT_THAT(player.takeSounds(), testing::IsEmpty());
    player.press(space);
    player.wait(12);
    for (const platform::Point at : {cell(0, 0), cell(2, 0), cell(1, 1)}) player.click(at);
    player.press(enter);
    player.press(enter);
    EXPECT_TRUE(player.shows("Right!"));
    EXPECT_THAT(player.takeSounds(), ElementsAre("tusch.wav"));
    player.press(space);

    // 100 + (66.67 + 100) / 5 - 18 s / 10; times are per cell.
    const formats::GeneralResultRecord general = installation.result().general.value();
    EXPECT_NEAR(general.score, 131.533, 1e-3);
    EXPECT_NEAR(general.firstHalfScore, 62.733, 1e-3);
    EXPECT_THAT(
        installation.readLines("ii/R.DAT"),
        ElementsAre(testing::EndsWith(
                        R"(,1.5,1.8,10,2,2,-999,12,0,0,1,2,-99999,3,7,"A",2599,"",384,0,513,2080,1,-999,4,-99999)"),
                    "\"e\",2", " 67, 100, 6, 12,-1,-1,"));
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("83.33 per cent"));

    const std::string rule(60, '-');
    const std::string exercise = "ExerciseNo 1, Alternative 1, Variant A, Mode 2080";
    EXPECT_EQ(installation.readLines("results/vv/am54/LATERAL.DAT"),
              (std::vector<std::string>{rule,
                                        "Miller, Ann, 54 , 2 ,09.03.2026,10:00:06",
                                        exercise,
                                        "Task 1 of 2",
                                        "the odd ones",
                                        "c0M",
                                        "Fc0",
                                        "",
                                        "Legenda: 0 not marked and not to mark",
                                        "         c marked and to mark",
                                        "         M not marked but to mark (missing mark error)",
                                        "         F marked but not to mark (false mark error)",
                                        "",
                                        "correct marks left, right:   1  1",
                                        "missing marks left, right:   0  1",
                                        "false   marks left, right:   1  0",
                                        "",
                                        rule,
                                        "Miller, Ann, 54 , 2 ,09.03.2026,10:00:18",
                                        exercise,
                                        "Task 2 of 2",
                                        "the odd ones",
                                        "c0c",
                                        "0c0",
                                        "",
                                        "correct marks left, right:   1  2",
                                        "missing marks left, right:   0  0",
                                        "false   marks left, right:   0  0",
                                        "",
                                        "TOTALS of 2 tasks:",
                                        "correct marks left, right:   2  3",
                                        "missing marks left, right:   0  1",
                                        "false   marks left, right:   1  0",
                                        "",
                                        rule}));
}

TEST_F(Marking, APictureShownTwiceHasTwoMarksAndInstructionsAlternate) {
    writeLesson("b110100000,12,0,2,5,0,30,1,1,OWN.LST", "");
    installation.replaceText(installation.languageFile("SMALL"), "0,-1,-1", "0,0,-1");
    installation.writeText(installation.languageFile("OWN.LST"), "heading\nb1.this\n!10.that\n");
    test::Player& player = start(3);
    player.press(space);
    for (int task = 1; task <= 3; ++task) {
        player.click({160, 200});
        player.click({480, 200});
        player.wait(4.5);
        player.press(space);
    }
    const formats::TaskLists lists = installation.result().tasks.value().lists;
    EXPECT_THAT(lists.values, ElementsAre(100, 100, 100));
    EXPECT_THAT(lists.items, testing::AnyOf(ElementsAre(1, 2, 1), ElementsAre(2, 1, 2)));
}

TEST_F(Marking, APersonCodeCannotLeadOutOfTheResults) {
    writeLesson("b100000100000,12,0,3,0,0,10,2,1,", "", "b1.the odd ones\n");
    writePerson("../../ii");
    test::Player& player = start(2);
    player.press(space);
    player.press(enter);
    ASSERT_TRUE(player.messageBox());
    player.press(enter);
    EXPECT_THAT(installation.errorLog(), ElementsAre(HasSubstr("6sage,formlogig:okclic, 52,")));
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 1);
    EXPECT_FALSE(installation.has("ii/LATERAL.DAT"));
}

}  // namespace
}  // namespace lore
