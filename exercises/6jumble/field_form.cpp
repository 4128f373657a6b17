#include <optional>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6jumble/command_labels.h"
#include "exercises/6jumble/field.h"
#include "exercises/6jumble/forms.h"
#include "fonts/line_font.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace jumble {
namespace {

using field::Cell;

constexpr int targetColumnOffset = 6;
constexpr int answerColumnOffset = 41;
constexpr int rowOffset = 3;
constexpr double cellWidth = 8;
constexpr double cellStep = 16;
/// A cell is copied one design pixel taller than its step, so that no seam shows between rows.
constexpr double cellHeight = 17;
constexpr int helpSteps = 3;
/// The flicker paints many cells a tick, so that the field changes about as fast as the eye can follow.
constexpr double flickerMilliseconds = 20;
constexpr int stepsPerTick = 40;
constexpr double labelPoints = 12;
constexpr double largePoints = 14.25;
constexpr int altKey = 18;
constexpr int whiteSlot = 15;

class FieldForm : public runtime::TaskForm {
public:
    FieldForm(runtime::Session& session, const Parameters& parameters, Counts& counts)
        : TaskForm(session,
                   {.form = {.place = "DOSZeichen:NewTask", .pointSize = 8, .continueBounds = {500, 440, 80, 30}},
                    .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = labelPoints},
                    .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{400, 400, 81, 33},
                                                 .pointSize = largePoints,
                                                 .enterPresses = true},
                    // Keys pressed during the feedback count as actions too.
                    .input = {.onlyWhileAnswering = false},
                    .sounds = runtime::AnswerSounds::None}),
          parameters_(parameters),
          counts_(counts),
          field_(parameters, session.random),
          help_(*this, buttonLook({500, 400, 105, 33}, base::trim(session.texts.helpCaption), labelPoints)),
          commands_(
              *this, parameters.keys,
              [](int i) {
                  return runtime::DesignRect{42 * (i + 1) + 60, 400, 33, 33};
              },
              [this](int i) { command(parameters_.keys[i]); }) {
        setBackColour(colour(field::fieldColour(0)));
        // The target frame's teal would hardly show on the blue form, so the texts are white.
        const platform::Colour text = colour(whiteSlot);
        const platform::Colour marked = colour(field::fieldColour(2));
        for (platform::Label* label : {&instruction1_, &instruction2_, &timeUsed_, &score_}) label->setTextColour(text);
        for (platform::Label* label : {&feedback_, &helpText_}) label->setTextColour(marked);
        taskNumberLabel().setTextColour(text);
        setText(instruction1_, parameters.texts[Text::Instruction1]);
        setText(instruction2_, parameters.texts[Text::Instruction2]);
        okButton().onClick = [this] { feedback(); };
        help_.onClick = [this] { showHelp(); };
        const auto key = [&](field::Command command) { return std::string(1, field_.keyOf(command)); };
        using enum field::Command;
        helpLines_ = {key(Window1) + " " + key(Window2) + " " + key(Window3) + " " + key(Window4) + " " +
                          parameters.texts[Text::WindowHelp] + ". ",
                      key(Character) + " " + parameters.texts[Text::CharacterHelp] + ". ",
                      key(Colour) + " " + parameters.texts[Text::Colour] + ". "};
        flicker_.onTick = [this] {
            for (int i = 0; i < stepsPerTick; ++i)
                field_.step([this](int r, int c, const Cell& cell) { drawCell(answerColumnOffset, r, c, cell); });
        };
    }

