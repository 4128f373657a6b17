#pragma once

#include <string>
#include <vector>

#include "exercises/6jumble/forms.h"
#include "exercises/6jumble/parameters.h"
#include "runtime/run/session.h"

namespace jumble {

/// The most lines that an entry can have: each line and each row of the column needs a colour of its own.
inline constexpr int maxEntryLines = 8;

/// The list file of the text task: a count line, then one entry a line, in blocks of one variant each.
struct TextList {
    std::string path;
    /// The entries as the count line gives them, which decides the size of a block.
    int count = 0;
    /// The lines after the count line, up to one that begins with "***".
    std::vector<std::string> lines;
    int variants = 1;
};

/// Reads the list and counts its variants. A list that cannot give one variant is refused.
TextList openTextList(runtime::Session& session, const Parameters& parameters);

/// The entries of a variant (from 1), shuffled, each cut into its lines. Refuses an empty block, an empty entry and
/// one with too many lines.
std::vector<Entry> readVariant(runtime::Session& session, const Parameters& parameters, const TextList& list,
                               int variant);

/// Cuts an entry at each "/"; a closing "/" adds no empty line.
std::vector<std::string> cutEntry(const std::string& entry);

}  // namespace jumble
