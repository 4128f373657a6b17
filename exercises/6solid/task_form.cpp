#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6solid/forms.h"
#include "exercises/6solid/view.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/countdown.h"
#include "runtime/run/feedback.h"
#include "runtime/run/media_files.h"
#include "runtime/run/texts.h"

namespace solid {
namespace {

constexpr double turnStep = 3;
/// After a first press the entry repeats after this long, then at the entry's own pace.
constexpr double repeatDelayMs = 500;
constexpr double turnRepeatMs = 20;
constexpr double numberRepeatMs = 200;

runtime::TaskLayout layout() {
    return {.form = {.place = "form2", .pointSize = 15.75, .continueBounds = {578, 446, 60, 33}},
            .taskNumber = {.bounds = {560, 0, 50, 15}, .slot = static_cast<int>(Slot::Small)},
            .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{520, 446, 60, 33}, .pointSize = 12},
            .sounds = runtime::AnswerSounds::None};
}

class SolidTaskForm : public runtime::TaskForm {
public:
    SolidTaskForm(runtime::Session& session, const Lesson& lesson, const std::vector<TaskSlot>& order, Typed& typed,
                  int demoMinutes, bool helpAllowed)
        : TaskForm(session, layout()),
          lesson_(lesson),
          parameters_(lesson.parameters),
          order_(order),
          typed_(typed),
          view_(*this, parameters_.has(Display::HideBackEdges)),
          helpAllowed_(helpAllowed),
          invertedMarks_(session.settings.languageCode == "E") {
        terms_ = {.asked = parameters_.asked(),
                  .timeDivisor = parameters_.timeDivisor,
                  .helpAllowed = helpAllowed_,
                  .demoMinutes = demoMinutes};
        okButton().onClick = [this] { takeAnswer(); };
        timer_.onTick = [this] { tick(); };
        repeat_.onTick = [this] { repeatPress(); };
    }

private:
    const std::string& text(int index) const { return parameters_.texts[index]; }

    void presentTask() override {
        wipe();
        instruction_.hide();
        scoreLine_.hide();
        help_.hide();
        countdown_.setText("");
        const TaskSlot& slot = order_[session().phase.taskNo - 1];
        rightName_ = lesson_.solids.names[slot.solid];
        code_ = slot.code;
        view_.show(lesson_.solids.records[slot.solid]);
        // The menu comes, and the answer is awaited, once the solid has turned into view.
        view_.spinIn(parameters_.spinSteps, turnStep, 3 * parameters_.delayCount, [this] { showMenu(); });
    }

    void showMenu() {
        rows_ = menuRows(parameters_, false);
        drawMenu(*this, parameters_, rows_, false, invertedMarks_);
        for (std::size_t p = 0; p < rows_.size(); ++p) printTyped(static_cast<int>(p), true);
        helpAvailable_ = helpAllowed_;
        helpThisTask_ = 0;
        instruction_.setTextColour(colour(Slot::Instruction));
        instruction_.setText(text(static_cast<int>(Text::Instruction)));
        instruction_.show();
        startCountdown(parameters_.answerSeconds, false);
        startAnswer();
    }

    void startCountdown(double seconds, bool pause) {
        timer_.stop();
        countdown_.setText("");
        if (seconds <= 0) return;
        pausing_ = pause;
        seconds_.start(seconds, platform::now());
        timer_.start(1000);
        tick();
    }

    void tick() {
        // A drawing that waits lets the clock run on; the tick comes again.
        if (view_.busy()) return;
        const std::optional<int> left = seconds_.tick(platform::now());
        countdown_.setText(left ? base::replace(text(static_cast<int>(Text::Countdown)), " /", base::str(*left)) : "");
        if (!seconds_.over()) return;
        timer_.stop();
        countdown_.setText("");
        if (pausing_) {
            nextTask();
        } else {
            takeAnswer();
        }
    }

    void onContinue() override {
        timer_.stop();
        countdown_.setText("");
        TaskForm::onContinue();
    }

    /// The number or the name of the row at position p.
    void printTyped(int p, bool show) {
        const MenuRow& row = rows_[p];
        if (!row.question()) return;
        if (row.entry == Option::AskName) {
            const std::string& name = lesson_.solids.names[typed_.name];
            if (show) {
                printAbove(*this, 400, row.bottom - 3, name, Slot::Typed);
            } else {
                coverAbove(*this, 400, row.bottom - 3, name);
            }
            return;
        }
        const std::string number = base::str(typed_.counts[countIndex(row.entry)]);
        if (show) {
            printAbove(*this, 464, row.bottom - 14, number, Slot::Typed, true);
        } else {
            coverAbove(*this, 464, row.bottom - 14, number, true);
        }
    }

