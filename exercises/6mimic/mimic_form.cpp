// The figure: drawn by a random walk of the pen, drawn again by the client, and compared pixel by pixel.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/number.h"
#include "exercises/6mimic/figure.h"
#include "exercises/6mimic/forms.h"
#include "platform/pointer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/keys.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace mimic {
namespace {

using platform::Colour;
using platform::Point;
using runtime::DesignPoint;

enum class Slot {
    Match = 1,
    TaskNumber = 2,
    Model = 3,
    Drawing = 4,
};

constexpr Colour grey{120, 120, 120};
/// Marks of a pixel: the model has the pen's colour there, the drawing has it.
constexpr std::uint8_t inModel = 1;
constexpr std::uint8_t inDrawing = 2;
/// Marks of the figure drawn between two frames of its animation.
constexpr int marksPerFrame = 4;

class MimicForm : public runtime::TaskForm {
public:
    MimicForm(runtime::Session& session, const Parameters& parameters)
        : TaskForm(session, {.form = {.place = "formmimic",
                                      .continueBounds = {540, 455, 100, 25},
                                      .continuePointSize = 12,
                                      .continueBold = true},
                             .taskNumber = {.bounds = {585, 24, 50, 20}, .slot = 2},
                             .input = {.onlyWhileAnswering = false},
                             .sounds = runtime::AnswerSounds::None,
                             .after = runtime::AfterAnswer::Stay}),
          parameters_(parameters),
          widthPixels_(base::toInt(scale().scaleX(parameters.areaWidth))),
          heightPixels_(base::toInt(scale().scaleY(parameters.areaHeight))),
          // One mark for each pixel of an area as the screen shows it.
          marks_(static_cast<size_t>(widthPixels_ + 1) * (heightPixels_ + 1)) {
        if (parameters.drawing.x + parameters.areaWidth > 580) {
            taskNumberLabel().moveTo(sketch().at({560, 4}).rounded());
        }
        yes_.onClick = [this] { accept(); };
        no_.onClick = [this] { reject(); };
        // The picture question is on offer from the task form on: a cancel on the start form does not name it.
        if (parameters.askPicture) runtime::noteOffer(session, formats::RunState::Help);
    }
    ~MimicForm() override {
        platform::confinePointer(std::nullopt);
        platform::setPointerShape(platform::PointerShape::Arrow);
    }

private:
    void presentTask() override {
        std::ranges::fill(marks_, 0);
        rejectsNow_ = 0;
        newPicture();
    }

    void newPicture() {
        clear();
        framePlayArea();
        walk_ = Walk::drawIn(session().random, parameters_, parameters_.model);
        paintArea(parameters_.model);
        // The figure grows on the screen a few marks a frame; the question comes when it is whole.
        nextMark_ = 0;
        drawMarks();
        // A figure that follows the last one at once goes on in its pace.
        steps_.frames(
            [this] {
                if (drawMarks()) return true;
                pictureDrawn();
                return false;
            },
            1 / platform::framesPerSecond, runtime::TimedSteps::FramePace::Shared);
        steps_.start();
    }

    /// Draws the marks up to the next that ends a frame, and says whether the figure goes on.
    bool drawMarks() {
        const Colour pen = colour(Slot::Model);
        while (nextMark_ <= parameters_.stepCount) {
            const int mark = nextMark_++;
            const runtime::Pen& at = walk_.pen;
            sketch().fillBox({at.x, at.y}, {at.x + parameters_.penSize, at.y + parameters_.penSize}, pen);
            walk_.step(parameters_, parameters_.model);
            if (mark % marksPerFrame == 0) return true;
        }
        return false;
    }

    void pictureDrawn() {
        if (rejectsNow_ >= parameters_.maxRejects || !parameters_.askPicture) return accept();
        question_.setText(parameters_.texts[Text::PictureQuestion]);
        question_.show();
        yes_.show();
        no_.show();
    }

    void accept() {
        question_.hide();
        yes_.hide();
        no_.hide();
        scanModel();
        startDrawing();
    }

