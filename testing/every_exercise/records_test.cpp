// The records that a program leaves on each of its paths, byte for byte: a finished run, each cancel, each missing or
// bad file. The cases of a program stand in its folder's tests/records.txt, one block a case:
//
//     case cancel on the start form
//     alternative 2701 D              the alternative's code, and the language (USA where none is named)
//     remove ll/D/2701.txt            a file removed before the run (a path in the installation); as often as needed
//     empty bmp/x.bmp                 a file emptied before the run
//     write ll/D/x.txt "1","2"        a file's text replaced (one line) before the run
//     text ll/D/x.txt                 a file's text replaced by the lines that follow, up to "."
//     replace ll/D/x.txt b10, => b0,  the first text in a file replaced by the second, after the writes; as often as
//                                     needed
//     keep ll/D/x.txt 2               only the first lines of a file kept before the run, as many as the number says
//     mouse 0                         the settings say that there is no mouse
//     runmode 3 1                     the settings' run modes (flag word 4) with bit 3 set (0: cleared)
//     tasks 1                         the run's task count, in place of the alternative's
//     steps press Alt+X; box fehler   what the client does, in order, separated by ";"
//     R.DAT                           the bytes of "R.DAT", a line each, CR LF added; a line "-" alone is empty,
//                                     a last line "(no line end)" takes the CR LF from the line before it
//     "c",0,7,"A",5,0,0
//     -
//     .
//     R.DAT in the start folder       the bytes of an "R.DAT" that the run leaves in the folder it was started in, as
//     "c",0,7,"a",0,0,0               one without settings does where its rules write a record all the same; without
//     .                               this block, none may be there
//     R.DAT in the settings folder    the same for the folder that the command line names, where "VVOR" was looked for
//     .
//     errwin in the start folder      the lines of an "errwin.dat" in the folder that the run was started in, which a
//     .                               run without settings writes, as it knows no exchange folder, with the folder of
//                                     the installation written "<folder>/"; without this block, none may be there
//     errwin                          the lines of "errwin.dat" in the order written, as the reader gives them
//     6jumble,module1:prbinput,Datei nicht gefunden,...
//     .
//     FB.DAT                          the lines of "FB.DAT", where the run writes one; its absence is checked too
//     .
//
// The steps: press KEY (Enter, Space, Esc, Tab, Left, Right, Up, Down, Backspace, F1 to F12, a letter or digit, with
// Alt+, Ctrl+ or Shift+ before it, or a key code), type TEXT, click X Y (on the 640 x 480 screen that the cases run on,
// so in design units), click "TEXT" (the text shown), move X Y, down X Y, up X Y, wait SECONDS, waitfor TEXT (up to a
// minute), box TITLE (a message box with that title comes up, and Enter closes it), cancel (the cancel hot key, Alt+X).
// After the last step the run must end within a minute.
//
// An "errwin" without lines expects none; a case without "errwin" expects none as well. The log's lines carry the time
// of the virtual clock, which starts at 03-09-2026 10:00:00.
//
// A case that removes "VVOR" runs from a working folder of its own, "elsewhere/" in the installation, so that the
// folder it was started in and the folder that its command line names differ, and a record or log line that lands in
// the one is not taken for one in the other.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/code_page.h"
#include "base/text.h"
#include "testing/every_exercise/tested_program.h"
#include "testing/installation.h"
#include "testing/player.h"