    static int countIndex(Option entry) { return static_cast<int>(entry) - static_cast<int>(Option::AskFaces); }

    /// An entry's command: `step` +1 or -1.
    void command(int p, int step) {
        if (p < 0 || p >= static_cast<int>(rows_.size()) || !answering() || view_.busy()) return;
        const MenuRow& row = rows_[p];
        switch (row.entry) {
            case Option::Help:
                return giveHelp();
            case Option::BackEdges:
                return view_.toggleBackEdges();
            case Option::TurnX:
                return turnAbout(Axis::X, step);
            case Option::TurnY:
                return turnAbout(Axis::Y, step);
            case Option::TurnZ:
                return turnAbout(Axis::Z, step);
            case Option::AskFaces:
            case Option::AskEdges:
            case Option::AskVertices: {
                printTyped(p, false);
                bool warn = false;
                int& count = typed_.counts[countIndex(row.entry)];
                count = stepCount(count, step, warn);
                if (warn) runtime::playWarn(session());
                return printTyped(p, true);
            }
            case Option::AskName:
                printTyped(p, false);
                typed_.name = stepName(typed_.name, step, static_cast<int>(lesson_.solids.names.size()));
                return printTyped(p, true);
            default:
                return;
        }
    }

    void turnAbout(Axis axis, int step) {
        view_.turnAbout(axis, step * turnStep);
        view_.pause(pauseUnits_, [this] { dropRepeatsUntilNow(); });
    }

    void giveHelp() {
        if (!helpAvailable_) return;
        helpAvailable_ = false;
        ++helpThisTask_;
        runtime::noteOfferTaken(session(), formats::RunState::Help);
        runtime::setFittedText(help_, text(static_cast<int>(Text::HelpText)), help_.font());
        help_.show();
    }

    void onKey(platform::KeyEvent& key) override {
        if (!answering() || view_.busy()) return;
        if (key.code < platform::key::f1 || key.code > platform::key::f9) return;
        key.swallow();
        pauseUnits_ = parameters_.delayCount;
        command(key.code - platform::key::f1, key.held.shift ? -1 : 1);
    }

    /// The position and the step of a press, or -1 for none.
    int pressed(runtime::DesignPoint design, int& step) const {
        if (design.x <= menuLeft) return -1;
        for (int p = 0; p < static_cast<int>(rows_.size()) && p < 9; ++p) {
            const MenuRow& row = rows_[p];
            if (design.y >= row.bottom) continue;
            step = 1;
            if (!row.question()) return p;
            step = design.y < row.bottom - 50 ? 1 : -1;
            return design.x > arrowsLeft && design.y < row.bottom - 25 ? p : -1;
        }
        return -1;
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        held_ = mouse;
        press(false);
    }

    void onMouseDoublePress(const platform::MouseEvent& mouse) override {
        held_ = mouse;
        press(false);
    }

    void press(bool repeated) {
        if (!answering() || view_.busy()) return;
        int step = 1;
        const int p = pressed(scale().unmap(platform::PointF(held_.position)), step);
        if (p < 0) return;
        const Option entry = rows_[p].entry;
        if (!repeated && entry >= Option::TurnX && entry <= Option::AskVertices) {
            repeatPace_ = entry <= Option::TurnZ ? turnRepeatMs : numberRepeatMs;
            repeat_.start(repeatDelayMs);
        }
        if (held_.button == platform::MouseButton::Right) step = -step;
        pauseUnits_ = parameters_.delayCount;
        command(p, step);
    }

    void repeatPress() {
        repeat_.start(repeatPace_);
        press(true);
    }

    void onMouseRelease(const platform::MouseEvent&) override { repeat_.stop(); }

