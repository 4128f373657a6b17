// The cake: turned knife, cuts from the rim to the centre, and the ideal cuts for comparison.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number.h"
#include "exercises/6cake/cake.h"
#include "exercises/6cake/forms.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/texts.h"

namespace cake {
namespace {

using platform::PointF;

enum class Slot {
    Background = 0,
    Text = 1,
    Outline = 2,
    Top = 3,
    Side = 4,
    IdealCut = 5,
    Garland = 6,
    TaskNumber = 9,
};

/// The knife is green, drawn over the picture by exclusive or.
constexpr platform::Colour knifeColour{0, 128, 0};

class CakeForm : public runtime::TaskForm {
public:
    CakeForm(runtime::Session& session, const Parameters& parameters, Knife& knife)
        : TaskForm(session, {.form = {.place = "form2", .pointSize = 14.25, .continueBounds = {470, 430, 100, 30}},
                             .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = 12, .slot = 9},
                             .input = {.onlyWhileAnswering = false, .autoRepeats = true},
                             .sounds = runtime::AnswerSounds::None,
                             .after = runtime::AfterAnswer::Stay}),
          parameters_(parameters),
          knife_(knife),
          view_(scale()) {}
    ~CakeForm() override { platform::setPointerVisible(true); }

private:
    void presentTask() override {
        feedback_.hide();
        platform::setPointerVisible(false);
        clear();
        framePlayArea();
        drawCake();
        instruction_.setText(runtime::fillIn(parameters_.texts[Text::Instruction], std::to_string(pieces_)));
        instruction_.show();
        enterHint_.show();
        drawArrows(colour(Slot::Text));
        platform::warpPointer({320, 240});
        knifeShown_ = true;
        moveKnife(0);
        cutting_ = true;
        startAnswer();
    }

    void drawCake() {
        pieces_ = drawPieceCount(session().random, parameters_.minPieces, parameters_.maxPieces,
                                 parameters_.has(Option::EvenPieces));
        const platform::Colour outline = colour(Slot::Outline);
        traceTop(0, 2 * std::numbers::pi, outline);
        canvas().floodFill(view_.topSeed(), colour(Slot::Top), outline);
        if (parameters_.has(Option::Garland)) drawGarland();

        const double side = std::numbers::pi / 2 - 0.15;
        const PointF topRight = view_.onTop(side, view_.radiusPixels());
        const PointF topLeft = view_.onTop(-side, view_.radiusPixels());
        PointF last = view_.onBottom(-side, view_.radiusPixels());
        for (double angle = -side; angle <= side; angle += view_.outlineStep()) {
            const PointF next = view_.onBottom(angle, view_.radiusPixels());
            canvas().line(last, next, outline);
            last = next;
        }
        const PointF bottomRight = view_.onBottom(side, view_.radiusPixels());
        canvas().line(last, bottomRight, outline);
        canvas().line(bottomRight, topRight, outline);
        canvas().line(view_.onBottom(-side, view_.radiusPixels()), topLeft, outline);
        canvas().floodFill(view_.sideSeed(), colour(Slot::Side), outline);
        pivot_ = view_.pivot();
        previous_ = pivot_;
        cuts_.clear();
    }

    /// The outline of the top, a point at each step joined to the next, so that no fill leaks out between them.
    void traceTop(double from, double to, platform::Colour colour) {
        PointF last = view_.onTop(from, view_.radiusPixels());
        for (double angle = from; angle <= to; angle += view_.outlineStep()) {
            const PointF next = view_.onTop(angle, view_.radiusPixels());
            canvas().line(last, next, colour);
            last = next;
        }
        canvas().line(last, view_.onTop(to, view_.radiusPixels()), colour);
    }

    void drawGarland() {
        const int waves = parameters_.has(Option::ExtraWave) ? pieces_ + 1 : parameters_.waveCount;
        const int phase = parameters_.has(Option::RandomPhase) ? static_cast<int>(4 * draw(session().random)) + 1 : 0;
        // The garland's swing and the rosette grow with the cake.
        const double unitPixels = scale().scaleMin(1);
        const double ring = view_.radiusPixels() - view_.rimWidthPixels();
        const auto garland = [&](double f) {
            return view_.project(ring * std::sin(f) + view_.centreXPixel() +
                                     20 * unitPixels * std::sin(waves * (f + phase) - std::numbers::pi),
                                 ring * std::cos(f) + view_.centreYPixel() +
                                     20 * unitPixels * std::cos(waves * (f + phase) - std::numbers::pi),
                                 view_.topPixel());
        };
        const auto rosette = [&](double g) {
            return view_.project(
                30 * unitPixels * std::sin(g) + view_.centreXPixel() + 7 * unitPixels * std::cos(9 * g),
                30 * unitPixels * std::cos(g) + view_.centreYPixel() + 7 * unitPixels * std::sin(9 * g),
                view_.topPixel());
        };
        const platform::Colour ink = colour(Slot::Garland);
        for (const auto& [shape, step] : {std::pair{std::function<PointF(double)>(garland), 0.02},
                                          std::pair{std::function<PointF(double)>(rosette), 0.07}}) {
            PointF last = shape(0);
            for (double at = step; at <= 2 * std::numbers::pi + step; at += step) {
                const PointF next = shape(at);
                canvas().line(last, next, ink);
                last = next;
            }
        }
    }

