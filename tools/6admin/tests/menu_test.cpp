#include "base/text.h"
#include "tools/6admin/tests/admin_fixture.h"

namespace admin_test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace key = platform::key;

class Menu : public AdminTest {};

TEST_F(Menu, ListsTheEntriesInTwoColumnsAndRunsTheChosenOne) {
    start("MEN");
    ASSERT_NE(list(), nullptr) << player->screenText();
    EXPECT_EQ(list()->items().size(), 8u);
    EXPECT_EQ(list()->items().front(), "Legend\twrite the legend of all exercises to a file");
    EXPECT_TRUE(player->shows("Quit  (ESC)"));
    player->doubleClick(list()->rowBounds(2).centre());
    EXPECT_TRUE(player->shows("Alternatives table whose")) << player->screenText();
    player->press(key::escape);
    player->press(key::down);
    player->press(key::down);
    player->press(key::down);
    player->click("OK");
    EXPECT_TRUE(player->messageBox().has_value()) << "the flying objects of a person without a file";
    player->press(key::enter);
    player->press(key::escape);
    EXPECT_TRUE(player->ended());
}

// Enter answers the button that has the focus, and the chosen entry from the list.
TEST_F(Menu, EnterOnQuitEndsTheProgramRatherThanRunningTheEntry) {
    start("MEN");
    player->press(key::tab);
    player->press(key::tab);
    ASSERT_EQ(focused(), "Quit  (ESC)");
    player->press(key::enter);
    EXPECT_FALSE(player->shows("Save as")) << player->screenText();
    EXPECT_TRUE(player->ended());
}

TEST_F(Menu, TheModeWordOpensItsFormAtOnceInAnyCase) {
    personFolder();
    for (const std::string mode : {"lab", "UFO", "Rou"}) {
        start(mode);
        expectMessage("This file was not found:");
        EXPECT_TRUE(player->ended()) << mode << " ends with its form";
    }
    start("XYZ");
    EXPECT_TRUE(player->shows("Quit  (ESC)"));
    player->click("Quit  (ESC)");
    EXPECT_TRUE(player->ended());
}

TEST_F(Menu, AMenuFileOfOwnTextsWithANinthEntry) {
    std::string lines;
    for (int entry = 0; entry < 11; ++entry) lines += "Entry " + std::to_string(entry) + "<t>a<t>b\n";
    home.writeText("ll/USA/admin", lines + "End\n\n" + base::repeat("-\n", 21) + base::repeat("-\n", 15));
    start("MEN");
    EXPECT_EQ(list()->items().at(3), "Entry 3\ta<t>b") << "a second tag stays in the text";
    EXPECT_TRUE(player->shows("End  (ESC)"));
    for (int row = 0; row < 8; ++row) player->press(key::down);
    player->press(key::enter);
    expectMessage("fehlt noch");
    player->press(key::down);
    player->press(key::enter);
    EXPECT_FALSE(player->messageBox().has_value()) << "an entry beyond the functions does nothing";
    player->press(key::escape);
    EXPECT_TRUE(player->ended());
}

TEST_F(Menu, APersonCodeThatCouldLeaveTheResultsFolderIsRefused) {
    home.writeText("results/x/LAB.DAT", "0");
    personFolder("../x");
    start("LAB");
    ASSERT_TRUE(player->messageBox().has_value()) << player->screenText();
    player->press(key::enter);
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), ElementsAre(HasSubstr("admin:Modul1:fnpersonalPfad")));
}

TEST_F(Menu, AMenuOfOnlyTheEndButtonLeavesNothingToRun) {
    home.writeText("ll/USA/admin", "End\n\n" + base::repeat("-\n", 36));
    start("MEN");
    EXPECT_TRUE(list()->items().empty());
    player->press(key::enter);
    player->click("OK");
    EXPECT_FALSE(player->messageBox().has_value());
    EXPECT_FALSE(player->ended());
    EXPECT_THAT(home.errorLog(), IsEmpty());
    player->click("End  (ESC)");
    EXPECT_TRUE(player->ended());
}

TEST_F(Menu, FaultyStartFilesAreReportedWithTheirPlace) {
    std::string lines;
    for (int entry = 0; entry < 13; ++entry) lines += "Entry\n";
    home.writeText("ll/USA/admin", lines + "\n" + base::repeat("-\n", 36));
    start("MEN");
    expectMessage("form1:load");
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), ElementsAre(HasSubstr("admin,form1:load")));

    home.remove("VVOR");
    player.reset();
    player.emplace(home.folder(), "-2MEN " + home.folder());
    expectMessage("Admin\nTrue\nDatei nicht gefunden");
    EXPECT_TRUE(player->ended());
}

}  // namespace
}  // namespace admin_test
