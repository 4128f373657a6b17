#include "exercises/6shapes/task_form.h"

#include "base/number.h"
#include "base/text.h"
#include "exercises/6shapes/figure.h"
#include "exercises/6shapes/score.h"
#include "runtime/form/buttons.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/calculator_info.h"
#include "runtime/parts/calculator_pad.h"
#include "runtime/parts/countdown.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/results.h"

namespace shapes {
namespace {

/// The OK, help and info buttons stand in a column on the right, beside the calculator.
constexpr int sideButtonLeft = 477;
constexpr int sideButtonWidth = 141;
constexpr double sideButtonPointSize = 12;

constexpr runtime::TaskLayout layout{
    .form = {.place = "Form2: newTask", .pointSize = 14.25, .continueBounds = {500, 410, 100, 30}},
    .taskNumber = {.bounds = {460, 2, 150, 16}},
    .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{sideButtonLeft, 360, sideButtonWidth, 30},
                                 .pointSize = sideButtonPointSize,
                                 .caption = runtime::OkButtonStyle::Caption::FromTexts,
                                 .enterPresses = true},
    // Unless the alternative removes it, the calculator can still be used after the answer, and a help that was not
    // used can still be looked at.
    .input = {.onlyWhileAnswering = false}};

constexpr runtime::CalculatorStyle calculatorStyle{
    .keys = {480, 146, 135, 180}, .display = {480, 110, 135, 34}, .frame = {477, 107, 141, 225}};

/// The seconds are shown in the second half of the time. The limit may have a fraction, and is kept to the moment.
runtime::CountdownRule countdownRule(double limit) {
    if (limit <= 0) return {};
    return {.hiddenPart = 1 - (base::roundHalfEven(limit / 2) + 0.5) / limit,
            .end = runtime::CountdownRule::End::AtLimit,
            .earlyBy = 0};
}

class GeometryForm : public runtime::TaskForm {
public:
    GeometryForm(runtime::Session& session, const Parameters& parameters)
        : TaskForm(session, layout), parameters_(parameters) {
        okButton().onClick = [this] { feedback(); };
        infoButton_.onClick = [this] { openInfo(); };
        helpButton_.onClick = [this] { showHelp(); };
        timeLeft_.onTimeOut = [this] { feedback(); };
    }

private:
    void presentTask() override {
        clear();
        calculator_.initrechner();
        task_ = geomaufgabe(parameters_, session().random);
        drawTask(*this, task_, parameters_.texts);

        helpShown_ = false;
        helpButton_.setVisible(parameters_.help == HelpMode::OnRequest);
        if (parameters_.help == HelpMode::AtStart) showHelp();
        infoButton_.show();

        startAnswer();
        timeLeft_.start(parameters_.timeLimit);
    }

    void showHelp() {
        helpButton_.hide();
        helpShown_ = true;
        helpme(*this, task_, parameters_.texts);
    }

    /// The task can be solved without the box, so a failure does not end the run.
    void openInfo() {
        if (info_.open("Form2: setinfobox")) infoButton_.hide();
    }

    /// Takes the number on the calculator as the answer.
    void feedback() {
        const runtime::Place place(session(), "Form2: Feedback");
        timeLeft_.stop();
        infoButton_.hide();
        info_.killpbox();
        if (parameters_.options.has(Option::RemoveKeysAfterAnswer)) calculator_.killrechner();

        const float expected = fnrund(solutionOf(task_));
        const bool right = fnrund(calculator_.value()) == expected;
        const bool requested = helpShown_ && parameters_.help == HelpMode::OnRequest;
        const double seconds = answer({.right = right,
                                       .item = taskCode(task_),
                                       .helps = requested,
                                       .helpMark = helpMark(parameters_.help, requested)});
        if (right) {
            printAt({112, 420}, runtime::praiseIfWanted(session()), colour(Slot::Praise));
        } else {
            printAt({112, 420}, runtime::correctionIfWanted(session(), base::numberText(expected)),
                    colour(Slot::Wrong));
        }
        printScoreLine(seconds);

        if (parameters_.help == HelpMode::AfterAnswer) showHelp();
        // Otherwise a help that was not used can still be looked at, free of charge.
        if (!parameters_.helpAfterAnswerAllowed) helpButton_.hide();
        if (parameters_.feedbackTime > 0) continueAfter(parameters_.feedbackTime);
    }

    void printScoreLine(double seconds) {
        constexpr int longLine = 65;
        const std::string line =
            runtime::timeScoreText(session(), seconds, runtime::runningScore(session(), tally().all()), 1);
        const double left = base::length(line) > longLine ? std::max(40 - base::length(line) / 2.0, 0.0) : 112;
        platform::Font bold = scale().font(10);
        bold.bold = true;
        sketch().text({left, 450}, line, bold, colour(Slot::Text));
    }

    platform::Look sideButton(int top, const std::string& caption) const {
        return scaled({.bounds = {sideButtonLeft, top, sideButtonWidth, 30},
                       .text = caption,
                       .font = {.pointSize = sideButtonPointSize},
                       .visible = false});
    }

    const Parameters& parameters_;
    Task task_;
    bool helpShown_ = false;

    runtime::CalculatorPad calculator_{*this, calculatorStyle};
    runtime::CalculatorInfo info_{*this,
                                  {.topLeft = {7, 355},
                                   .width = 449,
                                   .text = colour(Slot::Text),
                                   .background = colour(Slot::Background),
                                   .outline = colour(Slot::Background)}};
    runtime::LabelButton helpButton_{*this, sideButton(50, session().texts.helpCaption)};
    runtime::LabelButton infoButton_{*this, sideButton(410, "info <F2>")};
    runtime::ButtonKey helpKey_{*this, helpButton_, platform::key::f1};
    runtime::ButtonKey infoKey_{*this, infoButton_, platform::key::f2};
    runtime::Countdown timeLeft_{*this,
                                 scaled({.bounds = {535, 460, 100, 20},
                                         .text = parameters_.texts[Text::TimeLeft],
                                         .font = {.pointSize = 9.75, .bold = true},
                                         .textColour = colour(Slot::Text)}),
                                 countdownRule(parameters_.timeLimit)};
};

}  // namespace

runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters) {
    const runtime::Place place(session, "Form2: Form_Load");
    return GeometryForm(session, parameters).play();
}

}  // namespace shapes
