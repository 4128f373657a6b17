#include "base/file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "base/error.h"
#include "base/path.h"
#include "base/text.h"

namespace base {
namespace {

constexpr char endOfFileMark = '\x1A';

ErrorCode codeFor(int systemError, std::string_view path) {
    switch (systemError) {
        case ENOENT:
            return folderExists(folderOf(path)) ? ErrorCode::FileNotFound : ErrorCode::PathNotFound;
        case ENOTDIR:
            return ErrorCode::PathNotFound;
        case ENAMETOOLONG:
            return ErrorCode::BadFileName;
        case EACCES:
        case EPERM:
        case EROFS:
            return ErrorCode::PermissionDenied;
        case ENOSPC:
        case EDQUOT:
            return ErrorCode::DiskFull;
        case EMFILE:
        case ENFILE:
            return ErrorCode::TooManyFiles;
        case EIO:
            return ErrorCode::DeviceIo;
        default:
            return ErrorCode::PathAccess;
    }
}

[[noreturn]] void fail(std::string_view path, int systemError = errno) {
    throw Error(codeFor(systemError, path), std::string(path), systemError);
}

FileFault& fileFault() {
    static FileFault fault;
    return fault;
}

struct Allowance {
    int error = 0;
    /// Of the bytes to write, those that may be written before the error.
    std::int64_t room = 0;
};

Allowance ask(FileChange change, std::string_view path, std::int64_t count) {
    if (!fileFault()) return {.room = count};
    std::int64_t room = count;
    const int error = fileFault()(change, std::string(path), room);
    return {.error = error, .room = error == 0 ? count : std::clamp<std::int64_t>(room, 0, count)};
}

void allow(FileChange change, std::string_view path) {
    if (const int error = ask(change, path, 0).error; error != 0) fail(path, error);
}

int openFlags(File::Mode mode) {
    switch (mode) {
        case File::Mode::Update:
            return O_RDWR;
        case File::Mode::Append:
            return O_WRONLY | O_CREAT | O_APPEND;
        case File::Mode::Create:
            return O_RDWR | O_CREAT | O_TRUNC;
        case File::Mode::Keep:
            return O_RDWR | O_CREAT;
        default:
            return O_RDONLY;
    }
}

}  // namespace

File::File(std::string_view path, Mode mode) : path_(path), descriptor_(-1) {
    if (mode != Mode::Read) allow(FileChange::Open, path);
    descriptor_ = ::open(resolvePath(path).c_str(), openFlags(mode) | O_CLOEXEC, 0666);
    if (descriptor_ < 0) fail(path_);
}

File::~File() {
    ::close(descriptor_);
}

std::int64_t File::size() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) fail(path_);
    if (S_ISDIR(status.st_mode)) fail(path_, EISDIR);
    return status.st_size;
}

std::string File::read(std::int64_t offset, std::int64_t count) const {
    std::string bytes(std::max<std::int64_t>(0, std::min(count, size() - offset)), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(descriptor_, bytes.data() + done, bytes.size() - done, offset + done);
        if (got == 0) break;
        if (got < 0 && errno != EINTR) fail(path_);
        if (got > 0) done += got;
    }
    bytes.resize(done);
    return bytes;
}

void File::write(std::int64_t offset, std::string_view bytes) {
    const Allowance allowance = ask(FileChange::Write, path_, std::ssize(bytes));
    put(offset, bytes.substr(0, allowance.room));
    if (allowance.error != 0) fail(path_, allowance.error);
}

void File::put(std::int64_t offset, std::string_view bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done, offset + done);
        if (written < 0 && errno != EINTR) fail(path_);
        if (written > 0) done += written;
    }
}

void File::sync() {
    if (::fdatasync(descriptor_) != 0) fail(path_);
}

void File::truncate(std::int64_t size) {
    if (::ftruncate(descriptor_, size) != 0) fail(path_);
}

