#pragma once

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

/// The variant for this run, stored as the one used last. Nothing if the person is to choose: then call storeVariant.
std::optional<int> chooseVariant(std::string_view path, int position, VariantMode mode, int variantCount);
void storeVariant(std::string_view path, int position, int variant);

}  // namespace formats
