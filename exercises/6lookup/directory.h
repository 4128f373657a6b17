#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/flags.h"
#include "base/random.h"

namespace lookup {

/// The most entries a directory holds.
inline constexpr int mostEntries = 301;

/// One line of a directory: a name, at least two blanks, a number.
struct Entry {
    std::string text;
    /// Where the two blanks begin that end the name; none in an entry that lacks them.
    size_t split = std::string::npos;

    /// The name as a request names it.
    std::string name() const;
    /// The line as the list shows it: the name, a tab and the number, behind a blank unless `noIndent`.
    std::string shown(bool noIndent) const;
};

/// Where a spoken request lies. The folder may hold "@ws" and "@wu", for the sound folders.
struct Recording {
    std::string folder;
    std::string file;
    /// The file name has no "@row", so every entry has the same recording.
    bool rowMissing = false;
};

/// A directory list: its header, which names the recordings of the spoken requests after "/p=", and its entries.
struct Directory {
    std::string header;
    std::vector<Entry> entries;

    int last() const { return static_cast<int>(entries.size()) - 1; }
    /// The entry that a task asks for: the first and the last come half as often as each other one.
    int draw(base::Random& random) const;
    /// The recording of a spoken request for the entry at `index`: the header's pattern after "/p=" with "@row" in its
    /// file name replaced by the entry's number from 1, in at least three digits.
    Recording recording(int index) const;
};

/// The message about an entry without two blanks between its name and its number, if the directory has one.
std::optional<std::string> entryFault(const Directory& directory);

/// Reads the header and up to 301 entries, ending at a line that begins with "***".
Directory readDirectory(const std::vector<std::string>& lines);

}  // namespace lookup
