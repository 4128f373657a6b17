#include "runtime/demo_form.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6solid/forms.h"
#include "exercises/6solid/view.h"
#include "runtime/fitting.h"

namespace solid {
namespace {

/// Each solid of the range with its answers filled in, one page each.
class SolvedSolids : public runtime::DemoForm {
public:
    SolvedSolids(runtime::Session& session, const Lesson& lesson, const std::vector<TaskSlot>& order, double limit)
        : runtime::DemoForm(session, layout(session, limit)),
          lesson_(lesson),
          order_(order),
          view_(*this, lesson.parameters.has(Display::HideBackEdges)),
          limit_(limit) {}

private:
    static runtime::DemoLayout layout(const runtime::Session& session, double limit) {
        return {
            .place = "form2",
            .forward = {.bounds = {395, 447, 90, 25}, .font = {.pointSize = 12}},
            .back = {.bounds = {0, 0, 0, 0}, .visible = false},
            .end = {.bounds = {488, 447, 150, 25}, .font = {.pointSize = 12}},
            .seconds = {.bounds = {250, 450, 140, 25},
                        .font = {.pointSize = 9.75},
                        .textColour = session.palette[Slot::Small]},
            .limit = limit,
            .closingText = session.texts.demoEndText,
            .closingTop = 192,
        };
    }

    void turnPage(int direction) override {
        const int count = static_cast<int>(order_.size());
        page_ = ((page_ + direction) % count + count) % count;
    }

    std::string secondsText(double seconds) const override {
        return base::replace(lesson_.parameters.texts[static_cast<int>(Text::Countdown)], " /",
                             base::str(static_cast<int>(std::max(0.0, limit_ - seconds))));
    }

    void drawPage() override {
        const Parameters& parameters = lesson_.parameters;
        wipe();
        help_.hide();
        const TaskSlot& slot = order_[page_];
        view_.show(lesson_.solids.records[slot.solid]);
        view_.spin(parameters.spinSteps);
        view_.draw();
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
        const platform::PointF at = scale().unmap(platform::PointF(mouse.position.x, mouse.position.y));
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
                                         .textColour = session().palette[Slot::Instruction],
                                         .visible = false})};
    SolidView view_;
    const double limit_;
    int page_ = 0;
};

}  // namespace

double showDemonstration(runtime::Session& session, const Lesson& lesson, const std::vector<TaskSlot>& order,
                         double limit) {
    SolvedSolids form(session, lesson, order, limit);
    form.run();
    return form.elapsed();
}

}  // namespace solid
