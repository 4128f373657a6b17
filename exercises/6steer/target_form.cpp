// The target: a disc that wanders across the field, which the client follows with the pointer.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number.h"
#include "exercises/6steer/course.h"
#include "exercises/6steer/forms.h"
#include "exercises/6steer/target.h"
#include "platform/pointer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/saved_pixels.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace steer {
namespace {

using platform::Point;
using platform::PointF;

enum class Slot {
    Background = 0,
    Text = 1,
    TaskNumber = 2,
    Path = 3,
    Target = 4,
};

/// Asks before a task whether the client wants to see the target's path first.
class PathQuestion : public runtime::ExerciseForm {
public:
    PathQuestion(runtime::Session& session, const std::string& question)
        : ExerciseForm(session, {.place = "formline", .pointSize = 15.75}), question_(question) {
        yes_.onClick = [this] { answer(true); };
        no_.onClick = [this] { answer(false); };
    }

    bool ask() {
        run();
        return answer_;
    }

private:
    void onActivate() override {
        framePlayArea();
        printCentred({320, 400}, question_, colour(Slot::Text));
    }

    void answer(bool yes) {
        answer_ = yes;
        close();
    }

    platform::Look buttonAt(int left, const std::string& caption) const {
        return scaled({.bounds = {left, 445, 60, 30}, .text = caption, .font = {.pointSize = 9.75}});
    }

    std::string question_;
    bool answer_ = false;
    runtime::LabelButton yes_{*this, buttonAt(250, session().texts.yesWord)};
    runtime::LabelButton no_{*this, buttonAt(330, session().texts.noWord)};
    runtime::CaptionKey yesKey_{*this, yes_};
    runtime::CaptionKey noKey_{*this, no_};
};

class TargetForm : public runtime::TaskForm {
public:
    TargetForm(runtime::Session& session, const Parameters& parameters, TargetOutcome& outcome)
        : TaskForm(session, {.form = {.place = "formziel", .continueBounds = {270, 432, 100, 33}},
                             .taskNumber = {.slot = 2},
                             .input = {.onlyWhileAnswering = false},
                             .sounds = runtime::AnswerSounds::None,
                             .after = runtime::AfterAnswer::Stay}),
          parameters_(parameters),
          outcome_(outcome),
          boxPixels_(base::toInt(scale().scaleMin(2 * targetRadius + 3))),
          timer_([this] { tick(); }) {
        outcome_ = {};
    }
    ~TargetForm() override { platform::setPointerShape(platform::PointerShape::Arrow); }

private:
    void presentTask() override {
        clear();
        motion_ = drawMotion(session().random, parameters_.targetSwing, parameters_.tickSeconds);
        target_ = Target::atStart(motion_);
        pathAnswer_ = '-';
        if (parameters_.pathMode == PathMode::Always) pathAnswer_ = '1';
        if (parameters_.pathMode != PathMode::Ask) return showField();
        const bool yes = PathQuestion(session(), parameters_.texts[Text::PathQuestion]).ask();
        if (yes) runtime::noteOfferTaken(session(), formats::RunState::Help);
        pathAnswer_ = yes ? '1' : '0';
        // The field comes at the event loop's next turn, once the question has gone from the screen.
        steps_.then(0, [this] { showField(); });
        steps_.start();
    }

    void showField() {
        framePlayArea({128, 128, 128});
        if (pathAnswer_ != '1') return showTarget();
        ++outcome_.previews;
        pathEndPixel_ = target_.centrePixel(scale());
        canvas().point(pathEndPixel_, pathInk());
        drawPath(0);
    }

    // As thick as a design pixel, so that it shows on a large screen.
    platform::Pen pathInk() const { return {colour(Slot::Path), scale().pixelSize()}; }