    /// The sign of the arrow keys, left of the hint to press Enter.
    void drawArrows(platform::Colour ink) {
        // Beside the hint, whose top is the label's on the screen.
        const PointF at{sketch().at({290, 0}).x, static_cast<double>(enterHint_.bounds().y)};
        const double unitPixels = scale().scaleMin(1);
        const auto line = [&](double x1, double y1, double x2, double y2) {
            canvas().line({at.x + x1 * unitPixels, at.y + y1 * unitPixels},
                          {at.x + x2 * unitPixels, at.y + y2 * unitPixels}, ink);
        };
        line(0, 0, 0, 18);
        line(0, 0, 5, 5);
        line(0, 0, -5, 5);
        line(10, 0, 10, 18);
        line(10, 18, 15, 13);
        line(10, 18, 5, 13);
    }

    void moveKnife(double movement) {
        knife_.angle += 0.002 * movement;
        while (knife_.angle > 2 * std::numbers::pi) knife_.angle -= 2 * std::numbers::pi;
        while (knife_.angle < 0) knife_.angle += 2 * std::numbers::pi;
        const PointF edge = view_.onTop(knife_.angle, view_.radiusPixels() - 2);
        const platform::Pen xorPen(knifeColour, 1, platform::Pen::Mode::Xor);
        if (knifeShown_) canvas().line(previous_, pivot_, xorPen);
        knifeShown_ = true;
        canvas().line(edge, pivot_, xorPen);
        previous_ = edge;
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (!cutting_) return;
        const int moveX = base::toInt((mouse.position.x - 320) / 3.0);
        const int moveY = base::toInt((mouse.position.y - 240) / 3.0);
        if (moveX == 0 && moveY == 0) return;
        platform::warpPointer({320, 240});
        moveKnife(moveX + moveY);
    }

    void onMouseClick(const platform::MouseEvent&) override {
        if (cutting_) cut();
    }
    void onMouseDoublePress(const platform::MouseEvent&) override {
        if (cutting_) cut();
    }

    void onKey(platform::KeyEvent& key) override {
        if (!cutting_) return;
        const bool small = scale().playArea().width != 640;
        const int across = small ? 1 : 4;
        const int down = small ? 4 : 8;
        switch (key.code) {
            case platform::key::enter:
                if (!key.repeat) cut();
                return;
            case platform::key::right:
                return moveKnife(across);
            case platform::key::left:
                return moveKnife(-across);
            case platform::key::down:
                return moveKnife(down);
            case platform::key::up:
                return moveKnife(-down);
            default:
                return;
        }
    }

    void cut() {
        const int degrees = cutDegrees(knife_.angle);
        if (std::ranges::find(cuts_, degrees) != cuts_.end()) return;
        canvas().line(previous_, pivot_, colour(Slot::Background));
        knifeShown_ = false;
        if (parameters_.has(Option::KnifeSound))
            platform::playSound(session().file(formats::Path::Programs, "knife.wav"));
        cuts_.push_back(degrees);
        if (static_cast<int>(cuts_.size()) == pieces_) finishTask();
    }

    void finishTask() {
        cutting_ = false;
        const double error = cutError(cuts_, pieces_);
        const int cuts = static_cast<int>(cuts_.size());
        answer({.value = 100 - base::toInt(error), .item = cuts, .points = error, .counts = {{cutsMade, cuts}}});
        platform::setPointerVisible(true);
        enterHint_.hide();
        drawArrows(colour(Slot::Background));
        drawIdealCuts();

        feedback_.setText(
            runtime::fillIn(parameters_.texts[Text::Result], base::numberText(base::ROUNDX(100 - error, 1))));
        feedback_.show();
        offerContinue();
    }

    /// Marks where the cuts should have been, beginning at the first that was made.
    void drawIdealCuts() {
        const double lengthPixels = scale().scaleMin(20);
        for (int piece = 0; piece < pieces_; ++piece) {
            const double degrees = std::fmod(cuts_.front() + piece * 360.0 / pieces_, 360);
            const double angle = degrees * 2 * std::numbers::pi / 360;
            canvas().line(view_.onTop(angle, view_.radiusPixels() + lengthPixels),
                          view_.onTop(angle, view_.radiusPixels() - lengthPixels), colour(Slot::IdealCut));
        }
    }

    platform::Look labelLook(runtime::DesignRect bounds, double points, bool visible) const {
        return scaled({.bounds = bounds,
                       .font = {.pointSize = points},
                       .textColour = colour(Slot::Text),
                       .align = platform::Alignment::Centre,
                       .visible = visible});
    }

    const Parameters& parameters_;
    Knife& knife_;
    const CakeView view_;
    int pieces_ = 0;
    std::vector<int> cuts_;
    PointF pivot_;
    PointF previous_;
    bool knifeShown_ = false;
    bool cutting_ = false;
    platform::Label instruction_{*this, labelLook({0, 40, 640, 33}, 14.25, false)};
    platform::Label enterHint_{*this, scaled({.bounds = {320, 440, 320, 33},
                                              .text = " <Enter>",
                                              .font = {.pointSize = 12},
                                              .textColour = colour(Slot::Text),
                                              .visible = false})};
    platform::Label feedback_{*this, labelLook({0, 400, 640, 33}, 14.25, false)};
};

}  // namespace

runtime::Tally playCakes(runtime::Session& session, const Parameters& parameters, Knife& knife) {
    return CakeForm(session, parameters, knife).play();
}

}  // namespace cake
