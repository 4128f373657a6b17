#include "exercises/6lookup/directory.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/require.h"

namespace lookup {
namespace {

constexpr std::string_view patternMark = "/p=";
constexpr std::string_view rowMark = "@row";
constexpr int leastRowDigits = 3;

}  // namespace

std::string Entry::name() const {
    return base::trim(text.substr(0, split + 1));
}

std::string Entry::shown(bool noIndent) const {
    return std::string(noIndent ? "" : " ") + text.substr(0, split) + "\t" + base::trim(text.substr(split));
}

std::optional<std::string> entryFault(const Directory& directory) {
    for (const Entry& entry : directory.entries) {
        if (entry.split == std::string::npos) {
            return "Fehler Liste\n" + entry.text + "\nzwischen Text und Nummer müssen mindestens 2 Leerzeichen stehen";
        }
    }
    return std::nullopt;
}

Directory readDirectory(const std::vector<std::string>& lines) {
    runtime::require(!lines.empty(), "The directory has no header");
    Directory directory{.header = lines.front()};
    for (size_t line = 1; line < lines.size() && directory.entries.size() < mostEntries; ++line) {
        if (lines[line].starts_with("***")) break;
        directory.entries.push_back({lines[line], lines[line].find("  ")});
    }
    runtime::require(!directory.entries.empty(), "The directory has no entry");
    return directory;
}

int Directory::draw(base::Random& random) const {
    return base::toInt(random.unit() * last());
}

Recording Directory::recording(int index) const {
    const size_t mark = header.find(patternMark);
    const size_t from = mark == std::string::npos ? std::min<size_t>(2, header.size()) : mark + patternMark.size();
    const std::string pattern = base::trim(header.substr(from, header.find(',', from) - from));
    const size_t cut = pattern.rfind('\\');
    Recording recording{.folder = cut == std::string::npos ? "" : pattern.substr(0, cut + 1),
                        .file = cut == std::string::npos ? pattern : pattern.substr(cut + 1)};
    recording.rowMissing = !base::contains(recording.file, rowMark);
    std::string row = std::to_string(index + 1);
    if (row.size() < leastRowDigits) row.insert(0, leastRowDigits - row.size(), '0');
    recording.file = base::replace(recording.file, rowMark, row);
    return recording;
}

}  // namespace lookup
