// Every tool of the build gets random keys and clicks in its windows: its tests hold a random use, which runs with
// them.

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "base/text.h"
#include "testing/display.h"

namespace test {
namespace {

/// What the command writes to its standard output.
std::string outputOf(const std::string& command) {
    std::string output;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    char buffer[4096];
    for (size_t size; (size = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, size);
    return output;
}

TEST(ToolsRandomUse, EveryToolOfTheBuildHasARandomUse) {
    const std::vector<std::string> tools = base::split(VELMORA_TOOL_TESTS, '|');
    // The intake, the viewer, the service program, the two editors, the maze generator and the set-up program.
    EXPECT_GE(tools.size(), 7U) << VELMORA_TOOL_TESTS;
    for (const std::string& entry : tools) {
        const size_t equals = entry.find('=');
        ASSERT_NE(equals, std::string::npos) << entry;
        const std::string tool = entry.substr(0, equals);
        const std::string tests = "'" + entry.substr(equals + 1) + "'";
        EXPECT_THAT(outputOf(tests + " --gtest_list_tests"), testing::HasSubstr("RandomUse.")) << tool;
    }
}

// The tools built on Qt Widgets, whose tests otherwise run off-screen, are used at random on a real display with a
// window manager, where windows get their frames, sizes and focus from the server.
TEST(ToolsRandomUse, OfTheWidgetToolsPassesOnARealDisplay) {
    // A display of each size on which the tools are used: each takes the starts of its own size.
    for (const platform::Size size :
         {platform::Size{1920, 1080}, platform::Size{1366, 768}, platform::Size{1024, 768}}) {
        SCOPED_TRACE(base::format("%d x %d", size.width, size.height));
        const Display display(size);
        int run = 0;
        for (const std::string& entry : base::split(VELMORA_TOOL_TESTS, '|')) {
            const size_t equals = entry.find('=');
            ASSERT_NE(equals, std::string::npos) << entry;
            const std::string tool = entry.substr(0, equals);
            if (tool != "mazegen" && tool != "linesmith" && tool != "scribe" && tool != "dirsetup") continue;
            ++run;
            const std::string output =
                outputOf("VELMORA_TEST_DISPLAY='" + display.name() + "' '" + entry.substr(equals + 1) +
                         "' --gtest_filter='RandomUse.*' 2>&1; echo rc=$?");
            EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 1 test")) << tool << "\n" << output;
            EXPECT_THAT(output, testing::HasSubstr("\nrc=0\n")) << tool;
        }
        EXPECT_EQ(run, 4);
    }
}

}  // namespace
}  // namespace test