bool File::tryLock() {
    // Programs claim files in two ways that do not see each other: the whole file (flock) or records in it (fcntl,
    // lockf). Both are asked. A lock of the open file itself conflicts with the record locks of every other process,
    // and is let go, as the flock is, when the file is closed. A file system without locks must not keep anyone from
    // writing.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(descriptor_, F_OFD_SETLK, &whole) == 0 || (errno != EAGAIN && errno != EACCES)) return true;
    ::flock(descriptor_, LOCK_UN);
    return false;
}

bool File::lockPatiently() {
    // Another writer of the suite holds a file for a few milliseconds; giving up at once would lose what is to be
    // written.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (tryLock()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string readFile(std::string_view path) {
    const File file(path, File::Mode::Read);
    return file.read(0, file.size());
}

std::string readText(std::string_view path, CodePage page) {
    const std::string bytes = readFile(path);
    return decode(std::string_view(bytes).substr(0, bytes.find(endOfFileMark)), page);
}

std::vector<std::string> readLines(std::string_view path, CodePage page) {
    return splitLines(readText(path, page));
}

namespace {

/// The file that a write to the host path replaces: the one that a symbolic link leads to, as editors write it, so that
/// the link stays a link and the file that it names gets the bytes.
std::string fileBehindLinks(std::string target) {
    // As many links as the system itself follows in one path.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
        std::error_code error;
        const std::filesystem::path to = std::filesystem::read_symlink(target, error);
        if (error || to.empty()) return target;
        target = to.is_absolute() ? to.string() : (std::filesystem::path(target).parent_path() / to).string();
    }
    return target;
}

}  // namespace

void writeFile(std::string_view path, std::string_view bytes) {
    writeFile(path, bytes, {});
}

void writeFile(std::string_view path, std::string_view bytes, const Replacement& replacement) {
    const std::string target = fileBehindLinks(resolvePath(path));
    // A name that the drive refuses is refused before any byte is written under the temporary one.
    if (fileNameOf(target).size() > nameLimits(folderOf(target)).name) fail(path, ENAMETOOLONG);
    const std::string temporary = replacement.temporaryPath ? replacement.temporaryPath(target) : temporaryPath(target);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    // Renaming would go round the protection of a read-only file.
    if (replacing && ::access(target.c_str(), W_OK) != 0) fail(path);
    try {
        File file(temporary, File::Mode::Create);
        if (replacing) ::chmod(temporary.c_str(), old.st_mode);
        file.write(0, bytes);
        if (replacement.change) {
            try {
                replacement.change(temporary);
            } catch (const Error&) {
                throw;
            } catch (...) {
                // Such as a damaged table that the change cannot read: the file stays as it was, and alone.
                ::unlink(temporary.c_str());
                throw;
            }
        }
        // Also what the change wrote through a file of its own.
        file.sync();
        renameFile(temporary, target);
    } catch (const Error& error) {
        ::unlink(temporary.c_str());
        fail(path, error.systemError());
    }
}

std::string temporaryPath(std::string_view hostPath) {
    const std::string folder = folderOf(hostPath);
    const std::string ending = '.' + std::to_string(::getpid());
    const NameLimits limits = nameLimits(folder);
    // The dot in front, the ending, and for the whole path the folder and the byte that ends it.
    const std::size_t taken = 1 + ending.size();
    std::size_t room = limits.name > taken ? limits.name - taken : 1;
    if (limits.path > folder.size() + taken) room = std::min(room, limits.path - folder.size() - taken);
    return folder + '.' + shortenedName(fileNameOf(hostPath), std::max<std::size_t>(room, 1)) + ending;
}

NameLimits nameLimits(std::string_view hostFolder) {
    const std::string folder(hostFolder.empty() ? std::string_view(".") : hostFolder);
    const long name = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const long path = ::pathconf(folder.c_str(), _PC_PATH_MAX);
    // PATH_MAX counts the byte that ends the path.
    return {.name = name > 0 ? static_cast<std::size_t>(name) : 255,
            .path = path > 1 ? static_cast<std::size_t>(path) - 1 : 4095};
}

