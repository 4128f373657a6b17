#include <array>
#include <optional>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6jumble/command_labels.h"
#include "exercises/6jumble/forms.h"
#include "exercises/6jumble/rotated_text.h"
#include "exercises/6jumble/single.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/palette.h"
#include "runtime/run/texts.h"

namespace jumble {
namespace {

using single::Characters;

constexpr double stepMilliseconds = 200;
constexpr double labelPoints = 12;
constexpr int altKey = 18;
constexpr double referenceX = 160;
constexpr double liveX = 480;
/// The divider is drawn in the colour whose number is 15, a red so dark that it looks black.
constexpr platform::Colour dividerColour{15, 0, 0};
constexpr platform::Colour feedbackColour{255, 0, 0};
constexpr platform::Colour commentColour{0, 128, 128};
constexpr int helpSlot = 13;

/// The working palette of this task drops entry 7, so that the letters never take the grey of the form.
void dropGrey(runtime::Palette& palette) {
    for (int i = 7; i <= 14; ++i) palette.set(i, palette[i + 1]);
}

class SingleForm : public runtime::TaskForm {
public:
    SingleForm(runtime::Session& session, const Parameters& parameters, Counts& counts)
        : TaskForm(session, {.form = {.place = "SingleChr:NewTask",
                                      .pointSize = 14.25,
                                      .plainColours = true,
                                      .continueBounds = {540, 440, 80, 30}},
                             .taskNumber = {.bounds = {540, 1, 60, 18}, .pointSize = labelPoints},
                             .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{400, 447, 81, 27},
                                                          .pointSize = labelPoints,
                                                          .enterPresses = true},
                             // Keys pressed during the feedback count as actions too.
                             .input = {.onlyWhileAnswering = false},
                             .sounds = runtime::AnswerSounds::None}),
          parameters_(parameters),
          counts_(counts),
          characters_(parameters, session.random),
          help_(*this, buttonLook({500, 447, 105, 27}, base::trim(session.texts.helpCaption), labelPoints)),
          commands_(
              *this, parameters.keys.substr(0, characters_.types().size()),
              [](int i) {
                  return runtime::DesignRect{35 * (i + 1) + 100, 447, 25, 25};
              },
              [this](int i) {
                  ++counts_.actions;
                  change(i);
              }) {
        // The help takes its colour from the palette before the letters' working palette is made.
        helpText_.setTextColour(colour(helpSlot));
        dropGrey(session.palette);
        const bool two = characters_.twoLetters();
        rows_ = two ? std::array<double, 2>{112, 298} : std::array<double, 2>{205, 205};
        feedback_.setBounds(sketch().area({270, two ? 372 : 392, 100, 20}));
        comment1_.setBounds(sketch().area({0, two ? 392 : 411, 640, 25}));
        feedback_.setTextColour(feedbackColour);
        for (platform::Label* label : {&comment1_, &comment2_, &score_, &timeUsed_})
            label->setTextColour(commentColour);
        setText(instruction1_, parameters.texts[Text::Instruction1]);
        setText(instruction2_, parameters.texts[Text::Instruction2]);
        okButton().onClick = [this] { feedback(); };
        help_.onClick = [this] { showHelp(); };
        timer_.onTick = [this] { step(false); };
    }

private:
    void presentTask() override {
        for (platform::Label* label : {&feedback_, &comment1_, &comment2_, &timeUsed_, &score_}) label->hide();
        wipe();
        characters_.newTask();
        sketch().box({1, 20}, {638, 390}, platform::colours::black);
        sketch().line({320, 20}, {320, 390}, dividerColour);
        // The live letters show their start from the first moment: a task answered before the first change step
        // is judged by what the client saw.
        for (int k = 0; k <= (characters_.twoLetters() ? 1 : 0); ++k) {
            draw(k + 2, referenceX, rows_[k]);
            draw(k, liveX, rows_[k]);
        }
        helpUses_ = 0;
        if (counts_.helpEnabled) {
            help_.show();
            help_.setEnabled(true);
        }
        instruction1_.show();
        instruction2_.show();
        commands_.show();
        startAnswer();
        timer_.start(stepMilliseconds);
    }

    platform::Colour background() const { return platform::colours::buttonFace; }

    /// Inside the frame, on the letter's own side of the divider.
    platform::Rect sidePixels(double x) {
        return x < 320 ? sketch().between({2, 21}, {319, 389}) : sketch().between({321, 21}, {637, 389});
    }

