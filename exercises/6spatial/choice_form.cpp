#include "exercises/6spatial/forms.h"
#include "exercises/6spatial/position_form.h"
#include "runtime/run/feedback.h"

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
        for (int view = 0; view < viewCount; ++view) frameChoice(view, Slot::Text, 0, 1);
        printLine({centre.x, promptTop}, text(Text::Choose));
    }

    /// A frame `inset` design pixels inside a cell's, `pixels` screen pixels wide.
    void frameChoice(int view, Slot slot, int inset, int pixels) {
        const runtime::DesignPoint corner = cellCorner(view, frameTop);
        const double near = inset;
        const double far = cellSize - inset;
        sketch().frame(corner + runtime::DesignPoint{near, near}, corner + runtime::DesignPoint{far, far}, colour(slot),
                       pixels);
    }

    /// A mark is as wide as one design pixel on the screen, and one screen pixel more.
    int markPixels() const { return scale().mapSize({1, 1}).width + 1; }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const runtime::DesignPoint at = scale().unmap(mouse.position);
        if (at.y <= gridTop || at.y >= gridTop + 2 * cellSize) return;
        const int column = (at.x >= cellSize) + (at.x >= 2 * cellSize);
        judge(at.y > gridTop + cellSize ? columns + column : column);
    }

    void judge(int view) {
        const Outcome outcome = judgeChoice(view, task().rightView);
        taskDone(outcome);
        sketch().fillRect({0, promptTop, runtime::designWidth, 20}, backColour());
        frameChoice(view, Slot::Feedback, 1, markPixels());
        frameChoice(task().rightView, Slot::Text, 3, markPixels());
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
