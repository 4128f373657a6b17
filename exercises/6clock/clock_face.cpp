#include "exercises/6clock/clock_face.h"

#include <cmath>

#include "base/number.h"
#include "runtime/run/feedback.h"

namespace clocks {
namespace {

/// The two side points of a hand stand this far, in radians, to either side of its tip.
constexpr double sideAngle = 0.08;
constexpr double twoPi = 2 * 3.14159265358979323846;

/// The strip below the clock, in design pixels, where the hint line stands.
constexpr runtime::DesignPoint hintStripTop{0, 440};
constexpr runtime::DesignPoint hintStripBottom{639, 479};
constexpr double hintY = 448;

/// Where the digital box stands, in design pixels.
constexpr double digitalLeft = 480;
constexpr double digitalTop = 174;
constexpr double digitalBottom = 220;
constexpr runtime::DesignPoint digitalText{490, 192};

std::array<std::string, 12> numerals(bool roman) {
    static constexpr std::array<const char*, 12> romans{"I",   "II",   "III", "IV", "V",  "VI",
                                                        "VII", "VIII", "IX",  "X",  "XI", "XII"};
    std::array<std::string, 12> labels;
    for (int hour = 1; hour <= 12; ++hour) labels[hour - 1] = roman ? romans[hour - 1] : std::to_string(hour);
    return labels;
}

/// An arrow's lines in design pixels from the top left corner of its cell, and the width of the cell.
struct ArrowGlyph {
    std::array<std::array<double, 4>, 3> lines;
    double advance;
};

const ArrowGlyph& glyph(char arrow) {
    static const ArrowGlyph up{{{{6, 0, 6, 13}, {6, 0, 9, 3}, {6, 0, 3, 3}}}, 12};
    static const ArrowGlyph down{{{{6, 0, 6, 13}, {6, 13, 9, 10}, {6, 13, 3, 10}}}, 12};
    static const ArrowGlyph right{{{{5, 6, 15, 6}, {15, 6, 12, 3}, {15, 6, 12, 9}}}, 20};
    static const ArrowGlyph left{{{{5, 6, 15, 6}, {5, 6, 8, 3}, {5, 6, 8, 9}}}, 20};
    switch (arrow) {
        case arrowUp:
            return up;
        case arrowDown:
            return down;
        case arrowRight:
            return right;
        default:
            return left;
    }
}

bool isArrow(char c) {
    return c >= arrowUp && c <= arrowLeft;
}

}  // namespace

std::string keyHint(const Parameters& parameters, bool upDownArrows) {
    const std::string forward = upDownArrows ? std::string{arrowRight, arrowUp} : std::string{arrowRight};
    const std::string back = upDownArrows ? std::string{arrowLeft, arrowDown} : std::string{arrowLeft};
    std::string hint;
    for (const char c : parameters.texts[Text::KeyHint]) {
        hint += c == '/' ? forward : c == '\\' ? back : std::string(1, c);
    }
    return hint;
}

ClockFace::ClockFace(runtime::ExerciseForm& form, const Parameters& parameters)
    : form_(form),
      parameters_(parameters),
      dial_(form.scale(), 38),
      dialFont_(form.scale().font(12)),
      hintFont_(form.scale().font(11)),
      numerals_(numerals(parameters.has(Mode::RomanNumerals))),
      levels_(parameters.maxLevel, parameters.helpAllowed) {}

void ClockFace::drawFace(int startLevel) {
    dial_.drawDisc(form_.canvas(), {colour(Slot::Face), colour(Slot::Rim), colour(Slot::Text)});
    levels_.reset();
    // A start beyond what the limit allows keeps the highest level it allows.
    while (levels_.level() < startLevel && addDetail()) {
    }
    minuteHandPixels_.clear();
    hourHandPixels_.clear();
}

bool ClockFace::addDetail() {
    const int before = levels_.level();
    const DetailLevels::Step step = levels_.add();
    if (step.helpSpent) {
        if (onHelpSpent) onHelpSpent();
        // Once the answer is judged the strip stays empty: the continue label stands over it.
        if (hintShown_) printHint(hintWithoutHelp + " " + parameters_.texts[Text::HelpSpent]);
    }
    if (step.warn) runtime::playWarn(form_.session());
    if (step.drawn > 0 && step.drawn != before) drawLevel(step.drawn);
    return levels_.level() > before;
}

void ClockFace::drawLevel(int level) {
    if (level <= runtime::ClockDial::fullFace) {
        dial_.drawLevel(form_.canvas(), level, dialFont_, numerals_,
                        {colour(Slot::Face), colour(Slot::Rim), colour(Slot::Text)});
    } else if (level == 6) {
        drawDigitalFrame();
        printDigital(position_ % halfDay / 60, position_ % 60);
    }
}

void ClockFace::drawDigitalFrame() {
    runtime::Sketch sketch = form_.sketch();
    const double right = parameters_.digitalBoxRight;
    sketch.box({digitalLeft, digitalTop}, {right, digitalBottom}, colour(Slot::Hands));
}

void ClockFace::printDigital(int hour, int minutes) {
    runtime::Sketch sketch = form_.sketch();
    const double right = parameters_.digitalBoxRight;
    sketch.fillBox({digitalLeft + 1, digitalTop + 1}, {right - 1, digitalBottom - 1}, colour(Slot::Background));
    form_.printAt(digitalText,
                  timeText(parameters_.texts[Text::TimePattern], hour, minutes, parameters_.has(Mode::LeadingZero)),
                  colour(Slot::Text));
}

void ClockFace::drawHands(int position) {
    position_ = position;
    const double minuteTurn = (position % 60) / 60.0;
    const double hourTurn = position / static_cast<double>(halfDay);
    const double side = sideAngle / twoPi;
    // The dial lays its hands out in screen pixels, by the smaller ratio so that they keep their shape.
    const double reach = dial_.handLength();
    const double minuteSide = form_.scale().scaleMin(65);
    const double hourReach = 0.67 * reach;
    const double hourSide = 0.8 * hourReach;
    const platform::PointF centre = dial_.centre();
    std::vector<platform::PointF> minute{centre, dial_.atTurn(minuteTurn - side, minuteSide),
                                         dial_.atTurn(minuteTurn, reach), dial_.atTurn(minuteTurn + side, minuteSide),
                                         centre};
    std::vector<platform::PointF> hour{centre, dial_.atTurn(hourTurn + side, hourSide),
                                       dial_.atTurn(hourTurn, hourReach), dial_.atTurn(hourTurn - side, hourSide),
                                       centre};
    platform::Canvas& canvas = form_.canvas();
    const int width = dial_.lineWidth();
    if (!minuteHandPixels_.empty()) {
        canvas.polyline(minuteHandPixels_, {colour(Slot::Face), width});
        canvas.polyline(hourHandPixels_, {colour(Slot::Face), width});
    }
    canvas.polyline(minute, {colour(Slot::Hands), width});
    canvas.polyline(hour, {colour(Slot::Hands), width});
    // The box shows the hour as the hands count it, past 12 where they start beyond it.
    if (levels_.level() > 5) printDigital(position / 60, position % 60);
    minuteHandPixels_ = std::move(minute);
    hourHandPixels_ = std::move(hour);
}

void ClockFace::drawSolution(int target) {
    const int width = dial_.lineWidth();
    form_.canvas().line(dial_.centre(), dial_.atTurn((target % 60) / 60.0, dial_.handLength()),
                        {colour(Slot::Feedback), width});
    form_.canvas().line(dial_.centre(), dial_.atTurn(target / static_cast<double>(halfDay), 0.67 * dial_.handLength()),
                        {colour(Slot::Feedback), width});
}

void ClockFace::clearHintStrip() {
    hintShown_ = false;
    form_.sketch().fillBox(hintStripTop, hintStripBottom, colour(Slot::Background));
}

void ClockFace::printHint(std::string_view text) {
    clearHintStrip();
    hintShown_ = true;
    const runtime::Scale& scale = form_.scale();
    // The text runs between the arrows, which are drawn as lines. The line is laid out in screen pixels: its runs are
    // measured on the screen, and each arrow starts on a whole pixel.
    std::vector<std::string> runs(1);
    double widthPixels = 0;
    for (const char c : text) {
        if (isArrow(c)) {
            widthPixels += scale.scaleX(glyph(c).advance);
            runs.push_back(std::string(1, c));
            runs.emplace_back();
        } else {
            runs.back() += c;
        }
    }
    for (const std::string& run : runs) {
        if (!run.empty() && !isArrow(run[0])) widthPixels += platform::textWidth(hintFont_, run);
    }
    const platform::PointF middlePixel = form_.sketch().at({320, hintY});
    double x = middlePixel.x - widthPixels / 2;
    const double y = middlePixel.y;
    platform::Canvas& canvas = form_.canvas();
    const int pen = std::max(2, 2 * scale.pixelSize());
    for (const std::string& run : runs) {
        if (run.empty()) continue;
        if (isArrow(run[0])) {
            const ArrowGlyph& arrow = glyph(run[0]);
            const double x0 = std::round(x);
            const double y0 = std::round(y + scale.scaleX(1));
            for (const auto& [fx, fy, tx, ty] : arrow.lines) {
                canvas.line({x0 + scale.scaleX(fx), y0 + scale.scaleY(fy)},
                            {x0 + scale.scaleX(tx), y0 + scale.scaleY(ty)}, {colour(Slot::Text), pen});
            }
            x = x0 + scale.scaleX(arrow.advance);
        } else {
            canvas.drawText({x, y}, run, hintFont_, colour(Slot::Text));
            x += platform::textWidth(hintFont_, run);
        }
    }
}

Steppers::Steppers(runtime::ExerciseForm& form, std::function<void(int)> step)
    : step_(std::move(step)),
      forward_(form, look(form, {540, 320, 50, 30}, ">")),
      back_(form, look(form, {480, 320, 50, 30}, "<")),
      fastForward_(form, look(form, {540, 360, 50, 30}, ">>")),
      fastBack_(form, look(form, {480, 360, 50, 30}, "<<")),
      forwardRepeat_(fastForward_, 100, [this] { step_(minutes(1)); }),
      backRepeat_(fastBack_, 100, [this] { step_(minutes(-1)); }) {
    forward_.onMouseDown = [this](const platform::MouseEvent&) { step_(1); };
    back_.onMouseDown = [this](const platform::MouseEvent&) { step_(-1); };
}

platform::Look Steppers::look(runtime::ExerciseForm& form, runtime::DesignRect bounds, const char* caption) const {
    return form.scaled({.bounds = bounds,
                        .text = caption,
                        .font = {.pointSize = 15.75},
                        .textColour = form.colour(Slot::Text),
                        .align = platform::Alignment::Centre,
                        .middle = true,
                        .border = true,
                        .visible = false});
}

int Steppers::minutes(int sense) const {
    return sense * (forwardRepeat_.repeating() || backRepeat_.repeating() ? 5 : 1);
}

void Steppers::setVisible(bool visible) {
    for (runtime::LabelButton* label : {&forward_, &back_, &fastForward_, &fastBack_}) label->setVisible(visible);
}

void Steppers::stop() {
    forwardRepeat_.stop();
    backRepeat_.stop();
}

}  // namespace clocks
