#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace atlas {

/// The bits of an alternative's first option word.
enum class Option {
    /// A click hits the place or misses it; without this bit its distance is measured.
    HitMode = 0,
    /// The instruction names a tolerance in pixels rather than in km.
    PixelTolerance = 1,
    OtherFrame = 4,
    /// With hit mode: places are dots, answered on their dot.
    Dots = 5,
    OtherColours = 6,
    OfferPractice = 7,
    ShufflePlaces = 8,
    ThinPlaces = 9,
    ScaleBar = 10,
    Grid = 11,
    RoadLayer = 12,
    BorderLayer = 13,
    DemonstrationOnly = 14,
};

/// The header texts the program reads by number.
enum class Text {
    ToleranceLine = 6,
    DistanceFeedback = 8,
    Summary = 9,
    Text2Prefix = 10,
    Value4Below = 11,
    Value4Above = 12,
    Value5Below = 13,
    Value5Above = 14,
    PracticeLabels = 15,
};

/// The palette selector that takes the map's own palette.
inline constexpr int paletteFromMap = 99;
/// The start form has buttons for this many map variants.
inline constexpr int mostVariants = 10;

/// One alternative of the exercise file.
struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int demoDisplay = 0;
    int taskDisplay = 0;
    int helpFlags = 0;
    int promptIndex = 0;
    /// Seconds of free practice; negative is an hour.
    double offerSeconds = 0;
    double toleranceKm = 30;
    double dotRadius = 0;
    /// One map file, or variant names each followed by "/".
    std::string mapField;
    std::string placePictureFile;
    std::string listFile;
    int pictureFrom = 0;
    int pictureTo = 0;
    int paletteSelector = 0;

    bool has(Option option) const { return options.has(option); }
    bool hitMode() const { return has(Option::HitMode); }
    /// Dots count only in hit mode.
    bool dotMode() const { return hitMode() && has(Option::Dots); }
};

/// Reads the fourteen fields of an alternative; values that do not fit are reported.
Parameters readParameters(runtime::TextBlock texts, base::FieldReader& fields);

/// The map variants of a map field: each name followed by "/" is one; none when the field names one map.
std::vector<std::string> variantNames(const std::string& mapField);
/// The key of each variant: its first letter in upper case.
std::string variantKeys(const std::vector<std::string>& names);

/// The help steps that the help word lists: its bits 0 to 5, one less when bits 4, 5 and 7 are all set.
int helpStepCount(int helpFlags);

/// Free practice is offered for a time above 0, when the alternative or the settings ask for it.
bool practiceOffered(double offerSeconds, bool alternativeOffers, bool settingsOffer);
/// A negative offer time is an hour.
double offerTime(double offerSeconds);

/// The five palette positions the map is drawn with: mark, dot, area, second area, area outline.
std::array<int, 5> mapColours(const base::Flags<Option>& options);

}  // namespace atlas
