#include "exercises/6bills/bills_form.h"

#include <array>
#include <cstdlib>
#include <map>

#include "base/error.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "runtime/form/buttons.h"
#include "runtime/form/pointer_arrow.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/ending.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/texts.h"

namespace bills {
namespace {

using platform::Point;

/// Pictures show the form's background through this colour, such as around a coin.
constexpr platform::Colour clearColour{255, 0, 255};
/// In the first task, the second note waits at least so long: the client has only just begun to look.
constexpr double firstTaskPause = 1;

runtime::TaskLayout billsLayout(const Parameters& parameters) {
    runtime::TaskLayout layout{
        .form = {.place = "Form2:load",
                 .pointSize = 14.25,
                 .continueBounds = parameters.choice() ? runtime::DesignRect{320, 440, 100, 30}
                                                       : runtime::DesignRect{500, 440, 100, 30}},
        .taskNumber = {.bounds = {10, 5, 60, 33}, .pointSize = 12},
    };
    if (!parameters.choice()) layout.ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{460, 420, 81, 33}};
    return layout;
}

class BillsForm : public runtime::TaskForm {
public:
    BillsForm(runtime::Session& session, const Parameters& parameters, Notes& notes, RunSums& sums)
        : TaskForm(session, billsLayout(parameters)), parameters_(parameters), notes_(notes), sums_(sums) {
        notes_.startRun();
        sums_ = {};
        if (parameters_.money.longestAnswer > 0) typed_.setMaxLength(parameters_.money.longestAnswer);
        runtime::acceptDigits(typed_, session, [this] { checkTyped(); });
        if (!parameters_.choice()) okButton().onClick = [this] { checkTyped(); };
        for (int button = 1; button <= 3; ++button) {
            choices_[static_cast<size_t>(button - 1)].onClick = [this, button] { choose(button); };
        }
    }

private:
    void presentTask() override {
        question_.hide();
        feedback_.hide();
        typed_.hide();
        for (runtime::LabelButton& button : choices_) button.hide();
        wipe();
        task_ = notes_.nextTask();
        notePixel_ =
            sketch()
                .at({static_cast<double>(parameters_.money.startX), static_cast<double>(parameters_.money.startY)})
                .rounded();
        showNote(0);
    }

    /// The notes come one after another at the pace of the level, each a step further than the one before; the
    /// question comes with the last.
    void showNote(size_t position) {
        const double shownAt = platform::now();
        {
            const runtime::Place place(session(), "Form2:newTask");
            const platform::Canvas& picture = pictureOf(task_.kinds[position]);
            const platform::Size size = scale().mapSize({picture.width(), picture.height()});
            canvas().stretch(picture, platform::Rect::at(notePixel_, size), {.key = clearColour});
            // Each step is rounded to whole pixels on its own, so that the notes of a fan lie evenly apart.
            const platform::Size step = scale().mapSize({parameters_.money.stepX, parameters_.money.stepY});
            notePixel_ = notePixel_ + Point{step.width, step.height};
        }
        const bool last = position + 1 == task_.kinds.size();
        const double least = session().phase.taskNo == 1 && position == 0 ? firstTaskPause : 0;
        const double left = last ? least : std::max(least, notes_.interval() - (platform::now() - shownAt));
        if (last && left <= 0) return ask();
        noteSteps_.then(left, [this, position, last] {
            if (last) return ask();
            showNote(position + 1);
        });
        noteSteps_.start();
    }

    void ask() {
        question_.show();
        if (parameters_.choice()) {
            offerChoices();
        } else {
            typed_.setText("");
            typed_.setEnabled(true);
            typed_.show();
            typed_.setFocus();
        }
        startAnswer();
        start_ = platform::now();
    }

    const platform::Canvas& pictureOf(int kind) {
        auto found = pictures_.find(kind);
        if (found != pictures_.end()) return found->second;
        const std::string path =
            session().file(formats::Path::Bitmaps, parameters_.money.notes[static_cast<size_t>(kind)].picture);
        runtime::checkFile(session(), path);
        std::optional<platform::Canvas> picture = platform::Canvas::load(base::resolvePath(path), clearColour);
        if (!picture || picture->empty()) throw base::Error(base::ErrorCode::InvalidPicture, path);
        return pictures_.emplace(kind, std::move(*picture)).first->second;
    }

