#include <algorithm>
#include <deque>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6spatial/forms.h"
#include "exercises/6spatial/position_form.h"
#include "exercises/6spatial/turning.h"
#include "runtime/form/auto_repeat.h"
#include "runtime/form/buttons.h"
#include "runtime/form/timed_steps.h"
#include "runtime/run/feedback.h"
#include "runtime/run/keys.h"
#include "runtime/run/texts.h"

namespace spatial {
namespace {

using formats::Feedback;
using runtime::DesignPoint;

/// With five steps each time, 100 degrees a second: a client can still let go at the right moment.
constexpr double repeatMilliseconds = 50;
constexpr int repeatedSteps = 5;
constexpr int quarterTurnFrames = 30;
/// No solid reaches farther from its place.
constexpr double reach = 130;

Text captionOf(Axis axis) {
    constexpr Text captions[] = {Text::TurnX, Text::TurnY, Text::TurnZ, Text::TurnFreeAxis};
    return captions[static_cast<int>(axis)];
}

class TurningForm final : public PositionForm {
public:
    // A held key turns the solid on.
    TurningForm(runtime::Session& session, const Lesson& lesson)
        : PositionForm(session, lesson, {.onlyWhileAnswering = true, .autoRepeats = true}) {
        placeButtons();
        for (size_t index = 0; index < axes_.size(); ++index) {
            repeats_.emplace_back(buttons_[index], repeatMilliseconds, [this, index] { stepByButton(index); });
            repeats_.back().onRelease = [this] { fillCopy(); };
        }
        buttons_.back().onMouseDown = [this](const platform::MouseEvent&) { rotationFeedback(); };
    }

private:
    bool quarterTurnMode() const { return parameters().has(Option::QuarterTurns); }
    bool fromMemory() const { return parameters().has(Option::Memorise); }

    /// One for each axis and one that finishes, all as wide as the longest caption needs.
    void placeButtons() {
        std::vector<std::string> captions;
        for (int keyNumber = 2; const Axis axis : axes_) {
            captions.push_back(text(captionOf(axis)) + (axis == Axis::Free ? "" : base::format(" <F%d>", keyNumber++)));
        }
        captions.push_back(session().texts.okCaption);

        constexpr int textColumns = 80;
        constexpr int columnWidth = 8;
        const int count = static_cast<int>(captions.size());
        int columns = 0;
        for (const std::string& caption : captions) columns = std::max(columns, base::length(caption) + 2);
        columns = std::min(columns, textColumns / count - 1);
        int left = (textColumns + 1 - (columns + 1) * count) / 2 * columnWidth - 2;
        for (const std::string& caption : captions) {
            buttons_.emplace_back(
                *this,
                scaled({.bounds = {left, 450, columns * columnWidth + 3, 24}, .text = caption, .visible = false}));
            left += (columns + 1) * columnWidth;
        }
    }

    void askTask() override {
        turning_.emplace(task(), parameters(), session().random);
        quarterTurns_ = 0;
        copyPlace_ = fromMemory() ? centre : DesignPoint{470, centre.y};
        if (!fromMemory()) draw(turning_->target(), {170, centre.y});
        drawCopy(FaceStyle::Filled);

        showInstruction(instruction_, fromMemory() ? Text::TurnFromMemory : Text::TurnLikeModel);
        if (quarterTurnMode()) showInstruction(secondInstruction_, Text::QuarterTurnsHint);
        for (runtime::LabelButton& button : buttons_) button.show();
        if (parameters().answerSeconds > 0) startTimeLimit(parameters().answerSeconds, [this] { rotationFeedback(); });
    }

    // Turning

    void onKey(platform::KeyEvent& key) override {
        if (runtime::pressedOnce(key, platform::key::enter)) return rotationFeedback();

        const int index = key.code - platform::key::f2;
        if (index < 0 || index >= std::ssize(axes_)) return;
        rotateStep(axes_[index], key.held.shift ? -1 : 1, key.repeat);
    }

    void onKeyRelease(platform::KeyEvent& key) override {
        if (key.code >= platform::key::f2 && key.code <= platform::key::f4) fillCopy();
    }

    void stepByButton(size_t index) {
        const runtime::AutoRepeat& repeat = repeats_[index];
        const int sense = repeat.button() == platform::MouseButton::Right ? -1 : 1;
        rotateStep(axes_[index], repeat.repeating() ? sense * repeatedSteps : sense, repeat.repeating());
        // The button repeats only half a second after the turn that its press shows.
        if (turns_.running() && !repeat.repeating()) turnPressedBy_ = index;
    }

    /// A step is a degree or a quarter turn. While it moves, the copy is drawn as outlines.
    void rotateStep(Axis axis, int steps, bool moving) {
        if (!quarterTurnMode() || axis == Axis::Free) {
            turning_->turn(axis, steps);
            return drawCopy(moving ? FaceStyle::Outlined : FaceStyle::Filled);
        }
        ++quarterTurns_;
        const double degrees = steps * 90.0 / quarterTurnFrames;
        const auto frame = [this, axis, degrees] {
            turning_->turn(axis, degrees);
            drawCopy(FaceStyle::Outlined);
        };
        frame();
        framesLeft_ = quarterTurnFrames - 1;
        // A quarter turn is shown frame by frame. What the client does meanwhile, the answer too, takes effect when
        // the solid stands still, and a timer that falls due comes after it.
        turns_.holdingInput()
            .frames(
                [this, frame] {
                    if (framesLeft_-- > 0) {
                        frame();
                        return true;
                    }
                    turnDone();
                    return false;
                },
                1 / platform::framesPerSecond, runtime::TimedSteps::FramePace::Shared)
            .start();
    }

