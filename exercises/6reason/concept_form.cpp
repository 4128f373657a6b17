#include "base/text.h"
#include "exercises/6reason/forms.h"
#include "exercises/6reason/points_form.h"
#include "runtime/parts/choice_list.h"

namespace reason {
namespace {

constexpr double listPoints = 14.25;

class ConceptForm : public PointsForm {
public:
    ConceptForm(runtime::Session& session, const Parameters& parameters, const std::vector<ConceptTask>& tasks)
        : PointsForm(session, parameters, {.place = "Begriffe: newTask"}), tasks_(tasks) {
        okButton().onClick = [this] { list_.choose(); };
    }

private:
    void presentTask() override {
        clearTask();
        explanation_.hide();
        const runtime::Phase& phase = session().phase;
        task_ = &tasks_.at(phase.practice ? 0 : phase.taskNo);
        printCentred({319, 50}, base::trim(texts()[Text::Question]), colour(Slot::Text), fontOf(14));
        const platform::Font font = fontOf(listPoints);
        list_.preselect(0);
        list_.open(task_->choices, {.left = 320,
                                    .centred = true,
                                    .fit = {{.font = font, .atMost = 600}},
                                    .top = 100,
                                    .rowHeight = 26,
                                    .frameColour = colour(Slot::Text)});
        list_.print(font, colour(Slot::Text), 3);
        startTask();
    }

    void onTimeOut() override { list_.choose(); }

    void chosen(int row) {
        const runtime::Place place(session(), "Begriffe: feedback");
        const bool right = row == task_->solution;
        judge(right, task_->choices.at(task_->solution));
        if (!right && session().has(formats::RunMode::HelpAfterAnswer)) {
            explanation_.setText(task_->explanation);
            explanation_.show();
        }
    }

    const std::vector<ConceptTask>& tasks_;
    const ConceptTask* task_ = nullptr;
    runtime::ChoiceList list_{*this, [this](int row) { chosen(row); }};
    platform::Label explanation_{*this, scaled({.bounds = {0, 390, 640, 20},
                                                .font = {.pointSize = 9.75, .bold = true},
                                                .textColour = colour(Slot::Correction),
                                                .align = platform::Alignment::Centre,
                                                .visible = false})};
};

}  // namespace

Outcome playConcepts(runtime::Session& session, const Parameters& parameters, const std::vector<ConceptTask>& tasks) {
    // The practice is the example alone.
    if (session.phase.practice) session.phase.taskCount = std::min(session.phase.taskCount, 1);
    return {.tally = ConceptForm(session, parameters, tasks).play()};
}

}  // namespace reason
