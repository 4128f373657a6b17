#include "platform/trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/file.h"
#include "base/path.h"
#include "platform/clock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The desktop's data folder of this user: where the desktop keeps the trash. Nothing when neither it nor the home
/// folder is set as a full path; a relative one would put the trash wherever the program runs.
std::optional<fs::path> desktopDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data && fs::path(data).is_absolute()) return fs::path(data);
    const char* home = std::getenv("HOME");
    if (home && *home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share";
    return std::nullopt;
}

/// Makes the folder and those above it that are missing, readable by their owner only, as the desktop makes them.
bool makeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    if (folder.has_parent_path() && folder.parent_path() != folder && !makeFolder(folder.parent_path())) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(folder, error));
}

/// The path as the trash's record of it holds it: every byte but the unreserved ones and "/" as "%" and two hex
/// digits, so that blanks, line ends and letters beyond ASCII come back as they were.
std::string escapedPath(const std::string& path) {
    std::string text;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~' ||
                           byte == '/';
        if (plain) {
            text += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            text += hex;
        }
    }
    return text;
}

std::string deletionDate() {
    const std::tm now = localTime();
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &now);
    return text;
}

/// Creates the record of the file under a name that neither the records nor the trashed files have yet; the
/// record, made only when the name is free, keeps the name for this file. Returns the name, empty when none could be
/// made.
std::string reserveName(const fs::path& trash, const fs::path& original, const std::string& record) {
    const std::string stem = original.stem().string();
    const std::string extension = original.extension().string();
    // The record's name is the file's and an ending longer: a long name is shortened until the drive takes both.
    constexpr std::string_view recordEnding = ".trashinfo";
    const std::size_t longest = std::min(base::nameLimits((trash / "files").string()).name,
                                         base::nameLimits((trash / "info").string()).name - recordEnding.size());
    for (int number = 1; number < 10000; ++number) {
        const std::string name = base::shortenedName(
            number == 1 ? original.filename().string() : stem + "." + std::to_string(number) + extension, longest);
        std::error_code error;
        if (fs::exists(fs::symlink_status(trash / "files" / name, error))) continue;
        const fs::path info = trash / "info" / (name + std::string(recordEnding));
        const int file = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        const bool written = ::write(file, record.data(), record.size()) == static_cast<ssize_t>(record.size());
        if (::close(file) != 0 || !written) {
            ::unlink(info.c_str());
            return {};
        }
        return name;
    }
    return {};
}

/// Moves the file into the trash's files, copying it when the trash lies on another drive.
bool moveInto(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EXDEV) return false;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(from, error))) return false;
    if (!fs::copy_file(from, to, fs::copy_options::none, error)) {
        fs::remove(to, error);
        return false;
    }
    if (::unlink(from.c_str()) != 0) {
        fs::remove(to, error);
        return false;
    }
    return true;
}

}  // namespace

bool moveToTrash(const std::string& path) {
    // Always the user's own trash in the desktop's data folder, made when it is missing: a trash worked out from a
    // folder that is not there would land in the folder the program runs in.
    const auto data = desktopDataFolder();
    if (!data) return false;
    std::error_code error;
    const fs::path original = fs::absolute(base::resolvePath(path), error).lexically_normal();
    if (error || !fs::exists(fs::symlink_status(original, error))) return false;
    const fs::path trash = *data / "Trash";
    if (!makeFolder(trash / "files") || !makeFolder(trash / "info")) return false;
    const std::string record =
        "[Trash Info]\nPath=" + escapedPath(original.string()) + "\nDeletionDate=" + deletionDate() + "\n";
    const std::string name = reserveName(trash, original, record);
    if (name.empty()) return false;
    if (moveInto(original, trash / "files" / name)) return true;
    const fs::path info = trash / "info" / (name + ".trashinfo");
    ::unlink(info.c_str());
    return false;
}

}  // namespace platform
