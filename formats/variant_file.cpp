#include "formats/variant_file.h"

#include <algorithm>

#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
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
    base::File file(path, base::File::Mode::Keep);
    file.write(offsetOf(position), std::string(1, static_cast<char>(value)));
}

namespace {

constexpr int firstLetter = 'A';
/// "[": accepted as stored, though no variant has it, so that a fresh file can make "A" come first.
constexpr int lastStoredLetter = '[';

bool outsideFile(int position) {
    return position < 0 || position > lastCheckedPosition;
}

int checkedRead(std::string_view path, int position, const VariantCheck& check) {
    if (outsideFile(position)) {
        check.warn("Error readVar location: " + base::str(position));
        return firstLetter;
    }
    const int byte = readvar(path, position);
    if (byte < firstLetter || byte > lastStoredLetter) {
        check.warn("Error readVar Value: " + base::str(byte) + " set to A");
        return firstLetter;
    }
    return byte;
}

std::optional<int> checkedChoice(std::string_view path, int position, VariantMode mode, int variantCount,
                                 const VariantCheck& check) {
    const int count = std::min(variantCount, maxVariants);
    int letter = 0;
    switch (mode) {
        case VariantMode::InTurn:
            letter = checkedRead(path, position, check) + 1;
            break;
        case VariantMode::PersonChooses:
            if (count > 1) return std::nullopt;
            letter = firstLetter;
            break;
        case VariantMode::First:
            letter = firstLetter;
            break;
        case VariantMode::Second:
            letter = firstLetter + 1;
            break;
    }
    if (letter > beforeFirstLetter + count) letter = firstLetter;
    if (letter == 0) {
        check.warn("Error writeVar Value: " + base::str(letter) + " set to A");
        letter = firstLetter;
    }
    storeVariant(path, position, letter - beforeFirstLetter, &check);
    return letter - beforeFirstLetter;
}

}  // namespace

std::optional<int> chooseVariant(std::string_view path, int position, VariantMode mode, int variantCount,
                                 const VariantCheck* check) {
    if (check) return checkedChoice(path, position, mode, variantCount, *check);
    if (mode == VariantMode::PersonChooses && variantCount > 1) return std::nullopt;
    int variant = mode == VariantMode::Second ? 2 : 1;
    if (mode == VariantMode::InTurn) variant = readvar(path, position) - beforeFirstLetter + 1;
    if (variant < 1 || variant > std::min(variantCount, maxVariants)) variant = 1;
    storeVariant(path, position, variant);
    return variant;
}

void storeVariant(std::string_view path, int position, int variant, const VariantCheck* check) {
    if (check && outsideFile(position)) return check->warn("Error writeVar location: " + base::str(position));
    writeVar(path, position, beforeFirstLetter + variant);
}

}  // namespace formats
