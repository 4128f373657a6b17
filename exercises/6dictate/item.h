#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "exercises/6dictate/parameters.h"
#include "formats/vvor_flags.h"

namespace dictate {

/// The one text of a run, or of its practice.
struct Item {
    std::string targetText;
    /// Each of these excuses one typed word that the text lacks.
    std::vector<std::string> synonyms;
    /// Synonym lines count too.
    int linesRead = 0;
};

inline constexpr int wholeItem = -1;

/// How many lines of the counted item are used. A recording or a picture cannot be cut short.
int lineLimit(const Parameters& parameters, int taskCount, base::Flags<formats::RunMode> runMode);

/// Reads up to and including the next line that begins with "*", or `limit` lines if that is above 0.
Item readItem(base::FieldReader& file, int limit = wholeItem);

}  // namespace dictate
