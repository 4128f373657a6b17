#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/6dictate/item.h"

namespace runtime {
class Legend;
}  // namespace runtime

namespace dictate {

/// How the typed words fit the item's text. Order does not count; capitals and punctuation belong to a word.
struct Comparison {
    /// For each typed word, whether it is neither in the text nor a synonym.
    std::vector<bool> unplaced;
    int targetWords = 0;
    int correctWords = 0;

    /// The words of the text that are missing. Surplus words cost nothing.
    int wrongWords() const { return targetWords - correctWords; }
};

Comparison compnew(const Item& item, const std::string& typedText);

/// What the client has made of an item.
struct Outcome {
    std::vector<std::string> typedLines;
    Comparison comparison;
    bool exact = false;
    /// Nothing when nothing was typed or no time has passed.
    std::optional<double> charsPerMinute;
};

/// `lines` are the typed text as it is wrapped on the screen.
Outcome judge(const Item& item, const std::vector<std::string>& lines, double seconds);

/// The values of the item that was counted.
void storeOutcome(runtime::Legend& legend, const Outcome& outcome);

}  // namespace dictate
