#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text, counted and cut by characters. Positions start at 0; counts beyond the end are clamped.
namespace base {

/// A byte that is not valid UTF-8 counts as one character, the one with the byte's number.
std::u32string codePoints(std::string_view text);
std::string toUtf8(char32_t character);
std::string toUtf8(std::u32string_view text);
/// Each character as a text of its own.
std::vector<std::string> characters(std::string_view text);
/// 0 outside the text.
char32_t characterAt(std::string_view text, int position);

int length(std::string_view text);
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
std::string mid(std::string_view text, int position);
std::string mid(std::string_view text, int position, int count);
/// The character position of `part` at or behind `from`, or -1.
int indexOf(std::string_view text, std::string_view part, int from = 0);
bool contains(std::string_view text, std::string_view part);

std::string trim(std::string_view text, std::string_view unwanted = " ");
std::string trimLeft(std::string_view text, std::string_view unwanted = " ");
std::string trimRight(std::string_view text, std::string_view unwanted = " ");

/// Letter case for the Latin alphabets; the number of characters never changes, so the sharp s stays.
char32_t upper(char32_t character);
char32_t lower(char32_t character);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool isLetter(char32_t character);
constexpr bool isDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

/// The start of the text that holds at most `bytes` bytes and ends between two letters: a letter's UTF-8 sequence is
/// never parted, nor is a letter from the marks that combine with it, such as an accent written after it.
std::string_view cutBetweenLetters(std::string_view text, std::size_t bytes);
/// The bytes of the first letter of a text: its UTF-8 sequence and the marks that combine with it.
std::size_t firstLetterSize(std::string_view text);

/// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);
/// Lines ended by CR LF or LF; a last line needs no end.
std::vector<std::string> splitLines(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);
/// Replaces every occurrence; what was put in is not searched again.
std::string replace(std::string_view text, std::string_view from, std::string_view to);
std::string repeat(std::string_view text, int count);

/// Padding never cuts a longer text; fit() pads on the right and cuts.
std::string padLeft(std::string_view text, int width, char fill = ' ');
std::string padRight(std::string_view text, int width, char fill = ' ');
std::string fit(std::string_view text, int width);

/// The line cut into rows that each fit, for paper, which cannot scroll: between words where a row can end at a blank,
/// else between characters, never inside one. The blanks at a cut are left out; every other character is in one row,
/// and the rows are views into the line. A row of one character always fits; an empty line is one empty row. A start
/// of a row that fits must fit where a longer one does: a row of n characters is then found in about log n tries.
std::vector<std::string_view> wrapLine(std::string_view line, const std::function<bool(std::string_view row)>& fits);
/// The same for rows of at most `columns` characters.
std::vector<std::string_view> wrapLine(std::string_view line, int columns);
/// The row that `wrapLine` cuts from the start of `rest`, where the first `fitting` bytes of it fit and one character
/// more does not: up to the last blank that ends a row holding more than blanks, else the `fitting` bytes. `rest` is
/// left at the next row's start, past the blanks at the cut.
std::string_view takeRow(std::string_view& rest, size_t fitting);

/// printf into a text, always with a decimal point whatever the locale. Widths of %s count bytes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace base
