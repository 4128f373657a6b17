#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"

/// Files by their suite paths (see base/path.h). Every failure throws base::Error with the path as its detail.
namespace base {

std::string readFile(std::string_view path);
/// The file as UTF-8, up to an end-of-file mark (Ctrl+Z) if it has one.
std::string readText(std::string_view path, CodePage page);
std::vector<std::string> readLines(std::string_view path, CodePage page);

/// Replaces the file in one step: after a crash it holds either the old or the new bytes, and perhaps a temporary file.
/// Through a symbolic link it replaces the file that the link names, and the link stays.
void writeFile(std::string_view path, std::string_view bytes);
/// What a writer does to the new file before it takes the old one's place, where the bytes alone do not make it.
struct Replacement {
    /// The temporary file's host path, in the folder of the file that it replaces, from that file's host path (behind
    /// any link); temporaryPath where none is given.
    std::function<std::string(const std::string& hostPath)> temporaryPath;
    /// Called with the temporary file's host path once it holds the bytes: what it changes there, as a table is
    /// changed record by record, replaces the file with them. What it throws leaves the file as it was.
    std::function<void(const std::string& temporary)> change;
};
/// As writeFile, with the steps of a writer that changes the new file where it lies.
void writeFile(std::string_view path, std::string_view bytes, const Replacement& replacement);
/// The host path under which this program makes a file whole before it gives it its own name: ".<name>.<pid>" in the
/// file's folder. Every temporary file of the suite is named so, so that one clean-up serves them all. Where the drive
/// would not take that name, being a few bytes longer than the file's own, <name> is shortened (see shortenedName), so
/// that every name that the drive takes can be written.
std::string temporaryPath(std::string_view hostPath);
/// The longest file name, in bytes, that the drive of a folder takes, and the longest whole path: as the drive says,
/// or 255 and 4095 where the folder cannot be asked (it is not there yet).
struct NameLimits {
    std::size_t name;
    std::size_t path;
};
NameLimits nameLimits(std::string_view hostFolder);
/// The file name cut to at most `bytes` bytes where it is longer, between letters, never inside one, and keeping the
/// ending from its last dot (where that is short) so that the kind of file stays. A name for a made file, such as a
/// printout's or a temporary one, that the drive would refuse as too long.
std::string shortenedName(std::string_view name, std::size_t bytes);
/// The file that a temporary one of this program stands for; empty when the path is not one of its temporaries. For a
/// temporary name that had to be shortened, the path that the shortened name gives.
std::string pathOfTemporary(std::string_view hostPath);
/// Removes from the folder the temporary files that programs which have ended left there when they were stopped: those
/// whose process is gone, and those of this program's own process, which at its start can only be an earlier
/// program's that had the same number. A temporary file of a program that still runs is its work and stays. For a
/// program's start, before it writes anything; a file that cannot be removed is left. Only files whose own name ends
/// with `ending` (such as ".pdf") are looked at, where it is given. Returns how many were removed.
int removeLeftTemporaries(std::string_view folder, std::string_view ending = {});
/// As writeFile, each line ended by CR LF.
void writeLines(std::string_view path, const std::vector<std::string>& lines, CodePage page);
/// What an append does while another program holds the file.
enum class WhenHeld {
    /// Fails with EBUSY: the other program may write its own copy over the file and so lose what was added.
    Refuse,
    /// Adds the bytes all the same, for a log whose line would otherwise be lost.
    Append,
};
/// Creates the file if it is missing. The file is claimed while the bytes are added (see File::lockPatiently).
void appendFile(std::string_view path, std::string_view bytes, WhenHeld whenHeld = WhenHeld::Refuse);

void copyFile(std::string_view from, std::string_view to);
void renameFile(std::string_view from, std::string_view to);
/// False if there was no such file.
bool removeFile(std::string_view path);
/// Creates the folder and any missing folders above it.
void createFolder(std::string_view path);
std::int64_t fileSize(std::string_view path);
/// When the file's bytes were last changed, in seconds of the calendar.
std::time_t modificationTime(std::string_view path);

/// A file made under a name that was new, and the number of that name (see writeNewFile).
struct NewFile {
    /// The host path that the file has.
    std::string path;
    int number;
};
/// Gives the names to try for a file that is to have a name of its own: number 1, 2, 3, ... in turn, until one is
/// free; an empty name ends the search.
using NewNames = std::function<std::string(int number)>;
/// Makes a file under a name that nothing has at the moment the file gets it: the first of `names` that no file,
/// folder or link has, even a link that leads nowhere. The file is whole and on disk before it has its name, as with
/// writeFile, and the name is taken in the same step that gives it, so that of two programs that make a file of one
/// name at once, neither replaces the other's: the second takes the next number. Fails with EEXIST where every name
/// is taken.
NewFile writeNewFile(const NewNames& names, std::string_view bytes);
/// The same for that one name.
void writeNewFile(std::string_view path, std::string_view bytes);
/// Writes the file only where there is none, its name taken as writeNewFile takes it: false where something has that
/// name, which then stays, be it a file that another program wrote a moment before. A link that leads nowhere is
/// written through, as writeFile writes the file that a link names.
bool writeFileWhereNone(std::string_view path, std::string_view bytes);
/// Gives a file the first of `names` that nothing has, in one step, as writeNewFile does.
NewFile renameToNewName(std::string_view from, const NewNames& names);
/// The same for that one name: where anything has it, fails with EEXIST, and both stay as they were.
void renameToNewName(std::string_view from, std::string_view to);

/// A change that a program makes to its files, as a test may stop it.
enum class FileChange { Open, Write, Rename, Remove };
/// Decides before each change whether it may happen: 0 lets it, a system error makes it fail with that error. `room`
/// holds the bytes that a write is to put; a test may lower it, and only that many are written before the write fails,
/// as on a disk that is full. A throw ends the program there, as a kill would. Opening for reading is never asked.
using FileFault = std::function<int(FileChange change, const std::string& path, std::int64_t& room)>;
/// The seam through which the tests make a disk full, a folder locked or a program end at the worst moment; nothing
/// is asked while none is set.
void setFileFault(FileFault fault);

/// From now on, the files and folders that this program and the programs that it starts create are for their owner
/// only: they hold health records. Every program calls it first.
void keepFilesPrivate();

/// An open file, for reading and writing at chosen places.
class File {
public:
    /// Update writes into a file that is there, Create makes it anew, empty, and Keep makes it only where it is
    /// missing and else keeps what it holds, in one step, so that a file that another program made a moment before
    /// loses nothing.
    enum class Mode { Read, Update, Append, Create, Keep };

    File(std::string_view path, Mode mode);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    std::int64_t size() const;
    /// Fewer bytes at the end of the file.
    std::string read(std::int64_t offset, std::int64_t count) const;
    /// In Append mode the bytes go to the end whatever the offset.
    void write(std::int64_t offset, std::string_view bytes);
    /// Returns when everything written is on disk.
    void sync();
    /// Cuts the file to `size` bytes.
    void truncate(std::int64_t size);
    /// Claims the file until it is closed; false while someone else has claimed it, be it with a lock of the whole
    /// file or with a lock of records in it, as an editor holds a file that it has open. A file system without locks
    /// keeps no one from writing. Needs a file that is open for writing.
    bool tryLock();
    /// As tryLock, but waits up to half a second for another writer that holds the file for a moment.
    bool lockPatiently();

private:
    void put(std::int64_t offset, std::string_view bytes);

    std::string path_;
    int descriptor_;
};

}  // namespace base
