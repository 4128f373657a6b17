#pragma once

#include <array>
#include <string_view>

namespace formats {

/// In the order of the fields of the tables that hold one text for each language.
inline constexpr std::array<std::string_view, 12> languageCodes{"D", "USA", "F", "NL", "I",  "PL",
                                                                "H", "P",   "N", "E",  "YU", "TR"};

}  // namespace formats