namespace test {
namespace {

struct Expected {
    bool given = false;
    std::vector<std::string> lines;
};

struct RecordCase {
    std::string name;
    int alternative = 0;
    std::string language = "USA";
    std::vector<std::string> removed;
    std::vector<std::string> emptied;
    std::vector<std::pair<std::string, std::string>> written;
    /// The files replaced by a "text" block, with their lines.
    std::vector<std::pair<std::string, Expected>> texts;
    std::vector<std::array<std::string, 3>> replaced;
    bool mouse = true;
    std::vector<std::pair<int, bool>> runModes;
    std::optional<int> tasks;
    std::vector<std::pair<std::string, int>> kept;
    std::vector<std::string> steps;
    Expected result;
    Expected startFolderResult;
    Expected settingsFolderResult;
    Expected errorLog;
    Expected startFolderLog;
    Expected feedback;
    int line = 0;
};

std::string tableOf(const std::string& program) {
    for (const char* folder : {"exercises", "ddraw"}) {
        const std::string path = std::string(VELMORA_SOURCE_DIR) + '/' + folder + '/' + program + "/tests/records.txt";
        if (std::filesystem::exists(path)) return path;
    }
    return {};
}

std::vector<RecordCase> readCases(const std::string& path) {
    std::vector<RecordCase> cases;
    std::ifstream file(path);
    std::string line;
    Expected* block = nullptr;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (block) {
            if (line == ".") {
                block = nullptr;
            } else {
                block->lines.push_back(line == "-" ? "" : line);
            }
            continue;
        }
        if (line.empty() || line.starts_with('#')) continue;
        const auto blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : base::trim(line.substr(blank + 1));
        if (word == "case") {
            cases.push_back({.name = rest, .line = number});
            continue;
        }
        if (cases.empty()) throw std::runtime_error(path + ": a line before the first case");
        RecordCase& current = cases.back();
        if (word == "alternative") {
            std::istringstream words(rest);
            words >> current.alternative;
            if (std::string language; words >> language) current.language = language;
        } else if (word == "remove") {
            current.removed.push_back(rest);
        } else if (word == "empty") {
            current.emptied.push_back(rest);
        } else if (word == "write") {
            const auto gap = rest.find(' ');
            current.written.emplace_back(rest.substr(0, gap), gap == std::string::npos ? "" : rest.substr(gap + 1));
        } else if (word == "text") {
            current.texts.push_back({rest, {}});
            block = &current.texts.back().second;
        } else if (word == "replace") {
            const auto gap = rest.find(' ');
            const auto arrow = rest.find(" => ");
            if (gap == std::string::npos || arrow == std::string::npos || arrow < gap) {
                throw std::runtime_error(base::format("%s:%d: replace FILE TEXT => TEXT", path.c_str(), number));
            }
            current.replaced.push_back(
                {rest.substr(0, gap), rest.substr(gap + 1, arrow - gap - 1), rest.substr(arrow + 4)});
        } else if (word == "keep") {
            const auto gap = rest.rfind(' ');
            current.kept.emplace_back(rest.substr(0, gap), std::stoi(rest.substr(gap + 1)));
        } else if (word == "mouse") {
            current.mouse = rest != "0";
        } else if (word == "runmode") {
            std::istringstream words(rest);
            int bit = 0;
            int set = 1;
            words >> bit >> set;
            current.runModes.emplace_back(bit, set != 0);
        } else if (word == "tasks") {
            current.tasks = std::stoi(rest);
        } else if (word == "steps") {
            for (const std::string& step : base::split(rest, ';')) current.steps.push_back(base::trim(step));
        } else if (word == "R.DAT" && rest == "in the start folder") {
            block = &current.startFolderResult;
        } else if (word == "R.DAT" && rest == "in the settings folder") {
            block = &current.settingsFolderResult;
        } else if (word == "errwin" && rest == "in the start folder") {
            block = &current.startFolderLog;
        } else if (word == "R.DAT" && rest.empty()) {
            block = &current.result;
        } else if (word == "errwin") {
            block = &current.errorLog;
        } else if (word == "FB.DAT") {
            block = &current.feedback;
        } else {
            throw std::runtime_error(base::format("%s:%d: no such line: %s", path.c_str(), number, line.c_str()));
        }
        if (block) block->given = true;
    }
    return cases;
}

int keyNamed(const std::string& name) {
    using namespace platform::key;
    static const std::vector<std::pair<std::string, int>> named{
        {"Enter", enter},         {"Space", space},      {"Esc", escape}, {"Tab", tab},
        {"Left", left},           {"Right", right},      {"Up", up},      {"Down", down},
        {"Backspace", backspace}, {"Del", del},          {"Home", home},  {"End", end},
        {"PageUp", pageUp},       {"PageDown", pageDown}};
    for (const auto& [key, code] : named) {
        if (key == name) return code;
    }
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        return f1 + std::stoi(name.substr(1)) - 1;
    }
    if (name.size() == 1) return std::toupper(static_cast<unsigned char>(name[0]));
    return std::stoi(name);
}