    void turnDone() {
        // The repeats that piled up meanwhile would go on turning long after the key has been let go.
        dropRepeatsUntilNow();
        if (const std::optional<size_t> pressed = std::exchange(turnPressedBy_, std::nullopt)) {
            repeats_[*pressed].restartDelay();
        }
    }

    void eraseCopy() {
        sketch().fillBox(copyPlace_ + DesignPoint{-reach, -reach}, copyPlace_ + DesignPoint{reach, reach},
                         backColour());
    }

    void drawCopy(FaceStyle style) {
        eraseCopy();
        draw(turning_->copy(), copyPlace_, style);
        copyStyle_ = style;
    }

    void fillCopy() {
        if (copyStyle_ == FaceStyle::Outlined) drawCopy(FaceStyle::Filled);
    }

    // The judgement

    void rotationFeedback() {
        Outcome outcome{.deviationPercent = turning_->deviationPercent()};
        if (quarterTurnMode()) outcome = judgeQuarterTurns(outcome.deviationPercent, quarterTurns_);
        const double seconds = taskDone(outcome);
        stopCountdown();
        for (runtime::AutoRepeat& repeat : repeats_) repeat.stop();
        for (runtime::LabelButton& button : buttons_) button.hide();
        instruction_.hide();
        secondInstruction_.hide();
        fillCopy();

        if (quarterTurnMode()) {
            printVerdict(verdictText(outcome));
        } else {
            printDeviation(outcome.deviationPercent, seconds);
        }
        if (!fromMemory()) return offerNextTask();
        slideCopy();
    }

    std::string verdictText(const Outcome& outcome) const {
        if (outcome.verdict == Verdict::Wrong) return runtime::errorLineIfWanted(session());
        if (!session().has(Feedback::Praise)) return "";
        if (outcome.verdict == Verdict::Right) return text(Text::QuarterTurnsPraise);
        return runtime::fillIn(text(Text::ExtraTurns), base::numberText(outcome.extraTurns));
    }

    void printDeviation(double percent, double seconds) {
        const formats::PrbTexts& texts = session().texts;
        if (runtime::showsFeedback(session())) {
            printLine({centre.x, 384}, text(Text::DeviationLead) + runtime::roundText(percent, 1) + "%");
        }
        if (session().has(Feedback::AnswerTime)) {
            printLine({centre.x, 416},
                      base::trim(texts.timeLead) + base::str(base::ROUNDX(seconds, 1)) + texts.timeUnit);
        }
    }

    /// From memory, the answer moves aside frame by frame to make room for the model beside it.
    void slideCopy() {
        constexpr int slideFrames = 16;
        constexpr int slideStep = 10;
        const auto slide = [this] {
            eraseCopy();
            copyPlace_.x += slideStep;
            drawCopy(FaceStyle::Outlined);
        };
        slide();
        framesLeft_ = slideFrames - 1;
        // What the client does meanwhile comes after the model and the continue label, as on a still screen.
        turns_.holdingInput()
            .frames(
                [this, slide] {
                    if (framesLeft_-- > 0) {
                        slide();
                        return true;
                    }
                    showTargetBesideCopy();
                    offerNextTask();
                    return false;
                },
                1 / platform::framesPerSecond, runtime::TimedSteps::FramePace::Shared)
            .start();
    }

    void showTargetBesideCopy() {
        fillCopy();
        draw(turning_->target(), {160, centre.y});

        constexpr int room = 300;
        const std::string& headings = text(Text::ModelAndAnswer);
        const size_t gap = std::min(headings.find("  "), headings.size());
        printLine({160, 48}, base::trim(headings.substr(0, gap)), room);
        printLine({470, 48}, base::trim(headings.substr(gap)), room);
    }

    const std::vector<Axis> axes_ = turnAxes(parameters());
    std::optional<Turning> turning_;
    int quarterTurns_ = 0;
    DesignPoint copyPlace_;
    FaceStyle copyStyle_ = FaceStyle::Filled;

    platform::Label instruction_{*this, instructionLook(quarterTurnMode() ? 18 : 50)};
    platform::Label secondInstruction_{*this, instructionLook(50)};
    std::deque<runtime::LabelButton> buttons_;
    std::deque<runtime::AutoRepeat> repeats_;
    /// The frames of the turn or of the slide that are still to come.
    int framesLeft_ = 0;
    std::optional<size_t> turnPressedBy_;
    runtime::TimedSteps turns_;
};

}  // namespace

runtime::Tally playTurning(runtime::Session& session, const Lesson& lesson) {
    return TurningForm(session, lesson).play();
}

}  // namespace spatial
