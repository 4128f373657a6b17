#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "base/error.h"
#include "tools/dirsetup/texts.h"

// Sets up a data folder of its own for a group or a therapist: the folder tree, the settings files pointed at it, the
// exchange files and empty result tables, all from an installation that exists.

namespace dirsetup {

struct StartPaths {
    std::string source;
    std::string target;
    /// Set when the command line names the language.
    std::optional<bool> german;
};

/// "<installation folder> L=<language code>", the folder resolved against `workingFolder`; anything else starts from
/// the working folder and leaves the language to be asked.
StartPaths readCommandLine(std::string_view commandLine, std::string_view workingFolder);

/// A typed folder made usable as a new folder: relative ones are taken from the working folder, and each name that
/// does not exist yet loses its blanks and, unless it holds a dot, is cut to eight characters, while each one that
/// exists is spelt as on the drive. No closing separator.
std::string shortenPath(std::string_view path);
/// A typed folder taken from the working folder where relative, its existing names spelt as on the drive and the
/// others as typed. No closing separator.
std::string hostSpelling(std::string_view path);
/// Whether shortenPath takes a blank or a letter from the folder's names or the path's ends, rather than only spelling
/// it in full.
bool isShortened(std::string_view path);
/// The code page of the installation's settings in the folder (western when it has none).
base::CodePage pageOfInstallation(std::string_view folder);

/// Whether the folder holds the settings of an installation.
bool holdsInstallation(std::string_view folder);
/// Whether the two name one folder, however they are spelt.
bool sameFolder(std::string_view a, std::string_view b);

/// The folders of a data tree, in the order they are made.
struct Tree {
    explicit Tree(std::string target);
    std::string base;
    std::string ll;
    std::string series;
    std::string results;
    /// The reports' folder, which the settings' outport pattern names as it is spelt here.
    std::string reports;
    std::string dbf;
    std::string vec;
    std::string bmp;
    std::string wav;
    std::string codes;
    std::string ii;
    std::vector<std::string> folders() const;
};

inline constexpr int settingsLineCount = 41;
inline constexpr int firstDirectoryLine = 10;
inline constexpr int directoryLineCount = 15;
inline constexpr size_t languageLine = 25;

/// The code page of the directory lines: that of the language the settings name.
base::CodePage pageOf(const std::vector<std::string>& vvorLines);

/// The directory lines (as text) of the copied settings after the results, exchange and outport lines are pointed into
/// the new tree and relative lines into the source, with what the run lists about them.
struct PathStep {
    std::array<std::string, directoryLineCount> paths;
    std::string oldBase;
    std::string newBase;
    std::vector<std::string> listed;
    /// The program folder of the settings is not the source: the user is asked whether to rewrite the others.
    bool ask = false;
    std::string question;
};
PathStep planPaths(const std::vector<std::string>& vvorLines, const std::string& source, const Tree& tree,
                   const Texts& texts);
/// The other directory lines, with the old program folder, in any letter case, replaced by the source.
void rewriteRemaining(PathStep& step);
/// A settings file's lines with its directory lines replaced in the code page, 41 lines in all.
std::vector<std::string> withPaths(std::vector<std::string> lines, const PathStep& step, base::CodePage page);

/// The work, a step at a time, so that the window stays live and can stop it between two steps.
class TreeSetup {
public:
    /// Where the run shows itself.
    struct Screen {
        std::function<void(const std::string& line)> list;
        std::function<bool(const std::string& question)> ask;
        /// An error that stops the run; the message box has the title "dirsetup".
        std::function<void(const std::string& message)> stop;
        /// A settings file has gone: the program ends.
        std::function<void(const std::string& message)> end;
    };

    TreeSetup(std::string source, std::string target, const Texts& texts, Screen screen);
    /// Does the next step; false when there was none left or the run has stopped.
    bool step();
    void cancel() { steps_.clear(); }
    bool finished() const { return steps_.empty(); }

private:
    void makeFolder(const std::string& folder);
    /// One file, listed as copied from and to.
    void copy(const std::string& from, const std::string& to, const std::string& name, const std::string& newName);
    /// A result table is copied only where none exists, so that a second run keeps the results.
    void copyTable(const std::string& from, const std::string& to, const std::string& name, const std::string& newName);
    void fail(const std::string& message);
    /// Why a file or folder failed, in the user's language.
    std::string cause(const base::Error& error) const;
    void pointPaths();

    std::string source_;
    std::string target_;
    Tree tree_;
    const Texts& texts_;
    Screen screen_;
    std::vector<std::string> vvorLines_;
    std::vector<std::string> okLines_;
    std::deque<std::function<void()>> steps_;
};

}  // namespace dirsetup
