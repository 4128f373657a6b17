#include <cmath>
#include <functional>

#include "base/number.h"
#include "exercises/6tone/forms.h"
#include "exercises/6tone/rules.h"
#include "exercises/6tone/scale_rows.h"
#include "platform/sound.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace tone {
namespace {

namespace key = platform::key;

/// A task can be heard again this often.
constexpr int maxReplays = 9;
constexpr double buttonPointSize = 14;

runtime::TaskLayout layout() {
    return {.form = {.place = "form2", .continueBounds = {500, 420, 80, 30}},
            .taskNumber = {.bounds = {550, 2, 60, 33}, .slot = static_cast<int>(Slot::TaskNumber)},
            .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{500, 400, 60, 33},
                                         .pointSize = buttonPointSize,
                                         .enterPresses = true},
            .sounds = runtime::AnswerSounds::None};
}

/// The reference C, then a note of the scale; the client picks the note's row.
class ToneForm : public runtime::TaskForm {
public:
    ToneForm(runtime::Session& session, const Parameters& parameters, const Offers& offers)
        : TaskForm(session, layout()),
          parameters_(parameters),
          offers_(offers),
          rows_(*this, parameters),
          comment_(*this, scaled({.bounds = {20, 400, 600, 33},
                                  .textColour = colour(Slot::Solution),
                                  .align = platform::Alignment::Centre,
                                  .visible = false})),
          replay_(*this, buttonLook({570, 400, 60, 33}, "F1", buttonPointSize)),
          replayKey_(*this, replay_, key::f1) {
        okButton().onClick = [this] { feedback(); };
        replay_.onClick = [this] { replay(); };
        rows_.onClick = [this](int row) {
            if (!answering()) return;
            row == selected_ ? feedback() : select(row);
        };
    }

private:
    void presentTask() override {
        const runtime::Place place(session(), "form2:newtask");
        rows_.colour(current_, Slot::Row);
        rows_.frame(selected_, Slot::Background);
        current_ = picker_.next(parameters_.rowCount(), session().random);
        replay_.hide();

        comment_.setTextColour(colour(Slot::Comment));
        say(parameters_.texts[Text::Listen]);
        comment_.show();
        rows_.colour(1, Slot::Comment);
        playReference("form2:NewTask", [this] { askForTheNote(); });
    }

    /// After the reference: the note of the task sounds, and the client may answer.
    void askForTheNote() {
        const runtime::Place place(session(), "form2:newtask");
        say(parameters_.texts[Text::Question]);
        rows_.colour(1, Slot::Row);
        rows_.frame(1, Slot::Comment);
        selected_ = 1;
        const std::string note = noteFile("form2:NewTask");
        replays_ = 0;
        replay_.setVisible(offers_.replay);
        platform::playSound(note);
        startAnswer();
    }

    void say(const std::string& text) { runtime::setFittedText(comment_, text, font()); }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == key::up || key.code == key::right) {
            if (selected_ < parameters_.rowCount()) select(selected_ + 1);
        } else if (key.code == key::left || key.code == key::down) {
            // Row 1 is the reference, which only the mouse can choose.
            if (selected_ > 2) select(selected_ - 1);
        }
    }

    void select(int row) {
        rows_.frame(selected_, Slot::Background);
        selected_ = row;
        rows_.frame(selected_, Slot::Selection);
    }

    /// The reference is heard to its end before `next`; what the client does meanwhile waits for it.
    void playReference(std::string_view place, std::function<void()> next) {
        const std::string path = session().settings.sharedSound(referenceSound);
        runtime::checkFile(session(), path, place);
        platform::playSound(path);
        reference_.holdingInput().untilSoundEnds().then(0, std::move(next));
        reference_.start();
    }

    std::string noteFile(std::string_view place) {
        const std::string path = session().settings.sharedSound(parameters_.row(current_).soundFile());
        runtime::checkFile(session(), path, place);
        return path;
    }

    void replay() {
        if (replays_ >= maxReplays) return replay_.hide();
        playReference("form2:Labelf1_click", [this] {
            platform::playSound(noteFile("form2:labelf1_click"));
            ++replays_;
            runtime::noteOfferTaken(session(), formats::RunState::Help);
            if (replays_ == maxReplays) replay_.hide();
        });
    }

    void feedback() {
        platform::stopSound();
        const int error = base::toInt(parameters_.row(current_).step() - parameters_.row(selected_).step());
        answer({.right = error == 0,
                .value = error,
                .item = current_,
                .points = static_cast<double>(std::abs(error)),
                .helps = replays_,
                .helpMark = static_cast<char>('0' + replays_)});
        replay_.hide();
        if (error == 0) {
            say(session().texts.praiseLine);
        } else {
            say(session().texts.errorLine);
            rows_.colour(current_, Slot::Solution);
        }
    }

    const Parameters& parameters_;
    const Offers& offers_;
    ScaleRows rows_;
    platform::Label comment_;
    runtime::LabelButton replay_;
    runtime::ButtonKey replayKey_;
    RowPicker picker_;
    int current_ = RowPicker::firstCurrent;
    int selected_ = 1;
    int replays_ = 0;
    runtime::TimedSteps reference_;
};

}  // namespace

runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, const Offers& offers) {
    {
        const runtime::Place place(session, "form2:newtask");
        // The means of the run divide by it.
        runtime::require(session.phase.taskCount > 0, "the run has no tasks");
    }
    return ToneForm(session, parameters, offers).play();
}

}  // namespace tone
