#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6halt/clock_form.h"
#include "exercises/6halt/forms.h"
#include "platform/clock.h"
#include "runtime/form/timed_steps.h"
#include "runtime/run/feedback.h"

namespace halt {
namespace {

constexpr double designPointSize = 15.75;
constexpr double largePointSize = 20;
constexpr double tickMilliseconds = 10;
/// The display stops by itself beyond this.
constexpr double longestShown = 99;
/// The targets lie this much beyond a whole number of seconds from the start of the display.
constexpr double targetOffset = 3.5;
/// Between the error and the word behind it, in screen pixels.
constexpr int suffixGap = 10;

/// Stands at the start of an instruction that is to be shown without it.
constexpr std::string_view invertedExclamation = "\u00A1";

/// A display counts the seconds up from about 2.5; the client stops it at the time named.
class DigitalForm : public ClockForm {
public:
    DigitalForm(runtime::Session& session, const Parameters& parameters)
        : ClockForm(session, parameters, "formstod", designPointSize, {0, 50, 640, 33}),
          picture_(displayPicture(parameters.decimals)),
          designFont_{.pointSize = base::roundHalfEven(session.scale.scaleY(designPointSize))},
          font_(parameters.designFontSize() ? designFont_ : session.scale.font(largePointSize)),
          shownText_(base::FORMATPBDLL(picture_, 8)),
          rightEdgePixel_(base::toInt(session.scale.mapX(320) + platform::textWidth(designFont_, shownText_) / 2.0)),
          digitWidthPixels_(platform::textWidth(font_, "1")),
          digitHeightPixels_(platform::textHeight(font_)),
          dotWidthPixels_(platform::textWidth(font_, ".")),
          // Mapped like the labels, so that the digits stay in their box in a play area smaller than the screen.
          digitTopPixel_(base::toInt(session.scale.mapY(175))),
          target_(*this, scaled({.bounds = {135, 100, 200, 33},
                                 .textColour = colour(Slot::Text),
                                 .align = platform::Alignment::Right,
                                 .visible = false})) {
        instruction().setFont(font_);
        target_.setFont(font_);
        target_.moveTo({rightEdgePixel_ - target_.bounds().width, target_.bounds().y});
        stopsOnPress(target_);
    }

private:
    void presentTask() override {
        instruction().hide();
        target_.hide();
        wipe();
        targetWhole_ = static_cast<int>(5 * static_cast<float>(session().random.unit())) + 1;

        // The display starts when between 1.5 and 2.5 seconds have passed, as the running second decides.
        startSecond_ = std::floor(platform::now());
        awaitStart();
    }

    /// Looks every hundredth of a second whether the display is to start.
    void awaitStart() {
        if (base::roundHalfEven(platform::now() - startSecond_) >= 3) return startDisplay();
        pause_.then(0.01, [this] { awaitStart(); });
        pause_.start();
    }

    void startDisplay() {
        if (parameters().has(Option::StartSignal)) runtime::playBang(session());

        std::string text = parameters().texts[Text::Instruction];
        if (text.starts_with(invertedExclamation)) text.erase(0, invertedExclamation.size());
        instruction().setText(text);
        instruction().show();
        target_.setText(base::FORMATPBDLL(picture_, targetWhole_ + targetOffset));
        target_.show();

        const double halfPixels = platform::textWidth(font_, shownText_) / 2.0;
        const platform::PointF corner = sketch().at({280, 150});
        const platform::PointF opposite = sketch().at({360, 230});
        canvas().box({corner.x - halfPixels, corner.y}, {opposite.x + halfPixels, opposite.y}, colour(Slot::Rim),
                     colour(Slot::Face));
        const int decimals = parameters().decimals;
        canvas().drawText({static_cast<double>(rightEdgePixel_ - digitWidthPixels_ * decimals - dotWidthPixels_),
                           static_cast<double>(digitTopPixel_)},
                          ".", font_, colour(Slot::Hand));
        // Every cell is drawn at the first tick.
        for (char& c : shownText_) {
            if (c != '.') c = 'X';
        }
        startClock(tickMilliseconds);
    }

    void onTick() override {
        if (!clockRunning()) return;
        // A jitter of less than a hundredth keeps the last digit from standing still when the ticks are late.
        shownTime_ = platform::now() - startSecond_ + 0.01 * session().random.unit();
        const std::string shown = base::FORMATPBDLL(picture_, shownTime_);
        int x = rightEdgePixel_;
        for (size_t index = shown.size(); index-- > 0;) {
            const char c = shown[index];
            x -= c == '.' ? dotWidthPixels_ : digitWidthPixels_;
            if (index < shownText_.size() && shownText_[index] == c) continue;
            canvas().fillRect({x, digitTopPixel_, digitWidthPixels_ + 1, digitHeightPixels_ + 1}, colour(Slot::Face));
            canvas().drawText({static_cast<double>(x), static_cast<double>(digitTopPixel_)}, std::string(1, c), font_,
                              colour(Slot::Hand));
        }
        shownText_ = shown;
        if (shownTime_ > longestShown) stopClock();
    }

    void score() override {
        // What the display showed, less the target it showed.
        const double error = shownTime_ - (targetWhole_ + targetOffset);
        const std::string text = base::FORMATPBDLL(picture_, error);
        const platform::Colour ink = colour(Slot::Feedback);
        const double yPixel = scale().mapY(360);
        const int textWidthPixels = platform::textWidth(font_, text);
        const Parameters& p = parameters();
        canvas().drawText(
            {static_cast<double>(rightEdgePixel_ - textWidthPixels - platform::textWidth(font_, p.errorPrefix)),
             yPixel},
            p.errorPrefix, font_, ink);
        canvas().drawText({static_cast<double>(rightEdgePixel_ - textWidthPixels), yPixel}, text, font_, ink);
        canvas().drawText({static_cast<double>(rightEdgePixel_ + suffixGap), yPixel}, p.errorSuffix, font_, ink);
        book(error);
    }

    std::string picture_;
    platform::Font designFont_;
    platform::Font font_;
    std::string shownText_;
    int rightEdgePixel_;
    int digitWidthPixels_;
    int digitHeightPixels_;
    int dotWidthPixels_;
    int digitTopPixel_;
    platform::Label target_;
    int targetWhole_ = 1;
    double startSecond_ = 0;
    double shownTime_ = 0;
    runtime::TimedSteps pause_;
};

}  // namespace

Errors playDigital(runtime::Session& session, const Parameters& parameters) {
    return ClockForm::playTasks<DigitalForm>(session, parameters);
}

}  // namespace halt
