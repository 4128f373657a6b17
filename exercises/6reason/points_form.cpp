#include "exercises/6reason/points_form.h"

#include "base/text.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"

namespace reason {
namespace {

runtime::TaskLayout layoutOf(const Parameters& parameters, const PointsForm::Places& places) {
    runtime::TaskLayout layout{
        .form = {.place = places.place, .pointSize = 14.25, .continueBounds = {260, 440, 120, 30}},
        .taskNumber = {.bounds = {500, 2, 114, 15}},
        .after = parameters.feedbackPause > 0 ? runtime::AfterAnswer::Stay : runtime::AfterAnswer::OfferContinue,
        .firstHalf = runtime::FirstHalf::RoundedDown};
    // The list takes Enter itself.
    if (places.withOk)
        layout.ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{260, 440, 120, 30}, .pointSize = 9.75};
    return layout;
}

}  // namespace

PointsForm::PointsForm(runtime::Session& session, const Parameters& parameters, const Places& places)
    : TaskForm(session, layoutOf(parameters, places)),
      parameters_(parameters),
      places_(places),
      countdown_(*this, scaled({.bounds = {220, 450, 200, 25},
                                .text = session.texts.secondsLeftText,
                                .font = {.pointSize = 12},
                                .textColour = colour(Slot::Text),
                                .align = platform::Alignment::Centre,
                                .visible = false})),
      line_(*this, scaled({.bounds = {0, places.lineTop, 640, 20},
                           .font = {.pointSize = 9.75, .bold = true},
                           .textColour = colour(Slot::Correction),
                           .align = platform::Alignment::Centre,
                           .visible = false})),
      wait_(*this, scaled({.bounds = {220, 450, 200, 33},
                           .text = session.texts.waitText,
                           .font = {.pointSize = 12},
                           .textColour = colour(Slot::Correction),
                           .align = platform::Alignment::Centre,
                           .visible = false})) {
    countdown_.onTimeOut = [this] { onTimeOut(); };
    // The seconds that are left stand where the button would.
    if (places.withOk && parameters.timeLimit > 0) {
        const platform::Rect bounds = okButton().bounds();
        const int leftPixel = static_cast<int>(scale().scaleX(500));
        okButton().moveTo({leftPixel, bounds.y});
    }
}

double PointsForm::designWidth(const std::string& text, double points) {
    return sketch().textWidth(text, fontOf(points));
}

void PointsForm::clearTask() {
    wipe();
    line_.hide();
    wait_.hide();
}

void PointsForm::startTask() {
    startAnswer();
    countdown_.start(parameters_.timeLimit);
}

void PointsForm::judge(bool right, const std::string& solution) {
    countdown_.stop();
    const double seconds = answer({.right = right});
    const std::string verdict =
        right ? runtime::praiseIfWanted(session()) : runtime::correctionIfWanted(session(), solution);
    if (!verdict.empty()) {
        printCentred({319, places_.verdictTop}, verdict, colour(right ? Slot::Highlight : Slot::Correction),
                     fontOf(14));
    }
    line_.setText(runtime::timeScoreText(session(), seconds, runtime::runningScore(session(), tally().all())));
    line_.show();
    if (parameters_.feedbackPause > 0) {
        wait_.show();
        continueAfter(parameters_.feedbackPause);
    }
}

}  // namespace reason
