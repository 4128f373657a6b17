// Every tool of the build gets random keys and clicks in its windows: its tests hold a random use, which runs with
// them.

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "base/text.h"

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

}  // namespace
}  // namespace test
