#include "main/results/backup_record.h"

#include <sys/stat.h>

#include <charconv>
#include <ctime>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/text.h"

namespace hub {

using namespace backup;

namespace {

std::optional<base::DateTime> compactDateTime(const std::string& date, const std::string& time) {
    const auto number = [](const std::string& text, size_t at, size_t length) {
        int value = -1;
        if (at + length > text.size()) return -1;
        const char* first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + length, value);
        return error == std::errc() && end == first + length ? value : -1;
    };
    base::DateTime made{.year = number(date, 0, 4),
                        .month = number(date, 4, 2),
                        .day = number(date, 6, 2),
                        .hour = number(time, 0, 2),
                        .minute = number(time, 2, 2),
                        .second = number(time, 4, 2)};
    if (date.size() != 8 || made.year < 0 || made.month < 1 || made.month > 12 || made.day < 1 || made.day > 31 ||
        made.hour < 0 || made.hour > 23 || made.minute < 0 || made.minute > 59)
        return std::nullopt;
    return made;
}

}  // namespace

FileStamp FileStamp::of(const std::string& path) {
    FileStamp stamp{.path = path};
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return stamp;
    stamp.there = true;
    stamp.folder = S_ISDIR(status.st_mode);
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = static_cast<unsigned long long>(status.st_size);
    stamp.modified = static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec;
    stamp.changed = static_cast<long long>(status.st_ctim.tv_sec) * 1000000000LL + status.st_ctim.tv_nsec;
    return stamp;
}

bool FileStamp::unchangedIn(const FileStamp& now) const {
    if (!there || !now.there || folder != now.folder) return false;
    return folder ? device == now.device && inode == now.inode : *this == now;
}

KeptCopies::KeptCopies(const BackupPlan& plan) {
    for (const std::string& path : plan.keptAside) before_.push_back(FileStamp::of(path));
}

std::vector<std::string> KeptCopies::written() const {
    std::vector<std::string> paths;
    for (const FileStamp& before : before_) {
        const FileStamp now = FileStamp::of(before.path);
        if (now.there && now != before) paths.push_back(before.path);
    }
    return paths;
}

BackupRecord readBackupRecord(const std::string& folder) {
    BackupRecord record;
    if (base::fileExists(base::joinPath(folder, unfinishedMarkName))) record.unfinished = record.found = true;
    const std::string recordPath = base::resolvePath(base::joinPath(folder, recordName));
    if (base::fileExists(recordPath)) {
        record.recorded = record.found = true;
        try {
            // Its first line is "Velmora backup yyyymmdd hhmmss".
            const auto lines = base::splitLines(base::readFile(recordPath));
            const auto words = lines.empty() ? std::vector<std::string>() : base::split(lines.front(), ' ');
            if (words.size() >= 4) record.made = compactDateTime(words[2], base::trimRight(words[3], " \r"));
            // Then "part size checksum folder", the folder's name being the rest of the line.
            for (size_t i = 1; i < lines.size(); ++i) {
                const std::string line = base::trimRight(lines[i], "\r");
                size_t at = 0;
                for (int blank = 0; blank < 3 && at != std::string::npos; ++blank)
                    at = line.find(' ', at + (blank > 0));
                if (at != std::string::npos && at + 1 < line.size())
                    record.takenFrom[line.substr(0, line.find(' '))] = line.substr(at + 1);
            }
        } catch (const base::Error&) {
            // The restore refuses a record that it cannot read; the question just names no date.
        }
        if (record.made) return record;
    }
    struct stat status {};
    if (::stat(base::resolvePath(base::joinPath(folder, resultsArchiveName)).c_str(), &status) == 0) {
        record.found = true;
        std::tm local{};
        if (localtime_r(&status.st_mtime, &local)) record.made = base::DateTime::from(local);
    }
    return record;
}

}  // namespace hub
