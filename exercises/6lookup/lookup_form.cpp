#include "exercises/6lookup/lookup_form.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/answer.h"
#include "runtime/run/feedback.h"
#include "runtime/run/media_files.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace lookup {
namespace {

/// The practice ends before its eighth task.
constexpr int practiceTasks = 7;
/// The first pause of a run lasts at most this long.
constexpr double firstPauseSeconds = 3;
/// Where the numbers begin, in design pixels: 68 dialog units of the system font, which are 2 pixels each on a screen
/// of the design's size.
constexpr double numberColumn = 136;
constexpr int functionKey1 = 112;
constexpr runtime::DesignRect listBounds{95, 70, 220, 289};
constexpr int buttonHeight = 31;
/// The lines that report a pattern without "@row" go down the form from its top.
constexpr double reportLineHeight = 25;

/// A timer never ticks at 0 milliseconds: a pause that rounds to nothing would leave the run waiting for ever.
double milliseconds(double seconds) {
    return std::max(1.0, base::roundHalfEven(1000 * seconds));
}

enum Slot { Request = 1, Heading = 2 };

class LookupForm : public runtime::ExerciseForm {
public:
    LookupForm(runtime::Session& session, const Parameters& parameters)
        : ExerciseForm(session, {.place = "form2:load", .pointSize = 20.25}),
          parameters_(parameters),
          directory_(parameters.directory) {
        const runtime::Place place(session, "form2:load");
        std::vector<std::string> lines;
        for (const Entry& entry : directory_.entries) lines.push_back(entry.shown(parameters_.has(Option::NoIndent)));
        list_.setTabStop(scale().scaleX(numberColumn));
        list_.setItems(lines);
        list_.select(0);
        list_.onDoubleClick = [this] { answer(); };
        ok_.onClick = [this] {
            answer();
            list_.setFocus();
        };
        again_.onClick = [this] {
            playAgain();
            list_.setFocus();
        };
        practiceMark_.setVisible(session.phase.practice);
        pause_.onTick = [this] { newTask(); };
        taskTime_.onTick = [this] { feedback(false, platform::now()); };
        intervals_.onTick = [this] { checkInterval(); };
    }

    Outcome play() {
        run();
        return {evaluation_, intervalCount_};
    }

private:
    bool practice() const { return session().phase.practice; }
    bool taskShown() const { return showing_; }

    void onActivate() override {
        if (evaluation_) return;
        const double now = platform::now();
        evaluation_.emplace(parameters_.length, now);
        if (!practice()) intervals_.start(1000);
        pause_.startOnce(milliseconds(std::min(firstPauseSeconds, parameters_.pauseSeconds)));
        list_.setFocus();
    }

    void newTask() {
        const runtime::Place place(session(), "form2:NewTask");
        const double now = platform::now();
        const int task = evaluation_->beginTask();
        if (evaluation_->over(now) || (practice() && task > practiceTasks)) {
            intervals_.stop();
            return close();
        }
        const bool spoken = parameters_.has(Option::Spoken);
        if (!spoken) platform::playSound(session().settings.sharedSound("prompt.wav"));
        taskIndex_ = directory_.draw(session().random);
        if (spoken) {
            const Recording recording = directory_.recording(taskIndex_);
            if (recording.rowMissing) reportMissingRow();
            requestSound_ = runtime::ReplacePathVariables(session().settings, recording.folder) + recording.file;
            runtime::checkFile(session(), requestSound_, "form2:newtask");
            platform::playSound(requestSound_);
            again_.setVisible(parameters_.has(Option::Again));
        } else {
            const std::string name = directory_.entries[static_cast<size_t>(taskIndex_)].name();
            const bool spanish = base::upper(session().settings.languageCode) == "E";
            request_.setText((spanish ? "¿" : "") + name + "?");
            request_.show();
        }
        ok_.show();
        showing_ = true;
        shownAt_ = platform::now();
        if (parameters_.answerSeconds > 0) taskTime_.startOnce(milliseconds(parameters_.answerSeconds));
    }

