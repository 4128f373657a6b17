#include "runtime/parts/calculator_info.h"

#include "base/file.h"
#include "base/text.h"
#include "runtime/form/fitting.h"
#include "runtime/parts/calculator_pad.h"
#include "runtime/run/errors.h"
#include "runtime/run/texts.h"

namespace runtime {
namespace {

constexpr int lineLength = 52;
/// The help scrolls until its last page begins with this line.
constexpr int lastScrollPosition = 15;

// The help file's code page has no such signs, so these stand in for them as the second character of a line.
constexpr char32_t rootMark = U'¹';
constexpr char32_t piMark = U'Ò';

platform::Font boxFont(const Scale& scale, int width) {
    const platform::Font font{.family = "Courier New", .pointSize = scale.scaleY(10), .bold = true};
    return fittedFont(font, base::repeat("m", lineLength + 1), platform::toPixel(scale.scaleX(width)));
}

}  // namespace

std::vector<std::string> calculatorHelpLines(const std::vector<std::string>& lines, int count) {
    std::vector<std::string> help;
    for (const std::string& line : lines) {
        help.push_back(line);
        if (isSectionLine(line, 1)) break;
    }
    help.resize(count);
    return help;
}

CalculatorInfo::CalculatorInfo(ExerciseForm& form, const CalculatorInfoStyle& style)
    : form_(form),
      style_(style),
      font_(boxFont(form.scale(), style.width)),
      box_(form, {.bounds = boxBounds(), .visible = false}),
      scrollBar_(form, {.bounds = {box_.bounds().right(), box_.bounds().y, platform::toPixel(form.scale().scaleX(10)),
                                   box_.bounds().height},
                        .visible = false}) {
    scrollBar_.setRange(0, lastScrollPosition, style.lines);
    scrollBar_.onChange = [this] { draw(); };
}

int CalculatorInfo::shownLines() const {
    return lastScrollPosition + style_.lines;
}

platform::Rect CalculatorInfo::boxBounds() const {
    platform::Rect bounds = form_.scale().mapRect(DesignRect::at(style_.topLeft, {style_.width, 0}));
    bounds.height = style_.lines * (platform::textHeight(font_) + 1);
    return bounds;
}

void CalculatorInfo::setinfobox() {
    const Session& session = form_.session();
    lines_ =
        calculatorHelpLines(base::readLines(session.textFile(calculatorFileName), session.codePage()), shownLines());

    scrollBar_.setValue(0);
    draw();
    box_.show();
    scrollBar_.show();
    // With the focus it answers the arrow keys.
    scrollBar_.setFocus();
}

bool CalculatorInfo::open(std::string_view place) {
    const Place here(form_.session(), place);
    try {
        setinfobox();
        return true;
    } catch (const base::Error& error) {
        reportError(form_.session(), error);
        return false;
    }
}

void CalculatorInfo::killpbox() {
    box_.hide();
    scrollBar_.hide();
}

void CalculatorInfo::draw() {
    box_.canvas().clear(style_.background);
    box_.canvas().frameRect(box_.canvas().bounds(), style_.outline);
    for (int row = 0; row < style_.lines && scrollBar_.value() + row < shownLines(); ++row) {
        drawLine(lines_[scrollBar_.value() + row], row * platform::textHeight(font_));
    }
}

void CalculatorInfo::drawLine(const std::string& line, double top) {
    const char32_t mark = base::characterAt(line, 1);
    if (mark != rootMark && mark != piMark) {
        box_.canvas().drawText({0, top}, line, font_, style_.text);
        return;
    }
    mark == rootMark ? wurzel(top) : zpi(top);
    box_.canvas().drawText({platform::textWidth(font_, "  "), top}, base::mid(line, 2), font_, style_.text);
}

void CalculatorInfo::wurzel(double top) {
    stroke({0, top}, {{7, 5}, {8, 5}, {9, 11}, {11, 3}, {17, 3}, {17, 5}});
}

void CalculatorInfo::zpi(double top) {
    stroke({0, top}, {{9, 5}, {9, 12}});
    stroke({0, top}, {{13, 5}, {13, 12}});
    stroke({0, top}, {{8, 5}, {15, 5}});
}

/// The signs grow with the font, so that the columns of the help stay in line on any screen.
void CalculatorInfo::stroke(platform::PointF origin, std::initializer_list<platform::PointF> offsets) {
    const double zoom = font_.pointSize / 10;
    std::vector<platform::PointF> points;
    for (const platform::PointF offset : offsets)
        points.emplace_back(origin.x + zoom * offset.x, origin.y + zoom * offset.y);
    box_.canvas().polyline(points, {style_.text, platform::toPixel(zoom)});
}

}  // namespace runtime
