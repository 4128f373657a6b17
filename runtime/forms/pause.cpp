#include "runtime/forms/pause.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "runtime/form/exercise_form.h"
#include "runtime/form/fitting.h"
#include "runtime/form/timed_steps.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/feedback.h"

namespace runtime {
namespace {

using platform::Alignment;
using platform::PointF;

/// A pause that is only watched. Its timer moves the display on, and the last step closes the form.
class WatchedPause : public ExerciseForm {
protected:
    WatchedPause(Session& session, const Pause& pause)
        : ExerciseForm(session, {.place = "formpausgraph", .pointSize = 20}), pause_(pause) {}

    virtual void step() = 0;
    void stepEvery(double seconds) { timer_.start(std::max(std::round(seconds * 1000), 1.0)); }

    const Pause& pause_;

private:
    platform::Timer timer_{[this] { step(); }};
};

class WordFieldPause : public WatchedPause {
public:
    WordFieldPause(Session& session, const Pause& pause) : WatchedPause(session, pause) {
        const std::string text = " " + pause.text + " ";
        const platform::Rect area = scale().playArea();
        const platform::Font fitted = fittedFont(font(), text, area.width);
        const int cellWidth = std::max(platform::textWidth(fitted, text), 1);
        const int perRow = std::max(area.width / cellWidth, 1);
        const int left = area.x + (area.width - cellWidth * perRow) / 2;

        constexpr int rows = 13, top = 44, rowPitch = 32;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < perRow; ++column) {
                const PointF corner{left + column * cellWidth, scale().mapY(top + row * rowPitch)};
                cells_.push_back(canvas().drawText(corner, text, fitted, pause.ink));
            }
        }
        stepEvery(pause.seconds / cells_.size());
    }

private:
    void step() override {
        if (erased_ < cells_.size()) canvas().fillRect(cells_[erased_++], backColour());
        if (erased_ == cells_.size()) close();
    }

    std::vector<platform::Rect> cells_;
    size_t erased_ = 0;
};

class CountdownPause : public WatchedPause {
public:
    CountdownPause(Session& session, const Pause& pause) : WatchedPause(session, pause) {
        framePlayArea();
        printFitted(200, pause.text, pause.ink);
        left_.setText(base::str(secondsLeft()));
        stepEvery(0.05);
    }

private:
    double secondsLeft() const { return base::roundHalfEven(pause_.seconds - (platform::now() - start_)); }

    void step() override {
        const double left = secondsLeft();
        if (left < 0) return close();
        left_.setText(base::str(std::abs(left)));
    }

    double start_ = platform::now();
    platform::Label left_{*this,
                          scaled({.bounds = {0, 240, 640, 33}, .textColour = pause_.ink, .align = Alignment::Centre})};
};

class SpiralPause : public WatchedPause {
public:
    SpiralPause(Session& session, const Pause& pause) : WatchedPause(session, pause) {
        framePlayArea();
        printFitted(220, pause.text, pause.ink);
        drawBy({side_.x, 0});
        drawBy({0, -side_.y});
        drawBy({-side_.x, 0});
        drawHalfTurn();
        stepEvery(pause.seconds / halfTurns);
    }

private:
    static constexpr int halfTurns = 200;

    void step() override { drawn_ < halfTurns ? drawHalfTurn() : close(); }

    void drawHalfTurn() {
        const int sign = drawn_++ % 2 == 0 ? 1 : -1;
        side_ = side_ - DesignPoint{3, 2};
        drawBy({0, sign * side_.y});
        drawBy({sign * side_.x, 0});
    }

    void drawBy(DesignPoint offset) {
        canvas().line(scale().map(pen_), scale().map(pen_ + offset), pause_.ink);
        pen_ = pen_ + offset;
    }

    // The outer turn keeps two units below the cancel button in the top right corner.
    DesignPoint pen_{0, 463};
    DesignPoint side_{639, 443};
    int drawn_ = 0;
};

class SumsPause : public ExerciseForm {
public:
    SumsPause(Session& session, const Pause& pause)
        : ExerciseForm(session, {.place = "formpausrechnen", .continueBounds = buttonBounds}), pause_(pause) {
        answer_.setMaxLength(7);
        acceptDigits(answer_, session, [this] { judge(); });
        ok_.onClick = [this] { judge(); };
        poseSum();
        // The time is looked at once a second.
        timeUp_.startOnce(std::max(std::ceil(pause.seconds), 1.0) * 1000);
    }

    int rightCount() const { return rightCount_; }

private:
    static constexpr DesignRect buttonBounds{560, 424, 57, 33};

    void onContinue() override { poseSum(); }

    void poseSum() {
        wipe();
        sum_ = NextRech(session().random);
        task_.setText(sum_.text);
        answer_.setText("");
        answer_.setEnabled(true);
        answer_.setFocus();
        ok_.show();
    }

    void judge() {
        answer_.setEnabled(false);
        ok_.hide();
        const bool right = base::val(answer_.text()) == sum_.result;
        rightCount_ += right;
        printCentred({320, 432}, right ? praiseFeedback(session()) : answerFeedback(session(), base::str(sum_.result)),
                     pause_.ink);
        offerContinue();
    }

    void finish() {
        task_.hide();
        answer_.hide();
        ok_.hide();
        continueLabel().hide();
        clear();
        printFitted(176, pause_.closingText, pause_.ink);
        playBang(session());
        closing_.then(1, [this] { close(); }).start();
    }

    const Pause& pause_;
    PauseSum sum_;
    int rightCount_ = 0;
    platform::Label task_{
        *this,
        scaled({.bounds = {130, 178, 150, 30}, .textColour = pause_.ink, .align = Alignment::Right, .middle = true})};
    platform::TextBox answer_{*this, scaled({.bounds = {290, 178, 100, 30}})};
    platform::Button ok_{*this, scaled({.bounds = buttonBounds, .text = "OK"})};
    platform::Timer timeUp_{[this] { finish(); }};
    /// The closing text stands a second before the pause ends.
    TimedSteps closing_;
};

}  // namespace

PauseSum NextRech(base::Random& random) {
    enum Operation { Add, Subtract, Multiply, Count };
    const int operation = random.below(Count);
    const int largest = operation == Multiply ? 12 : 60;
    int first = random.between(2, largest);
    const int second = random.between(2, largest);
    int result = operation == Multiply ? first * second : first + second;
    if (operation == Subtract) std::swap(first, result);
    return {base::format(" %d %c  %d = ", first, "+-x"[operation], second), result};
}

int showPause(Session& session, const Pause& pause) {
    switch (pause.kind) {
        case PauseKind::WordField:
            if (pause.seconds > 0) WordFieldPause(session, pause).run();
            break;
        case PauseKind::Countdown:
            CountdownPause(session, pause).run();
            break;
        case PauseKind::Spiral:
            SpiralPause(session, pause).run();
            break;
        case PauseKind::Sums: {
            SumsPause form(session, pause);
            form.run();
            return form.rightCount();
        }
    }
    return 0;
}

}  // namespace runtime
