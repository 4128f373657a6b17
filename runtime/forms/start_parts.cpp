#include "runtime/forms/start_parts.h"

#include <algorithm>
#include <cmath>

#include "base/code_page.h"
#include "base/text.h"
#include "formats/instruction_file.h"
#include "runtime/form/fitting.h"

namespace runtime {

namespace {

constexpr std::string_view cellMark = "<t";
constexpr std::string_view enterMark = "<-+";
constexpr int tableMarks = 5;
constexpr double cellWidth = 90;

/// The marks, each with the character after it.
int countTabs(std::string_view line) {
    int count = 0;
    for (size_t at = 0; at < line.size();) {
        if (line.substr(at, 2) == cellMark) {
            ++count;
            at += 3;
        } else {
            ++at;
        }
    }
    return count;
}

/// The cells behind the first mark, trimmed.
std::vector<std::string> tableCells(std::string_view line) {
    std::vector<std::string> cells{""};
    for (size_t at = 0; at < line.size();) {
        if (line.substr(at, 2) == cellMark) {
            cells.emplace_back();
            at += 2;
            if (at >= line.size()) break;
        }
        cells.back() += line[at++];
    }
    cells.erase(cells.begin());
    for (std::string& cell : cells) cell = base::trim(cell);
    return cells;
}

void drawArrowSign(platform::Canvas& canvas, const Scale& scale, platform::PointF at, bool up,
                   platform::Colour colour) {
    const auto point = [&](double x, double y) {
        return platform::PointF{at.x + scale.scaleX(x), at.y + scale.scaleY(y)}.rounded();
    };
    if (up) {
        canvas.line(point(3, 3), point(3, 15), colour);
        canvas.polygon({point(0, 3), point(3, 0), point(6, 3)}, colour, colour);
    } else {
        canvas.line(point(3, 0), point(3, 12), colour);
        canvas.polygon({point(0, 12), point(3, 15), point(6, 12)}, colour, colour);
    }
}

void drawEnterSign(platform::Canvas& canvas, const Scale& scale, platform::PointF at) {
    const int width = scale.playArea().width == designWidth ? 1 : 2;
    const auto point = [&](double x, double y) {
        return platform::PointF{at.x + scale.scaleX(x), at.y + scale.scaleY(y)};
    };
    const platform::Pen pen{platform::colours::black, width};
    canvas.line(point(12, 0), point(12, 8), pen);
    canvas.line(point(12, 8), point(0, 8), pen);
    canvas.line(point(0, 8), point(3, 5), pen);
    canvas.line(point(0, 8), point(3, 11), pen);
}

/// Returns false for a line without key signs.
bool printWithKeySigns(platform::Canvas& canvas, const Scale& scale, const std::string& line,
                       const platform::Font& font, platform::Colour colour, double y) {
    if (countTabs(line) >= tableMarks) {
        const std::string up = base::decode("\x18", base::CodePage::Oem850);
        const std::string down = base::decode("\x19", base::CodePage::Oem850);
        double left = scale.mapX(0) + std::round(platform::textWidth(font, " "));
        for (const std::string& cell : tableCells(line)) {
            double x = left;
            std::string run;
            const auto flush = [&] {
                if (run.empty()) return;
                canvas.drawText({x, y}, run, font, colour);
                x += platform::textWidth(font, run);
                run.clear();
            };
            for (const std::string& character : base::characters(cell)) {
                if (character == up || character == down) {
                    flush();
                    drawArrowSign(canvas, scale, {x + scale.scaleX(2), y + scale.scaleY(1)}, character == up, colour);
                } else {
                    run += character;
                }
            }
            flush();
            left += scale.scaleX(cellWidth);
        }
        return true;
    }
    const size_t enter = line.find(enterMark);
    if (enter == std::string::npos) return false;
    const std::string before = line.substr(0, enter);
    double x = scale.mapX(0);
    if (!before.empty()) {
        canvas.drawText({x, y}, before, font, colour);
        x += platform::textWidth(font, before);
    }
    drawEnterSign(canvas, scale, {std::round(x), std::round(y + scale.scaleY(4))});
    // The sign is wider than the two blanks that the text leaves for it.
    canvas.drawText({x + scale.scaleX(12), y}, "  " + line.substr(enter + enterMark.size()), font, colour);
    return true;
}

}  // namespace

namespace {

constexpr std::string_view columnRule = "│";
constexpr std::string_view keyBox = "■";

/// False for a line without either sign, which prints as it is.
bool printWithColumnRules(platform::Canvas& canvas, const Scale& scale, std::string_view line,
                          const platform::Font& font, platform::Colour colour, double y) {
    if (line.find(columnRule) == line.npos && line.find(keyBox) == line.npos) return false;
    constexpr int columnWidth = 206;
    double x = scale.mapX(0);
    int column = 0;
    std::string_view rest = line;
    while (!rest.empty()) {
        const size_t rule = rest.find(columnRule);
        const size_t box = rest.find(keyBox);
        const size_t sign = std::min(rule, box);
        const std::string_view text = rest.substr(0, sign);
        if (!text.empty()) {
            canvas.drawText({x, y}, text, font, colour);
            x += platform::textWidth(font, text);
        }
        if (sign == rest.npos) break;
        if (sign == rule) {
            x = scale.mapX(columnWidth * ++column);
            canvas.line({x, y}, {x, y + scale.scaleY(20)}, colour);
            rest = rest.substr(sign + columnRule.size());
        } else {
            canvas.fillBox({x, y}, {x + scale.scaleX(8), y + scale.scaleY(12)}, colour);
            x += scale.scaleX(8) + scale.scaleX(3);
            rest = rest.substr(sign + keyBox.size());
        }
    }
    return true;
}

}  // namespace

void printInstruction(platform::Canvas& canvas, const Scale& scale, const std::vector<std::string>& lines,
                      const InstructionLayout& layout) {
    // One size for all lines, small enough for the longest: a narrow screen must not cut off an instruction.
    platform::Font font = layout.font;
    for (const std::string& line : lines) {
        if (!formats::IsDoubleRuleLine(line)) font = fittedFont(font, line, scale.playArea().width);
    }

    const double gap = layout.scaledRuleGaps ? scale.scaleY(10) : 10;
    double y = scale.mapY(layout.top);
    for (const std::string& line : lines) {
        if (formats::IsDoubleRuleLine(line)) {
            canvas.line({scale.mapX(0), y + gap}, {scale.mapX(designWidth), y + gap}, layout.colour);
            y += 3 * gap;
        } else {
            const bool printed =
                (layout.keySigns && printWithKeySigns(canvas, scale, line, font, layout.colour, y)) ||
                (layout.columnRules && printWithColumnRules(canvas, scale, line, font, layout.colour, y));
            if (!printed) {
                canvas.drawText({scale.mapX(0), y}, line, font, layout.colour);
            }
            y += platform::textHeight(font);
        }
    }
}

DesignRect letterBounds(int index, int count, int top) {
    constexpr int longestRow = 17;
    constexpr int pitch = 30;
    const int perRow = count > longestRow ? (count + 1) / 2 : count;
    const int left = (designWidth - perRow * pitch) / 2;
    return {left + index % perRow * pitch, top + index / perRow * pitch, 20, 20};
}

ClimbingTitle::ClimbingTitle(platform::Form& form, const Scale& scale, std::string title, TitleLimits limits)
    : form_(form), scale_(scale), title_(std::move(title)), limits_(limits), font_(scale.font(20)) {}

void ClimbingTitle::start(std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
    at_ = {scale_.mapX(0), scale_.mapY(designHeight) - platform::textHeight(font_)};
    timer_.start(200);
}

void ClimbingTitle::step() {
    constexpr int stride = 30;
    if (at_.y < scale_.mapY(limits_.top) || at_.x + platform::textWidth(font_, title_) > scale_.mapX(limits_.right)) {
        timer_.stop();
        return onEnd_();
    }
    form_.canvas().drawText(at_, title_, font_, platform::colours::black);
    const double rise = limits_.risesByWidth ? scale_.scaleX(stride) : scale_.scaleY(stride);
    at_ = at_ + platform::PointF(scale_.scaleX(stride), -rise);
}

}  // namespace runtime
