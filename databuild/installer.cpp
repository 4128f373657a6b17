#include "databuild/installer.h"

#include <optional>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "databuild/layout.h"
#include "databuild/manifest.h"
#include "formats/start_files.h"

namespace databuild {
namespace {

namespace fs = std::filesystem;

/// The checksums of the files as they were installed: a file that no longer has its checksum is the user's.
constexpr const char* manifestName = ".installed";

constexpr fs::perms filePermissions = fs::perms::owner_read | fs::perms::owner_write;

/// The manifest's key: a file stays the same file when only the letter case of its name changes.
std::string keyOf(const std::string& name) {
    return base::lower(name);
}

/// The settings that the main program reads at its start, and which stop it for good when it cannot read them.
constexpr const char* settingsName = "VVOR";

bool holdsUserData(const std::string& name) {
    const std::string key = keyOf(name);
    // The opinion counts grow with every answer that clients give.
    return key.starts_with("vvor") || key.starts_with("results/") || key.starts_with("codes/") || key == "ii/mein";
}

/// Programs rely on every other file, so those are put back when they are missing.
bool mayBeDeleted(const std::string& name) {
    return name.starts_with("series/");
}

class Installer {
public:
    explicit Installer(const fs::path& home) : home_(home), before_(readManifest(home / manifestName)) {}

    void makeFolder(const fs::path& relative) const {
        fs::path folder = home_;
        for (const fs::path& name : relative) {
            folder = base::resolvePath((folder / name).string());
            if (fs::create_directory(folder)) fs::permissions(folder, fs::perms::owner_all);
        }
    }

    void addProgram(const fs::path& program) {
        const std::string name = program.filename();
        const std::string bytes = base::readFile(program.string());
        const std::string& shipped = after_[keyOf(name)] = checksum(bytes);
        if (present(name) != shipped) put(name, bytes);
        fs::permissions(pathOf(name), fs::perms::owner_all);
    }

    void addContent(const std::string& name, const std::string& bytes) {
        if (keyOf(name) == keyOf(settingsName)) setAsideUnreadableSettings(name);
        const std::string shipped = checksum(bytes);
        const std::optional<std::string> found = present(name);
        const std::string installed = before_.contains(keyOf(name)) ? before_.at(keyOf(name)) : "";
        after_[keyOf(name)] = shipped;
        if (!found) {
            if (installed.empty() || !mayBeDeleted(name)) put(name, bytes);
        } else if (*found == shipped || holdsUserData(name)) {
            return;
        } else if (*found == installed) {
            put(name, bytes);
        } else if (installed != shipped) {
            report_.keptFiles.push_back(name);
        }
    }

    InstallReport finish() {
        for (const auto& [name, sum] : before_) {
            const bool withdrawn = !after_.contains(name) && !holdsUserData(name);
            if (withdrawn && present(name) == sum) fs::remove(pathOf(name));
        }
        writeManifest(home_ / manifestName, after_);
        fs::permissions(home_ / manifestName, filePermissions);
        return report_;
    }

private:
    std::string pathOf(const std::string& name) const { return base::resolvePath((home_ / name).string()); }

    /// The user's settings are kept under another name, so that the shipped ones take their place.
    void setAsideUnreadableSettings(const std::string& name) {
        const std::string path = pathOf(name);
        if (!fs::exists(path) || formats::mainProgramStartsFrom(base::readFile(path), home_.string())) return;
        const auto asideName = [&name](int number) {
            return name + ".unreadable" + (number == 1 ? std::string() : std::to_string(number));
        };
        // The name is taken as the file gets it: an earlier one set aside, or any other file, is never replaced.
        const base::NewFile aside = base::renameToNewName(path, [&](int number) { return pathOf(asideName(number)); });
        report_.setAsideFiles.push_back(asideName(aside.number));
    }

    /// The checksum of the installation's file.
    std::optional<std::string> present(const std::string& name) const {
        const std::string path = pathOf(name);
        if (!fs::exists(path)) return {};
        return checksum(base::readFile(path));
    }

    void put(const std::string& name, std::string_view bytes) const {
        makeFolder(fs::path(name).parent_path());
        base::writeFile(pathOf(name), bytes);
        fs::permissions(pathOf(name), filePermissions);
    }

    fs::path home_;
    Manifest before_;
    Manifest after_;
    InstallReport report_;
};

}  // namespace

InstallReport install(const fs::path& contentTree, const std::vector<fs::path>& programs, const fs::path& home) {
    fs::create_directories(home);
    fs::permissions(home, fs::perms::owner_all);

    Installer installer(home);
    for (const std::string_view folder : installedFolders) installer.makeFolder(folder);
    for (const fs::path& program : programs) installer.addProgram(program);
    for (const fs::path& file : filesBelow(contentTree)) {
        installer.addContent(file, base::readFile((contentTree / file).string()));
    }
    return installer.finish();
}

}  // namespace databuild