    void offerChoices() {
        const std::string amount = base::trim(base::str(static_cast<double>(task_.shownAmount)));
        const std::array<std::string, 3> captions{parameters_.text(Text::LessPrefix) + " " + amount, amount,
                                                  parameters_.text(Text::MorePrefix) + " " + amount};
        for (size_t index = 0; index < choices_.size(); ++index) {
            runtime::LabelButton& button = choices_[index];
            button.setText(captions[index]);
            runtime::paintLabelButton(button.canvas(), button.canvas().bounds(), captions[index], button.font());
            choices_[index].setEnabled(true);
            choices_[index].show();
        }
    }

    void checkTyped() {
        if (!answering()) return;
        typed_.setEnabled(false);
        const long typed = static_cast<long>(base::val(base::trim(typed_.text())));
        judge(typed == task_.sum, static_cast<double>(std::labs(typed - task_.sum)));
    }

    void choose(int button) {
        if (!answering()) return;
        const platform::Rect bounds = choices_[static_cast<size_t>(button - 1)].bounds();
        for (runtime::LabelButton& each : choices_) each.setEnabled(false);
        const platform::Size offset = scale().mapSize({10, 10});
        runtime::MausCursor(canvas(), {bounds.right() + offset.width, bounds.y + offset.height},
                            platform::colours::black);
        judge(button == task_.rightChoice);
    }

    void judge(bool right, double offBy = 0) {
        const runtime::Place place(session(), "Form2:feedback");
        const double seconds = runtime::storedSeconds(session(), std::max(platform::inputTime() - start_, 0.0));
        question_.hide();
        sums_.largestSum = std::max(sums_.largestSum, task_.sum);
        feedback_.setText(right ? praise() : correction());
        feedback_.show();
        answer({.right = right, .counts = {{deviation, offBy}}, .levelMark = notes_.noteAnswer(right, seconds)});
    }

    std::string praise() const {
        return session().has(formats::Feedback::Praise) ? session().texts.praiseLine : std::string();
    }

    std::string correction() const {
        if (session().has(formats::Feedback::Solution)) {
            return base::replace(parameters_.text(Text::Solution), "/",
                                 base::str(base::ROUNDX(static_cast<double>(task_.sum), 2))) +
                   "! ";
        }
        return session().has(formats::Feedback::ErrorText) ? session().texts.errorLine : std::string();
    }

    platform::Look text(runtime::DesignRect bounds, std::string caption = {}) const {
        return scaled({.bounds = bounds,
                       .text = std::move(caption),
                       .textColour = colour(runtime::Palette::text),
                       .visible = false});
    }

    platform::Look choiceLook(int button) const {
        return scaled({.bounds = {480, 320 + button * 38, 120, 33}, .font = {.pointSize = 12}, .visible = false});
    }

    const Parameters& parameters_;
    Notes& notes_;
    RunSums& sums_;
    Task task_;
    double start_ = 0;
    /// The screen pixel where the next note of the task goes.
    Point notePixel_;
    /// Lays out the notes of a task; no answer is awaited until the last is shown.
    runtime::TimedSteps noteSteps_;
    std::map<int, platform::Canvas> pictures_;
    platform::Label question_{*this, text({20, 420, 200, 33}, parameters_.text(Text::Question))};
    platform::TextBox typed_{*this, scaled({.bounds = {300, 420, 120, 33}, .visible = false})};
    platform::Label feedback_{*this, text({20, 440, 300, 33})};
    std::array<runtime::LabelButton, 3> choices_{runtime::LabelButton{*this, choiceLook(1)},
                                                 runtime::LabelButton{*this, choiceLook(2)},
                                                 runtime::LabelButton{*this, choiceLook(3)}};
};

}  // namespace

runtime::Tally playBills(runtime::Session& session, const Parameters& parameters, Notes& notes, RunSums& sums) {
    return BillsForm(session, parameters, notes, sums).play();
}

}  // namespace bills