    void reject() {
        yes_.hide();
        no_.hide();
        ++rejectsNow_;
        newPicture();
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.repeat) return;
        if (drawing_ && key.code == platform::key::enter) return endDrawing();
        if (yes_.visible()) {
            if (const std::optional<bool> yes = runtime::yesOrNo(session(), key.code)) *yes ? accept() : reject();
        }
    }

    /// The area as the screen shows it: its corner and the pixels from it that the scans cover.
    Point cornerPixel(DesignPoint area) { return sketch().at(area).rounded(); }

    void paintArea(DesignPoint area) {
        const Point from = cornerPixel(area);
        const Point to = sketch().at({area.x + parameters_.areaWidth, area.y + parameters_.areaHeight}).rounded();
        canvas().frameRect(platform::Rect::fromEdges(from.x - 1, from.y - 1, to.x + 2, to.y + 2),
                           platform::colours::black);
        canvas().fillRect(platform::Rect::fromEdges(from.x, from.y, to.x + 1, to.y + 1), grey);
    }

    template <class Visit>
    void forEachPixel(Visit visit) {
        size_t mark = 0;
        for (int row = 0; row <= heightPixels_; ++row) {
            for (int column = 0; column <= widthPixels_; ++column) visit(row, column, marks_[mark++]);
        }
    }

    void scanModel() {
        const Point at = cornerPixel(parameters_.model);
        const Colour pen = colour(Slot::Model);
        const bool acrossX = parameters_.mirror == Mirror::LeftRight || parameters_.mirror == Mirror::Both;
        const bool acrossY = parameters_.mirror == Mirror::TopBottom || parameters_.mirror == Mirror::Both;
        // In mirror mode each mark describes the model as it looks mirrored, which lines up with the drawing.
        forEachPixel([&](int row, int column, std::uint8_t& mark) {
            const Point pixel{at.x + (acrossX ? widthPixels_ - column : column),
                              at.y + (acrossY ? heightPixels_ - row : row)};
            if (canvas().pixel(pixel) == pen) mark |= inModel;
        });
    }

    void startDrawing() {
        paintArea(parameters_.drawing);
        const DesignPoint area = parameters_.drawing;
        const Point from = cornerPixel(area);
        // The pen's box must end inside the area.
        const Point to = sketch()
                             .at({area.x + parameters_.areaWidth - parameters_.penSize + 1,
                                  area.y + parameters_.areaHeight - parameters_.penSize + 1})
                             .rounded();
        platform::confinePointer(platform::Rect::fromEdges(from.x, from.y, to.x, to.y));
        platform::warpPointer(sketch().at({area.x + walk_.startX, area.y + walk_.startY}).rounded());
        std::string instruction = parameters_.texts[Text::DrawingInstruction];
        if (parameters_.mirror != Mirror::None) instruction = parameters_.texts[Text::MirrorPrefix] + " " + instruction;
        status_.setText(instruction);
        status_.show();
        drawing_ = true;
        startAnswer();
    }

    void onPointerMove(const platform::MouseEvent& mouse) override { pen(mouse); }
    void onMousePress(const platform::MouseEvent& mouse) override { pen(mouse); }

    void pen(const platform::MouseEvent& mouse) {
        if (!drawing_) return;
        // The left button draws, the right one erases with the area's grey, and no other button does anything.
        if (mouse.button != platform::MouseButton::Left && mouse.button != platform::MouseButton::Right) return;
        const Colour ink = mouse.button == platform::MouseButton::Left ? colour(Slot::Drawing) : grey;
        const platform::PointF from = mouse.position;
        const double pen = parameters_.penSize;
        canvas().fillBox(from, from + scale().stepPixels({pen, pen}), ink);
    }

