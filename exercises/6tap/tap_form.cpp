#include "base/number.h"
#include "exercises/6tap/forms.h"
#include "exercises/6tap/scene.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/forms/task_form.h"

namespace tap {
namespace {

constexpr runtime::TaskLayout layout{
    .form = {.place = "form3", .continueBounds = {565, 435, 57, 33}},
    .taskNumber = {.bounds = {535, 45, 100, 20}, .pointSize = 9.75, .slot = static_cast<int>(Slot::Ink)},
    .firstHalf = runtime::FirstHalf::RoundedDown,
};

/// A picture and the name of a thing in it: a press inside the thing's rectangle is right, one elsewhere on the
/// picture wrong, one beside it is not an answer. A time limit may end the task as wrong.
class TapForm : public runtime::TaskForm {
public:
    TapForm(runtime::Session& session, const Parameters& parameters, const std::vector<ListEntry>& entries,
            const std::vector<int>& order, LevelPicker* picker)
        : TaskForm(session, layout), parameters_(parameters), entries_(entries), order_(order), picker_(picker) {}

    std::vector<int> missed() const { return missed_; }

private:
    const Item& item() const { return entries_.at(entry_).item; }

    void presentTask() override {
        const int position = session().phase.taskNo - 1;
        entry_ = picker_ ? picker_->choose(session().random) : order_.at(position);
        // The repeat round stands on a label of its own below the counter.
        const runtime::Phase& phase = session().phase;
        taskNumberLabel().setText(std::to_string(phase.taskNo) + "/" + std::to_string(phase.taskCount));
        repeat_.setText(phase.repeatPass > 0 ? "R-" + std::to_string(phase.repeatPass) : "");
        feedback_.hide();
        picture_.paint(*this, item());
        name_.setText(item().name);
        startAnswer();
        taskStart_ = platform::now();
        if (parameters_.timeLimited()) timeLimit_.start(1000);
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (!picture_.takesPress(scale(), mouse.position)) return;
        timeLimit_.stop();
        const bool right = picture_.onTarget(scale(), mouse.position, item());
        ScenePicture::markPress(*this, mouse.position);
        judge(right);
    }

    // The limit is looked at once a second, so a task ends at the first whole second at or after it.
    void watchTime() {
        if (platform::now() - taskStart_ < parameters_.taskTimeLimit) return;
        timeLimit_.stop();
        judge(false);
    }

    void judge(bool right) {
        if (session().has(formats::Feedback::Solution)) picture_.frameTarget(*this, item());
        std::string text;
        if (right) {
            if (session().has(formats::Feedback::Praise)) text = session().texts.praiseLine + " ";
        } else {
            if (session().has(formats::Feedback::ErrorText)) text = session().texts.errorLine;
            missed_.push_back(entry_);
        }
        feedback_.setText(text);
        feedback_.show();
        std::string levelMark;
        if (picker_) levelMark = std::to_string(picker_->record(right));
        answer({.right = right,
                .item = entries_.at(entry_).number,
                .points = right ? 100.0 : 0.0,
                .levelMark = levelMark});
    }

    const Parameters& parameters_;
    const std::vector<ListEntry>& entries_;
    const std::vector<int>& order_;
    LevelPicker* picker_;
    int entry_ = 0;
    double taskStart_ = 0;
    std::vector<int> missed_;
    ScenePicture picture_;
    platform::Timer timeLimit_{[this] { watchTime(); }};

    platform::Label name_{*this, scaled({.bounds = {0, 435, 460, 33},
                                         .font = {.pointSize = 15.75},
                                         .textColour = colour(Slot::Ink),
                                         .align = platform::Alignment::Centre})};
    platform::Label repeat_{*this, scaled({.bounds = {535, 75, 100, 20},
                                           .font = {.pointSize = 9.75},
                                           .textColour = colour(Slot::Ink),
                                           .align = platform::Alignment::Right,
                                           .visible = session().has(formats::RunMode::ShowTaskNumber)})};
    platform::Label feedback_{*this, scaled({.bounds = {460, 435, 100, 33},
                                             .font = {.pointSize = 15.75},
                                             .textColour = colour(Slot::Ink),
                                             .visible = false})};
};

}  // namespace

Round playRound(runtime::Session& session, const Parameters& parameters, const std::vector<ListEntry>& entries,
                const std::vector<int>& order, LevelPicker* picker) {
    TapForm form(session, parameters, entries, order, picker);
    runtime::Tally tally = form.play();
    return {.tally = tally, .missed = form.missed()};
}

}  // namespace tap
