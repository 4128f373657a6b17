#include "main/state/told_marks.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/text.h"

namespace hub {

namespace {

bool sameFile(const std::string& one, const std::string& other) {
    return base::resolvePath(one) == base::resolvePath(other);
}

/// Adds the line at the end of the file, which must exist: a mark never makes a file of its own. A line that is only
/// partly written is taken away again, so that the file ends as it did.
bool appendMark(const std::string& path, const std::string& line) {
    if (!base::fileExists(path)) return false;
    std::int64_t sizeBefore = 0;
    try {
        sizeBefore = base::fileSize(path);
        // On a line of its own, whether or not the file ends with a line break.
        base::appendFile(path, "\r\n" + line + "\r\n");
        return true;
    } catch (const base::Error&) {
        std::error_code ignored;
        const std::string host = base::resolvePath(path);
        if (std::filesystem::file_size(host, ignored) != static_cast<std::uintmax_t>(sizeBefore))
            std::filesystem::resize_file(host, static_cast<std::uintmax_t>(sizeBefore), ignored);
        return false;
    }
}

}  // namespace

bool addToldMark(ProgramState& state, const std::string& path, const std::string& line) {
    if (appendMark(path, line)) return true;
    const bool kept = std::ranges::any_of(
        state.toldMarks, [&](const ToldMark& mark) { return mark.line == line && sameFile(mark.path, path); });
    if (!kept) state.toldMarks.push_back({path, line});
    return false;
}

std::vector<std::string> keptToldMarks(const ProgramState& state, const std::string& path) {
    std::vector<std::string> lines;
    for (const ToldMark& mark : state.toldMarks) {
        if (sameFile(mark.path, path)) lines.push_back(mark.line);
    }
    return lines;
}

void forgetToldMark(ProgramState& state, const std::string& path, const std::string& line) {
    std::erase_if(state.toldMarks, [&](const ToldMark& mark) {
        return (line.empty() || mark.line == line) && sameFile(mark.path, path);
    });
}

void writeKeptToldMarks(ProgramState& state) {
    std::erase_if(state.toldMarks, [](const ToldMark& mark) { return appendMark(mark.path, mark.line); });
}

bool toTellThatItStays(ProgramState& state, const std::string& path, bool addedNow) {
    const std::string line(staysMark);
    if (std::ranges::count(keptToldMarks(state, path), line) > 0) return false;
    try {
        if (std::ranges::count(base::splitLines(base::readFile(path)), line) > 0) return false;
    } catch (const base::Error&) {
        // Unread, it holds no mark that could be found.
    }
    if (addedNow) {
        addToldMark(state, path, line);
        return true;
    }
    return appendMark(path, line);
}

std::optional<base::Error> stayingFile(ProgramState& state, const std::string& path, const base::Error& error,
                                       bool nothingWaits, bool addedNow) {
    if (nothingWaits && toTellThatItStays(state, path, addedNow)) return error;
    return std::nullopt;
}

}  // namespace hub
