#include <gmock/gmock.h>

#include "base/path.h"
#include "testing/damage.h"
#include "testing/scratch_folder.h"
#include "tools/dirsetup/setup.h"

namespace dirsetup {
namespace {

// A new tree from a shipped installation whose files are damaged one by one: the run either stops with its own
// message or comes to its end, and never runs on.
TEST(DamagedFiles, EndInTheToolsOwnMessageOrDoNoHarm) {
    int stopped = 0;
    test::forEachDamagedFile({}, [&](const test::Installation& home, int) {
        const test::ScratchFolder elsewhere;
        std::vector<std::string> lines;
        std::vector<std::string> messages;
        TreeSetup run(base::withoutSeparator(home.folder()), elsewhere.path().string() + "/Gruppe", textsFor(true),
                      {.list = [&](const std::string& line) { lines.push_back(line); },
                       .ask = [](const std::string&) { return false; },
                       .stop = [&](const std::string& message) { messages.push_back(message); },
                       .end = [&](const std::string& message) { messages.push_back(message); }});
        int steps = 0;
        while (run.step() && ++steps < 100000) {
        }
        ASSERT_LT(steps, 100000) << "the run does not end";
        if (messages.empty()) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), "Erledigt");
        } else {
            ++stopped;
            EXPECT_THAT(messages.front(), testing::Not(testing::IsEmpty()));
        }
    });
    EXPECT_GT(stopped, 0) << "a missing settings file stops the run";
}

}  // namespace
}  // namespace dirsetup
