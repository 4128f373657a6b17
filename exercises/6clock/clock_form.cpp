// The clock tasks: the client sets the hands to a time given as text, or types the time that the hands show.

#include <string_view>

#include "base/number.h"
#include "exercises/6clock/clock_face.h"
#include "exercises/6clock/forms.h"
#include "exercises/6clock/rules.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace clocks {
namespace {

constexpr std::string_view typedCharacters = ".,;:0123456789oOhH";
/// After an entry that is no time, before the next one counts.
constexpr double invalidEntryPause = 1;

runtime::TaskLayout layout(const Parameters& parameters) {
    return {.form = {.place = "formuhr", .continueBounds = {270, 432, 100, 25}, .continueBold = true},
            .taskNumber = {.slot = static_cast<int>(Slot::TaskNumber)},
            .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{480, 400, 50, 30},
                                         .pointSize = 15.75,
                                         .enterPresses = !parameters.reading()},
            // F1 still adds detail to the dial once the answer is judged.
            .input = {.onlyWhileAnswering = false, .autoRepeats = true}};
}

class ClockForm : public runtime::TaskForm {
public:
    ClockForm(runtime::Session& session, const Parameters& parameters)
        : TaskForm(session, layout(parameters)),
          parameters_(parameters),
          face_(*this, parameters),
          steppers_(*this, [this](int minutes) { step(minutes); }) {
        okButton().onClick = [this] { confirm(); };
        help_.onMouseDown = [this](const platform::MouseEvent&) { helpStep(); };
        face_.onHelpSpent = [this] { help_.setTextColour(colour(Slot::HelpSpent)); };
        const std::string instruction = parameters.reading() ? parameters.texts[Text::ReadingHint]
                                                             : keyHint(parameters, parameters.has(Mode::UpDownArrows)) +
                                                                   " " + parameters.texts[Text::ConfirmHint];
        face_.hintWithoutHelp = instruction;
        if (!parameters.helpAllowed) {
            hint_ = instruction;
        } else if (parameters.reading()) {
            hint_ = instruction + " " + parameters.texts[Text::HelpHint];
        } else {
            hint_ = keyHint(parameters, parameters.has(Mode::UpDownArrows)) + " " + parameters.texts[Text::HelpHint] +
                    " " + parameters.texts[Text::ConfirmHint];
        }
        field_.setMaxLength(6);
        runtime::acceptOnly(
            field_, session,
            [](char32_t c) { return c < 128 && typedCharacters.find(static_cast<char>(c)) != typedCharacters.npos; },
            [this] { confirm(); });
    }

private:
    void presentTask() override {
        wipe();
        setFeedback("");
        face_.levels().setLimit(parameters_.maxLevel);
        if (lastCorrect_) target_ = drawTarget(parameters_, session().random);
        hands_ = parameters_.reading() ? target_ : drawStart(target_, session().random);
        face_.drawFace(parameters_.startLevel);
        face_.drawHands(hands_);
        face_.printHint(hint_);
        help_.setTextColour(colour(Slot::Text));
        okButton().show();
        help_.setVisible(parameters_.helpAllowed);
        if (parameters_.reading()) {
            const std::string& question = parameters_.texts[Text::Question];
            const double width = sketch().textWidth(question, font());
            printAt({320 - width, 338}, question, colour(Slot::Text));
            field_.setEnabled(true);
            field_.show();
            field_.setText("");
            field_.setFocus();
        } else {
            targetLabel_.setText(timeText(parameters_.texts[Text::TimePattern], target_ % halfDay / 60, target_ % 60,
                                          parameters_.has(Mode::LeadingZero)));
            instruction_.setText(parameters_.texts[Text::SetInstruction]);
            instruction_.show();
            targetLabel_.show();
            steppers_.setVisible(true);
        }
        startAnswer();
    }

    void onKey(platform::KeyEvent& key) override {
        namespace code = platform::key;
        if (key.code == code::f1) return helpStep();
        if (!answering() || pausing_) return;
        if (parameters_.reading()) {
            if (key.code == code::escape) field_.setText("");
            return;
        }
        if (key.code == code::left) step(-steppers_.minutes(1));
        if (key.code == code::right) step(steppers_.minutes(1));
        if (key.code == code::up) step(60);
        if (key.code == code::down) step(-60);
    }

    void helpStep() {
        if (parameters_.helpAllowed) face_.addDetail();
    }

    void step(int minutes) {
        if (!answering() || parameters_.reading()) return;
        hands_ = stepped(hands_, minutes);
        face_.drawHands(hands_);
    }