    void draw(int index, double x, double y) {
        const single::Letter& letter = characters_.letter(index);
        const platform::Font font = platform::Font{.family = "Times New Roman"}.withCellHeight(
            scale().mapSize({0, letter.size * single::sizeStep}).height);
        const std::string text(1, static_cast<char>('A' + letter.letter));
        const platform::Rect side = sidePixels(x);
        if (index >= single::liveCount || !characters_.tracing(index)) {
            canvas().setClip(side);
            drawTurned(canvas(), sketch().at({x, y}), Anchor::Centre, text, font, colour(letter.colour), letter.angle,
                       false);
            canvas().resetClip();
            return;
        }
        // A trace lays letter over letter on purpose.
        platform::Canvas layer(side.size(), background());
        drawTurned(layer, sketch().at({x, y}) - platform::PointF(side.topLeft()), Anchor::Centre, text, font,
                   colour(letter.colour), letter.angle, false);
        stamp(canvas(), layer, side.topLeft(), background());
    }

    /// One change step of the live letters, or the redraw after a command.
    void step(bool redraw) {
        for (const int i : characters_.step(redraw)) {
            if (!characters_.tracing(i)) {
                if (!characters_.twoLetters())
                    sketch().fillBox({322, 22}, {636, 388}, background());
                else if (rows_[i] < 205)
                    sketch().fillBox({322, 22}, {636, 203}, background());
                else
                    sketch().fillBox({322, 207}, {636, 388}, background());
            }
            draw(i, liveX, rows_[i]);
        }
    }

    /// The step that a command makes is shown at once, and the next random step comes a full interval later.
    void change(int label) {
        if (continueLabel().visible()) return;
        characters_.command(label);
        timer_.stop();
        step(true);
        timer_.start(stepMilliseconds);
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::f1 && !continueLabel().visible() && counts_.helpEnabled) return showHelp();
        if (key.code == altKey) return;
        ++counts_.actions;
        const int count = static_cast<int>(characters_.types().size());
        for (int i = 0; i < count; ++i) {
            if (parameters_.keys[i] == static_cast<char>(key.code)) return change(i);
        }
    }

    void showHelp() {
        const std::vector<single::ChangeType>& types = characters_.types();
        if (helpUses_ >= static_cast<int>(types.size())) return;
        instruction2_.hide();
        ++helpUses_;
        runtime::noteOfferTaken(session(), formats::RunState::Help);
        std::string text = base::trim(parameters_.texts[Text::HelpLead]);
        for (int i = 0; i < helpUses_; ++i)
            text += " " + std::string(1, parameters_.keys[i]) + "=" + parameters_.texts[static_cast<int>(types[i])];
        setText(helpText_, text);
        helpText_.show();
        if (helpUses_ == static_cast<int>(types.size())) help_.setEnabled(false);
    }

    void feedback() {
        timer_.stop();
        for (platform::Control* control :
             std::initializer_list<platform::Control*>{&instruction1_, &instruction2_, &helpText_, &help_})
            control->hide();
        commands_.hide();
        ++counts_.actions;
        const Characters::Comparison comparison = characters_.compare(parameters_.texts);
        const double percent = comparison.matches * 100.0 / comparison.compared;
        const double seconds = bookCharacterTask(session(), counts_, percent, helpUses_,
                                                 [this](const runtime::Answer& judged) { return answer(judged); });
        showFeedback(percent, seconds, comparison);
    }

    void showFeedback(double percent, double seconds, const Characters::Comparison& comparison) {
        using formats::Feedback;
        if (session().has(Feedback::Praise) || session().has(Feedback::ErrorText) ||
            session().has(Feedback::Solution)) {
            setText(feedback_, runtime::roundText(percent, 1) + "% OK");
            feedback_.show();
            setText(comment1_, comparison.texts[0]);
            comment1_.show();
            if (characters_.twoLetters()) {
                setText(comment2_, comparison.texts[1]);
                comment2_.show();
            }
        }
        showCharacterResultLines(session(), seconds, tally(), timeUsed_, score_, scale().font(labelPoints));
    }

    void setText(platform::Label& label, const std::string& text) {
        runtime::setFittedText(label, text, scale().font(labelPoints));
    }

    platform::Label line(runtime::DesignRect bounds) {
        return platform::Label(*this, scaled({.bounds = bounds,
                                              .font = {.pointSize = labelPoints},
                                              .align = platform::Alignment::Centre,
                                              .visible = false}));
    }

    const Parameters& parameters_;
    Counts& counts_;
    Characters characters_;
    platform::Timer timer_;
    std::array<double, 2> rows_{};
    int helpUses_ = 0;
    platform::Label instruction1_{line({0, 396, 640, 25})};
    platform::Label instruction2_{line({0, 420, 640, 25})};
    platform::Label helpText_{line({0, 420, 640, 25})};
    platform::Label feedback_{line({270, 392, 100, 20})};
    platform::Label comment1_{line({0, 411, 640, 25})};
    platform::Label comment2_{line({0, 411, 640, 25})};
    platform::Label score_{line({100, 433, 440, 25})};
    platform::Label timeUsed_{line({100, 455, 440, 25})};
    runtime::LabelButton help_;
    CommandLabels commands_;
};

}  // namespace

runtime::Tally playSingle(runtime::Session& session, const Parameters& parameters, Counts& counts) {
    return SingleForm(session, parameters, counts).play();
}

}  // namespace jumble
