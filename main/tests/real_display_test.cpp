#include <gmock/gmock.h>

#include <filesystem>

#include "main/tests/stand_ins.h"
#include "testing/display.h"

namespace hub {
namespace {

using namespace testing;
using test::eventually;

/// The shipped program with real processes and real keys. Its exercise dies once, and leaves a result after that.
TEST(RealDisplay, TheOneInstanceSurvivesAKilledExerciseAndEndsCleanly) {
    const StandIns standIns;
    const test::Installation& installation = standIns.installation;
    standIns.scores(5)();
    installation.writeBytes("result", installation.readBytes("ii/R.DAT"));
    installation.writeBytes("standin", "#!/bin/sh\n[ -f died ] && exec cp result ii/R.DAT\ntouch died\nkill -9 $$\n");
    std::filesystem::permissions(installation.path("standin"), std::filesystem::perms::owner_all);

    const test::Display display;
    const auto start = [&] { return display.start({installation.folder() + "trainhub"}, installation.folder()); };
    const auto titleBecomes = [&](const std::string& title) {
        return eventually([&] { return display.activeTitle() == title; });
    };
    const auto hub = start();
    ASSERT_TRUE(titleBecomes("VELMORA 1.0 USA"));
    const auto second = start();
    EXPECT_TRUE(eventually([&] { return !second->running(); }));
    EXPECT_TRUE(installation.has("ii/P.DAT"));

    display.xdotool({"key", "--delay", "150", "alt+t", "e", "b", "Return"});
    ASSERT_TRUE(titleBecomes("VELMORA"));
    display.xdotool({"key", "Return"});
    ASSERT_TRUE(titleBecomes("VELMORA 1.0 USA"));
    display.xdotool({"key", "--delay", "150", "alt+t", "e", "Return"});
    ASSERT_TRUE(eventually([&] { return installation.has("results/R/xy.REP"); }));
    display.xdotool({"key", "--delay", "150", "n", "alt+f", "q"});
    EXPECT_TRUE(eventually([&] { return !hub->running(); }));
    EXPECT_EQ(standIns.recordCount("GW"), 1);
    EXPECT_THAT(installation.errorLog(), Contains(HasSubstr("R.DAT could not be opened")).Times(1));
    EXPECT_FALSE(installation.has("ii/P.DAT"));
}

}  // namespace
}  // namespace hub
