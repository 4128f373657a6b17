#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "base/random.h"
#include "exercises/6seek/parameters.h"

namespace seek {

/// The bits of the count task's option word.
enum class CountOption {
    Percentage = 0,   ///< the share of the field that the target fills, in per cent, in place of a count
    RandomPlace = 1,  ///< a counted field stands anywhere in the play area
    RandomStart = 2,  ///< the filled part of a percentage field begins anywhere in its left half
};

/// One alternative of the count and percentage task. Its line holds the option word, the largest rows and columns of
/// the field, how many fewer a task may have, the seconds that the field is shown (0: until the answer), the largest
/// gap between two targets and a number that is not used; the target characters and the background lines follow.
/// The colour list is always the last text.
struct CountParameters {
    base::Flags<CountOption> options;
    int rows = 0;
    int columns = 0;
    int rowSpread = 0;
    int columnSpread = 0;
    double showSeconds = 0;
    int maxGap = 0;
    /// OEM codes.
    std::string targets;
    std::vector<std::string> backgrounds;
    /// Exercise 16: answers with two decimals, between 0 and 100.
    bool decimals = false;
    std::string question, fieldHeading, rightValueText, deviationText, meanText;

    bool has(CountOption option) const { return options.has(option); }
    /// The field is erased once it has been shown so long.
    bool erases() const { return static_cast<int>(showSeconds) != 0; }
};

CountParameters readCountParameters(runtime::Session& session, const Common& common, base::FieldReader& fields);

/// One field, in OEM codes.
struct CountTask {
    std::vector<std::string> rows;
    /// The number of targets placed, or their share of the cells in per cent.
    double rightValue = 0;
};

class CountRules {
public:
    /// The target is drawn once, for the practice and the counted tasks alike.
    CountRules(const CountParameters& parameters, base::Random& random);

    char target() const { return target_; }
    CountTask next();

private:
    int randomInt(int count) { return 1 + random_.below(std::max(count, 1)); }
    void placeInRows(CountTask& task);
    void placeInBlock(CountTask& task);

    const CountParameters& parameters_;
    base::Random& random_;
    char target_;
};

}  // namespace seek
