#include "platform/process.h"

#include <gtest/gtest.h>

#include <csignal>

#include "base/error.h"
#include "base/file.h"
#include "testing/scratch_folder.h"

namespace platform {
namespace {

void writeProgram(const std::string& path, const std::string& text) {
    base::writeFile(path, text);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST(Process, HandsOnArgumentsUntouched) {
    const test::ScratchFolder folder;
    writeProgram(folder / "6tool", "#!/bin/sh\nprintf '%s|' \"$@\" \"$HOME\" > out\nexit 3\n");
    Process child({"6TOOL.EXE", {" A 1  $HOME;*& ", ""}, folder / "", {"HOME=here"}});
    EXPECT_EQ(child.wait(), 3);
    EXPECT_FALSE(child.running());
    EXPECT_EQ(base::readFile(folder / "out"), " A 1  $HOME;*& ||here|");
}

TEST(Process, ServesTheCallerWhileItWaits) {
    Process child({"SLEEP.EXE", {"600"}});
    int calls = 0;
    const int code = child.wait([&] {
        if (++calls == 3) child.terminate();
    });
    EXPECT_EQ(code, 128 + SIGTERM);
}

TEST(Process, HandsOnItsErrorOutputWithoutBeingHeldUpByIt) {
    const test::ScratchFolder folder;
    // More than a pipe holds, so a child that nobody read from would never end.
    writeProgram(folder / "talker",
                 "#!/bin/sh\nhead -c 300000 /dev/zero | tr '\\0' x >&2\necho out\necho ' last' >&2\nexit 4\n");
    std::string errors;
    Command command{.program = folder / "talker", .errorOutput = [&](std::string_view piece) { errors += piece; }};
    EXPECT_EQ(Process(command).wait(), 4);
    EXPECT_EQ(errors, std::string(300000, 'x') + " last\n");
    errors.clear();
    EXPECT_EQ(Process(command).wait([] {}), 4);
    EXPECT_EQ(errors.size(), 300006u);
}

TEST(Process, NamesTheCauseOfAFailedStart) {
    const test::ScratchFolder folder;
    base::writeFile(folder / "data", "");
    writeProgram(folder / "text", "echo no shell may run this\n");
    const std::pair<std::string, int> cases[] = {
        {"NOSUCH.EXE", ENOENT}, {"", ENOENT}, {folder / "data", EACCES}, {folder / "text", ENOEXEC}};
    for (const auto& [program, cause] : cases) {
        try {
            startProcess({program});
            ADD_FAILURE() << program;
        } catch (const base::Error& error) {
            EXPECT_EQ(error.systemError(), cause) << program;
        }
    }
}

}  // namespace
}  // namespace platform
