// Whatever keys and clicks reach the viewer's forms and dialogs, it ends as a user ends it, with every file it can
// reach whole.

#include <gmock/gmock.h>

#include "base/text.h"
#include "testing/installation.h"
#include "testing/random_client.h"
#include "testing/random_tool.h"

namespace {

using testing::IsEmpty;

TEST(RandomUse, InBothLanguagesEndsNormallyLosesNoFileAndShowsEveryTextWhole) {
    for (const char* language : {"USA", "D"}) {
        test::Installation home(language);
        const test::KeptFiles kept(home.folder());
        for (const platform::Size screen : test::toolScreens) {
            home.settings().screenWidth = screen.width;
            home.settings().screenHeight = screen.height;
            home.saveSettings();
            test::ScreenChecks checks(screen, screen);
            int acts = 0;
            for (int starts = 0; acts < 300 && starts < 20; ++starts) {
                SCOPED_TRACE(base::format("%s at %d x %d, start %d", language, screen.width, screen.height, starts));
                test::Player player(home.folder(), home.folder(), {.screen = screen});
                ASSERT_FALSE(player.ended()) << "the tool starts";
                test::RandomClient client(player, screen, starts + screen.width);
                acts += test::useAtRandom(player, client, 150, starts, &checks);
                EXPECT_TRUE(test::closeNormally(player)) << player.screenText();
            }
            EXPECT_THAT(checks.faults(), IsEmpty()) << "6viewer, " << language;
        }
        kept.expectNothingLost();
        EXPECT_THAT(home.errorLog(), IsEmpty());
    }
}

}  // namespace
