#include "exercises/6atlas/parameters.h"

#include <bit>

#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"
#include "runtime/run/require.h"

namespace atlas {

namespace {

int optionWord(base::FieldReader& fields) {
    return formats::fntonum(fields.text());
}

}  // namespace

Parameters readParameters(runtime::TextBlock texts, base::FieldReader& fields) {
    Parameters parameters{.texts = std::move(texts)};
    parameters.options = base::Flags<Option>(optionWord(fields));
    parameters.demoDisplay = optionWord(fields);
    parameters.taskDisplay = optionWord(fields);
    parameters.helpFlags = optionWord(fields);
    parameters.promptIndex = base::toInt16(fields.number());
    parameters.offerSeconds = fields.number();
    parameters.toleranceKm = fields.number();
    parameters.dotRadius = fields.number();
    parameters.mapField = fields.text();
    parameters.placePictureFile = base::trim(fields.text());
    parameters.listFile = base::trim(fields.text());
    parameters.pictureFrom = base::toInt16(fields.number());
    parameters.pictureTo = base::toInt16(fields.number());
    parameters.paletteSelector = base::toInt16(fields.number());

    // Every km of error would cost infinitely many points.
    runtime::require(parameters.hitMode() || parameters.toleranceKm > 0, "the tolerance must be above 0");
    runtime::require(variantNames(parameters.mapField).size() <= mostVariants, "at most 10 map variants");
    runtime::require(parameters.promptIndex >= 0 && parameters.promptIndex <= 40, "the prompt text is a header text");
    return parameters;
}

std::vector<std::string> variantNames(const std::string& mapField) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t slash = mapField.find('/'); slash != std::string::npos; slash = mapField.find('/', start)) {
        names.push_back(base::trim(mapField.substr(start, slash - start)));
        start = slash + 1;
    }
    return names;
}

std::string variantKeys(const std::vector<std::string>& names) {
    std::string keys;
    for (const std::string& name : names) {
        keys += name.empty() ? ' ' : base::upper(name).front();
    }
    return keys;
}

int helpStepCount(int helpFlags) {
    const int steps = std::popcount(static_cast<unsigned>(helpFlags & 0b111111));
    const int crossAndDot = (1 << 7) | (1 << 5) | (1 << 4);
    return (helpFlags & crossAndDot) == crossAndDot ? steps - 1 : steps;
}

bool practiceOffered(double offerSeconds, bool alternativeOffers, bool settingsOffer) {
    return offerTime(offerSeconds) > 0 && (alternativeOffers || settingsOffer);
}

double offerTime(double offerSeconds) {
    return offerSeconds < 0 ? 3600 : offerSeconds;
}

std::array<int, 5> mapColours(const base::Flags<Option>& options) {
    if (!options.has(Option::OtherColours)) return {2, 7, 4, 10, 3};
    if (options.has(Option::HitMode) && options.has(Option::Dots)) return {13, 9, 9, 9, 9};
    return {9, 9, 9, 12, 12};
}

}  // namespace atlas
