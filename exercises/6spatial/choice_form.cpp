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

class ChoiceForm : public PositionForm {
public:
    ChoiceForm(runtime::Session& session, const Lesson& lesson) : PositionForm(session, lesson) {}

private:
    static platform::PointF cellCorner(int view, int top) {
        return {view % columns * cellSize, top + view / columns * cellSize};
    }

    void askTask() override {
        for (int view = 0; view < viewCount; ++view) {
            draw(posed(*task().solid, task().views[view], parameters()),
                 cellCorner(view, gridTop) + platform::PointF(cellSize / 2, cellSize / 2));
        }
        for (int view = 0; view < viewCount; ++view) canvas().frameRect(frameOf(view, 0), colour(Slot::Text));
        printLine({centre.x, promptTop}, text(Text::Choose));
    }

    platform::Rect frameOf(int view, int inset) const {
        const platform::PointF corner = cellCorner(view, frameTop);
        return scale().between(corner + platform::PointF(inset, inset),
                               corner + platform::PointF(cellSize - inset, cellSize - inset));
    }

    void frameChoice(int view, Slot slot, int inset) {
        for (int ring = 0; ring <= platform::toPixel(scale().scaleX(1)); ++ring) {
            canvas().frameRect(frameOf(view, inset).grown(-ring), colour(slot));
        }
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const platform::PointF at = scale().unmap(mouse.position);
        if (!answering() || at.y <= gridTop || at.y >= gridTop + 2 * cellSize) return;
        const int column = (at.x >= cellSize) + (at.x >= 2 * cellSize);
        judge(at.y > gridTop + cellSize ? columns + column : column);
    }

    void judge(int view) {
        const double seconds = stopAnswer();
        const Outcome outcome = judgeChoice(view, task().rightView);
        canvas().fillRect(scale().mapRect({0, promptTop, runtime::designWidth, 20}), backColour());
        frameChoice(view, Slot::Feedback, 1);
        frameChoice(task().rightView, Slot::Text, 3);
        printVerdict(verdictText(outcome.verdict));
        taskDone(outcome, seconds);
    }

    std::string verdictText(Verdict verdict) const {
        const auto wanted = session().settings.feedbackFlags;
        if (verdict == Verdict::Right) return runtime::praiseIfWanted(session());
        if (verdict == Verdict::Wrong) return runtime::errorLineIfWanted(session());
        return wanted.hasAny({Feedback::ErrorText, Feedback::Solution}) ? text(Text::NearMiss) : "";
    }
};

}  // namespace

Played playChoosing(runtime::Session& session, const Lesson& lesson) {
    ChoiceForm form(session, lesson);
    // A braced list runs in order: the outcomes are read after play.
    return {form.play(), form.outcomes()};
}

}  // namespace spatial