    void confirm() {
        if (!answering() || pausing_) return;
        if (!parameters_.reading()) return judge(target_);
        if (field_.text().empty()) field_.setText("0.00");
        const std::optional<int> typed = readTypedTime(field_.text());
        if (!typed) return refuse();
        field_.setEnabled(false);
        judge(*typed);
    }

    /// An entry that is no time: the warning, a pause in which no answer counts, and the task's time anew.
    void refuse() {
        runtime::playWarn(session());
        pausing_ = true;
        refusal_.then(invalidEntryPause, [this] {
            pausing_ = false;
            field_.setText("");
            startAnswer();
        });
        refusal_.start();
    }

    void judge(int time) {
        steppers_.stop();
        const int usedLevel = std::min(6, face_.levels().level());
        face_.levels().setLimit(DetailLevels::top);
        while (face_.levels().level() < parameters_.feedbackLevel && face_.addDetail()) {
        }
        const int off = deviation(hands_, time);
        const int helps = usedLevel - parameters_.startLevel;
        lastCorrect_ = true;
        if (parameters_.judged) lastCorrect_ = helps <= 2 && off <= parameters_.tolerance;
        runtime::Answer answered{.right = off == 0,
                                 .value = off,
                                 .item = time % halfDay,
                                 .points = static_cast<double>(off),
                                 .helps = helps,
                                 .helpMark = runtime::digitChar(helps, true)};
        if (parameters_.judged) answered.levelMark = lastCorrect_ ? "1" : "0";
        if (parameters_.judged && lastCorrect_) ++correct_;
        maxDeviation_ = std::max(maxDeviation_, off);

        steppers_.setVisible(false);
        okButton().hide();
        help_.hide();
        face_.clearHintStrip();
        setFeedback(feedbackText(off));
        if (off != 0 && !parameters_.reading() &&
            (session().has(formats::Feedback::Solution) || session().has(formats::Feedback::Spare))) {
            face_.drawSolution(target_);
        }
        answer(answered);
    }

    std::string feedbackText(int off) const {
        namespace fb = formats;
        if (off == 0) return session().has(fb::Feedback::Praise) ? session().texts.praiseLine : "";
        if (session().has(fb::Feedback::Solution)) {
            return off == 1 ? parameters_.texts[Text::OneMinuteOff]
                            : runtime::fillIn(parameters_.texts[Text::MinutesOff], std::to_string(off));
        }
        return session().has(fb::Feedback::ErrorText) ? session().texts.errorLine : "";
    }

    void setFeedback(const std::string& text) {
        feedback_.setText(text);
        feedback_.setVisible(!text.empty());
    }

public:
    int correct() const { return correct_; }
    int maxDeviation() const { return maxDeviation_; }

private:
    const Parameters& parameters_;
    ClockFace face_;
    Steppers steppers_;
    std::string hint_;
    platform::Label instruction_{*this, scaled({.bounds = {200, 340, 240, 33},
                                                .textColour = colour(Slot::Text),
                                                .align = platform::Alignment::Centre,
                                                .visible = false})};
    platform::Label targetLabel_{*this, scaled({.bounds = {200, 370, 240, 33},
                                                .textColour = colour(Slot::Hands),
                                                .align = platform::Alignment::Centre,
                                                .visible = false})};
    platform::Label feedback_{*this, scaled({.bounds = {180, 400, 280, 33},
                                             .textColour = colour(Slot::Feedback),
                                             .align = platform::Alignment::Centre,
                                             .visible = false})};
    /// A label rather than a button, so that its caption can turn grey when help has run out.
    platform::Label help_{*this, scaled({.bounds = {540, 400, 50, 30},
                                         .text = "F1",
                                         .font = {.pointSize = 15.75},
                                         .textColour = colour(Slot::Text),
                                         .backColour = platform::colours::buttonFace,
                                         .align = platform::Alignment::Centre,
                                         .middle = true,
                                         .border = true,
                                         .visible = false})};
    platform::TextBox field_{*this, scaled({.bounds = {336, 336, 60, 26}, .visible = false, .enabled = false})};
    int target_ = 0;
    int hands_ = 0;
    bool lastCorrect_ = true;
    bool pausing_ = false;
    /// The pause after an entry that is no time; keys and help are served during it.
    runtime::TimedSteps refusal_;
    int correct_ = 0;
    int maxDeviation_ = -1;
};

}  // namespace

Outcome playTasks(runtime::Session& session, const Parameters& parameters) {
    ClockForm form(session, parameters);
    Outcome outcome{.tally = form.play(), .correct = form.correct(), .maxDeviation = form.maxDeviation()};
    if (session.phase.practice) runtime::playBang(session);
    return outcome;
}

}  // namespace clocks
