#include <gtest/gtest.h>

#include "testing/damage.h"
#include "testing/player.h"

namespace {

TEST(DamagedFiles, EndInTheProgramsOwnMessageOrDoNoHarm) {
    test::forEachDamagedFile({}, [](const test::Installation& installation, int) {
        test::Player player(installation.folder(), installation.folder());
        if (!player.messageBox()) player.press(platform::key::enter);
        EXPECT_TRUE(player.waitUntil([&] { return player.messageBox().has_value(); })) << player.screenText();
        for (int count = 0; count < 5 && player.messageBox(); ++count) player.press(platform::key::enter);
        EXPECT_TRUE(player.ended()) << player.screenText();
    });
}

}  // namespace
