#include "platform/font.h"

#include <QFontMetrics>

#include "base/elided.h"
#include "platform/qt/image.h"

namespace platform {
namespace {

constexpr double pointsPerPixel = 72.0 / 96.0;

int lineWidth(const QFontMetrics& metrics, std::string_view line) {
    return metrics.horizontalAdvance(qt::toQString(line));
}

std::size_t nextCharacter(std::string_view text, std::size_t at) {
    do {
        ++at;
    } while (at < text.size() && (text[at] & 0xc0) == 0x80);
    return at;
}

/// Whether the whole of `text` fits. A start that does not fit says so for all of it, so starts twice as long each time
/// are tried first: a long paragraph is then measured about as often as it has rows, not once a row in all.
bool fitsWhole(const QFontMetrics& metrics, std::string_view text, int width) {
    for (std::size_t probe = 64; probe < text.size(); probe *= 2) {
        std::size_t end = probe;
        while (end > 0 && (text[end] & 0xc0) == 0x80) --end;
        if (lineWidth(metrics, text.substr(0, end)) > width) return false;
    }
    return lineWidth(metrics, text) <= width;
}

/// The length of the longest start of `text` that fits: whole words if possible, and at least one character.
std::size_t fittingLength(const QFontMetrics& metrics, std::string_view text, int width) {
    // A word as long as a path of thousands of letters is not measured whole for each row that it gives.
    const auto fits = [&](std::size_t length) { return fitsWhole(metrics, text.substr(0, length), width); };
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t word = text.find_first_not_of(' ', length);
        if (word == std::string_view::npos) break;
        const std::size_t wordEnd = std::min(text.find(' ', word), text.size());
        if (!fits(wordEnd)) break;
        length = wordEnd;
    }
    if (length > 0) return length;

    // A word wider than the row breaks between letters, after the longest start that fits, sought by halves: a
    // longer start is never narrower. The first letter stands even where it alone is too wide.
    const auto letterStart = [&](std::size_t at) {
        while (at > 0 && at < text.size() && (text[at] & 0xc0) == 0x80) --at;
        return at;
    };
    std::size_t low = nextCharacter(text, 0);
    std::size_t high = text.size();
    while (low < high) {
        std::size_t middle = letterStart(low + (high - low + 1) / 2);
        if (middle <= low) middle = nextCharacter(text, low);
        if (middle > high) break;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

}  // namespace

Font Font::withSize(double points) const {
    Font sized = *this;
    sized.pointSize = points;
    return sized;
}

Font Font::withCharacterHeight(int pixels) const {
    return withSize(pixels * pointsPerPixel);
}

Font Font::withCellHeight(int pixels) const {
    constexpr int sample = 200;
    int em = toPixel(double(pixels) * sample / textHeight(withCharacterHeight(sample))) + 1;
    em = std::min(em, qt::largestFontPixels);
    while (em > 1 && textHeight(withCharacterHeight(em)) > pixels) --em;
    return withCharacterHeight(em);
}

int textWidth(const Font& font, std::string_view text) {
    const QFontMetrics metrics(qt::toQFont(font));
    int widest = 0;
    for (const std::string& line : textLines(text)) widest = std::max(widest, lineWidth(metrics, line));
    return widest;
}

int textHeight(const Font& font) {
    return QFontMetrics(qt::toQFont(font)).height();
}

int textAscent(const Font& font) {
    return QFontMetrics(qt::toQFont(font)).ascent();
}

std::vector<std::string> textLines(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
}

std::vector<std::string> wrapText(const Font& font, std::string_view text, int width) {
    const QFontMetrics metrics(qt::toQFont(font));
    std::vector<std::string> lines;
    for (const std::string& paragraph : textLines(text)) {
        std::string_view rest = paragraph;
        do {
            const bool fits = rest.empty() || fitsWhole(metrics, rest, width);
            const std::size_t length = fits ? rest.size() : fittingLength(metrics, rest, width);
            lines.emplace_back(rest.substr(0, length));
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        } while (!rest.empty());
    }
    return lines;
}

std::string elideStart(const Font& font, std::string_view text, int width, std::string_view before,
                       std::string_view after) {
    const QFontMetrics metrics(qt::toQFont(font));
    return base::elideStart(
        text, [&](std::string_view line) { return lineWidth(metrics, line) <= width; }, leftOutMark, before, after);
}

}  // namespace platform
