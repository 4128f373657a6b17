#include "runtime/start_parts.h"

#include "formats/instruction_file.h"
#include "runtime/fitting.h"

namespace runtime {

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
            canvas.drawText({scale.mapX(0), y}, line, font, layout.colour);
            y += platform::textHeight(font);
        }
    }
}

platform::Rect letterBounds(int index, int count, int top) {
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
    at_ = at_ + platform::PointF(scale_.scaleX(stride), -scale_.scaleY(stride));
}

}  // namespace runtime
