// The key reaction: items follow one another, and only the target asks for the reaction key or a click.

#include <cmath>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6seek/forms.h"
#include "exercises/6seek/strip.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "runtime/forms/task_form.h"

namespace seek {
namespace {

using enum ReactionOption;

enum class Slot {
    Background = 0,
    OkWord = 4,
    ErrorText = 5,
    HitTime = 6,
    Item = 7,
    Frame = 8,
};

constexpr double itemTop = 168;
constexpr double feedbackTop = 370;
constexpr int maxErrorsPerTarget = 9000;

class ReactionForm : public runtime::TaskForm {
public:
    ReactionForm(runtime::Session& session, const ReactionParameters& parameters, fonts::StrokeFont& font,
                 Reaction& outcome)
        : TaskForm(session, {.form = {.place = "srea", .pointSize = 22},
                             // A reaction to an item that is not the target is an error, and items pass between
                             // the targets whose answers are awaited.
                             .input = {.onlyWhileAnswering = false},
                             .sounds = runtime::AnswerSounds::None,
                             .after = runtime::AfterAnswer::Stay}),
          parameters_(parameters),
          strip_(font, parameters.items, colour(Slot::Item), colour(Slot::Frame)),
          stream_(parameters, session.random),
          outcome_(outcome),
          adaptive_(session.has(formats::RunMode::Adaptive)),
          showTimer_([this] { displayOver(); }),
          nextTimer_([this] { nextItem(); }),
          eraseTimer_([this] {
              eraseTimer_.stop();
              eraseFeedback();
          }) {
        outcome_ = {};
        platform::setPointerVisible(false);
    }
    ~ReactionForm() override { platform::setPointerVisible(true); }

private:
    void presentTask() override { showItem(); }

    bool isTarget() const { return item_ == 0; }

    void showItem() {
        item_ = stream_.next();
        displaySeconds_ = stream_.displaySeconds(targetsDrawn_, adaptive_ ? &outcome_.level : nullptr);
        if (isTarget()) ++targetsDrawn_;
        answered_ = false;
        shown_ = true;
        over_ = false;
        // The frame is as wide as the second item, whichever is shown.
        const int frameHalf = strip_.width(1) / 2;
        sketch().fillBox({280.0 - frameHalf, 144}, {360.0 + frameHalf, 224}, colour(Slot::Frame));
        strip_.draw(sketch(), item_, {320, itemTop});
        showTimer_.startOnce(std::max(1.0, std::round(displaySeconds_ * 1000)));
        if (isTarget()) startAnswer();
    }

    void onCharacter(platform::CharEvent& typed) override {
        if (typed.character == U'\r') return;  // Enter is a key of its own, below
        if (base::contains(parameters_.reactionKeys, base::toUtf8(base::upper(typed.character)))) react();
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::enter && base::contains(parameters_.reactionKeys, "\r")) react();
    }

    void onMousePress(const platform::MouseEvent&) override { react(); }

    void react() {
        if (!shown_) return;
        if (!answered_) {
            answered_ = true;
            if (isTarget()) {
                hit();
            } else {
                error();
            }
        }
        if (parameters_.has(ReactionEndsItem) || (isTarget() && over_)) endItem();
    }

    void displayOver() {
        over_ = true;
        if (isTarget() && !answered_) {
            if (parameters_.has(WaitForTarget)) return;
            answered_ = true;
            miss();
        }
        endItem();
    }

    void endItem() {
        showTimer_.stop();
        shown_ = false;
        nextTimer_.startOnce(1);
    }

    void nextItem() {
        if (lastWasTarget()) return nextTask();
        showItem();
    }

    bool lastWasTarget() const { return isTarget(); }

