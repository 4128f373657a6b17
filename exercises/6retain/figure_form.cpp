// A random figure is shown, and then looked for in six numbered boxes.

#include "base/number.h"
#include "exercises/6retain/figure.h"
#include "exercises/6retain/memory_form.h"
#include "runtime/run/feedback.h"

namespace retain {
namespace {

using platform::PointF;
using runtime::DesignPoint;

constexpr int boxes = 6;
constexpr DesignPoint boxExtent{figureBox.width, figureBox.height};
constexpr runtime::DesignRect memoriseLine{0, 435, 640, 30};
constexpr runtime::DesignRect questionLine{0, 365, 640, 30};

/// Boxes count from 1.
DesignPoint cornerOf(int box) {
    return {10.0 + (box - 1) % 3 * 210, 50.0 + (box - 1) / 3 * 130};
}

class FigureForm : public MemoryForm {
public:
    FigureForm(runtime::Session& session, const Material& material, Score& score)
        : MemoryForm(session, material, score,
                     {.form = {.place = "formeinprägzufall",
                               .pointSize = 16,
                               .continueBounds = cornerButton,
                               .answerKeyContinues = true},
                      .input = {.onlyWhileAnswering = true}},
                     memoriseLine) {}

private:
    platform::Colour ink() const { return colour(material_.slots.text); }

    void present() override {
        prompt_.setBounds(sketch().area(memoriseLine));
        memorised_ = newFigure(random());
        drawFigure(memorised_, {220, 100});
    }

    void ask() override {
        prompt_.setBounds(sketch().area(questionLine));
        say(material_.texts[Text::WhichPicture]);
        targetBox_ = random().between(1, boxes);
        for (int box = 1; box <= boxes; ++box) {
            const DesignPoint toNumber{figureBox.width / 2.0, box <= boxes / 2 ? -26.0 : figureBox.height + 4.0};
            printAt(cornerOf(box) + toNumber, std::to_string(box), ink());
            drawFigure(box == targetBox_ ? memorised_ : newFigure(random()), cornerOf(box));
        }
        score_.countChoices(1, boxes);
    }

    void drawFigure(const RandomFigure& figure, DesignPoint corner) {
        runtime::Sketch sketch = this->sketch();
        sketch.box(corner - DesignPoint{1, 1}, corner + boxExtent + DesignPoint{1, 1}, ink());
        const double side = figure.squareSize;
        const DesignPoint square{side, side};
        int step = 0;
        for (const DesignPoint at : trailOf(figure)) {
            const DesignPoint from = corner + at;
            sketch.fillBox(from, from + square,
                           colour(step++ < figure.switchStep ? figure.firstColour : figure.secondColour));
        }
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code < '1' || key.code > '0' + boxes) return runtime::playWarn(session());
        judge(key.code - '0');
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const PointF pixel = mouse.position;
        for (int box = 1; box <= boxes; ++box) {
            const PointF fromPixel = sketch().at(cornerOf(box)), toPixel = sketch().at(cornerOf(box) + boxExtent);
            if (pixel.x >= fromPixel.x && pixel.x < toPixel.x && pixel.y > fromPixel.y && pixel.y < toPixel.y) {
                return judge(box);
            }
        }
        runtime::playWarn(session());
    }

    void judge(int box) {
        const bool right = box == targetBox_;
        say(material_.texts[Text::WhichPicture] + base::str(box));
        printFitted(
            400,
            right ? runtime::praiseIfWanted(session()) : runtime::correctionIfWanted(session(), base::str(targetBox_)),
            ink());
        book({.right = right});
    }

    RandomFigure memorised_;
    int targetBox_ = 0;
};

}  // namespace

runtime::Tally playFigures(runtime::Session& session, const Material& material, Score& score) {
    return FigureForm(session, material, score).play();
}

}  // namespace retain
