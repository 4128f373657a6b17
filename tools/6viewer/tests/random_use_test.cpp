// Whatever keys and clicks reach the viewer's forms and dialogs, it ends as a user ends it, with every file it can
// reach whole.

#include <gmock/gmock.h>

#include "base/text.h"
#include "testing/installation.h"
#include "testing/random_client.h"
#include "testing/random_tool.h"

namespace {

using testing::IsEmpty;

TEST(RandomUse, InBothLanguagesEndsNormallyAndLosesNoFile) {
    for (const char* language : {"USA", "D"}) {
        test::Installation home(language);
        home.saveSettings();
        const test::KeptFiles kept(home.folder());
        int acts = 0;
        for (int starts = 0; acts < 600 && starts < 40; ++starts) {
            SCOPED_TRACE(base::format("%s, start %d", language, starts));
            constexpr platform::Size screen{1366, 768};
            test::Player player(home.folder(), home.folder(), {.screen = screen});
            ASSERT_FALSE(player.ended()) << "the tool starts";
            test::RandomClient client(player, screen, starts);
            acts += test::useAtRandom(player, client, 150, starts);
            EXPECT_TRUE(test::closeNormally(player)) << player.screenText();
        }
        kept.expectNothingLost();
        EXPECT_THAT(home.errorLog(), IsEmpty());
    }
}

}  // namespace
