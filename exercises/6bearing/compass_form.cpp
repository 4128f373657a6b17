#include "exercises/6bearing/compass_form.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "base/number.h"
#include "runtime/form/fitting.h"
#include "runtime/run/feedback.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace bearing {
namespace {

using std::numbers::pi;

constexpr double dialRadius = 60;
constexpr double needleLength = 50;
constexpr double needleHalfWidth = 6;
constexpr double feedbackPointSize = 20.25;

constexpr std::string_view wholeArrow = "m1,b5,90,m2,110,0,13,90,d19,315,d19,225,13,90,230,180,12,90,z2,b6,270,f-1,";
constexpr std::string_view arrowAroundDial =
    "m1,b65,0,m2,6,90,45,0,13,90,d19,315,d19,225,13,90,45,180,z2,b50,0,f-1,"
    "g1,b65,180,m2,6,90,55,180,12,270,55,0,z2,b20,180,f-1,";

}  // namespace

CompassForm::CompassForm(runtime::Session& session, const Parameters& parameters, const Layout& layout)
    : TaskForm(session, {.form = {.place = layout.place,
                                  .pointSize = 20,
                                  .continueBounds = layout.continueBounds,
                                  .continuePointSize = 12,
                                  .continueBold = true},
                         .ok = layout.ok,
                         .input = {.onlyWhileAnswering = true, .autoRepeats = layout.autoRepeats},
                         .sounds = runtime::AnswerSounds::SuccessOnly}),
      parameters_(parameters),
      pointer_(parameters.has(Option::RingLayout) ? arrowAroundDial : wholeArrow),
      feedback_(*this, scaled({.bounds = {0, layout.feedbackTop, 480, 33},
                               .align = platform::Alignment::Centre,
                               .visible = false})) {}

void CompassForm::showTitle(Text title) {
    constexpr runtime::DesignPoint bottomMiddle{280, 40};
    const std::string& text = parameters_.texts[title];
    const platform::Font fitted = runtime::fittedFont(font(), text, scale().mapSize({540, 0}).width);
    feedback_.hide();
    wipe();
    printCentred({bottomMiddle.x, bottomMiddle.y - scale().unscaleY(platform::textHeight(fitted))}, text,
                 colour(Slot::Title), fitted);
}

void CompassForm::showCompass(const Task& task, std::function<void()> atRest) {
    sketch().circle(parameters_.compass, dialRadius, colour(Slot::DialEdge), colour(Slot::Dial));
    shownNeedlePixels_.reset();
    drawPointer(task.pointerAngle, Slot::Pointer);
    // What is pressed while the needle swings comes before the task, and so is no answer to it.
    swingNeedle(task.needleAngle * pi / 180, std::move(atRest));
}

void CompassForm::drawPointer(int angle, Slot slot) {
    const bool filled = parameters_.has(Option::FilledPointer);
    // An arrow drawn only as its outline is the whole task, so its lines grow with the screen.
    zpaint(pointer_, {.at = sketch().at(parameters_.pointer),
                      .colour = static_cast<int>(slot),
                      .scale = scale().scaleMin(4),
                      .angle = static_cast<double>(angle),
                      .fill = filled,
                      .lineWidth = filled ? 1 : scale().pixelSize()});
}

void CompassForm::swingNeedle(double restAngle, std::function<void()> atRest) {
    if (!parameters_.has(Option::Swinging)) {
        drawNeedle(restAngle);
        return atRest();
    }

    constexpr int frames = 12;
    constexpr double frameSeconds = 0.07;
    constexpr double damping = 2.71828;
    base::Random& random = session().random;
    const double reach = base::roundHalfEven(2 * random.unit() + 1);
    const double swing = random.chance(0.5) ? -reach : reach;
    swungFrames_ = 0;
    // The frame is called anew for each step, so what it counts lives in the form. A swing that follows the last one
    // closely stays on its beat.
    swing_.frames(
        [this, restAngle, swing, atRest = std::move(atRest)] {
            ++swungFrames_;
            drawNeedle(restAngle + swing * std::pow(damping, -swungFrames_ / 2.0) * std::sin(swungFrames_));
            if (swungFrames_ < frames) return true;
            atRest();
            return false;
        },
        frameSeconds, runtime::TimedSteps::FramePace::Shared);
    swing_.start();
}

/// North, one side, south, the other side. The needle turns on the screen around the dial's centre, by the smaller
/// ratio as the dial's radius scales, so that it keeps its shape in the round dial.
CompassForm::NeedlePixels CompassForm::needlePixelsAt(double angle) {
    const platform::PointF centrePixel = sketch().at(parameters_.compass);
    const auto corner = [&](int quarters, double distance) -> platform::PointF {
        const double direction = angle + quarters * pi / 2;
        const platform::PointF offset{scale().scaleMin(std::cos(direction) * distance),
                                      -scale().scaleMin(std::sin(direction) * distance)};
        return (centrePixel + offset).rounded();
    };
    return {corner(0, needleLength), corner(1, needleHalfWidth), corner(2, needleLength), corner(3, needleHalfWidth)};
}

void CompassForm::drawNeedle(double angle) {
    if (shownNeedlePixels_) traceNeedle(*shownNeedlePixels_, Slot::Dial, Slot::Dial);
    shownNeedlePixels_ = needlePixelsAt(angle);
    traceNeedle(*shownNeedlePixels_, Slot::NeedleNorth, Slot::NeedleSouth);
}

void CompassForm::traceNeedle(const NeedlePixels& outline, Slot northHalf, Slot southHalf) {
    // Only its colour tells north from south, and a hairline on a large screen shows none.
    const int width = scale().pixelSize();
    const auto& [north, left, south, right] = outline;
    canvas().polyline(std::array{left, north, right}, {colour(northHalf), width});
    canvas().polygon({left, south, right}, {colour(southHalf), width});
}

void CompassForm::feedback(int error) {
    const bool right = error == 0;
    answer({.right = right, .value = error, .points = static_cast<double>(error)});
    const std::string text =
        right ? session().texts.praiseLine : runtime::fillIn(parameters_.texts[Text::Error], base::numberText(error));
    runtime::setFittedText(feedback_, text, scale().font(feedbackPointSize));
    feedback_.setTextColour(colour(right ? Slot::Right : Slot::Error));
    feedback_.show();
}

}  // namespace bearing