std::string shortenedName(std::string_view name, std::size_t bytes) {
    if (name.size() <= bytes) return std::string(name);
    constexpr std::size_t longestEnding = 16;
    const std::size_t dot = name.find_last_of('.');
    std::string_view ending;
    if (dot != std::string_view::npos && dot > 0 && name.size() - dot <= longestEnding && name.size() - dot < bytes)
        ending = name.substr(dot);
    const std::string_view front = name.substr(0, name.size() - ending.size());
    return std::string(cutBetweenLetters(front, bytes - ending.size())) + std::string(ending);
}

std::string pathOfTemporary(std::string_view hostPath) {
    const std::string name = fileNameOf(hostPath);
    const std::string ending = '.' + std::to_string(::getpid());
    if (name.size() <= ending.size() + 1 || name.front() != '.' || !name.ends_with(ending)) return {};
    return folderOf(hostPath) + name.substr(1, name.size() - 1 - ending.size());
}

namespace {

/// The process that writes a temporary file, by its name ".<name>.<pid>", where <name> ends with `ending`; 0 for any
/// other name.
pid_t writerOf(const std::string& name, std::string_view ending) {
    const size_t dot = name.find_last_of('.');
    if (name.size() < 4 || name.front() != '.' || dot < 2 || dot + 1 == name.size() || dot + 10 < name.size()) return 0;
    if (!std::string_view(name).substr(1, dot - 1).ends_with(ending)) return 0;
    if (!std::all_of(name.begin() + dot + 1, name.end(), [](char c) { return isDigit(c); })) return 0;
    return static_cast<pid_t>(std::stol(name.substr(dot + 1)));
}

bool runs(pid_t process) {
    // A process of another user still counts as running.
    return process != ::getpid() && (::kill(process, 0) == 0 || errno == EPERM);
}

}  // namespace

int removeLeftTemporaries(std::string_view folder, std::string_view ending) {
    std::error_code error;
    int removed = 0;
    for (std::filesystem::directory_iterator entries(resolvePath(folder), error), end; !error && entries != end;
         entries.increment(error)) {
        const auto& entry = *entries;
        const pid_t writer = writerOf(entry.path().filename().string(), ending);
        std::error_code asked;
        if (writer <= 0 || runs(writer) || entry.is_symlink(asked) || !entry.is_regular_file(asked)) continue;
        try {
            if (removeFile(entry.path().string())) ++removed;
        } catch (const Error&) {
            // What cannot be removed now is tried again at the next start.
        }
    }
    return removed;
}

void writeLines(std::string_view path, const std::vector<std::string>& lines, CodePage page) {
    writeFile(path, encode(joinLines(lines), page));
}

void appendFile(std::string_view path, std::string_view bytes, WhenHeld whenHeld) {
    File file(path, File::Mode::Append);
    if (!file.lockPatiently() && whenHeld == WhenHeld::Refuse) fail(path, EBUSY);
    file.write(file.size(), bytes);
    file.sync();
}

void copyFile(std::string_view from, std::string_view to) {
    writeFile(to, readFile(from));
}

void renameFile(std::string_view from, std::string_view to) {
    allow(FileChange::Rename, to);
    if (::rename(resolvePath(from).c_str(), resolvePath(to).c_str()) != 0) fail(from);
}

bool removeFile(std::string_view path) {
    // Removing what is not there changes nothing, so it is not asked about.
    if (fileFault() && fileExists(path)) allow(FileChange::Remove, path);
    if (::unlink(resolvePath(path).c_str()) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) fail(path);
    return false;
}

void createFolder(std::string_view path) {
    std::error_code error;
    if (!folderExists(path)) std::filesystem::create_directories(resolvePath(path), error);
    if (error) fail(path, error.value());
}

std::int64_t fileSize(std::string_view path) {
    return File(path, File::Mode::Read).size();
}

