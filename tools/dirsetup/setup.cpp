#include "tools/dirsetup/setup.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "base/code_page.h"
#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "formats/result_file.h"

namespace dirsetup {
namespace {

namespace fs = std::filesystem;

std::string hostFolder(std::string_view path, std::string_view workingFolder) {
    fs::path folder(base::resolvePath(path));
    if (folder.is_relative()) folder = fs::path(workingFolder) / folder;
    return base::withoutSeparator(folder.lexically_normal().string());
}

std::string join(const std::string& folder, const std::string& name) {
    return folder.empty() || base::isSeparator(folder.back()) ? folder + name : folder + "/" + name;
}

std::vector<std::string> readSettings(const std::string& path) {
    std::vector<std::string> lines = base::splitLines(base::readFile(path));
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    base::writeFile(path, bytes);
}

/// Every `from`, in any letter case, scanned from the left without overlaps; the rest of the text stays as it is.
std::string replaceIgnoringCase(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    const std::string wanted = base::upper(from);
    std::string result;
    size_t at = 0;
    while (at < text.size()) {
        if (base::upper(text.substr(at, from.size())) == wanted) {
            result += to;
            at += from.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

}  // namespace

StartPaths readCommandLine(std::string_view commandLine, std::string_view workingFolder) {
    const std::string line = base::trim(commandLine);
    const size_t language = base::upper(line).rfind("L=");
    StartPaths start;
    if (language != std::string::npos && (language == 0 || line[language - 1] == ' ')) {
        start.german = base::upper(line.substr(language + 2)) == "D";
        start.source = hostFolder(base::trim(line.substr(0, language)), workingFolder);
    } else {
        start.source = hostFolder(line, workingFolder);
    }
    start.target = start.source + "/A";
    return start;
}

namespace {

std::string cleanPath(std::string_view typed, bool shorten) {
    const std::string text = base::trim(typed);
    // Where the working folder is gone, a relative path stays relative: no folder can be made there, which the
    // making of the tree then names with its cause.
    std::error_code gone;
    fs::path folder = base::isFullPath(text) ? fs::path("/") : fs::current_path(gone);
    // "x/.." goes before the names are looked up: below a folder that does not exist, no name could be found.
    const fs::path typedPath = fs::path(base::replace(text, "\\", "/")).lexically_normal();
    for (const fs::path& element : typedPath.relative_path()) {
        const std::string part = element.string();
        if (part.empty() || part == ".") continue;
        const std::string path = (folder / part).string();
        if (base::folderExists(path) || base::fileExists(path)) {
            // Spelt as on the drive, not as typed: the settings name the folder to programs that look it up letter
            // for letter, and "GRUPPE" is no folder where the drive has "Gruppe".
            folder /= base::fileNameOf(base::resolvePath(path));
            continue;
        }
        if (!shorten) {
            folder /= part;
            continue;
        }
        std::string name = base::replace(part, " ", "");
        // Eight letters, not bytes: a cut inside a letter leaves a name that no settings file can hold.
        if (!base::contains(name, ".")) name = base::left(name, 8);
        if (!name.empty()) folder /= name;
    }
    return base::withoutSeparator(folder.lexically_normal().string());
}

}  // namespace

std::string shortenPath(std::string_view typed) {
    return cleanPath(typed, true);
}

std::string hostSpelling(std::string_view typed) {
    return cleanPath(typed, false);
}

bool isShortened(std::string_view typed) {
    // A blank at either end is lost too: "Trail " makes the folder "Trail".
    return base::trim(typed) != typed || cleanPath(typed, false) != cleanPath(typed, true);
}

base::CodePage pageOfInstallation(std::string_view folder) {
    const std::string path = join(std::string(folder), "VVOR");
    try {
        return base::fileExists(path) ? pageOf(readSettings(path)) : base::oemPage("");
    } catch (const base::Error&) {
        return base::oemPage("");
    }
}

bool holdsInstallation(std::string_view folder) {
    return base::fileExists(join(std::string(folder), "VVOR"));
}

bool sameFolder(std::string_view a, std::string_view b) {
    std::error_code ignored;
    return fs::weakly_canonical(base::resolvePath(a), ignored) == fs::weakly_canonical(base::resolvePath(b), ignored);
}

Tree::Tree(std::string target)
    : base(target),
      ll(target + "/ll"),
      series(target + "/series"),
      results(target + "/results"),
      reports(results + "/r"),
      dbf(target + "/dbf"),
      vec(target + "/vec"),
      bmp(target + "/bmp"),
      wav(target + "/wav"),
      codes(target + "/codes"),
      ii(target + "/ii") {}

std::vector<std::string> Tree::folders() const {
    std::vector<std::string> folders{ll,  series, results, results + "/v", results + "/vv", reports, results + "/b",
                                     dbf, vec,    bmp};
    for (const char* letters : {"A", "F", "G", "KS", "L", "M", "S", "T", "V", "W"})
        folders.push_back(bmp + "/" + letters);
    for (const std::string& folder : {wav, codes, ii, base + "/vok"}) folders.push_back(folder);
    return folders;
}

base::CodePage pageOf(const std::vector<std::string>& vvorLines) {
    return base::oemPage(vvorLines.size() >= languageLine ? base::trim(vvorLines[languageLine - 1]) : "");
}

PathStep planPaths(const std::vector<std::string>& vvorLines, const std::string& source, const Tree& tree,
                   const Texts& texts) {
    PathStep step;
    const base::CodePage page = pageOf(vvorLines);
    for (int i = 0; i < directoryLineCount; ++i) {
        const size_t line = static_cast<size_t>(firstDirectoryLine - 1 + i);
        step.paths[static_cast<size_t>(i)] = line < vvorLines.size() ? base::decode(vvorLines[line], page) : "";
    }
    step.paths[3] = tree.results + "/";
    step.paths[9] = tree.ii + "/";
    step.paths[13] = tree.reports + "/*";
    step.listed = {"", texts.resultsPath + step.paths[3], texts.exchangePath + step.paths[9],
                   "Outport:       " + step.paths[13]};
    // The shipped lines are relative to the installation, which the new tree is not inside: they are given the
    // source's folder, so that the new tree finds the programs, texts, tables and pictures there.
    const std::string sourceFolder = source + "/";
    for (const int k : {0, 1, 2, 4, 5, 6, 7, 8}) {
        std::string& path = step.paths[static_cast<size_t>(k)];
        const std::string line = base::trim(path);
        if (line.empty() || base::isFullPath(line)) continue;
        path = sourceFolder + (line.starts_with(".\\") || line.starts_with("./") ? line.substr(2) : line);
        if (path == sourceFolder + ".") path = sourceFolder;
    }
    // Compared regardless of case, as the main program finds its files; shown and written as spelt, since a host
    // path in capitals names a folder that a file system that tells the cases apart does not have.
    step.newBase = base::trim(sourceFolder);
    step.oldBase = base::trim(step.paths[0]);
    if (base::upper(step.oldBase) == base::upper(step.newBase)) {
        step.listed.push_back("");
        step.listed.push_back(texts.programPath + ":      " + step.oldBase);
        return step;
    }
    step.ask = true;
    step.listed.push_back("");
    const std::string first = texts.yourSource + ": " + step.newBase;
    const std::string second = texts.programPathOfVvor + ": " + step.oldBase;
    step.listed.insert(step.listed.end(), {first, second, texts.rewriteQuestion});
    step.question = first + "\n" + second + "\n\n" + texts.rewriteQuestion;
    return step;
}

void rewriteRemaining(PathStep& step) {
    for (const int k : {0, 1, 2, 4, 5, 6, 7, 8}) {
        std::string& path = step.paths[static_cast<size_t>(k)];
        path = replaceIgnoringCase(path, step.oldBase, step.newBase);
    }
}

std::vector<std::string> withPaths(std::vector<std::string> lines, const PathStep& step, base::CodePage page) {
    lines.resize(std::max<size_t>(lines.size(), settingsLineCount));
    for (int i = 0; i < directoryLineCount; ++i)
        lines[static_cast<size_t>(firstDirectoryLine - 1 + i)] = base::encode(step.paths[static_cast<size_t>(i)], page);
    lines.resize(settingsLineCount);
    return lines;
}

TreeSetup::TreeSetup(std::string source, std::string target, const Texts& texts, Screen screen)
    : source_(std::move(source)),
      target_(std::move(target)),
      tree_(target_),
      texts_(texts),
      screen_(std::move(screen)) {
    steps_.push_back([this] {
        screen_.list(texts_.makingFolders);
        screen_.list(" ");
    });
    // Every level of the target that is missing, from the top down.
    fs::path level = target_.starts_with('/') ? fs::path("/") : fs::path();
    for (const auto& part : fs::path(target_).relative_path()) {
        level /= part;
        steps_.push_back([this, folder = level.string()] { makeFolder(folder); });
    }
    for (const std::string& folder : tree_.folders()) steps_.push_back([this, folder] { makeFolder(folder); });
    // A folder set up before keeps its own settings and exchange files, such as the counts of its opinion survey: only
    // what it lacks comes from the source. Its settings still get the directory lines of the tree below.
    for (const char* name : {"VVOR", "VVOR.OK"}) {
        steps_.push_back([this, name] {
            if (base::fileExists(join(target_, name))) return screen_.list(texts_.kept + join(target_, name));
            screen_.list(texts_.copying);
            copy(source_, target_, name, "");
        });
    }
    steps_.push_back([this] {
        const std::string from = join(source_, "ii");
        // What the source has still to store is its own: taken over, the new folder would store it a second time. So
        // is the result of its last run, which no run of the new folder wrote.
        std::vector<std::string> names = base::listFiles(from);
        std::erase_if(names, [](const std::string& name) {
            return formats::holdsWhatWaits(name) || base::equalsIgnoringCase(name, formats::resultFileName);
        });
        const auto kept = [this](const std::string& name) { return base::fileExists(join(tree_.ii, name)); };
        if (!std::ranges::all_of(names, kept) || names.empty()) screen_.list(texts_.copying);
        // A step a file, so that a stop comes between two files.
        std::vector<std::function<void()>> files;
        for (const std::string& name : names) {
            files.push_back([this, from, name, kept] {
                if (kept(name)) return screen_.list(texts_.kept + join(tree_.ii, name));
                copy(from, tree_.ii, name, "");
            });
        }
        steps_.insert(steps_.begin(), files.begin(), files.end());
    });
    steps_.push_back([this] {
        for (auto [lines, name] : {std::pair{&vvorLines_, "VVOR"}, {&okLines_, "VVOR.OK"}}) {
            const std::string path = join(target_, name);
            if (!base::fileExists(path)) return screen_.end(path + " not found!");
            try {
                *lines = readSettings(path);
            } catch (const base::Error& error) {
                return fail(path + "\n" + cause(error));
            }
        }
    });
    for (const char* table : {"gw", "ew", "sw"}) {
        steps_.push_back([this, table] {
            copyTable(join(source_, "dbf"), tree_.results, std::string(table) + ".ler", std::string(table) + ".dbf");
        });
    }
    steps_.push_back([this] {
        const std::string from = join(source_, "results");
        if (base::fileExists(join(from, "IntakeJ.dbf"))) copyTable(from, tree_.results, "IntakeJ.dbf", "");
    });
    steps_.push_back([this] { pointPaths(); });
    steps_.push_back([this] { screen_.list(texts_.done); });
}

bool TreeSetup::step() {
    if (steps_.empty()) return false;
    const std::function<void()> next = std::move(steps_.front());
    steps_.pop_front();
    next();
    return true;
}

void TreeSetup::fail(const std::string& message) {
    steps_.clear();
    screen_.stop(message);
}

std::string TreeSetup::cause(const base::Error& error) const {
    return formats::fileFailureCause(error, &texts_ == &textsFor(true));
}

void TreeSetup::makeFolder(const std::string& folder) {
    if (base::folderExists(folder) || base::fileExists(folder)) return;
    screen_.list(folder);
    try {
        base::createFolder(folder);
    } catch (const base::Error& error) {
        // Every level above is made before, so a folder that is missing on the way is the one that a relative path
        // starts from: the working folder, which was removed.
        const bool above = error.systemError() == ENOENT;
        fail("error making directory\n" + folder + "\n" +
             cause(above ? base::Error(base::ErrorCode::PathNotFound, folder) : error));
    }
}

void TreeSetup::copy(const std::string& from, const std::string& to, const std::string& name,
                     const std::string& newName) {
    const std::string stored = newName.empty() ? name : newName;
    const std::string target = join(to, stored);
    try {
        const std::string bytes = base::readFile(join(from, name));
        // Only what the folder lacks is copied: a file that another program put there since the look before stays.
        if (!base::writeFileWhereNone(target, bytes)) return screen_.list(texts_.kept + target);
    } catch (const base::Error& error) {
        return fail("error copying\n" + join(from, name) + "\nto\n" + target + "\n\n" + cause(error));
    }
    screen_.list(join(from, name) + "     " + target);
}

void TreeSetup::copyTable(const std::string& from, const std::string& to, const std::string& name,
                          const std::string& newName) {
    const std::string stored = join(to, newName.empty() ? name : newName);
    if (base::fileExists(stored)) return screen_.list(texts_.kept + stored);
    screen_.list(texts_.copying);
    copy(from, to, name, newName);
}

void TreeSetup::pointPaths() {
    PathStep step = planPaths(vvorLines_, source_, tree_, texts_);
    for (const std::string& line : step.listed) screen_.list(line);
    if (step.ask) {
        if (screen_.ask(step.question)) {
            rewriteRemaining(step);
            screen_.list(texts_.yes);
        } else {
            screen_.list(texts_.no);
        }
    }
    for (auto [lines, name] : {std::pair{&vvorLines_, "VVOR"}, {&okLines_, "VVOR.OK"}}) {
        const std::string path = join(target_, name);
        if (!base::fileExists(path)) return screen_.end(path + " not found!");
        try {
            writeLines(path, withPaths(*lines, step, pageOf(vvorLines_)));
        } catch (const base::Error& error) {
            return fail(path + "\n" + cause(error));
        }
    }
}

}  // namespace dirsetup
