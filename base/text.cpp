#include "base/text.h"

#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdio>

namespace base {
namespace {

/// The number of bytes of the character that starts at `offset`.
size_t widthAt(std::string_view text, size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    const size_t width = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    if (offset + width > text.size()) return 1;
    for (size_t i = 1; i < width; ++i) {
        if ((text[offset + i] & 0xC0) != 0x80) return 1;
    }
    return width;
}

char32_t decodeAt(std::string_view text, size_t offset) {
    const size_t width = widthAt(text, offset);
    char32_t character = static_cast<unsigned char>(text[offset]);
    if (width > 1) character &= 0x7Fu >> width;
    for (size_t i = 1; i < width; ++i) character = character << 6 | (text[offset + i] & 0x3F);
    return character;
}

size_t offsetOf(std::string_view text, int position) {
    size_t offset = 0;
    for (; position > 0 && offset < text.size(); --position) offset += widthAt(text, offset);
    return offset;
}

/// The largest number from 1 to `count` for which `fits` holds, where 1 counts as fitting untried and a number never
/// fits once a smaller one does not. It tries `guess` first, then steps that double, then halves what is left.
size_t lastFitting(size_t count, size_t guess, const std::function<bool(size_t)>& fits) {
    if (count <= 1) return count;
    // What is known: `fitting` fits, and nothing from `failing` on does (count + 1 stands for beyond the end).
    size_t fitting = 1, failing = count + 1;
    guess = std::clamp<size_t>(guess, 1, count);
    if (guess == 1 || fits(guess)) {
        fitting = guess;
        for (size_t step = 1; fitting + step <= count; step *= 2) {
            if (!fits(fitting + step)) {
                failing = fitting + step;
                break;
            }
            fitting += step;
        }
    } else {
        failing = guess;
        for (size_t step = 1; failing - 1 > step; step *= 2) {
            if (fits(failing - step)) {
                fitting = failing - step;
                break;
            }
            failing -= step;
        }
    }
    while (failing - fitting > 1) {
        const size_t middle = fitting + (failing - fitting) / 2;
        (fits(middle) ? fitting : failing) = middle;
    }
    return fitting;
}

constexpr char32_t dottedCapitalI = 0x130;
constexpr char32_t dotlessSmallI = 0x131;

/// In Latin Extended-A each capital is followed by its small letter.
bool isExtendedCapital(char32_t c) {
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c % 2 == 0;
    return ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && c % 2 == 1;
}

bool isLatin1Capital(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

std::string mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string points = codePoints(text);
    for (char32_t& point : points) point = map(point);
    return toUtf8(points);
}

}  // namespace

std::u32string codePoints(std::string_view text) {
    std::u32string points;
    for (size_t offset = 0; offset < text.size(); offset += widthAt(text, offset)) points += decodeAt(text, offset);
    return points;
}

std::string toUtf8(char32_t character) {
    if (character < 0x80) return std::string(1, static_cast<char>(character));
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    std::string bytes(1, static_cast<char>(0xFF80u >> trailing | character >> 6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    return bytes;
}

std::string toUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t character : text) bytes += toUtf8(character);
    return bytes;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (char32_t character : codePoints(text)) result.push_back(toUtf8(character));
    return result;
}

char32_t characterAt(std::string_view text, int position) {
    const size_t offset = offsetOf(text, position);
    return position < 0 || offset >= text.size() ? 0 : decodeAt(text, offset);
}

int length(std::string_view text) {
    int count = 0;
    for (size_t offset = 0; offset < text.size(); offset += widthAt(text, offset)) ++count;
    return count;
}

std::string left(std::string_view text, int count) {
    return std::string(text.substr(0, offsetOf(text, count)));
}

std::string right(std::string_view text, int count) {
    return mid(text, length(text) - count);
}

std::string mid(std::string_view text, int position) {
    return std::string(text.substr(offsetOf(text, position)));
}

std::string mid(std::string_view text, int position, int count) {
    return left(text.substr(offsetOf(text, position)), count);
}

int indexOf(std::string_view text, std::string_view part, int from) {
    const size_t offset = text.find(part, offsetOf(text, from));
    return offset == text.npos ? -1 : length(text.substr(0, offset));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string trim(std::string_view text, std::string_view unwanted) {
    return trimRight(trimLeft(text, unwanted), unwanted);
}

std::string trimLeft(std::string_view text, std::string_view unwanted) {
    return std::string(text.substr(std::min(text.find_first_not_of(unwanted), text.size())));
}

std::string trimRight(std::string_view text, std::string_view unwanted) {
    return std::string(text.substr(0, text.find_last_not_of(unwanted) + 1));
}

char32_t upper(char32_t character) {
    if (character == dotlessSmallI) return 'I';
    if (character == U'ÿ') return U'Ÿ';
    if (isLatin1Capital(character - 32)) return character - 32;
    return isExtendedCapital(character - 1) ? character - 1 : character;
}

char32_t lower(char32_t character) {
    if (character == dottedCapitalI) return 'i';
    if (character == U'Ÿ') return U'ÿ';
    if (isLatin1Capital(character)) return character + 32;
    return isExtendedCapital(character) ? character + 1 : character;
}

std::string upper(std::string_view text) {
    return mapped(text, upper);
}

std::string lower(std::string_view text) {
    return mapped(text, lower);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return upper(a) == upper(b);
}

bool isLetter(char32_t character) {
    return character == U'ß' || upper(character) != lower(character);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines = split(text, '\n');
    if (lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string repeat(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

std::string padLeft(std::string_view text, int width, char fill) {
    return std::string(std::max(0, width - length(text)), fill).append(text);
}

std::string padRight(std::string_view text, int width, char fill) {
    return std::string(text).append(std::max(0, width - length(text)), fill);
}

std::string fit(std::string_view text, int width) {
    return padRight(left(text, width), width);
}

std::string format(const char* pattern, ...) {
    // The toolkit switches the process to the user's locale, which may have a decimal comma.
    static const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(neutral);
    va_list arguments;
    va_start(arguments, pattern);
    va_list again;
    va_copy(again, arguments);
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, arguments)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    va_end(arguments);
    uselocale(previous);
    return text;
}

std::string_view takeRow(std::string_view& rest, size_t fitting) {
    // The last blank that ends a row holding more than blanks, up to the first character that does not fit.
    size_t cut = rest.find_last_of(' ', fitting);
    while (cut != std::string_view::npos && cut > 0 && rest[cut - 1] == ' ') --cut;
    const size_t end = cut == std::string_view::npos || cut == 0 ? fitting : cut;
    const std::string_view row = rest.substr(0, end);
    rest.remove_prefix(end);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    return row;
}

std::vector<std::string_view> wrapLine(std::string_view line, const std::function<bool(std::string_view row)>& fits) {
    if (line.empty() || fits(line)) return {line};
    // Where each character ends, so that a start of the rest is tried by its number of characters.
    std::vector<size_t> ends;
    for (size_t offset = 0; offset < line.size(); offset = ends.emplace_back(offset + widthAt(line, offset))) {
    }
    std::vector<std::string_view> rows;
    size_t first = 0;  // the characters before the rest
    size_t guess = 1;  // a row is likely as long as the one before it
    std::string_view rest = line;
    while (true) {
        const size_t at = line.size() - rest.size();
        const size_t characters = ends.size() - first;
        const auto startFits = [&](size_t count) { return fits(line.substr(at, ends[first + count - 1] - at)); };
        // The longest start of the rest that fits, in whole characters. The whole line is known not to fit; a later
        // rest that fits whole is the last row.
        const size_t taken = rows.empty() ? lastFitting(std::max<size_t>(characters - 1, 1), guess, startFits)
                                          : lastFitting(characters, guess, startFits);
        if (!rows.empty() && taken == characters) break;
        guess = taken;
        rows.push_back(takeRow(rest, ends[first + taken - 1] - at));
        if (rest.empty()) return rows;
        while (ends[first] <= line.size() - rest.size()) ++first;
    }
    rows.push_back(rest);
    return rows;
}

std::vector<std::string_view> wrapLine(std::string_view line, int columns) {
    return wrapLine(line, [columns](std::string_view row) { return length(row) <= columns; });
}

namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Marks that go with the letter before them, such as an accent written after its letter.
bool isCombiningMark(char32_t character) {
    return (character >= 0x300 && character <= 0x36F) || (character >= 0x1AB0 && character <= 0x1AFF) ||
           (character >= 0x1DC0 && character <= 0x1DFF) || (character >= 0x20D0 && character <= 0x20FF) ||
           (character >= 0xFE20 && character <= 0xFE2F);
}

bool startsWithMark(std::string_view text) {
    return !text.empty() && isCombiningMark(codePoints(text.substr(0, 4)).front());
}

}  // namespace

std::size_t firstLetterSize(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t end = 0;
    do {
        ++end;
        while (end < text.size() && isContinuation(text[end])) ++end;
    } while (startsWithMark(text.substr(end)));
    return std::min(end, text.size());
}

std::string_view cutBetweenLetters(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (true) {
        // A byte that is no UTF-8 counts as a letter of its own, so at most three bytes go back to a sequence's start.
        for (int back = 0; back < 3 && end > 0 && isContinuation(text[end]); ++back) --end;
        if (end == 0 || !startsWithMark(text.substr(end))) return text.substr(0, end);
        --end;
    }
}

}  // namespace base