    /// The path that the target will take, drawn as a line a stretch at a time from `sample` on, and then the target
    /// at its start.
    void drawPath(int sample) {
        const platform::Pen ink = pathInk();
        for (; sample <= parameters_.samplesPerTask; ++sample) {
            const PointF centrePixel = target_.centrePixel(scale());
            canvas().line(pathEndPixel_, centrePixel, ink);
            pathEndPixel_ = centrePixel;
            target_.step(motion_);
            if (sample % 10 == 0) {
                steps_.then(0.02, [this, next = sample + 1] { drawPath(next); });
                return steps_.start();
            }
        }
        steps_.then(0.5, [this] {
            target_ = Target::atStart(motion_);
            showTarget();
        });
        steps_.start();
    }

    /// The target at its start under the pointer, and after a while the signal and its first step.
    void showTarget() {
        save(target_);
        drawTarget(target_);
        platform::setPointerShape(platform::PointerShape::CrossHair);
        platform::warpPointer(target_.centrePixel(scale()).rounded());
        steps_
            .then(2,
                  [this] {
                      samples_ = 0;
                      distance_ = 0;
                      runtime::playBang(session());
                  })
            .then(0.6, [this] {
                // A step that rounds to no time at all would never come.
                timer_.start(std::max(1.0, base::roundHalfEven(motion_.tickSeconds * 1000)));
            });
        steps_.start();
    }

    Point boxCornerPixel(const Target& target) {
        const PointF corner = sketch().at({target.x - 1, target.y - 1});
        return {base::toInt(corner.x), base::toInt(corner.y)};
    }
    void save(const Target& target) {
        const Point corner = boxCornerPixel(target);
        saved_.save(canvas(), {corner.x, corner.y, boxPixels_, boxPixels_});
    }
    void restore() { saved_.restore(canvas()); }

    void drawTarget(const Target& target) {
        const PointF centrePixel = target.centrePixel(scale());
        const platform::Colour ink = colour(Slot::Target);
        canvas().circle(centrePixel, scale().scaleMin(base::roundHalfEven(0.6 * targetRadius)), ink, ink);
        canvas().circle(centrePixel, scale().scaleMin(targetRadius), ink);
        canvas().point(centrePixel, colour(Slot::Background));
    }

    void tick() {
        if (samples_ >= parameters_.samplesPerTask) return finishTask();
        const Target before = target_;
        target_.step(motion_);
        const Point pointer = platform::pointerPosition();
        restore();
        save(target_);
        drawTarget(target_);
        // City-block distance, in design pixels, from where the target was during the step that has just ended.
        const PointF centrePixel = before.centrePixel(scale());
        distance_ += scale().unscaleX(std::abs(pointer.x - centrePixel.x) + std::abs(pointer.y - centrePixel.y));
        ++samples_;
    }

    void finishTask() {
        timer_.stop();
        platform::setPointerShape(platform::PointerShape::Arrow);
        const double mean = distance_ / samples_;
        if (session().has(formats::Feedback::Praise) || session().has(formats::Feedback::ErrorText) ||
            session().has(formats::Feedback::Solution)) {
            const std::string text =
                runtime::fillInCount(parameters_.texts[Text::TargetResult], runtime::roundText(mean, 2));
            printCentred({320, 176}, text, colour(Slot::Text));
        }
        // The lists hold the mean distance, at the precision of the run's mean, and the answer to the path question
        // of each task.
        answer({.valueListed = false,
                .points = distance_,
                .helpMark = pathAnswer_,
                .listedTime = mean,
                .listedForm = runtime::ListedForm::Full});
        offerContinue();
    }

    void onContinue() override {
        const runtime::Phase& phase = session().phase;
        if (phase.practice && phase.lastTask()) runtime::playBang(session());
        nextTask();
    }

    const Parameters& parameters_;
    TargetOutcome& outcome_;
    const int boxPixels_;
    platform::Timer timer_;
    TargetMotion motion_;
    Target target_;
    char pathAnswer_ = '-';
    int samples_ = 0;
    double distance_ = 0;
    runtime::SavedPixels saved_;
    PointF pathEndPixel_;
    runtime::TimedSteps steps_;
};

}  // namespace

TargetOutcome playTarget(runtime::Session& session, const Parameters& parameters) {
    TargetOutcome outcome;
    TargetForm form(session, parameters, outcome);
    outcome.tally = form.play();
    return outcome;
}

}  // namespace steer
