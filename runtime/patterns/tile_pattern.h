#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/form/exercise_form.h"

/// Patterns to be memorised: a small tile, repeated over a rectangle.
namespace runtime {

/// A tile whose pixels are palette slots. Its item line has eight codes from 0 to 255 and says how often each is
/// repeated. Every row takes the next four of these codes as its bit planes, the lowest first.
class TilePattern {
public:
    static constexpr int width = 8;
    static constexpr int height = 12;

    /// Throws for a short line, a code out of range or a repeat count below 1.
    explicit TilePattern(std::string_view itemLine);

    int slotAt(int column, int row) const { return slots_[row][column]; }

    friend bool operator==(const TilePattern&, const TilePattern&) = default;

private:
    std::array<std::array<std::uint8_t, width>, height> slots_{};
};

/// How a pattern fills its space.
struct PatternSquare {
    /// Tiles grow by a whole factor on larger screens, which may cut off the last ones.
    bool magnified = true;
    bool framed = true;
};

/// Fills the space between two design corners with as many whole tiles as fit, from one pixel inside its top left
/// corner, and frames them.
void paintpattern(ExerciseForm& form, const TilePattern& tile, DesignPoint topLeft, DesignPoint bottomRight,
                  platform::Colour frame, const PatternSquare& square = {});

/// Gives slots 12 to 15 the grey, black, yellow and white in which generated pictures are captioned.
void useCaptionColours(Palette& palette);

/// Sets slots 1 and up from the colour line of a pattern file: "-,colours,-,starts," and then the table indexes, of
/// which `colours` are taken from a random start other than `previousStart`. Returns that start.
int setupNextItem(Session& session, std::string_view colourLine, int previousStart);

}  // namespace runtime
