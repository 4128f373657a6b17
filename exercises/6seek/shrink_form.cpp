// The shrinking picture: a letter is drawn again and again, smaller and further away, until its key is pressed.

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6seek/forms.h"
#include "platform/application.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace seek {
namespace {

constexpr double startSize = 68;
constexpr double smallestSize = 4;
constexpr double sizeStep = 0.1;
constexpr int trailSlot = 8;
constexpr int okSlot = 7;
constexpr double okSeconds = 0.6;
constexpr double pauseSeconds = 1;
/// The trail's colour moves on by this much of a step of the table's first 16 entries at each outline.
constexpr double colourStep = 0.03;
constexpr runtime::DesignRect outlineArea{0, 26, 640, 454};

/// Milliseconds until the next outline: fast at first, then slower.
double interval(double size) {
    return std::max(1.0, std::round(100 / size));
}

class ShrinkForm : public runtime::TaskForm {
public:
    ShrinkForm(runtime::Session& session, const KeyTaskParameters& parameters, const Pictures& pictures,
               ShrinkState& state, PenaltyAccount& account)
        : TaskForm(session, {.form = {.place = "stasgraf"},
                             .input = {.onlyWhileAnswering = true},
                             .sounds = runtime::AnswerSounds::None,
                             .after = runtime::AfterAnswer::Stay}),
          parameters_(parameters),
          pictures_(pictures),
          state_(state),
          account_(account),
          stepTimer_([this] { drawDueSteps(); }) {
        account_ = {};
    }

private:
    bool endsOnWrongKey() const {
        return parameters_.has(KeyTaskOption::WrongKeyEnds) && !parameters_.has(KeyTaskOption::AlwaysGoesOn);
    }

    void presentTask() override {
        wipe();
        base::Random& random = session().random;
        angle_ = parameters_.turn == -1 ? random.unit() * 360 : parameters_.turn;
        const int count = static_cast<int>(pictures_.file.objects.size());
        do {
            picture_ = random.below(count);
        } while (picture_ == state_.lastShown);
        state_.lastShown = picture_;
        size_ = startSize;
        errorsBefore_ = account_.errors;
        startAnswer();
        due_ = platform::now() + interval(size_) / 1000;
        stepTimer_.startOnce(interval(size_));
    }

    /// Every outline that has fallen due is drawn, so that the pace keeps to the clock.
    void drawDueSteps() {
        while (answering() && platform::now() >= due_ - 1e-9) {
            if (size_ < smallestSize) return endTask(false);
            drawStep();
            size_ -= sizeStep;
            due_ += interval(size_) / 1000;
        }
        if (answering()) stepTimer_.startOnce(std::max(1.0, (due_ - platform::now()) * 1000));
    }

    void drawStep() {
        state_.colourPhase += colourStep;
        const int slot = static_cast<int>(std::lround(state_.colourPhase)) % 16;
        session().palette.set(trailSlot, session().palette.tableEntry(slot));
        // The picture's origin lies on a whole screen pixel.
        const platform::PointF originPixel = sketch().at({380 - 800 / size_, 479 / 2.0 - std::sqrt(size_)});
        const double x = base::toInt(originPixel.x);
        const double y = base::toInt(originPixel.y);
        // The first outlines are far larger than the screen: they stay below the cancel button and the task number.
        sketch().setClip(outlineArea);
        zpaint(pictures_.file.picture(picture_), {.at = {x, y},
                                                  .colour = trailSlot,
                                                  .scale = scale().scaleMin(base::toInt(size_)),
                                                  .angle = angle_,
                                                  .fill = false});
        canvas().resetClip();
    }

    void onKey(platform::KeyEvent& key) override {
        // Any key answers, modifiers too: the task asks for the first key that comes to hand.
        const char32_t typed = base::upper(static_cast<char32_t>(key.code));
        if (typed == static_cast<unsigned char>(pictures_.letters[picture_])) return endTask(true);
        ++account_.errors;
        runtime::playWarn(session());
        if (endsOnWrongKey()) endTask(false, false);
    }

    /// One record for each task: the outlines stop however it ends.
    void endTask(bool right, bool warn = true) {
        stepTimer_.stop();
        const long long errors = account_.errors - errorsBefore_;
        const double seconds = answer({.right = right,
                                       .value = static_cast<int>(std::min<long long>(errors, 32767)),
                                       .item = picture_,
                                       .wrongCount = static_cast<int>(std::min<long long>(errors, 32767))});
        account_.seconds += seconds;
        account_.noteHalf(session().phase.taskNo, session().phase.taskCount);
        if (right) {
            runtime::playSuccessIfWanted(session());
            if (parameters_.has(KeyTaskOption::WrongKeyEnds) && session().has(formats::Feedback::Praise)) {
                showOk();
                // The pause before the next task begins once the O K has been seen.
                okShown_.then(okSeconds, [this] { continueAfter(pauseSeconds); });
                return okShown_.start();
            }
        } else if (warn) {
            runtime::playWarn(session());
        }
        continueAfter(pauseSeconds);
    }

    /// O and K, where the pictures in use have them.
    void showOk() {
        wipe();
        const platform::Size screen = scale().screen();
        const auto draw = [&](char letter, double x, double y) {
            const size_t found = pictures_.letters.find(letter);
            if (found == std::string::npos) return;
            zpaint(pictures_.file.picture(static_cast<int>(found)),
                   {.at = {std::round((screen.width - 1) * x), std::round((screen.height - 1) * y)},
                    .colour = okSlot,
                    .scale = scale().scaleMin(12),
                    .angle = 35.4,
                    .fill = true,
                    .lineWidth = 2 * scale().pixelSize()});
        };
        draw('O', 0.38, 0.6);
        draw('K', 0.62, 0.37);
    }

    const KeyTaskParameters& parameters_;
    const Pictures& pictures_;
    ShrinkState& state_;
    PenaltyAccount& account_;
    platform::Timer stepTimer_;
    runtime::TimedSteps okShown_;
    int picture_ = 0;
    double size_ = startSize;
    double angle_ = 0;
    double due_ = 0;
    long long errorsBefore_ = 0;
};

}  // namespace

Pictures loadShrinkPictures(runtime::Session& session, const KeyTaskParameters& parameters) {
    runtime::reachStep(session, runtime::RecordStep::TaskForm);
    const runtime::Place place(session, "stasgraf: Load");
    const std::string path = session.file(formats::Path::VectorPictures, parameters.pictureFile);
    Pictures pictures{.file = runtime::loadPictures(session, path, {parameters.firstPicture, parameters.lastPicture})};
    // Two in a row are never the same, so the range needs two.
    runtime::require(pictures.file.objects.size() >= 2, "the shrinking picture needs at least two pictures");
    const std::string& header = pictures.file.header;
    runtime::require(static_cast<int>(header.size()) >= parameters.firstPicture + pictures.file.lastIndex() + 1,
                     "the picture file's header lacks a letter for each picture");
    pictures.letters = base::upper(header.substr(parameters.firstPicture, pictures.file.objects.size()));
    return pictures;
}

runtime::Tally playShrinking(runtime::Session& session, const KeyTaskParameters& parameters, const Pictures& pictures,
                             ShrinkState& state, PenaltyAccount& account) {
    return ShrinkForm(session, parameters, pictures, state, account).play();
}

}  // namespace seek
