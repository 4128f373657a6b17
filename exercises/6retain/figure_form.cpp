// A random figure is shown, and then looked for in six numbered boxes.

#include "base/number.h"
#include "exercises/6retain/figure.h"
#include "exercises/6retain/memory_form.h"
#include "runtime/feedback.h"

namespace retain {
namespace {

using platform::Point;
using platform::PointF;

constexpr int boxes = 6;
constexpr Point boxExtent{figureBox.width, figureBox.height};
constexpr platform::Rect memoriseLine{0, 435, 640, 30};
constexpr platform::Rect questionLine{0, 365, 640, 30};

/// Boxes count from 1.
Point cornerOf(int box) {
    return {10 + (box - 1) % 3 * 210, 50 + (box - 1) / 3 * 130};
}

class FigureForm : public MemoryForm {
public:
    FigureForm(runtime::Session& session, const Material& material, Score& score)
        : MemoryForm(session, material, score,
                     {.place = "formeinprägzufall",
                      .pointSize = 16,
                      .continueBounds = cornerButton,
                      .answerKeyContinues = true},
                     memoriseLine) {}

private:
    platform::Colour ink() const { return colour(material_.slots.text); }

    void present() override {
        prompt_.setBounds(scale().mapRect(memoriseLine));
        memorised_ = newFigure(random());
        drawFigure(memorised_, {220, 100});
    }

    void ask() override {
        prompt_.setBounds(scale().mapRect(questionLine));
        say(material_.texts[Text::WhichPicture]);
        targetBox_ = random().between(1, boxes);
        for (int box = 1; box <= boxes; ++box) {
            const Point toNumber{figureBox.width / 2, box <= boxes / 2 ? -26 : figureBox.height + 4};
            printAt(cornerOf(box) + toNumber, std::to_string(box), ink());
            drawFigure(box == targetBox_ ? memorised_ : newFigure(random()), cornerOf(box));
        }
        score_.countChoices(1, boxes);
    }

    void drawFigure(const RandomFigure& figure, Point corner) {
        canvas().frameRect(scale().between(corner - Point{1, 1}, corner + boxExtent + Point{1, 1}), ink());
        int step = 0;
        for (const PointF at : trailOf(figure)) {
            const PointF square = PointF(corner) + at;
            canvas().fillRect(scale().between(square, square + PointF{figure.squareSize, figure.squareSize}),
                              colour(step++ < figure.switchStep ? figure.firstColour : figure.secondColour));
        }
    }

    void onKey(platform::KeyEvent& key) override {
        if (!answering() || key.repeat) return;
        if (key.code < '1' || key.code > '0' + boxes) return runtime::playWarn(session());
        judge(key.code - '0');
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (!answering()) return;
        const PointF at = mouse.position;
        for (int box = 1; box <= boxes; ++box) {
            const PointF from = scale().map(cornerOf(box)), to = scale().map(cornerOf(box) + boxExtent);
            if (at.x >= from.x && at.x < to.x && at.y > from.y && at.y < to.y) return judge(box);
        }
        runtime::playWarn(session());
    }

    void judge(int box) {
        const bool right = box == targetBox_;
        say(material_.texts[Text::WhichPicture] + base::str(box));
        printFitted(
            400, right ? runtime::praiseFeedback(session()) : runtime::answerFeedback(session(), base::str(targetBox_)),
            ink());
        book(right);
    }

    RandomFigure memorised_;
    int targetBox_ = 0;
};

}  // namespace

void playFigures(runtime::Session& session, const Material& material, Score& score) {
    FigureForm(session, material, score).run();
}

}  // namespace retain
