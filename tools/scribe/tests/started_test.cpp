#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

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

/// The pages of a PDF file.
int pageCount(const std::string& pdf) {
    const size_t at = pdf.find("/Count ");
    return at == std::string::npos ? 0 : std::stoi(pdf.substr(at + 7));
}

// Two documents of one name in two folders, printed from the command line at the same moment on a machine without a
// printer: their printouts have the same name and second, and neither replaces the other.
TEST(StartedToPrint, TwoPrintoutsOfOneNameMadeAtOnceAreBothKept) {
    const test::ScratchFolder scratch;
    const std::string home = scratch.path().string() + "/";
    formats::VvorSettings settings;
    for (std::string& line : settings.paths) line = home;
    settings.path(formats::Path::Results) = home + "results/";
    formats::WriteVvor(home, settings);
    // Each printout shows by its pages which document it holds. Enough of them that the two programs print at once.
    const auto pages = [](int count) {
        std::string text;
        for (int page = 1; page < count; ++page) text += "page " + std::to_string(page) + "\r\n\f\r\n";
        return text + "end\r\n";
    };
    scratch.write("a/SAME.TXT", pages(40));
    scratch.write("b/SAME.TXT", pages(41));
    const std::string printouts = home + "results/printouts";
    std::filesystem::create_directories(printouts);
    const test::Display display({1024, 768});
    const std::string program = (test::buildFolder() / "bin" / "scribe").string();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const std::unique_ptr<test::Child> first = display.start({program, "/p", "a/SAME.TXT"}, home);
        const std::unique_ptr<test::Child> second = display.start({program, "/p", "b/SAME.TXT"}, home);
        // Each says where its printout is, and ends once that is read.
        EXPECT_TRUE(test::eventually([&] {
            if (display.activeProcess() == first->id() || display.activeProcess() == second->id())
                display.xdotool({"key", "Return"});
            return !first->running() && !second->running();
        }));
        std::vector<int> printed;
        for (const std::string& name : base::listFiles(printouts, "SAME-*.pdf")) {
            printed.push_back(pageCount(base::readFile(printouts + "/" + name)));
            std::filesystem::remove(printouts + "/" + name);
        }
        std::ranges::sort(printed);
        EXPECT_EQ(printed, (std::vector<int>{40, 41}));
    }
}

}  // namespace
}  // namespace scribe
