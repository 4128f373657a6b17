#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "main/results/backup_steps.h"

/// What a backup folder holds, as the record that the suite's save writes tells it, and the stamps by which the end of
/// a run tells what it wrote.
namespace hub {

namespace backup {

/// The names that the shipped scripts give the files of a backup.
inline constexpr const char* recordName = "velmora-backup.txt";
inline constexpr const char* unfinishedMarkName = "velmora-backup.unfinished";
inline constexpr const char* resultsArchiveName = "velmora-results.tar";
inline constexpr const char* codesArchiveName = "velmora-codes.tar";
inline constexpr std::array keptAsideNames{"before-restore-results.tar", "before-restore-codes.tar",
                                           "before-restore-series.tar"};

}  // namespace backup

/// What a backup folder says of itself before a restore from it.
struct BackupRecord {
    /// When the backup was made, from its record or else from the time of its results archive.
    std::optional<base::DateTime> made;
    /// Whether the backup lists the size and checksum of its archives, so that a restore can check them whole.
    bool recorded = false;
    /// Whether the folder holds a backup at all.
    bool found = false;
    /// Whether the save that made it was cut short: it left its mark, which it removes only when the backup is whole.
    bool unfinished = false;
    /// The folder that each archive ("results", "codes", "series") was taken from, where its record names it: those of
    /// an earlier version do not.
    std::map<std::string, std::string> takenFrom;
};
BackupRecord readBackupRecord(const std::string& folder);

/// What the host knows of a file or folder, to tell whether it is the same one, as it was, at a later time.
struct FileStamp {
    std::string path;
    bool there = false;
    bool folder = false;
    unsigned long long device = 0, inode = 0, size = 0;
    /// The time of the last write, which an unpacking program sets to that of the file it unpacks, and the time of
    /// the last change, which nothing sets.
    long long modified = 0, changed = 0;

    static FileStamp of(const std::string& path);
    /// A file that nothing has written since, or a folder that is still the one it was, whatever came into it.
    bool unchangedIn(const FileStamp& now) const;
    bool operator==(const FileStamp&) const = default;
};

/// The archives that keep the present state, as they are before a restore, so that its end names only those that it
/// wrote: an earlier restore's, or another data folder's, are not the state before this one.
class KeptCopies {
public:
    explicit KeptCopies(const BackupPlan& plan);
    /// Those that the restore has written since.
    std::vector<std::string> written() const;

private:
    std::vector<FileStamp> before_;
};

}  // namespace hub
