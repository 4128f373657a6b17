#include "formats/variant_file.h"

#include <algorithm>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"

namespace formats {
namespace {

constexpr int alternativesPerExercise = 20;
constexpr int beforeFirstLetter = 'A' - 1;

int offsetOf(int position) {
    if (position < 1) throw base::Error(base::ErrorCode::SubscriptOutOfRange);
    return position - 1;
}

}  // namespace

int variantPosition(int exerciseNumber, int alternativeNumber) {
    return (exerciseNumber - 1) * alternativesPerExercise + alternativeNumber;
}

std::string variantLetter(int variant) {
    return std::string(1, static_cast<char>(beforeFirstLetter + variant));
}

unsigned char readvar(std::string_view path, int position) {
    if (!base::fileExists(path)) return 0;
    const std::string byte = base::File(path, base::File::Mode::Read).read(offsetOf(position), 1);
    return byte.empty() ? 0 : byte.front();
}

void writeVar(std::string_view path, int position, unsigned char value) {
    base::File file(path, base::fileExists(path) ? base::File::Mode::Update : base::File::Mode::Create);
    file.write(offsetOf(position), std::string(1, static_cast<char>(value)));
}

std::optional<int> chooseVariant(std::string_view path, int position, VariantMode mode, int variantCount) {
    if (mode == VariantMode::PersonChooses && variantCount > 1) return std::nullopt;
    int variant = mode == VariantMode::Second ? 2 : 1;
    if (mode == VariantMode::InTurn) variant = readvar(path, position) - beforeFirstLetter + 1;
    if (variant < 1 || variant > std::min(variantCount, maxVariants)) variant = 1;
    storeVariant(path, position, variant);
    return variant;
}

void storeVariant(std::string_view path, int position, int variant) {
    writeVar(path, position, beforeFirstLetter + variant);
}

}  // namespace formats
