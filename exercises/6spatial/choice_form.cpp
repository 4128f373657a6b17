#include "exercises/6spatial/forms.h"
#include "exercises/6spatial/position_form.h"
#include "runtime/feedback.h"

namespace spatial {
namespace {

using formats::Feedback;

constexpr int cellSize = 213;
constexpr int columns = 3;
constexpr int gridTop = 15;
/// The frames lie a little lower than the cells.
constexpr int frameTop = 18;
constexpr int promptTop = 460;

class ChoiceForm final : public PositionForm {
public:
    ChoiceForm(runtime::Session& session, const Lesson& lesson)
        : PositionForm(session, lesson, {.onlyWhileAnswering = true}) {}

private:
    static runtime::DesignPoint cellCorner(int view, int top) {
        return {static_cast<double>(view % columns * cellSize), static_cast<double>(top + view / columns * cellSize)};
    }

    void askTask() override {
        for (int view = 0; view < viewCount; ++view) {
            draw(posed(*task().solid, task().views[view], parameters()),
                 cellCorner(view, gridTop) + runtime::DesignPoint{cellSize / 2, cellSize / 2});
        }
        for (int view = 0; view < viewCount; ++view) canvas().frameRect(frameOf(view, 0), colour(Slot::Text));
        printLine({centre.x, promptTop}, text(Text::Choose));
    }

    platform::Rect frameOf(int view, int inset) {
        const runtime::DesignPoint corner = cellCorner(view, frameTop);
        const double near = inset;
        const double far = cellSize - inset;
        return sketch().between(corner + runtime::DesignPoint{near, near}, corner + runtime::DesignPoint{far, far});
    }

    void frameChoice(int view, Slot slot, int inset) {
        for (int ring = 0; ring <= platform::toPixel(scale().scaleX(1)); ++ring) {
            canvas().frameRect(frameOf(view, inset).grown(-ring), colour(slot));
        }
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const platform::PointF at = scale().unmap(mouse.position);
        if (at.y <= gridTop || at.y >= gridTop + 2 * cellSize) return;
        const int column = (at.x >= cellSize) + (at.x >= 2 * cellSize);
        judge(at.y > gridTop + cellSize ? columns + column : column);
    }

    void judge(int view) {
        const Outcome outcome = judgeChoice(view, task().rightView);
        taskDone(outcome);
        sketch().fillRect({0, promptTop, runtime::designWidth, 20}, backColour());
        frameChoice(view, Slot::Feedback, 1);
        frameChoice(task().rightView, Slot::Text, 3);
        printVerdict(verdictText(outcome.verdict));
        offerNextTask();
    }

    std::string verdictText(Verdict verdict) const {
        const auto wanted = session().settings.feedbackFlags;
        if (verdict == Verdict::Right) return runtime::praiseIfWanted(session());
        if (verdict == Verdict::Wrong) return runtime::errorLineIfWanted(session());
        return wanted.hasAny({Feedback::ErrorText, Feedback::Solution}) ? text(Text::NearMiss) : "";
    }
};

}  // namespace

runtime::Tally playChoosing(runtime::Session& session, const Lesson& lesson) {
    return ChoiceForm(session, lesson).play();
}

}  // namespace spatial