    /// A double click, Enter in the list or the OK button.
    void answer() {
        if (!taskShown()) return runtime::playWarn(session());
        feedback(list_.selected() == taskIndex_, platform::inputTime());
    }

    void feedback(bool right, double now) {
        const runtime::Place place(session(), "form2:Feedback");
        taskTime_.stop();
        showing_ = false;
        ok_.hide();
        evaluation_->endTask(right, now - shownAt_, now);
        again_.hide();
        request_.hide();
        pause_.startOnce(milliseconds(parameters_.pauseSeconds * session().random.unit()));
    }

    void checkInterval() {
        const std::optional<int> share = evaluation_->checkInterval(platform::now(), taskShown());
        if (!share) return;
        session().phase.taskNo = ++intervalCount_;
        runtime::answer(session(), intervalTally_, {.value = *share});
    }

    void playAgain() {
        if (again_.visible()) platform::playSound(requestSound_);
    }

    void reportMissingRow() {
        printAt({0, reportLine_ * reportLineHeight}, "@row fehlt", colour(Request));
        reportLine_ = (reportLine_ + 1) % static_cast<int>(480 / reportLineHeight);
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == functionKey1) {
            key.swallow();
            return playAgain();
        }
        if (key.code == platform::key::enter && focus() == &list_) {
            key.swallow();
            answer();
        }
    }

    platform::Look label(runtime::DesignRect bounds, std::string text, int slot, double points = 15.75,
                         platform::Alignment align = platform::Alignment::Left) const {
        return scaled({.bounds = bounds,
                       .text = std::move(text),
                       .font = {.family = "Times New Roman", .pointSize = points},
                       .textColour = colour(slot),
                       .align = align});
    }

    platform::Look button(int left, int top, int width, std::string caption) const {
        return scaled({.bounds = {left, top, width, buttonHeight},
                       .text = std::move(caption),
                       .font = {.pointSize = 9.75},
                       .visible = false});
    }

    int okLeft() const { return parameters_.has(Option::Again) ? 390 : 410; }
    static constexpr int okTop = listBounds.y + listBounds.height - buttonHeight;
    static constexpr int againTop = okTop - 60;

    const Parameters& parameters_;
    const Directory& directory_;
    std::optional<Evaluation> evaluation_;
    int intervalCount_ = 0;
    /// The list has an entry for each interval, not for each task: the evaluation sums up the tasks, whose halves are
    /// those of the run's time.
    runtime::Tally intervalTally_{0};
    int taskIndex_ = 0;
    double shownAt_ = 0;
    std::string requestSound_;
    int reportLine_ = 0;
    bool showing_ = false;
    platform::Label heading_{*this, label({107, 20, 200, 33}, parameters_.text(Text::ListHeading), Heading, 15.75,
                                          platform::Alignment::Centre)};
    platform::Label requestHeading_{*this, label({400, 20, 200, 33}, parameters_.text(Text::RequestHeading), Heading)};
    platform::Label request_{*this, [this] {
                                 platform::Look look = label({400, 200, 200, 33}, {}, Request);
                                 look.visible = false;
                                 return look;
                             }()};
    platform::Label practiceMark_{*this, scaled({.bounds = {495, 2, 120, 25},
                                                 .text = session().texts.practiceTitle,
                                                 .font = {.pointSize = 9.75},
                                                 .textColour = colour(Request),
                                                 .align = platform::Alignment::Right})};
    platform::ListBox list_{*this,
                            scaled({.bounds = listBounds, .font = {.family = "Times New Roman", .pointSize = 12}})};
    runtime::LabelButton ok_{*this, button(okLeft(), okTop, 90, "OK")};
    runtime::LabelButton again_{*this, button(390, againTop, 150, parameters_.text(Text::AgainCaption) + " <F1>")};
    platform::Timer pause_;
    platform::Timer taskTime_;
    platform::Timer intervals_;
};

}  // namespace

Outcome playLookup(runtime::Session& session, const Parameters& parameters) {
    return LookupForm(session, parameters).play();
}

}  // namespace lookup