    void takeAnswer() {
        if (!answering() || view_.busy()) return;
        repeat_.stop();
        timer_.stop();
        countdown_.setText("");
        instruction_.hide();
        const Solid& solid = view_.solid();
        // The arrows and key labels go, inside the entries' frames; the marks come in their place.
        for (const MenuRow& row : rows_) {
            if (row.entry >= Option::Spacer) continue;
            const double left = row.question() ? arrowsLeft + 1 : menuRight - 24;
            const double top = row.question() ? row.top + 1 : row.bottom - 15;
            sketch().fillUpTo({left, top}, {menuRight, row.bottom}, colour(Slot::Background));
        }
        int right = 0;
        const int rightCounts[3] = {solid.faceCount, solid.edgeCount, solid.vertexCount};
        const bool shown = session().has(formats::Feedback::Praise) || session().has(formats::Feedback::ErrorText) ||
                           session().has(formats::Feedback::Solution);
        const std::string ok = (invertedMarks_ ? "\xc2\xa1" : std::string()) + "OK!";
        for (const MenuRow& row : rows_) {
            if (!row.question()) continue;
            if (row.entry == Option::AskName) {
                const bool isRight = lesson_.solids.names[typed_.name] == rightName_;
                right += isRight ? 1 : 0;
                if (shown) {
                    if (isRight) {
                        printAbove(*this, 600, row.bottom - 27, ok, Slot::Right, true);
                    } else {
                        printAbove(*this, 624, row.bottom - 27, rightName_, Slot::Solution, true);
                    }
                }
                continue;
            }
            const int i = countIndex(row.entry);
            const bool isRight = typed_.counts[i] == rightCounts[i];
            right += isRight ? 1 : 0;
            if (shown)
                printAbove(*this, 600, row.bottom - 14, isRight ? ok : base::str(rightCounts[i]),
                           isRight ? Slot::Right : Slot::Solution, true);
        }
        const int asked = parameters_.asked();
        const double seconds = answer({.right = right == asked,
                                       .value = right,
                                       .item = code_,
                                       .helps = helpThisTask_,
                                       .rightCount = right,
                                       .wrongCount = asked - right,
                                       .helpMark = runtime::digitChar(helpThisTask_, helpAllowed_)});
        const double percent = right * 100.0 / asked;
        if (shown) {
            instruction_.setTextColour(colour(Slot::Right));
            instruction_.setText(base::str(base::ROUNDX(percent, 1)) + "% OK");
            instruction_.show();
        }
        if (percent > 99 && session().has(formats::Feedback::SuccessSound)) runtime::playSuccess(session());
        scoreLine_.setText(scoreText(seconds));
        scoreLine_.show();
        startCountdown(parameters_.pauseSeconds, true);
    }

    std::string scoreText(double seconds) const {
        const auto& texts = session().texts;
        std::string line;
        if (session().has(formats::Feedback::AnswerTime))
            line = base::trim(texts.timeLead) + base::str(base::ROUNDX(seconds, 1)) + texts.timeUnit + " ";
        if (session().has(formats::Feedback::Score))
            line +=
                base::trim(texts.scoreLead) + base::str(base::ROUNDX(terms_.score(tally().all()), 1)) + texts.scoreUnit;
        return line;
    }

    const Lesson& lesson_;
    const Parameters& parameters_;
    const std::vector<TaskSlot>& order_;
    Typed& typed_;
    SolidView view_;
    const bool helpAllowed_;
    const bool invertedMarks_;
    ScoreTerms terms_;
    std::vector<MenuRow> rows_;
    std::string rightName_;
    int code_ = 0;
    bool helpAvailable_ = false;
    int helpThisTask_ = 0;
    int pauseUnits_ = 0;
    bool pausing_ = false;
    runtime::LastSeconds seconds_;
    platform::MouseEvent held_;
    double repeatPace_ = turnRepeatMs;

    platform::Label instruction_{*this, scaled({.bounds = {0, 430, 390, 25},
                                                .font = {.pointSize = 15.75},
                                                .align = platform::Alignment::Centre,
                                                .visible = false})};
    platform::Label scoreLine_{*this, scaled({.bounds = {0, 455, 390, 25},
                                              .font = {.pointSize = 12},
                                              .textColour = colour(Slot::Small),
                                              .align = platform::Alignment::Centre,
                                              .visible = false})};
    platform::Label help_{*this, scaled({.bounds = {0, 16, 390, 25},
                                         .font = {.pointSize = 12},
                                         .textColour = colour(Slot::Instruction),
                                         .visible = false})};
    platform::Label countdown_{
        *this, scaled({.bounds = {400, 450, 110, 25}, .font = {.pointSize = 9.75}, .textColour = colour(Slot::Small)})};
    platform::Timer timer_;
    platform::Timer repeat_;
};

}  // namespace

runtime::Tally playTasks(runtime::Session& session, const Lesson& lesson, const std::vector<TaskSlot>& order,
                         Typed& typed, int demoMinutes, bool helpAllowed) {
    return SolidTaskForm(session, lesson, order, typed, demoMinutes, helpAllowed).play();
}

}  // namespace solid
