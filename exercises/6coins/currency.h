#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/random.h"
#include "vector/picture.h"

namespace coins {

/// Kinds of pieces are numbered 0 to 9 in ascending order of value.
inline constexpr int mostKinds = 10;
/// A money file may hold more pictures than are used, up to this many.
inline constexpr int mostPictures = 43;
/// A purse holds at most this many pieces.
inline constexpr int longestPurse = 30;

/// The coins and notes of one currency, as its money file describes them. Amounts are whole numbers of the smallest
/// unit, such as cents.
struct Currency {
    /// The options of the file's header, which may name its colours.
    std::string header;
    std::vector<vec::Picture> pictures;
    std::vector<int> values;
    /// Picture units, before scaling to the screen.
    std::vector<double> radii;
    /// The currency's name or sign, and whether it stands before the number.
    std::string text;
    bool textFirst = false;
    /// The smallest units in one unit of an alternative's amount range.
    double amountUnit = 1;
    int decimals = 0;
    /// Two fixed lists of kinds that the change tasks offer, highest first.
    std::vector<int> purseA;
    std::vector<int> purseB;

    int maxKind() const { return static_cast<int>(values.size()) - 1; }
    int value(int kind) const;
};

/// Reads the pictures of kinds 0 to `maxKind`, then the data section behind the line "**". A `maxKind` of -1 or beyond
/// the pictures becomes the last picture's kind. Throws base::Error for a file that breaks off or holds impossible
/// values.
Currency readCurrency(base::FieldReader& file, base::Random& random, int maxKind);

/// The amount with its decimals, "." before them: with two decimals 5 is "0.05" and 1250 is "12.50".
std::string numberText(long amount, int decimals);
/// The amount with the currency's text before or after it. `pad` puts a blank before a text that follows the number,
/// and one more between a text that comes first and the number.
std::string amountText(const Currency& currency, long amount, int pad);

}  // namespace coins