    void hit() {
        eraseFeedback();
        const double seconds = bookTarget(true);
        if (parameters_.has(HitText) || parameters_.has(OkWordOnly)) {
            const bool okWord = parameters_.has(OkWordOnly);
            if (session().has(okWord ? formats::Feedback::Praise : formats::Feedback::AnswerTime)) {
                const std::string text = okWord ? "OK" : base::trim(base::str(base::ROUNDX(seconds, 2)));
                printFeedback(text, okWord ? Slot::OkWord : Slot::HitTime);
            }
        }
        if (parameters_.has(HitSound)) platform::playSound(session().settings.sharedSound("tuschk.wav"));
    }

    /// A reaction to another item.
    void error() {
        ++outcome_.account.errors;
        outcome_.account.noteHalf(targetsDrawn_, session().phase.taskCount);
        if (adaptive_) outcome_.level.error();
        showError();
    }

    /// A missed target is an error too, counted with its display time.
    void miss() {
        ++outcome_.account.errors;
        if (adaptive_) outcome_.level.error();
        bookTarget(false);
        showError();
    }

    void showError() {
        if (parameters_.has(ErrorSound)) platform::playSound(session().settings.sharedSound("warnk.wav"));
        if (parameters_.has(ErrorText) && session().has(formats::Feedback::ErrorText)) {
            eraseFeedback();
            printFeedback(parameters_.errorText, Slot::ErrorText);
        }
    }

    /// Counts the target with the errors since the one before. A miss counts its display time, as it was reckoned.
    double bookTarget(bool right) {
        const long long errors = outcome_.account.errors - errorsAtLastTarget_;
        errorsAtLastTarget_ = outcome_.account.errors;
        std::string level;
        if (adaptive_) {
            outcome_.level.target(right);
            level = std::to_string(outcome_.level.level());
        }
        const double seconds = answer({.right = right,
                                       .item = static_cast<int>(std::min<long long>(errors, maxErrorsPerTarget)),
                                       .rightCount = right ? 1 : 0,
                                       .wrongCount = static_cast<int>(std::min<long long>(errors, 32767)),
                                       .levelMark = level,
                                       .countedSeconds = right ? std::nullopt : std::optional(displaySeconds_)});
        outcome_.account.seconds += seconds;
        outcome_.account.noteHalf(targetsDrawn_, session().phase.taskCount);
        return seconds;
    }

    void printFeedback(const std::string& text, Slot slot) {
        printCentred({320, feedbackTop}, base::decode(text, session().codePage()), colour(slot));
        if (parameters_.has(EraseFeedback)) eraseTimer_.startOnce(1000);
    }

    void eraseFeedback() { sketch().fillBox({100, 350}, {540, 410}, colour(Slot::Background)); }

    const ReactionParameters& parameters_;
    TextStrip strip_;
    ItemStream stream_;
    Reaction& outcome_;
    const bool adaptive_;
    platform::Timer showTimer_;
    platform::Timer nextTimer_;
    platform::Timer eraseTimer_;
    int item_ = 1;
    int targetsDrawn_ = 0;
    double displaySeconds_ = 0;
    long long errorsAtLastTarget_ = 0;
    bool shown_ = false;
    bool answered_ = false;
    bool over_ = false;
};

}  // namespace

runtime::Tally playKeyReaction(runtime::Session& session, const ReactionParameters& parameters, fonts::StrokeFont& font,
                               Reaction& outcome) {
    return ReactionForm(session, parameters, font, outcome).play();
}

void drawTargetSample(runtime::ExerciseForm& form, const ReactionParameters& parameters, fonts::StrokeFont& font) {
    const TextStrip sample(font, {parameters.items.front()}, form.colour(Slot::Item), form.colour(Slot::Frame));
    // Below the instruction, where it covers none of its lines.
    constexpr runtime::DesignPoint corner{20, 370};
    const int width = sample.width(0);
    form.sketch().fillBox(corner, {corner.x + width + 20, corner.y + 40}, form.colour(Slot::Frame));
    sample.draw(form.sketch(), 0, {corner.x + 10 + width / 2.0, corner.y + 4});
}

}  // namespace seek
