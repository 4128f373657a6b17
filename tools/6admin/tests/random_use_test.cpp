// Whatever keys and clicks reach the service program's forms and dialogs, it ends as a user ends it, with every file
// it can reach whole.

#include "base/text.h"
#include "testing/random_client.h"
#include "testing/random_tool.h"
#include "tools/6admin/tests/admin_fixture.h"

namespace admin_test {
namespace {

using testing::IsEmpty;
namespace key = platform::key;

class RandomUse : public AdminTest, public testing::WithParamInterface<std::string> {
protected:
    RandomUse() : AdminTest(GetParam()) {}
};

// Each entry at each size of screen, whose play area the settings make the whole screen.
TEST_P(RandomUse, OfEveryMenuEntryEndsNormallyLosesNoFileAndShowsEveryTextWhole) {
    personFolder();
    home.writeBytes("results/GW.dbf", formats::buildDbfTable({{"F1", 'C', 10}}, {{"1"}, {"2"}}, page));
    const test::KeptFiles kept(home.folder());
    for (const platform::Size screen : test::toolScreens) {
        home.settings().screenWidth = screen.width;
        home.settings().screenHeight = screen.height;
        test::ScreenChecks checks(screen, screen);
        for (int entry = 0; entry < 8; ++entry) {
            SCOPED_TRACE(
                base::format("%s, menu entry %d at %d x %d", GetParam().c_str(), entry, screen.width, screen.height));
            start("MEN", {.screen = screen});
            for (int row = 0; row < entry; ++row) player->press(key::down);
            player->press(key::enter);
            test::RandomClient client(*player, screen, 100 + entry + screen.width);
            test::useAtRandom(*player, client, 150, entry, &checks);
            EXPECT_TRUE(test::closeNormally(*player)) << player->screenText();
            EXPECT_EQ(player->exitCode(), 0);
        }
        EXPECT_THAT(checks.faults(), IsEmpty()) << "6admin, " << GetParam();
    }
    kept.expectNothingLost();
    // Random letters typed into the name of the legend's file can make it a folder that does not exist, which the
    // program reports as it reports any path that is not found. Nothing else may be logged.
    EXPECT_THAT(home.errorLog(), testing::Each(testing::HasSubstr("76,Path not found,Datei: ")));
}

INSTANTIATE_TEST_SUITE_P(, RandomUse, testing::Values("USA", "D"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace admin_test
