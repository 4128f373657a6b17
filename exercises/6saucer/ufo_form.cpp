#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6saucer/forms.h"
#include "platform/application.h"
#include "platform/font.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/answer.h"
#include "runtime/run/feedback.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace saucer {
namespace {

using runtime::DesignPoint;

/// A number as the closing screen shows it: to four places.
std::string fourPlaces(double value) {
    return base::trim(base::replace(base::FORMATPBDLL("####.####", value), ",", "."));
}

class UfoForm : public runtime::ExerciseForm {
public:
    UfoForm(runtime::Session& session, const Parameters& parameters, Rules& rules)
        : ExerciseForm(session, {.place = "formufo",
                                 // After a practice the label stands lower, below the notice.
                                 .continueBounds = session.phase.practice ? runtime::DesignRect{270, 432, 100, 33}
                                                                          : runtime::DesignRect{270, 380, 100, 33}}),
          parameters_(parameters),
          rules_(rules) {
        if (session.has(formats::General::CancelButton)) {
            // A design pixel of room all round, which nothing may cross that flies or is drawn: the screen pixels
            // that it covers, rounded up, so that no part of a pixel of the button is left to be drawn over.
            const platform::Rect button = sketch().area(runtime::cancelButtonBounds);
            const int across = static_cast<int>(std::ceil(scale().scaleX(1)));
            const int down = static_cast<int>(std::ceil(scale().scaleY(1)));
            cancelRoomPixels_ = platform::Rect::fromEdges(button.x - across, button.y - down, button.right() + across,
                                                          button.bottom() + down);
        }
    }

private:
    void onActivate() override {
        if (started_) return;
        started_ = true;
        startRun();
        nextTask();
    }

    void onContinue() override { close(); }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (!flying_) return;
        pointerPixel_ = mouse.position;
        if (!isHit()) return;
        restoreBackground(position_);
        endFlight(true);
    }

    void startRun() {
        clear();
        const double s = rules_.settings().size;
        const platform::Colour marks = colour(Slot::Marks);
        sketch().box(DesignPoint{0, 0}, DesignPoint{fieldRight, fieldBottom}, marks);
        sketch().box(DesignPoint{s, s}, DesignPoint{fieldRight - s, fieldBottom - s}, marks);
        keepCancelRoom();
        platform::setPointerShape(platform::PointerShape::CrossHair);
    }

    void nextTask() {
        runtime::Phase& phase = session().phase;
        ++phase.taskNo;
        if (phase.taskNo > phase.taskCount) return endOfPhase();
        const TaskSettings& task = rules_.nextTask();
        const int milliseconds = base::toInt(std::clamp(task.waitSeconds, 0.0, longestSeconds) * 1000);
        // A wait that rounds to nothing would never end: the object comes at once.
        if (milliseconds <= 0) return platform::post([this] { appear(); });
        wait_.startOnce(milliseconds);
    }

    void appear() {
        const runtime::Phase& phase = session().phase;
        quadrant_ = rules_.drawQuadrant(phase.taskNo);
        launch_ = rules_.launch(quadrant_);
        position_ = {static_cast<double>(launch_.x), static_cast<double>(launch_.y)};
        previous_ = position_;
        appeared_ = platform::now();
        // The pointer may have moved while the client waited for the object.
        pointerPixel_ = platform::pointerPosition();
        saveBackground(position_);
        drawUfo(position_);
        keepCancelRoom();
        steps_ = 0;
        flying_ = true;
        step();
        if (flying_) flight_.start(stepWait(rules_.settings().stepSeconds) * 1000);
    }

    void step() {
        const int s2 = 2 * rules_.settings().size;
        previous_ = position_;
        position_.x += launch_.dx;
        position_.y += launch_.dy;
        ++steps_;
        if (position_.x < 0 || position_.y < 0 || position_.x > fieldRight - s2 || position_.y > fieldBottom - s2) {
            restoreBackground(previous_);
            return endFlight(false);
        }
        if (isHit()) {
            restoreBackground(previous_);
            return endFlight(true);
        }
        restoreBackground(previous_);
        if (!parameters_.has(Option::PathsAtEnd)) sketch().point(centre(previous_), colour(Slot::Marks));
        saveBackground(position_);
        drawUfo(position_);
        keepCancelRoom();
    }

    /// The square one step behind the object as it is shown: during the wait between steps, the one it has just left.
    bool isHit() const {
        const double s2 = 2 * rules_.settings().size;
        return scale().hits(pointerPixel_, previous_, previous_ + DesignPoint{s2, s2});
    }

    void endFlight(bool hit) {
        flight_.stop();
        flying_ = false;
        const double seconds = platform::inputTime() - appeared_;
        if (!parameters_.has(Option::PathsAtEnd))
            hit ? drawHitMark(centre(previous_)) : drawMissMark(centre(previous_));
        keepCancelRoom();
        if (hit && parameters_.has(Option::HitSound)) platform::playSound(session().settings.sharedSound("ufos2.wav"));
        runtime::Session& run = session();
        const std::optional<Block> block = rules_.score(run.phase.taskNo, quadrant_, launch_, hit, steps_, seconds);
        if (block) {
            const std::string level = rules_.adaptive() ? std::to_string(block->level) : "";
            // The rules have counted the block's objects one by one: the entry stands for them all.
            runtime::answer(run, blocks_,
                            {.value = block->hits,
                             .levelMark = level,
                             .listedTime = block->meanSeconds,
                             .blocksDone = rules_.blocks()});
        }
        nextTask();
    }

