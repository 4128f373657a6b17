#include "testing/screen_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <tuple>

#include "base/text.h"
#include "platform/controls.h"
#include "platform/font.h"
#include "platform/form.h"

namespace test {

namespace {

using platform::Colour;
using platform::Rect;

std::string describe(Rect rect) {
    return base::format("(%d, %d) %d x %d", rect.x, rect.y, rect.width, rect.height);
}

std::string describe(Colour colour) {
    return base::format("#%02x%02x%02x", colour.r, colour.g, colour.b);
}

/// Whether `pixel` lies between the two colours, as the smoothed edge of a letter of one on the other does.
bool isBlend(Colour pixel, Colour back, Colour ink) {
    const int reach[] = {ink.r - back.r, ink.g - back.g, ink.b - back.b};
    const int offset[] = {pixel.r - back.r, pixel.g - back.g, pixel.b - back.b};
    const int widest = static_cast<int>(std::ranges::max_element(reach, {}, [](int d) { return std::abs(d); }) - reach);
    const double share = reach[widest] == 0 ? 0 : static_cast<double>(offset[widest]) / reach[widest];
    constexpr int tolerance = 16;
    if (share < -0.1 || share > 1.1) return false;
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(offset[channel] - share * reach[channel]) > tolerance) return false;
    }
    return true;
}

/// The first pixel of `part` of the screen that is not a blend of the two colours.
std::optional<std::pair<platform::Point, Colour>> strayPixel(const Player& player, Rect part, Colour back, Colour ink,
                                                             Rect spared = {}) {
    if (part.empty()) return std::nullopt;
    const platform::Canvas picture = player.screen(part);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const platform::Point at{part.x + x, part.y + y};
            if (spared.contains(at)) continue;
            const Colour pixel = picture.pixel(platform::Point{x, y}).value_or(back);
            if (!isBlend(pixel, back, ink)) return std::pair(at, pixel);
        }
    }
    return std::nullopt;
}

/// The colour of most pixels of `part` of the screen outside `spared`.
std::optional<Colour> commonestColour(const Player& player, Rect part, Rect spared) {
    if (part.empty()) return std::nullopt;
    const platform::Canvas picture = player.screen(part);
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            if (spared.contains(platform::Point{part.x + x, part.y + y})) continue;
            if (const auto pixel = picture.pixel(platform::Point{x, y})) ++counts[{pixel->r, pixel->g, pixel->b}];
        }
    }
    if (counts.empty()) return std::nullopt;
    const auto [r, g, b] = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    return Colour(r, g, b);
}

/// Where the letters of a label stand, in its form's pixels; empty for a label without text. The cell of a line is
/// as high as the line spacing, but its lowest tenth is empty but for the tips of a few descenders, so a label may
/// reach that far past the edge without anything being lost.
Rect inkOf(const platform::Label& label) {
    const platform::Look& look = label.look();
    if (base::trim(look.text).empty()) return {};
    const Rect room = look.bounds.grown(look.border ? -1 : 0);
    std::vector<std::string> lines = platform::wrapText(look.font, look.text, room.width);
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    const int lineHeight = platform::textHeight(look.font);
    const int count = static_cast<int>(lines.size());
    const int top = room.y + (look.middle ? (room.height - lineHeight * count) / 2 : 0);
    const int height = static_cast<int>(std::ceil(lineHeight * (count - 0.1)));
    Rect ink;
    for (int line = 0; line < count; ++line) {
        const int width = platform::textWidth(look.font, lines[line]);
        if (width == 0) continue;
        const int left = look.align == platform::Alignment::Left    ? room.x
                         : look.align == platform::Alignment::Right ? room.right() - width
                                                                    : room.x + (room.width - width) / 2;
        ink = ink.united({left, top + line * lineHeight, width, lineHeight});
    }
    return ink.empty() ? ink : Rect::fromEdges(ink.x, top, ink.right(), top + height);
}

/// A label that serves as a field to click on, or only writes text, shows nothing of its own box.
bool showsOnlyText(const platform::Label& label) {
    return !label.look().border && !label.look().backColour;
}

