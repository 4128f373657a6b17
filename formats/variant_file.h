#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "formats/vvor_flags.h"

/// "VAR": one byte for each alternative, the letter of the variant used last. Variants count from 1 for "A".
namespace formats {

inline constexpr std::string_view variantFileName = "VAR";
inline constexpr int maxVariants = 26;

/// The alternative's place in the file, counted from 1.
int variantPosition(int exerciseNumber, int alternativeNumber);
std::string variantLetter(int variant);

/// 0 for a byte that was never written, also in a missing file.
unsigned char readvar(std::string_view path, int position);
/// Creates and extends the file as needed.
void writeVar(std::string_view path, int position, unsigned char value);

/// For a program that checks what it reads and stores. A stored byte that is no letter from "A" to "[" counts as
/// "A", and a selection mode other than the four gives no letter, which is then stored as "A"; a position beyond the
/// file's room is neither read nor written. `warn` is told of each of these first, in words for a message box.
struct VariantCheck {
    std::function<void(const std::string&)> warn;
};

/// The last position that a checked file holds.
inline constexpr int lastCheckedPosition = 1120;

/// The variant for this run, stored as the one used last. Nothing if the person is to choose: then call storeVariant.
std::optional<int> chooseVariant(std::string_view path, int position, VariantMode mode, int variantCount,
                                 const VariantCheck* check = nullptr);
void storeVariant(std::string_view path, int position, int variant, const VariantCheck* check = nullptr);

}  // namespace formats
