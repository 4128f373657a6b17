#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small conventions of the texts in exercise files.
namespace runtime {

/// Takes a comma list apart from the left. Asking for more fields than it has throws InvalidCall.
class CommaList {
public:
    explicit CommaList(std::string_view list, char separator = ',');

    int remaining() const { return static_cast<int>(fields_.size() - next_); }
    /// The next field, trimmed.
    std::string text();
    double number();
    int integer();

private:
    std::vector<std::string> fields_;
    size_t next_ = 0;
};

struct BarParts {
    std::string before;
    std::string after;
};

/// Cuts at the first "|" and trims both parts. A text without one stays as it is.
BarParts splitAtBar(std::string_view text);

/// Puts `value` in place of every "/" of a text such as "/ seconds left".
std::string fillIn(std::string_view pattern, std::string_view value);
/// For a text with two values: the second takes the place of every backslash.
std::string fillIn(std::string_view pattern, std::string_view first, std::string_view second);

/// fillIn of a counted text, in its singular where the text has one and the number reads as one (base::formForCount).
std::string fillInCount(std::string_view pattern, std::string_view shownNumber);

/// A rounded number, with a zero before the point when it lies between 0 and 1.
std::string roundText(double value, int decimals);

/// What upperCaseOem does with the small letters of the DOS code page that were read as if they were Windows text
/// (an "ä" that reads as the quotation mark "„").
enum class MisreadLetters {
    Left,
    /// Each becomes its capital, misread the same way ("„" becomes "Ž", the misread "Ä").
    Capitalised,
};

/// The text in capitals, with "SS" for the sharp s. The letters in `keep` stay small.
std::string upperCaseOem(std::string_view text, std::string_view keep = {},
                         MisreadLetters misread = MisreadLetters::Left);

/// Whether the line begins with that many asterisks.
bool isSectionLine(std::string_view line, int stars);

/// The code of the key that chooses a word such as "Yes": that of its first letter. 0 for an empty word.
int keyOf(std::string_view word);

/// A task's entry of the help list: the number of help steps as one digit, "9" for any number that takes more than
/// one character, "-" in a run without help.
char digitChar(int count, bool helpOffered);

}  // namespace runtime