    void endDrawing() {
        drawing_ = false;
        stopAnswer();
        platform::confinePointer(std::nullopt);
        platform::setPointerShape(platform::PointerShape::Arrow);
        const Point drawn = cornerPixel(parameters_.drawing);
        const Colour pen = colour(Slot::Drawing);
        forEachPixel([&](int row, int column, std::uint8_t& mark) {
            if (canvas().pixel(Point{drawn.x + column, drawn.y + row}) == pen) mark |= inDrawing;
        });
        // The wait text is on the screen while the comparison is worked out.
        status_.setText(session().texts.waitText);
        steps_.then(0, [this] {
            if (parameters_.mirror != Mirror::None) showSolution();
            feedback(drawComparison());
        });
        steps_.start();
    }

    void showSolution() {
        const Point model = cornerPixel(parameters_.model);
        const platform::Rect area{model.x, model.y, widthPixels_ + 1, heightPixels_ + 1};
        if (parameters_.copy) {
            paintArea(*parameters_.copy);
            canvas().copyMirrored(canvas(), area, cornerPixel(*parameters_.copy), false, false);
        }
        paintArea(parameters_.solution);
        const bool acrossX = parameters_.mirror == Mirror::LeftRight || parameters_.mirror == Mirror::Both;
        const bool acrossY = parameters_.mirror == Mirror::TopBottom || parameters_.mirror == Mirror::Both;
        canvas().copyMirrored(canvas(), area, cornerPixel(parameters_.solution), acrossX, acrossY);
    }

    /// Paints agreeing pixels in the colour of a match or in grey, the missed ones in the model's colour and the
    /// surplus ones in the drawing's. Empty pixels agree too.
    int drawComparison() {
        paintArea(parameters_.comparison);
        const Point at = cornerPixel(parameters_.comparison);
        int agreeing = 0;
        forEachPixel([&](int row, int column, std::uint8_t& mark) {
            Colour shown = grey;
            if (mark == (inModel | inDrawing)) shown = colour(Slot::Match);
            if (mark == inModel) shown = colour(Slot::Model);
            if (mark == inDrawing) shown = colour(Slot::Drawing);
            if (mark == 0 || mark == (inModel | inDrawing)) ++agreeing;
            canvas().point(Point{at.x + column, at.y + row}, shown);
        });
        return agreeing;
    }

    void feedback(int agreeing) {
        // Against the area as the design gives it, unrounded.
        const double percent =
            100 / (scale().scaleX(parameters_.areaWidth + 1) * 1.0 * scale().scaleY(parameters_.areaHeight + 1)) *
            agreeing;
        status_.setText(runtime::fillIn(parameters_.texts[Text::Score], runtime::roundText(percent, 1)));
        const char rejects = parameters_.askPicture ? static_cast<char>('0' + std::min(rejectsNow_, 9)) : '-';
        answer({.value = base::toInt16(percent), .points = percent, .helps = rejectsNow_, .helpMark = rejects});
        offerContinue();
    }

    void onContinue() override {
        status_.hide();
        nextTask();
    }

    platform::Look textLook(runtime::DesignRect bounds) const {
        return scaled({.bounds = bounds, .align = platform::Alignment::Centre, .visible = false});
    }
    platform::Look buttonAt(int left, const std::string& caption) const {
        return scaled({.bounds = {left, 440, 60, 33}, .text = caption, .font = {.pointSize = 9.75}, .visible = false});
    }

    const Parameters& parameters_;
    const int widthPixels_;
    const int heightPixels_;
    std::vector<std::uint8_t> marks_;
    Walk walk_;
    int nextMark_ = 0;
    int rejectsNow_ = 0;
    bool drawing_ = false;
    platform::Label question_{*this, textLook({192, 400, 260, 20})};
    platform::Label status_{*this, textLook({0, 460, 640, 20})};
    runtime::LabelButton yes_{*this, buttonAt(250, session().texts.yesWord)};
    runtime::LabelButton no_{*this, buttonAt(330, session().texts.noWord)};
    runtime::TimedSteps steps_;
};

}  // namespace

runtime::Tally playFigures(runtime::Session& session, const Parameters& parameters) {
    return MimicForm(session, parameters).play();
}

}  // namespace mimic
