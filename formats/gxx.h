#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr std::string_view gxxFileName = "GXX";

/// The lines of "GXX".
enum class CodeList { Coins, Banknotes, PictureSets, MedicationLists };

/// "GXX": four lists of codes that select regional content. The first code of each is the one chosen.
struct Gxx {
    std::array<std::string, 4> lines;

    /// Trimmed and in upper case, without empty ones.
    std::vector<std::string> codes(CodeList list) const;
    /// Empty if the list is.
    std::string chosen(CodeList list) const;
    void setCodes(CodeList list, const std::vector<std::string>& codes);
};

/// Throws InputPastEnd if the file ends before the list that the caller needs.
Gxx readGXX(std::string_view path, CodeList needed = CodeList::MedicationLists);
void writeGXX(std::string_view path, const Gxx& gxx);

}  // namespace formats
