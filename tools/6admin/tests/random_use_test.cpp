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

class RandomUse : public AdminTest {};

TEST_F(RandomUse, OfEveryMenuEntryEndsNormallyAndLosesNoFile) {
    personFolder();
    home.writeBytes("results/GW.dbf", formats::buildDbfTable({{"F1", 'C', 10}}, {{"1"}, {"2"}}, page));
    const test::KeptFiles kept(home.folder());
    for (int entry = 0; entry < 8; ++entry) {
        SCOPED_TRACE(base::format("menu entry %d", entry));
        constexpr platform::Size screen{1024, 768};
        start("MEN", {.screen = screen});
        for (int row = 0; row < entry; ++row) player->press(key::down);
        player->press(key::enter);
        test::RandomClient client(*player, screen, 100 + entry);
        test::useAtRandom(*player, client, 150, entry);
        EXPECT_TRUE(test::closeNormally(*player)) << player->screenText();
        EXPECT_EQ(player->exitCode(), 0);
    }
    kept.expectNothingLost();
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

}  // namespace
}  // namespace admin_test
