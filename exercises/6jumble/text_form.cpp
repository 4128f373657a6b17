#include <cmath>
#include <numbers>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6jumble/forms.h"
#include "exercises/6jumble/lines.h"
#include "exercises/6jumble/rotated_text.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/palette.h"

namespace jumble {
namespace {

using lines::Phase;

constexpr double lineHeight = 35;
constexpr double rowIndent = 30;
constexpr double labelPoints = 12;
constexpr double switchPoints = 14;
/// No line is drawn in it.
constexpr platform::Colour blank{1, 2, 3};

/// The working palette of this task drops entry 7: the lines are told apart by their colours alone.
void dropGrey(runtime::Palette& palette) {
    for (int i = 7; i <= 14; ++i) palette.set(i, palette[i + 1]);
}

class TextForm : public runtime::TaskForm {
public:
    TextForm(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries)
        : TaskForm(session, {.form = {.place = "texte:NewTask", .plainColours = true},
                             .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = labelPoints},
                             .sounds = runtime::AnswerSounds::None,
                             .after = runtime::AfterAnswer::Stay}),
          parameters_(parameters),
          entries_(entries),
          switch_(*this, buttonLook({580, 210, 35, 30}, "??", switchPoints)) {
        dropGrey(session.palette);
        const int lineHeightPixels = scale().mapSize({0, base::toInt(lineHeight * parameters.lineSizeFactor)}).height;
        font_ = platform::Font{.family = "Times New Roman"}.withCellHeight(lineHeightPixels);
        switch_.onClick = [this] { pressSwitch(); };
    }

private:
    void presentTask() override {
        for (platform::Label* label : {&feedback_, &seconds_, &clicks_}) label->hide();
        const int taskNo = session().phase.taskNo;
        // A list shorter than the run repeats entries at random.
        entryIndex_ = taskNo <= static_cast<int>(entries_.size())
                          ? taskNo - 1
                          : session().random.below(static_cast<int>(entries_.size()));
        task_.emplace(entries_[entryIndex_].lines, session().random);
        wipe();
        for (int k = 0; k < task_->count(); ++k) drawScreenLine(k);
        showSwitch("??");
        startAnswer();
    }

    void drawScreenLine(int k) {
        const lines::Placement& place = task_->placement(k);
        drawText({place.x, place.y}, task_->line(task_->onScreen(k)), colour(k + 1), place.angle, place.curve);
    }

    /// Row j of the column, from 0, in palette entry `slot`; `indent` more steps to the right.
    void drawRow(int j, int segment, int slot, int indent = 0) {
        drawText({(j + indent) * rowIndent, static_cast<double>(j * task_->gap() + lines::topMargin)},
                 task_->line(segment), colour(slot), 0, 0);
    }

    void drawColumn() {
        wipe();
        const std::vector<int>& column = task_->column();
        for (int j = 0; j < static_cast<int>(column.size()); ++j) drawRow(j, column[j], j + 1);
    }

    /// Each character stands on the base line and turns with it; `curve` turns the line a little at each one.
    void drawText(runtime::DesignPoint at, const std::string& text, platform::Colour ink, double angle, double curve) {
        const double average = std::max(platform::textWidth(font_, "x"), 1);
        double turned = angle;
        platform::PointF pen = sketch().at(at);
        // Neighbouring letters of a bent line overlap, so the line is stamped as a picture.
        platform::Canvas layer(canvas().size(), blank);
        const auto advance = [&](double half) {
            const double radians = turned * std::numbers::pi / 180;
            pen = {pen.x + half * std::cos(radians), pen.y - half * std::sin(radians)};
        };
        for (const std::string& character : base::characters(text)) {
            const double half = platform::textWidth(font_, character) / 2.0;
            const double step = curve * half / average;
            turned = wholeDegrees(turned + step);
            advance(half);
            // Crisp, so that a click is told by the colour under the pointer.
            drawTurned(layer, pen, Anchor::BaseLine, character, font_, ink, turned, true);
            turned = wholeDegrees(turned + step);
            advance(half);
        }
        stamp(canvas(), layer, {}, blank);
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (!task_ || (task_->phase() != Phase::Collecting && task_->phase() != Phase::Arranging)) return;
        const std::optional<platform::Colour> pixel = canvas().pixel(mouse.position);
        if (!pixel) return;
        int hit = 0;
        for (int i = 1; i <= 15 && hit == 0; ++i)
            if (colour(i) == *pixel) hit = i;
        if (hit == 0 || hit > task_->count()) return;
        const bool collecting = task_->phase() == Phase::Collecting;
        if (!task_->click(hit - 1)) return;
        if (!collecting || task_->phase() == Phase::Arranging) {
            drawColumn();
            showSwitch(task_->phase() == Phase::Arranging ? "OK" : "??");
            return;
        }
        wipe();
        for (int k = 0; k < task_->count(); ++k)
            if (task_->onScreen(k) >= 0) drawScreenLine(k);
        // The rows placed so far stand one step further right, in colours that cannot be clicked now.
        const std::vector<int>& column = task_->column();
        for (int g = 0; g < static_cast<int>(column.size()); ++g) drawRow(g, column[g], g + 1 + task_->count(), 1);
        showSwitch("??");
    }

    void pressSwitch() {
        if (!task_) return;
        switch (task_->phase()) {
            case Phase::Collecting:
                task_->finishCollecting();
                drawColumn();
                return showSwitch("OK");
            case Phase::Arranging:
                return feedback();
            case Phase::SolutionDue:
                wipe();
                for (int j = 0; j < task_->count(); ++j) drawRow(j, j, j + 1 + task_->count());
                task_->solutionShown();
                return showSwitch(">>");
            case Phase::Done:
                return nextTask();
        }
    }

    void feedback() {
        const bool right = task_->judge(parameters_.has(Option::ShowOrder));
        const double seconds =
            answer({.right = right, .item = entries_[entryIndex_].lineNo, .helps = task_->surplusClicks()});
        using formats::Feedback;
        if (right && session().has(Feedback::Praise)) show(feedback_, session().texts.praiseLine);
        if (!right && session().has(Feedback::ErrorText)) show(feedback_, session().texts.errorLine);
        if (session().has(Feedback::AnswerTime)) {
            show(seconds_, base::numberText(base::toInt(seconds)) + " sec");
            show(clicks_, base::numberText(task_->clicks()) +
                              std::string(base::formForCount(task_->clicks(), " click", " clicks")));
        }
        showSwitch(task_->phase() == Phase::SolutionDue ? "//" : ">>");
    }

    void show(platform::Label& label, const std::string& text) {
        runtime::setFittedText(label, text, scale().font(labelPoints));
        label.show();
    }

    void showSwitch(const std::string& caption) {
        switch_.setText(caption);
        runtime::paintLabelButton(switch_.canvas(), switch_.canvas().bounds(), caption, switch_.font());
        switch_.show();
    }

    platform::Label label(runtime::DesignRect bounds) {
        return platform::Label(*this, scaled({.bounds = bounds, .font = {.pointSize = labelPoints}, .visible = false}));
    }

    const Parameters& parameters_;
    const std::vector<Entry>& entries_;
    platform::Font font_;
    std::optional<lines::Task> task_;
    int entryIndex_ = 0;
    runtime::LabelButton switch_;
    platform::Label feedback_{label({530, 140, 100, 30})};
    platform::Label seconds_{label({530, 160, 100, 30})};
    platform::Label clicks_{label({530, 180, 100, 30})};
};

}  // namespace

runtime::Tally playText(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries) {
    return TextForm(session, parameters, entries).play();
}

}  // namespace jumble
