#pragma once

#include <string>
#include <vector>

#include "base/random.h"
#include "exercises/6hue/parameters.h"

namespace hue {

/// One row of the column of choices. Colours are palette slots, 0 for none.
struct ChoiceRow {
    std::string word;
    /// The ink of the word; the background for a word on a patch.
    int ink = 0;
    int patch = 0;
};

struct SelectionTask {
    std::string question;
    std::vector<ChoiceRow> rows;
    /// From 0.
    int target = 0;
    /// Subtype 1: the colour of the square to name.
    int square = 0;
};

/// Draws colours so that no colour comes twice in a row; the first is never colour 1. It lasts for the whole run.
class ColourDraw {
public:
    explicit ColourDraw(base::Random& random) : random_(random) {}
    /// A colour from 1 to count other than the last one; count must be at least 2.
    int next(int count);

private:
    base::Random& random_;
    int last_ = 1;
};

/// Makes the tasks of the blocks of a colour selection run.
class SelectionRules {
public:
    SelectionRules(const SelectionParameters& parameters, const runtime::TextBlock& texts, base::Random& random)
        : parameters_(parameters), texts_(texts), random_(random), draw_(random) {}

    SelectionTask next(Subtype subtype);
    /// The chance of a right guess in a block of this subtype.
    double chance(Subtype subtype) const;
    int colourCount() const { return static_cast<int>(parameters_.colours.size()); }
    const std::string& word(int colour) const { return parameters_.colours.at(colour - 1).word; }

private:
    int randomInt(int count) { return random_.between(1, count); }
    SelectionTask amongWords(Subtype subtype);
    SelectionTask misnamed();

    const SelectionParameters& parameters_;
    const runtime::TextBlock& texts_;
    base::Random& random_;
    ColourDraw draw_;
};

/// A question of the exercise file: "|" breaks the line in instructions, and stands for a blank here.
std::string question(const std::string& text);

}  // namespace hue
