#include "platform/trash.h"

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
#include "base/text.h"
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
/// Fails with the cause.
void makeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return;
    if (folder.has_parent_path() && folder.parent_path() != folder) makeFolder(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) == 0) return;
    const int cause = errno;
    if (cause == EEXIST && fs::is_directory(folder, error)) return;
    throw base::Error(base::ErrorCode::PathAccess, folder.string(), cause);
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

/// The name in the trash of the file's `number`th namesake there: its own name for the first, and "keep.2.bmp",
/// "keep.3.bmp", ... for further ones. A name too long for the drive is cut between letters, the number and the type
/// kept, so that a long name has namesakes too.
std::string trashName(const std::string& name, int number, std::size_t longest) {
    if (number == 1) return base::shortenedName(name, longest);
    // The type, as base::shortenedName keeps it: from the last dot, where that is short.
    constexpr std::size_t longestType = 16;
    const std::size_t dot = name.find_last_of('.');
    const std::string type =
        dot != std::string::npos && dot > 0 && name.size() - dot <= longestType ? name.substr(dot) : std::string();
    const std::string end = '.' + std::to_string(number) + type;
    const std::string_view front = std::string_view(name).substr(0, name.size() - type.size());
    return std::string(base::cutBetweenLetters(front, longest > end.size() ? longest - end.size() : 0)) + end;
}

/// Moves the file into the trash's files under that name, which nothing may have there yet: copied where the trash
/// lies on another drive.
void moveInto(const fs::path& from, const fs::path& to) {
    try {
        base::renameToNewName(from.string(), to.string());
        return;
    } catch (const base::Error& error) {
        if (error.systemError() != EXDEV) throw;
    }
    struct stat status {};
    if (::lstat(from.c_str(), &status) != 0) throw base::Error(base::ErrorCode::FileNotFound, from.string(), errno);
    if (!S_ISREG(status.st_mode)) throw base::Error(base::ErrorCode::PathAccess, from.string(), EXDEV);
    base::writeNewFile(to.string(), base::readFile(from.string()));
    ::chmod(to.c_str(), status.st_mode & 07777);
    try {
        base::removeFile(from.string());
    } catch (const base::Error&) {
        ::unlink(to.c_str());
        throw;
    }
}

}  // namespace

std::optional<base::Error> moveToTrash(const std::string& path) {
    // Always the user's own trash in the desktop's data folder, made when it is missing: a trash worked out from a
    // folder that is not there would land in the folder the program runs in.
    const auto data = desktopDataFolder();
    if (!data) return base::Error(base::ErrorCode::PathNotFound, "XDG_DATA_HOME");
    std::error_code error;
    const fs::path original = fs::absolute(base::resolvePath(path), error).lexically_normal();
    if (error) return base::Error(base::ErrorCode::PathAccess, path, error.value());
    if (!fs::exists(fs::symlink_status(original, error)))
        return base::Error(base::ErrorCode::FileNotFound, path, ENOENT);
    const fs::path trash = *data / "Trash";
    const fs::path files = trash / "files";
    const fs::path info = trash / "info";
    constexpr std::string_view recordEnding = ".trashinfo";
    try {
        makeFolder(files);
        makeFolder(info);
        // A record that a program was ended while writing it would lie there, named for no file, for good.
        base::removeLeftTemporaries(info.string(), recordEnding);
        const std::string recordText =
            "[Trash Info]\nPath=" + escapedPath(original.string()) + "\nDeletionDate=" + deletionDate() + "\n";
        // The record's name is the file's and an ending longer: a long name is shortened until the drive takes both.
        const std::size_t longest =
            std::min(base::nameLimits(files.string()).name, base::nameLimits(info.string()).name - recordEnding.size());
        const std::string name = original.filename().string();
        // The record takes the name first, as the desktop's own programs do, so that no other program gives it to
        // another file in the meantime; a file under that name with no record of its own takes the next.
        for (int number = 1; number < 10000; ++number) {
            const std::string trashed = trashName(name, number, longest);
            const fs::path record = info / (trashed + std::string(recordEnding));
            try {
                base::writeNewFile(record.string(), recordText);
            } catch (const base::Error& taken) {
                if (taken.systemError() == EEXIST) continue;
                throw;
            }
            try {
                moveInto(original, files / trashed);
                return std::nullopt;
            } catch (const base::Error& failure) {
                ::unlink(record.c_str());
                if (failure.systemError() != EEXIST) throw;
            }
        }
        return base::Error(base::ErrorCode::PathAccess, (files / name).string(), EEXIST);
    } catch (const base::Error& failure) {
        return failure;
    }
}

}  // namespace platform