private:
    void presentTask() override {
        for (platform::Label* label : {&feedback_, &timeUsed_, &score_}) label->hide();
        wipe();
        field_.newTask(session().phase.taskNo);
        sketch().fillBox({48, 56}, {304, 264}, colour(field::fieldColour(1)));
        for (int r = 1; r <= field::rows; ++r) {
            for (int c = 1; c <= field::columns; ++c) drawCell(targetColumnOffset, r, c, field_.target(r, c));
        }
        sketch().fillBox({328, 56}, {584, 264}, colour(field::fieldColour(1)));
        instruction1_.show();
        instruction2_.show();
        commands_.show();
        if (counts_.helpEnabled) {
            help_.show();
            help_.setEnabled(true);
        }
        helpUses_ = 0;
        startAnswer();
        flicker_.start(flickerMilliseconds);
    }

    /// Copies a glyph, drawn once in a cell of its own, into its place in a field.
    void drawCell(int columnOffset, int r, int c, const Cell& cell) {
        glyph_.clear(colour(cell.background));
        fonts::DOSChr(glyph_, {0, 0}, cell.code, colour(cell.foreground));
        const double x = (c + columnOffset) * cellWidth;
        const double y = (r + rowOffset) * cellStep;
        const platform::Point from = sketch().at({x, y}).rounded();
        const platform::Point to = sketch().at({x + cellWidth, y + cellHeight}).rounded();
        canvas().stretch(glyph_, {from.x, from.y, to.x - from.x, to.y - from.y});
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::f1 && !continueLabel().visible() && counts_.helpEnabled) return showHelp();
        if (key.code == altKey) return;
        command(static_cast<char>(key.code));
    }

    /// Any key counts as an action, also one that does nothing, and also while the feedback is shown.
    void command(char key) {
        if (!field_.press(key)) runtime::playWarn(session());
        ++counts_.actions;
    }

    void showHelp() {
        if (helpUses_ >= helpSteps) return;
        ++helpUses_;
        runtime::noteOfferTaken(session(), formats::RunState::Help);
        std::string text = base::trim(parameters_.texts[Text::HelpLead]);
        for (int i = 0; i < helpUses_; ++i) text += " " + base::trim(helpLines_[i]);
        setText(helpText_, text);
        helpText_.show();
        if (helpUses_ == helpSteps) help_.setEnabled(false);
    }

    void feedback() {
        flicker_.stop();
        for (platform::Control* control :
             std::initializer_list<platform::Control*>{&instruction1_, &instruction2_, &helpText_, &help_})
            control->hide();
        commands_.hide();
        ++counts_.actions;
        const double percent = field_.percentRight();
        const double seconds = bookCharacterTask(session(), counts_, percent, helpUses_,
                                                 [this](const runtime::Answer& judged) { return answer(judged); });
        showFeedback(percent, seconds);
    }

    void showFeedback(double percent, double seconds) {
        using formats::Feedback;
        if (session().has(Feedback::Praise) || session().has(Feedback::ErrorText) || session().has(Feedback::Solution))
            setText(feedback_, runtime::roundText(percent, 1) + "% OK");
        else
            feedback_.setText("");
        feedback_.show();
        showCharacterResultLines(session(), seconds, tally(), timeUsed_, score_, scale().font(labelPoints));
    }

    /// Labels keep their size, so a long text gets a smaller font.
    void setText(platform::Label& label, const std::string& text) {
        const double points = &label == &helpText_ ? largePoints : labelPoints;
        runtime::setFittedText(label, text, scale().font(points));
    }

    platform::Label line(int top, double points = labelPoints) {
        return platform::Label(*this, scaled({.bounds = {0, top, 640, 33},
                                              .font = {.pointSize = points},
                                              .align = platform::Alignment::Centre,
                                              .visible = false}));
    }

    const Parameters& parameters_;
    Counts& counts_;
    field::Field field_;
    platform::Canvas glyph_{fonts::lineFontCell};
    platform::Timer flicker_;
    int helpUses_ = 0;
    std::array<std::string, helpSteps> helpLines_;
    platform::Label instruction1_{line(290)};
    platform::Label instruction2_{line(320)};
    platform::Label feedback_{line(300)};
    platform::Label helpText_{line(350, largePoints)};
    platform::Label timeUsed_{line(380)};
    platform::Label score_{line(410)};
    runtime::LabelButton help_;
    CommandLabels commands_;
};

}  // namespace

runtime::Tally playField(runtime::Session& session, const Parameters& parameters, Counts& counts) {
    return FieldForm(session, parameters, counts).play();
}

}  // namespace jumble