void press(Player& player, std::string keys) {
    platform::Modifiers held;
    for (const auto& [prefix, flag] : {std::pair{"Alt+", &held.alt}, {"Ctrl+", &held.ctrl}, {"Shift+", &held.shift}}) {
        while (keys.starts_with(prefix)) {
            *flag = true;
            keys = keys.substr(std::string_view(prefix).size());
        }
    }
    player.press(keyNamed(keys), held);
}

platform::Point pointIn(const std::string& rest) {
    std::istringstream words(rest);
    platform::Point point;
    words >> point.x >> point.y;
    return point;
}

void play(Player& player, const std::string& step) {
    const auto blank = step.find(' ');
    const std::string word = step.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : step.substr(blank + 1);
    if (word == "press") {
        press(player, rest);
    } else if (word == "type") {
        player.type(rest);
    } else if (word == "click" && rest.starts_with('"')) {
        ASSERT_TRUE(player.find(base::trim(rest, "\""))) << "no " << rest << " on the screen: " << player.screenText();
        player.click(base::trim(rest, "\""));
    } else if (word == "click") {
        player.click(pointIn(rest));
    } else if (word == "move") {
        player.moveMouse(pointIn(rest));
    } else if (word == "down") {
        player.mouseDown(pointIn(rest));
    } else if (word == "up") {
        player.mouseUp(pointIn(rest));
    } else if (word == "wait") {
        player.wait(std::stod(rest));
    } else if (word == "waitfor") {
        ASSERT_TRUE(player.waitFor(rest, 60))
            << "never shown: " << rest << "; the screen shows " << player.screenText();
    } else if (word == "box") {
        ASSERT_TRUE(player.waitUntil([&] { return player.messageBox().has_value(); }, 60)) << "no message box";
        const std::string box = *player.messageBox();
        EXPECT_EQ(box.substr(0, box.find('\n')), rest) << "the message box: " << box;
        player.press(platform::key::enter);
    } else if (word == "cancel") {
        player.press('X', {.alt = true});
    } else {
        FAIL() << "no such step: " << step;
    }
}

std::string joined(std::vector<std::string> lines) {
    const bool ended = lines.empty() || lines.back() != "(no line end)";
    if (!ended) lines.pop_back();
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    if (!ended && !text.empty()) text.resize(text.size() - 2);
    return text;
}

/// The bytes of a file that a run has left in a folder of the installation ("" for its top), whatever the case of its
/// name, or none.
std::optional<std::string> leftIn(const Installation& installation, const std::string& folder, std::string_view file) {
    for (const auto& entry : std::filesystem::directory_iterator(installation.folder() + folder)) {
        const std::string name = entry.path().filename().string();
        if (base::upper(name) == base::upper(file)) return installation.readBytes(folder + name);
    }
    return std::nullopt;
}

void expectLeft(const Installation& installation, const std::string& folder, std::string_view file,
                const Expected& expected, const char* where) {
    const std::optional<std::string> left = leftIn(installation, folder, file);
    if (expected.given) {
        EXPECT_EQ(left.value_or("(none)"), joined(expected.lines)) << file << " in " << where;
    } else {
        EXPECT_FALSE(left) << "a " << file << " in " << where << ": " << *left;
    }
}

/// The lines of a log that a run has left in a folder of the installation, as the reader gives them, with the folder
/// of the installation, which differs from run to run, written "<folder>/". The full-screen programs write their log in
/// the window code page, so the folder's letters beyond ASCII stand there as that page's bytes read as OEM ones.
std::optional<std::vector<std::string>> logIn(Installation& installation, const std::string& folder) {
    const base::CodePage oem = installation.settings().codePage();
    const std::string inWindowPage = base::decode(base::encode(installation.folder(), base::ansiPage(oem)), oem);
    for (const auto& entry : std::filesystem::directory_iterator(installation.folder() + folder)) {
        const std::string name = entry.path().filename().string();
        if (base::upper(name) != "ERRWIN.DAT") continue;
        std::vector<std::string> lines = installation.readLines(folder + name);
        for (std::string& line : lines) {
            line = base::replace(base::replace(line, installation.folder(), "<folder>/"), inWindowPage, "<folder>/");
        }
        return lines;
    }
    return std::nullopt;
}