    void endOfPhase() {
        wait_.stop();
        platform::setPointerShape(platform::PointerShape::Arrow);
        const platform::Colour ink = colour(Slot::Text);
        const RunFigures& figures = rules_.figures();
        if (session().has(formats::Feedback::FinalResult) && figures.mean) {
            printAt(DesignPoint{192, 192},
                    runtime::fillIn(parameters_.texts[Text::MeanTime], fourPlaces(*figures.mean)), ink);
        }
        if (session().phase.practice) {
            printAt(DesignPoint{192, 224}, session().texts.practiceEndText, ink);
            runtime::playBang(session());
            return offerContinue();
        }
        if (parameters_.has(Option::PathsAtEnd)) replayFlights();
        keepCancelRoom();
        if (session().has(formats::Feedback::FinalComparison)) {
            const auto half = [](const std::optional<double>& mean) { return fourPlaces(mean.value_or(0)); };
            printAt(DesignPoint{192, 224},
                    runtime::fillIn(parameters_.texts[Text::FirstHalfTime], half(figures.firstHalfMean)), ink);
            printAt(DesignPoint{192, 240},
                    runtime::fillIn(parameters_.texts[Text::SecondHalfTime], half(rules_.secondHalfMean())), ink);
        }
        if (parameters_.has(Option::QuadrantMeans)) showQuadrantMeans();
        offerContinue();
    }

    void replayFlights() {
        for (const formats::Flight& flight : rules_.flights()) {
            DesignPoint at{static_cast<double>(flight.startX), static_cast<double>(flight.startY)};
            DesignPoint last = at;
            for (int step = 0; step < std::abs(flight.steps); ++step) {
                sketch().point(at, colour(Slot::Marks));
                last = at;
                at = at + DesignPoint{static_cast<double>(flight.dx), static_cast<double>(flight.dy)};
            }
            flight.steps > 0 ? drawHitMark(last) : drawMissMark(last);
        }
    }

    void showQuadrantMeans() {
        const platform::Colour ink = colour(Slot::Text);
        const formats::QuadrantMeans& means = rules_.figures().quadrants;
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            const std::string text = fourPlaces(means.seconds[quadrant]);
            const DesignPoint end{quadrant % 2 == 0 ? 295.0 : 395.0, quadrant < 2 ? 288.0 : 320.0};
            sketch().textEndingAt(end, text, font(), ink);
        }
        sketch().line(DesignPoint{240, 312}, DesignPoint{400, 312}, ink);
        sketch().line(DesignPoint{320, 288}, DesignPoint{320, 336}, ink);
    }

    void keepCancelRoom() {
        if (cancelRoomPixels_) canvas().fillRect(*cancelRoomPixels_, colour(Slot::Background));
    }

    DesignPoint centre(DesignPoint corner) const {
        const double size = rules_.settings().size;
        return {corner.x + size, corner.y + size};
    }

    /// The screen pixels of the object's square. It keeps its shape, so its side scales by the smaller ratio.
    platform::Rect squarePixels(DesignPoint corner) {
        const int side = base::toInt(scale().scaleMin(2 * rules_.settings().size + 1));
        return platform::Rect::at(sketch().at(corner).rounded(), {side, side});
    }

    void saveBackground(DesignPoint corner) { background_ = canvas().cropped(squarePixels(corner)); }

    void restoreBackground(DesignPoint corner) {
        const platform::Rect block = squarePixels(corner);
        canvas().copy(background_, platform::Point{block.x, block.y});
    }

    /// Round on every screen: its middle lies from its corner, like its radii, by the smaller ratio.
    void drawUfo(DesignPoint corner) {
        const int size = rules_.settings().size;
        const platform::PointF middle =
            sketch().at(corner) + platform::PointF(scale().scaleMin(size), scale().scaleMin(size));
        canvas().circle(middle, scale().scaleMin(size - 3), colour(Slot::Body), colour(Slot::Body));
        const double dome = scale().scaleMin(base::toInt(size * 0.4));
        canvas().circle(middle, dome, colour(Slot::Dome), colour(Slot::Dome));
    }

    /// A star of eight rays.
    void drawHitMark(DesignPoint at) {
        const platform::Colour ink = colour(Slot::Marks);
        sketch().point(at, ink);
        constexpr DesignPoint rays[]{{0, -5}, {0, 5}, {-5, 0}, {5, 0}, {4, -4}, {4, 4}, {-4, 4}, {-4, -4}};
        for (const DesignPoint ray : rays) sketch().line(at, at + ray, ink);
    }

    /// A diamond, as high as it is wide.
    void drawMissMark(DesignPoint at) {
        const platform::Colour ink = colour(Slot::Marks);
        const platform::PointF c = sketch().at(at);
        const double d = scale().scaleX(4);
        canvas().point(c, colour(Slot::Background));
        canvas().polyline(
            std::vector<platform::PointF>{
                {c.x, c.y - d}, {c.x - d, c.y}, {c.x, c.y + d}, {c.x + d, c.y}, {c.x, c.y - d}},
            ink);
    }

    const Parameters& parameters_;
    Rules& rules_;
    /// Untouched: the rules sum up the objects, and each entry stands for a block of them.
    runtime::Tally blocks_{0};
    platform::Timer wait_{[this] { appear(); }};
    platform::Timer flight_{[this] { step(); }};
    platform::Canvas background_;
    std::optional<platform::Rect> cancelRoomPixels_;
    bool started_ = false;
    bool flying_ = false;
    int quadrant_ = 0;
    Launch launch_;
    DesignPoint position_;
    DesignPoint previous_;
    platform::Point pointerPixel_;
    int steps_ = 0;
    double appeared_ = 0;
};

}  // namespace

void playFlights(runtime::Session& session, const Parameters& parameters, Rules& rules) {
    UfoForm form(session, parameters, rules);
    form.run();
}

}  // namespace saucer