std::time_t modificationTime(std::string_view path) {
    struct stat status {};
    if (::stat(resolvePath(path).c_str(), &status) != 0) fail(path);
    return status.st_mtime;
}

namespace {

/// Gives the file at `from` the name `to` unless something has that name: 0, or the error, EEXIST where the name is
/// taken. One step, so that no other program can take the name between a look and the rename.
int claimName(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    // A drive that cannot rename so: a second link takes the name only where it is free.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    // Nor one that takes a second link: an empty file takes the name, and the whole one then takes its place.
    const int placeholder = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (placeholder < 0) return errno;
    ::close(placeholder);
    if (::rename(from.c_str(), to.c_str()) == 0) return 0;
    const int error = errno;
    ::unlink(to.c_str());
    return error;
}

/// Gives the file at the host path `from` the first free one of `names`; where that fails, the error names the first.
/// `removeOnFailure` takes the file away where it gets no name, as a temporary one of writeNewFile.
NewFile claimFirstFree(const std::string& from, const std::string& first, const NewNames& names, bool removeOnFailure) {
    const auto failWith = [&](const std::string& path, int error) {
        if (removeOnFailure) ::unlink(from.c_str());
        fail(path, error);
    };
    // Far more than a folder holds of one name: a search that goes on further would find nothing free.
    constexpr int mostNumbers = 100000;
    for (int number = 1; number <= mostNumbers; ++number) {
        const std::string wanted = number == 1 ? first : names(number);
        if (wanted.empty()) break;
        const std::string host = resolvePath(wanted);
        int error = ask(FileChange::Rename, wanted, 0).error;
        if (error == 0) error = claimName(from, host);
        if (error == 0) return {.path = host, .number = number};
        if (error != EEXIST) failWith(wanted, error);
    }
    failWith(first, EEXIST);
    return {};
}

}  // namespace

NewFile writeNewFile(const NewNames& names, std::string_view bytes) {
    const std::string first = names(1);
    if (first.empty()) fail(first, ENOENT);
    const std::string target = resolvePath(first);
    // As in writeFile: a name that the drive refuses is refused before any byte is written under the temporary one.
    if (fileNameOf(target).size() > nameLimits(folderOf(target)).name) fail(first, ENAMETOOLONG);
    const std::string temporary = temporaryPath(target);
    try {
        File file(temporary, File::Mode::Create);
        file.write(0, bytes);
        file.sync();
    } catch (const Error& error) {
        ::unlink(temporary.c_str());
        fail(first, error.systemError());
    }
    return claimFirstFree(temporary, first, names, true);
}

void writeNewFile(std::string_view path, std::string_view bytes) {
    (void)writeNewFile([path](int number) { return number == 1 ? std::string(path) : std::string(); }, bytes);
}

bool writeFileWhereNone(std::string_view path, std::string_view bytes) {
    try {
        writeNewFile(path, bytes);
        return true;
    } catch (const Error& error) {
        if (error.systemError() != EEXIST) throw;
    }
    struct stat link {};
    const std::string host = resolvePath(path);
    if (fileExists(path) || ::lstat(host.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return false;
    writeFile(path, bytes);
    return true;
}

NewFile renameToNewName(std::string_view from, const NewNames& names) {
    const std::string host = resolvePath(from);
    struct stat status {};
    if (::lstat(host.c_str(), &status) != 0) fail(from);
    const std::string first = names(1);
    if (first.empty()) fail(first, ENOENT);
    return claimFirstFree(host, first, names, false);
}

void renameToNewName(std::string_view from, std::string_view to) {
    (void)renameToNewName(from, [to](int number) { return number == 1 ? std::string(to) : std::string(); });
}

void setFileFault(FileFault fault) {
    fileFault() = std::move(fault);
}

void keepFilesPrivate() {
    ::umask(S_IRWXG | S_IRWXO);
}

}  // namespace base
