#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "databuild/source.h"
#include "formats/catalogue.h"

namespace databuild {

/// Every entry of the catalogue is written in each of these.
inline const std::array<std::string, 2> shippedLanguages{"D", "USA"};

/// What a legend can explain, in the order of the legend table's fields 2 to 26. Reports skip the unnamed ones.
inline constexpr std::array<std::string_view, 25> legendValues{
    "TS",  "TK",  "NR",  "NF", "NF1", "ADAP", "HELP", "vi1",  "vi2",   "vi3", "vi4", "VR1", "VR2",
    "VR3", "VR4", "APL", "",   "",    "",     "",     "help", "adapt", "v",   "t",   "x"};
inline constexpr int legendWidth = 60;
inline constexpr int exerciseNameWidth = 20;

/// A text by language code.
using Translated = std::map<std::string, std::string>;
using Legend = std::map<std::string, Translated, std::less<>>;

struct Alternative {
    Place place;
    Translated name;
    Translated memo;
    std::string lockMark;
    /// Without the name and the memo, which depend on the language.
    formats::AlternativeRecord record;
};

struct Exercise {
    Place place;
    Translated name;
    Translated description;
    std::vector<std::string> themes;
    Legend legend;
    std::vector<Alternative> alternatives;
};

struct Theme {
    std::string key;
    Translated name;
};

/// The entries of all "catalogue.txt" files together.
struct Catalogue {
    std::vector<Theme> themes;
    Legend usualLegend;
    std::map<int, Exercise> exercises;

    /// `program` runs the alternatives that name no other.
    void add(const SourceLines& lines, const std::string& program);
    /// Throws on what can only be seen once all entries are in.
    void check() const;

    int highestNumber() const { return exercises.empty() ? 0 : exercises.rbegin()->first; }
};

Catalogue readCatalogue(const std::vector<std::string>& files);

}  // namespace databuild