/// The contrast of two colours as the ratio of their relative luminances, from 1 (the same) to 21 (black on white).
double contrast(Colour one, Colour two) {
    const auto luminance = [](Colour colour) {
        const auto linear = [](std::uint8_t channel) {
            const double value = channel / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
    };
    const double first = luminance(one);
    const double second = luminance(two);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool isTaskNumber(const std::string& text) {
    static const std::regex number(R"((R\d+ )?\D?\d+/\d+\D?)");
    return std::regex_match(base::trim(text), number);
}

}  // namespace

// The play area lies in the middle of the screen; the programs design their screens on a grid of 640 x 480.
ScreenChecks::ScreenChecks(platform::Size screen, platform::Size playArea)
    : screen_(screen),
      playArea_{(screen.width - playArea.width) / 2, (screen.height - playArea.height) / 2, playArea.width,
                playArea.height},
      unitWidth_(playArea.width / 640.0),
      unitHeight_(playArea.height / 480.0) {}

Rect ScreenChecks::withRoom(Rect bounds, int units) const {
    const int across = static_cast<int>(std::ceil(units * unitWidth_));
    const int down = static_cast<int>(std::ceil(units * unitHeight_));
    return Rect::fromEdges(bounds.x - across, bounds.y - down, bounds.right() + across, bounds.bottom() + down)
        .intersected(playArea_);
}

std::vector<std::string> ScreenChecks::faults() const {
    std::vector<std::string> lines;
    for (const auto& [kind, detail] : faults_) lines.push_back(detail);
    return lines;
}

void ScreenChecks::fault(const std::string& kind, const std::string& detail) {
    const std::string form = title_.empty() ? "" : base::format(" in \"%s\"", title_.c_str());
    faults_.try_emplace(kind, base::format("look %d%s: ", look_, form.c_str()) + detail);
}

void ScreenChecks::look(const Player& player) {
    ++look_;
    const platform::Form* form = player.topForm();
    if (!form || player.ended() || player.messageBox()) return;
    title_ = form->title();
    checkCorner(player, *form);
    checkControls(player, *form);
    checkPrintedTexts(player, *form);
    checkBesidePlayArea(player, *form);
    checkClipped(player);
}

void ScreenChecks::checkClipped(const Player& player) {
    // Printed text may move across the screen's edge on purpose; a control's must fit it.
    for (const ScreenText& text : player.texts()) {
        if (!text.clipped || !text.ofControl) continue;
        fault("clipped " + text.text,
              base::format("\"%s\" at %s does not fit its control", text.text.c_str(), describe(text.bounds).c_str()));
    }
}

void ScreenChecks::checkBesidePlayArea(const Player& player, const platform::Form& form) {
    const Rect whole = Rect::at({}, screen_);
    // The play area's frame lies just outside it.
    const Rect framed = playArea_.grown(1);
    // A picture of the whole screen is slow to take, and what lands beside the play area mostly stays there.
    if (framed.contains(whole) || form.bounds() != whole || look_ % 8 != 1) return;
    const platform::Canvas picture = player.screen();
    // Every fourth pixel each way finds any text or picture. The screen around the play area has one colour, the
    // form's or one that a full-screen exercise lays around its play area.
    std::optional<Colour> around;
    // A title that moves across the play area's edge, printed again at each step, does so on purpose, as across the
    // screen's. A text that stands only beside the play area has been put in the wrong place.
    const std::vector<ScreenText> texts = player.texts();
    std::vector<Rect> crossing;
    for (const ScreenText& text : texts) {
        const bool alsoInside = std::ranges::any_of(texts, [&](const ScreenText& other) {
            return !other.ofControl && other.text == text.text && other.bounds.intersects(playArea_);
        });
        if (!text.ofControl && alsoInside) crossing.push_back(text.bounds);
    }
    for (int y = 0; y < whole.height; y += 4) {
        for (int x = 0; x < whole.width; x += 4) {
            const platform::Point at{x, y};
            if (framed.contains(at) || std::ranges::any_of(crossing, [at](Rect text) { return text.contains(at); }))
                continue;
            const Colour pixel = picture.pixel(at).value_or(form.backColour());
            if (!around) around = pixel;
            if (pixel == *around) continue;
            return fault("beside",
                         base::format("drawn at (%d, %d) in %s beside the play area %s on %s", x, y,
                                      describe(pixel).c_str(), describe(playArea_).c_str(), describe(*around).c_str()));
        }
    }
}

void ScreenChecks::checkCorner(const Player& player, const platform::Form& form) {
    const platform::Point corner = form.bounds().topLeft();
    const Colour back = form.backColour();
    const Rect cancelField = Rect::fromEdges(playArea_.x + playArea_.width * 3 / 4, playArea_.y, playArea_.right(),
                                             playArea_.y + playArea_.height / 12);
    for (const platform::Control* control : player.controls()) {
        const Rect bounds = control->bounds().translated(corner);
        if (dynamic_cast<const platform::PictureBox*>(control) && cancelField.contains(bounds.centre())) {
            // Its own picture may hold anything; the ring around it must be empty: of one colour, the form's or that
            // of the picture on which a full-screen exercise shows it.
            const Rect around = withRoom(bounds, cancelRoom);
            const Colour ground = commonestColour(player, around, bounds).value_or(back);
            if (const auto stray = strayPixel(player, around, ground, ground, bounds)) {
                fault("cancel " + describe(bounds),
                      base::format("drawn at (%d, %d) in %s beside the cancel button at ", stray->first.x,
                                   stray->first.y, describe(stray->second).c_str()) +
                          describe(bounds));
            }
        }
        const auto* label = dynamic_cast<const platform::Label*>(control);
        if (label && isTaskNumber(label->text())) {
            const Rect ink = inkOf(*label).translated(corner);
            const Colour under = label->look().backColour.value_or(back);
            const Rect around = withRoom(ink, numberRoom);
            // Yellow on cream, say, is there but cannot be read at a glance.
            constexpr double leastContrast = 2.5;
            if (contrast(label->look().textColour, under) < leastContrast) {
                fault("number colour",
                      base::format("the task number \"%s\" in %s hardly stands out from %s", label->text().c_str(),
                                   describe(label->look().textColour).c_str(), describe(under).c_str()));
            }
            if (const auto stray = strayPixel(player, around, under, label->look().textColour)) {
                fault("number " + describe(ink),
                      base::format("drawn at (%d, %d) in %s by the task number \"%s\" at ", stray->first.x,
                                   stray->first.y, describe(stray->second).c_str(), label->text().c_str()) +
                          describe(ink));
            }
        }
    }
}

void ScreenChecks::checkControls(const Player& player, const platform::Form& form) {
    const platform::Point corner = form.bounds().topLeft();
    for (const platform::Control* control : player.controls()) {
        const auto* label = dynamic_cast<const platform::Label*>(control);
        // Of a label that has neither frame nor fill only the letters count.
        const Rect shown = (label && showsOnlyText(*label) ? inkOf(*label) : control->bounds()).translated(corner);
        if (shown.empty() || playArea_.contains(shown)) continue;
        const std::string text = base::trim(control->text());
        fault("outside " + text + describe(control->bounds()),
              base::format("\"%s\" at %s reaches out of the play area %s", text.c_str(), describe(shown).c_str(),
                           describe(playArea_).c_str()));
    }
}

void ScreenChecks::checkPrintedTexts(const Player& player, const platform::Form& form) {
    struct Shown {
        std::string text;
        Rect bounds;
        bool printed;
    };
    std::vector<Shown> shown;
    for (const ScreenText& text : player.texts()) {
        if (!text.ofControl && form.bounds().contains(text.bounds)) shown.push_back({text.text, text.bounds, true});
    }
    const platform::Point corner = form.bounds().topLeft();
    for (const platform::Control* control : player.controls()) {
        const auto* label = dynamic_cast<const platform::Label*>(control);
        if (dynamic_cast<const platform::PictureBox*>(control) || base::trim(control->text()).empty()) continue;
        shown.push_back({control->text(), (label ? inkOf(*label) : control->bounds()).translated(corner), false});
    }
    for (std::size_t first = 0; first < shown.size(); ++first) {
        if (!shown[first].printed) continue;
        for (std::size_t second = 0; second < shown.size(); ++second) {
            if (second == first || (shown[second].printed && second < first)) continue;
            // Lines set closer than the height of their cells share only the top of the lower cell, which holds
            // nothing but accents, and the bottom of the upper, which holds only descenders: that is how a text
            // grid of 16 units sets a 12-point font. Texts that share more run into each other.
            const Rect common = shown[first].bounds.intersected(shown[second].bounds);
            const int lower = std::min(shown[first].bounds.height, shown[second].bounds.height);
            if (common.empty() || common.height * 5 <= lower) continue;
            fault("overlap " + shown[first].text + '|' + shown[second].text,
                  base::format("the printed \"%s\" at %s overlaps \"%s\" at %s", shown[first].text.c_str(),
                               describe(shown[first].bounds).c_str(), shown[second].text.c_str(),
                               describe(shown[second].bounds).c_str()));
        }
    }
}

}  // namespace test
