#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A typeface and its size at 96 dpi. Arial, MS Sans Serif, Times New Roman and Courier New are always there; any
/// other family that the system lacks is shown as Arial.
struct Font {
    std::string family = "Arial";
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    Font withSize(double points) const;
    /// The largest size whose lines are at most `pixels` high.
    Font withCellHeight(int pixels) const;
    /// The size whose em square, the cell without its leading, is `pixels` high.
    Font withCharacterHeight(int pixels) const;

    friend bool operator==(const Font&, const Font&) = default;
};

/// The width in pixels of the widest line of `text`.
int textWidth(const Font& font, std::string_view text);

/// The height of one line's cell, which is also the distance from line to line.
int textHeight(const Font& font);

/// The distance from the top of the cell to the base line.
int textAscent(const Font& font);

/// The lines of `text`, which CR LF, CR or LF end. There is always at least one.
std::vector<std::string> textLines(std::string_view text);

/// The lines of `text`, broken further at blanks so that none is wider than `width`. The blanks at such a break are
/// dropped; a word that is too wide by itself is broken between characters.
std::vector<std::string> wrapText(const Font& font, std::string_view text, int width);

/// The mark that stands for what a shortened line leaves out.
inline constexpr std::string_view leftOutMark = "\u2026";

/// `before`, `text` and `after` on one line of at most `width` pixels: whole where they fit, or else with as much of
/// the start of `text` left out, and marked, as its end needs, so that the end of a path, the file's name, is still
/// seen. `text` loses whole characters only; `before` and `after` stay whole, so the line can be wider than `width`
/// only when they and the mark are by themselves.
std::string elideStart(const Font& font, std::string_view text, int width, std::string_view before = {},
                       std::string_view after = {});

}  // namespace platform
