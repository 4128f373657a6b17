// Whatever keys and clicks reach the intake's forms and dialogs, it ends as a user ends it, with every file it can
// reach whole.

#include <gmock/gmock.h>

#include "base/text.h"
#include "formats/person.h"
#include "testing/installation.h"
#include "testing/random_client.h"
#include "testing/random_tool.h"

namespace {

using testing::IsEmpty;

TEST(RandomUse, OfEveryModeInBothLanguagesEndsNormallyAndLosesNoFile) {
    for (const char* language : {"USA", "D"}) {
        test::Installation home(language);
        formats::writePersonCodeFile(home.path("codes"), {.name = "Anna", .text = "none", .code = "A1"},
                                     base::CodePage::Oem850);
        for (const bool logbook : {false, true}) {
            home.settings().generalFlags.set(formats::General::Logbook, logbook);
            home.saveSettings();
            const test::KeptFiles kept(home.folder());
            int seed = logbook ? 1000 : 0;
            // Each mode at another size of screen, whose play area the settings make the whole screen.
            int turn = logbook ? 1 : 0;
            for (const std::string tail : {" INTAKE P.DAT", " MED M.DAT A1", " FRAG"}) {
                const platform::Size screen = test::toolScreens.at(turn++ % test::toolScreens.size());
                home.settings().screenWidth = screen.width;
                home.settings().screenHeight = screen.height;
                home.saveSettings();
                test::ScreenChecks checks(screen, screen);
                // A random Enter soon finishes the intake: it is started again until it has had its share of acts.
                for (int acts = 0, starts = 0; acts < 200 && starts < 40; ++starts) {
                    SCOPED_TRACE(base::format("%s%s at %d x %d, logbook %d, start %d", language, tail.c_str(),
                                              screen.width, screen.height, logbook, starts));
                    test::Player player(home.folder(), "-2" + home.folder() + tail, {.screen = screen});
                    ASSERT_FALSE(player.ended()) << "the tool starts";
                    test::RandomClient client(player, screen, ++seed);
                    acts += test::useAtRandom(player, client, 200 - acts, seed, &checks);
                    EXPECT_TRUE(test::closeNormally(player)) << player.screenText();
                }
                EXPECT_THAT(checks.faults(), IsEmpty()) << "6intake, " << language << tail;
            }
            kept.expectNothingLost();
            EXPECT_THAT(home.errorLog(), IsEmpty());
        }
    }
}

}  // namespace
