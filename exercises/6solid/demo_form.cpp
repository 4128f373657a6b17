#include "runtime/forms/demo_form.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6solid/forms.h"
#include "exercises/6solid/view.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/notices.h"
#include "runtime/parts/countdown.h"

namespace solid {
namespace {

constexpr double turnStep = 3;

/// Each solid of the range with its answers filled in, one page each, for at most the seconds of a task; the page
/// after the last ends it.
class SolvedSolids : public runtime::DemoForm {
public:
    SolvedSolids(runtime::Session& session, const Lesson& lesson, const std::vector<TaskSlot>& order)
        : runtime::DemoForm(session, layout(session)),
          lesson_(lesson),
          order_(order),
          view_(*this, lesson.parameters.has(Display::HideBackEdges)) {
        taskNumber_.setVisible(session.has(formats::RunMode::ShowTaskNumber));
    }

private:
    static runtime::DemoLayout layout(const runtime::Session& session) {
        return {
            .place = "form2",
            .forward = {.bounds = {395, 447, 90, 25}, .font = {.pointSize = 12}},
            .forwardCaption = session.texts.nextCaption,
            // Its letter acts when it is let go; that of the end button when it is pressed.
            .forwardKey = runtime::KeyPress::Release,
            .back = {.bounds = {0, 0, 0, 0}, .visible = false},
            .end = {.bounds = {488, 447, 150, 25}, .font = {.pointSize = 12}},
            .seconds = {.visible = false},
        };
    }

    void turnPage(int direction) override {
        if (direction < 0) return;
        if (page_ + 1 >= static_cast<int>(order_.size())) {
            ended_ = true;
            return finish();
        }
        ++page_;
    }

    std::string secondsText(double) const override { return {}; }

    bool acceptsControlPress() const override { return !view_.busy(); }
    bool admitsKey(const platform::KeyEvent&) const override { return !view_.busy(); }
    bool admitsPointer() const override { return !view_.busy(); }

    /// Each page has the seconds of a task, shown once 20 are left.
    void startCountdown() {
        timer_.stop();
        countdown_.setText("");
        const double seconds = lesson_.parameters.demoSecondsPerTask;
        if (seconds <= 0) return;
        seconds_.start(seconds, platform::now());
        timer_.start(1000);
        tick();
    }

    void tick() {
        // A drawing that waits lets the clock run on; the tick comes again.
        if (view_.busy() || ended_) return;
        const std::optional<int> left = seconds_.tick(platform::now());
        countdown_.setText(
            left ? base::replace(lesson_.parameters.texts[static_cast<int>(Text::Countdown)], " /", base::str(*left))
                 : "");
        if (!seconds_.over()) return;
        timer_.stop();
        turnPage(1);
        if (!ended_) drawPage();
    }

    void drawPage() override {
        if (ended_ || !shown()) return;
        const Parameters& parameters = lesson_.parameters;
        timer_.stop();
        countdown_.setText("");
        wipe();
        taskNumber_.setText(std::to_string(page_ + 1) + "/" + std::to_string(order_.size()) + "D");
        help_.hide();
        const TaskSlot& slot = order_[page_];
        view_.show(lesson_.solids.records[slot.solid]);
        // The solid turns into view as at the start of a task; presses and ticks wait for the drawing.
        view_.spinIn(parameters.spinSteps, turnStep, 3 * parameters.delayCount, [this] { showAnswers(); });
    }

    /// The menu with the answers of the page's solid, and the page's time.
    void showAnswers() {
        if (ended_ || !shown()) return;
        const Parameters& parameters = lesson_.parameters;
        const TaskSlot& slot = order_[page_];
        rows_ = menuRows(parameters, true);
        const std::vector<MenuRow>& rows = rows_;
        drawMenu(*this, parameters, rows, true, false);
        const Solid& solid = view_.solid();
        const int counts[3] = {solid.faceCount, solid.edgeCount, solid.vertexCount};
        for (const MenuRow& row : rows) {
            if (!row.question()) continue;
            if (row.entry == Option::AskName) {
                printAbove(*this, 400, row.bottom - 3, lesson_.solids.names[slot.solid], Slot::Typed);
            } else {
                const int i = static_cast<int>(row.entry) - static_cast<int>(Option::AskFaces);
                printAbove(*this, 464, row.bottom - 14, base::str(counts[i]), Slot::Typed, true);
            }
        }
        printAbove(*this, 10, 452, parameters.texts[static_cast<int>(Text::DemoInstruction)] + base::str(page_ + 1),
                   Slot::Instruction);
        startCountdown();
    }

    // The back edges and the turns work here as in the tasks; the answers are given.
    void command(int p, int step) {
        if (p < 0 || p >= static_cast<int>(rows_.size()) || view_.busy()) return;
        switch (rows_[p].entry) {
            case Option::Help: {
                const bool allowed =
                    lesson_.parameters.has(Option::Help) || session().has(formats::RunMode::HelpOnRequest);
                if (!allowed || help_.visible()) return;
                runtime::setFittedText(help_, lesson_.parameters.texts[static_cast<int>(Text::HelpText)], help_.font());
                return help_.show();
            }
            case Option::BackEdges:
                return view_.toggleBackEdges();
            case Option::TurnX:
                return view_.turnAbout(Axis::X, 3 * step);
            case Option::TurnY:
                return view_.turnAbout(Axis::Y, 3 * step);
            case Option::TurnZ:
                return view_.turnAbout(Axis::Z, 3 * step);
            default:
                return;
        }
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code < platform::key::f1 || key.code > platform::key::f9) return;
        key.swallow();
        command(key.code - platform::key::f1, key.held.shift ? -1 : 1);
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const runtime::DesignPoint at = scale().unmap(platform::PointF(mouse.position));
        if (at.x <= menuLeft) return;
        for (int p = 0; p < static_cast<int>(rows_.size()); ++p) {
            if (at.y < rows_[p].bottom) return command(p, mouse.button == platform::MouseButton::Right ? -1 : 1);
        }
    }

    const Lesson& lesson_;
    const std::vector<TaskSlot>& order_;
    std::vector<MenuRow> rows_;
    platform::Label help_{*this, scaled({.bounds = {0, 20, 390, 25},
                                         .font = {.pointSize = 12},
                                         .textColour = colour(Slot::Instruction),
                                         .visible = false})};
    platform::Label countdown_{
        *this, scaled({.bounds = {250, 450, 140, 25}, .font = {.pointSize = 9.75}, .textColour = colour(Slot::Small)})};
    platform::Label taskNumber_{*this, scaled({.bounds = {560, 0, 50, 15},
                                               .font = {.pointSize = 9.75},
                                               .textColour = colour(Slot::Small),
                                               .align = platform::Alignment::Right})};
    SolidView view_;
    runtime::LastSeconds seconds_;
    platform::Timer timer_{[this] { tick(); }};
    int page_ = 0;
    bool ended_ = false;
};

}  // namespace

double showDemonstration(runtime::Session& session, const Lesson& lesson, const std::vector<TaskSlot>& order) {
    double seconds = 0;
    {
        SolvedSolids form(session, lesson, order);
        form.run();
        seconds = form.elapsed();
    }
    runtime::showNotice(session, session.texts.demoEndText,
                        {.textTop = 192, .pointSize = 16, .textSlot = static_cast<int>(Slot::Instruction)});
    return seconds;
}

}  // namespace solid