void playCase(const RecordCase& record) {
    SCOPED_TRACE(base::format("records.txt:%d: %s", record.line, record.name.c_str()));
    Installation installation(record.language);
    installation.setMousePresent(record.mouse);
    for (const auto& [bit, set] : record.runModes) {
        installation.settings().runModeFlags.set(static_cast<formats::RunMode>(bit), set);
    }
    formats::AlternativeRecord alternative =
        installation.alternative(record.alternative / 100, record.alternative % 100);
    ASSERT_EQ(base::trim(alternative.program), testedProgram()) << "the alternative is another program's";
    if (record.tasks) alternative.taskCount = *record.tasks;
    const std::string argument = installation.prepareRun(alternative);
    for (const std::string& file : record.removed) installation.remove(file);
    for (const std::string& file : record.emptied) installation.writeText(file, "");
    for (const auto& [file, text] : record.written) installation.writeText(file, text + "\r\n");
    for (const auto& [file, text] : record.texts) installation.writeText(file, joined(text.lines));
    for (const auto& [file, from, to] : record.replaced) installation.replaceText(file, from, to);
    for (const auto& [file, count] : record.kept) {
        std::vector<std::string> lines = installation.readLines(file);
        lines.resize(std::min(lines.size(), static_cast<size_t>(count)));
        installation.writeLines(file, lines);
    }

    // Without the settings the program knows only the folder it was started in and the one its command line names.
    const bool withoutSettings = std::ranges::find(record.removed, "VVOR") != record.removed.end();
    const std::string startFolder = withoutSettings ? "elsewhere/" : "";
    if (withoutSettings) std::filesystem::create_directories(installation.folder() + startFolder);
    Player player(installation.folder() + startFolder, argument);
    for (const std::string& step : record.steps) {
        ASSERT_FALSE(player.ended()) << "the run ended before: " << step;
        play(player, step);
        if (testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(player.waitForEnd(60)) << "the run did not end; the screen shows " << player.screenText();

    if (record.result.given) {
        const std::string bytes = installation.has("ii/R.DAT") ? installation.readBytes("ii/R.DAT") : "";
        EXPECT_EQ(bytes, joined(record.result.lines));
    }
    expectLeft(installation, startFolder, "R.DAT", record.startFolderResult, "the folder that the run was started in");
    if (withoutSettings) {
        expectLeft(installation, "", "R.DAT", record.settingsFolderResult, "the folder that the command line names");
        const std::optional<std::vector<std::string>> log = logIn(installation, startFolder);
        EXPECT_EQ(log.value_or(std::vector<std::string>{}), record.startFolderLog.lines)
            << "errwin.dat in the folder that the run was started in";
        EXPECT_EQ(log.has_value(), record.startFolderLog.given && !record.startFolderLog.lines.empty())
            << "errwin.dat in the folder that the run was started in";
    }
    EXPECT_EQ(installation.errorLog(), record.errorLog.lines);
    if (record.feedback.given) {
        const bool written = installation.has("ii/FB.DAT");
        EXPECT_EQ(written ? installation.readLines("ii/FB.DAT") : std::vector<std::string>{}, record.feedback.lines);
        EXPECT_EQ(written, !record.feedback.lines.empty());
    }
}

TEST(Records, OfEveryPathAreAsTheProgramWritesThem) {
    const std::string table = tableOf(testedProgram());
    if (table.empty()) GTEST_SKIP() << "no tests/records.txt";
    const std::vector<RecordCase> cases = readCases(table);
    ASSERT_FALSE(cases.empty());
    for (const RecordCase& record : cases) playCase(record);
}

}  // namespace
}  // namespace test
