#include <gmock/gmock.h>

#include <filesystem>

#include "base/file.h"
#include "base/path.h"
#include "formats/vvor.h"
#include "platform/process.h"
#include "testing/build_folder.h"
#include "testing/display.h"
#include "testing/scratch_folder.h"

namespace scribe {
namespace {

// The editor itself, on a display with a window manager, started as the main program starts it from its menu while
// it works with a data folder that speaks German beside an English installation: from the installation, with an
// empty path for a new document and that folder.
TEST(StartedByTheMainProgram, SpeaksTheDataFoldersLanguageAndSavesThere) {
    const test::ScratchFolder scratch;
    const std::string home = scratch.path().string() + "/";
    formats::VvorSettings settings;
    for (std::string& line : settings.paths) line = home;
    formats::WriteVvor(home, settings);
    const std::string group = home + "Gruppe 1/";
    for (std::string& line : settings.paths) line = group;
    settings.languageCode = "D";
    std::filesystem::create_directories(group);
    formats::WriteVvor(group, settings);
    std::filesystem::create_symlink(test::buildFolder() / "bin" / "scribe", home + "scribe");

    const platform::Command command = platform::editorAloneCommand("scribe", home, group);
    std::vector<std::string> words{command.program};
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    ASSERT_EQ(words.size(), 3u);
    const test::Display display({1024, 768});
    const auto editor = display.start(words, home);
    const std::string title = "scribe - [Unbenannt]";
    ASSERT_TRUE(test::eventually([&] { return display.activeTitle() == title; })) << display.activeTitle();

    // Typed, then saved: Save As comes up in the data folder, so the bare name puts the file there.
    display.xdotool({"type", "Gruss"});
    display.xdotool({"key", "ctrl+s"});
    ASSERT_TRUE(test::eventually([&] { return display.activeTitle() != title; }));
    display.xdotool({"type", "neu.txt"});
    display.xdotool({"key", "Return"});
    EXPECT_TRUE(test::eventually([&] { return base::fileExists(group + "neu.txt"); }));
    EXPECT_FALSE(base::fileExists(home + "neu.txt"));
    ASSERT_TRUE(test::eventually([&] { return display.activeTitle() == "scribe - [neu.txt]"; }))
        << display.activeTitle();
    EXPECT_EQ(base::readFile(group + "neu.txt"), "Gruss");
    // Saved, it ends without a question.
    display.xdotool({"key", "alt+F4"});
    EXPECT_TRUE(test::eventually([&] { return !editor->running(); }));
}

}  // namespace
}  // namespace scribe
