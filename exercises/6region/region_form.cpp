#include <algorithm>
#include <cmath>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6region/districts.h"
#include "exercises/6region/forms.h"
#include "platform/application.h"
#include "platform/pointer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace region {
namespace {

using platform::Colour;
using platform::Point;

constexpr runtime::TaskLayout layout{
    .form = {.place = "form2", .continueBounds = {500, 435, 80, 30}},
    .taskNumber = {.bounds = {5, 460, 100, 18}, .pointSize = 12, .slot = slot::counter},
    .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{490, 435, 60, 30}, .enterPresses = true},
    .sounds = runtime::AnswerSounds::None,
};

/// The client sprays each dot's district in its colour; the true borders then show how far the colour kept away.
class RegionForm : public runtime::TaskForm {
public:
    RegionForm(runtime::Session& session, const Parameters& parameters, int& previousCount)
        : TaskForm(session, layout), p_(parameters), previousCount_(previousCount) {
        okButton().onClick = [this] { feedback(); };
        help_.onClick = [this] { showHelp(); };
        const platform::PointF mapCorner = sketch().at({0, 0});
        const platform::PointF mapOpposite = sketch().at({639, 420});
        mapPixels_ = {base::toInt(mapCorner.x), base::toInt(mapCorner.y), base::toInt(mapOpposite.x),
                      base::toInt(mapOpposite.y)};
        dotRadiusPixels_ = base::toInt(scale().scaleX(5));
        if (session.has(formats::General::CancelButton)) reservedPixels_ = sketch().area({612, 0, 28, 24});
    }

    /// The corner of the map under the cancel button stays free, so that the button stands out.
    bool reserved(int x, int y) const { return reservedPixels_ && reservedPixels_->contains(Point{x, y}); }
    void clearCorner() {
        if (reservedPixels_) canvas().fillRect(*reservedPixels_, colour(slot::background));
    }

    ~RegionForm() override { platform::setPointerShape(platform::PointerShape::Arrow); }

private:
    const std::string& text(int index) const { return p_.texts[index]; }

    void presentTask() override {
        feedback_.hide();
        wipe(colour(slot::background));
        count_ = chooseCount();
        const platform::PointF seedCorner = sketch().at({50, 50});
        const platform::PointF mapCorner = sketch().at({0, 0});
        const SeedArea area{.left = seedCorner.x,
                            .top = seedCorner.y,
                            .width = mapPixels_.right - mapCorner.x - scale().scaleX(100),
                            .height = mapPixels_.bottom - mapCorner.y - scale().scaleY(100),
                            .leastSquaredDistance = scale().scaleX(2500)};
        seeds_ = placeSeeds(count_, area, session().random);
        borders_ = districtBorders(seeds_, mapPixels_);
        for (int i = 0; i < count_; ++i) {
            const Pixel& seed = seeds_[static_cast<size_t>(i)];
            canvas().circle(platform::PointF(Point{seed.x, seed.y}), dotRadiusPixels_ + 1, colour(slot::marks),
                            colour(slot::marks));
            // Never exactly the district's colour, so that the dot is no sprayed pixel.
            Colour dot = colour(slot::district + i + 1);
            dot.r = dot.r == 0 ? 1 : dot.r - 1;
            canvas().circle(platform::PointF(Point{seed.x, seed.y}), dotRadiusPixels_, dot, dot);
        }
        districtColours_.clear();
        for (int i = 1; i <= count_; ++i) {
            const Point centre = sketch().at({26.0 * i + 280, 450}).rounded();
            canvas().circle(platform::PointF(centre), scale().scaleX(10), colour(slot::district + i),
                            colour(slot::district + i));
            districtColours_.push_back(canvas().pixel(platform::PointF(centre)).value_or(Colour{}));
            circleCentrePixels_.push_back(centre);
        }
        canvas().frameRect(
            platform::Rect::fromEdges(mapPixels_.left, mapPixels_.top, mapPixels_.right + 1, mapPixels_.bottom + 1),
            colour(slot::marks));
        clearCorner();
        taskHelps_ = 0;
        help_.setVisible(p_.helps);
        instruction_.setText(text(static_cast<int>(Text::Instruction)));
        instruction_.show();
        platform::setPointerShape(platform::PointerShape::CrossHair);
        selected_ = 0;
        startAnswer();
    }

    int chooseCount() {
        const std::vector<int>& counts = p_.counts;
        if (counts.size() == 1) return counts.front();
        const int smallest = counts.front();
        const int largest = counts.back();
        for (;;) {
            const int count = session().random.between(1, largest - smallest + 1) + smallest - 1;
            if (std::find(counts.begin(), counts.end(), count) != counts.end() && count != previousCount_) {
                previousCount_ = count;
                return count;
            }
        }
    }

    void showHelp() {
        if (!p_.helps || taskHelps_ >= p_.helpLimit) return;
        ++taskHelps_;
        std::string message;
        for (int i = static_cast<int>(Text::HelpFirst); i <= static_cast<int>(Text::HelpLast); ++i) {
            message += text(i) + "\n";
        }
        helpBox_.setText(message);
        helpBox_.show();
        if (taskHelps_ >= p_.helpLimit) help_.hide();
    }

    /// The help box stands over the map until the next key or click.
    bool closeHelp() {
        if (!helpBox_.visible()) return false;
        helpBox_.hide();
        return true;
    }

    void onKey(platform::KeyEvent& key) override {
        if (closeHelp()) return;
        if (key.code == platform::key::f1 && help_.visible()) showHelp();
    }

    // Spraying.

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (!answering() || closeHelp()) return;
        const Point at = mouse.position;
        if (at.y > mapPixels_.bottom) {
            const double reachPixels = scale().scaleX(10);
            for (size_t j = 0; j < circleCentrePixels_.size() && j < static_cast<size_t>(count_); ++j) {
                const double dx = at.x - circleCentrePixels_[j].x;
                const double dy = at.y - circleCentrePixels_[j].y;
                if (dx * dx + dy * dy < reachPixels * reachPixels) {
                    selected_ = static_cast<int>(j) + 1;
                    break;
                }
            }
            return;
        }
        if (selected_ == 0) return;
        spraying_ = true;
        sprayAtPixel_ = at;
        const double radiusPixels = scale().scaleX(p_.sprayRadius);
        const double pi = 4 * std::atan(1.0);
        // Paced by the frames, not by the processor, and on their grid, so that the time a frame takes does not slow
        // the spray down. The press returns at once: the release and the pointer's moves come while it sprays.
        spray_.stop();
        spray_
            .frames([this, radiusPixels, pi] {
                if (!spraying_ || !answering()) return false;
                for (int step = 0; step <= 62; ++step) {
                    const double angle = step * 0.1;
                    const int px =
                        base::toInt(radiusPixels * std::cos(angle) * session().random.unit() + sprayAtPixel_.x);
                    const int py =
                        base::toInt(radiusPixels * std::sin(angle) * session().random.unit() + sprayAtPixel_.y);
                    spray(px, py, pi);
                }
                return true;
            })
            .start();
    }

    void spray(int px, int py, double) {
        if (!(mapPixels_.top < py && py < mapPixels_.bottom && mapPixels_.left < px && px < mapPixels_.right) ||
            reserved(px, py))
            return;
        const double ring = dotRadiusPixels_ + 1;
        for (const Pixel& seed : seeds_) {
            const double dx = px - seed.x;
            const double dy = py - seed.y;
            if (dx * dx + dy * dy < ring * ring) return;
        }
        if (canvas().pixel(platform::PointF(Point{px, py})) == std::optional(colour(slot::marks))) return;
        canvas().point(platform::PointF(Point{px, py}), colour(slot::spray + selected_));
    }

    void onPointerMove(const platform::MouseEvent& mouse) override { sprayAtPixel_ = mouse.position; }
    void onMouseRelease(const platform::MouseEvent&) override { spraying_ = false; }

    // The end of a task: the true borders and the gaps along them.

    void feedback() {
        spraying_ = false;
        spray_.stop();
        helpBox_.hide();
        // The clock stops as OK is pressed, before the borders are drawn and tested.
        const double seconds = stopAnswer();
        help_.hide();
        instruction_.hide();
        const platform::Colour border = colour(slot::border);
        for (const std::vector<Edge>& edges : borders_) {
            for (const Edge& edge : edges) {
                for (const auto& [ox, oy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    canvas().line(platform::PointF(Point{edge.a.x + ox, edge.a.y + oy}),
                                  platform::PointF(Point{edge.b.x + ox, edge.b.y + oy}), border);
                }
            }
        }
        for (int i = 0; i < 3; ++i) {
            canvas().frameRect(platform::Rect::fromEdges(mapPixels_.left + i, mapPixels_.top + i,
                                                         mapPixels_.right - i + 1, mapPixels_.bottom - i + 1),
                               border);
        }
        clearCorner();
        frameColour_ = canvas().pixel(platform::PointF(Point{mapPixels_.right, mapPixels_.bottom})).value_or(border);
        samples_ = 0;
        errors_ = 0;
        for (size_t s = 0; s < borders_.size(); ++s) {
            for (const Edge& edge : borders_[s]) testEdge(edge, static_cast<int>(s));
        }
        canvas().fillRect(platform::Rect::fromEdges(mapPixels_.left, mapPixels_.bottom + 1, mapPixels_.right + 1,
                                                    base::toInt(sketch().at({0, 479}).y) + 1),
                          colour(slot::background));
        const double score = samples_ > 0 ? 640.0 * errors_ / samples_ / scale().playArea().width : 0;
        platform::setPointerShape(platform::PointerShape::Arrow);
        feedback_.setText(base::replace(text(static_cast<int>(Text::Result)), "/", base::str(base::ROUNDX(score, 1))));
        feedback_.show();
        // The gap is neither right nor wrong: the run counts no answers.
        answer({.value = base::toInt(score),
                .item = count_,
                .points = score,
                .helps = taskHelps_,
                .rightCount = 0,
                .wrongCount = 0,
                .helpMark = runtime::digitChar(std::min(taskHelps_, 9), p_.helps),
                .seconds = seconds});
    }

    /// Walks across the border from district s's side, sample by sample, counting the pixels before its colour.
    void testEdge(Edge edge, int s) {
        const Pixel seed = seeds_[static_cast<size_t>(s)];
        const Colour own = districtColours_.at(static_cast<size_t>(s));
        const double stepPixels = std::max(1.0, scale().scaleX(p_.testStep));
        const double marginPixels = scale().scaleX(10);
        const double insetPixels = scale().scaleX(3);
        const auto scan = [&](double x, double y, double dxPerStep, double dyPerStep, int limit, bool alongX) {
            for (int i = 0; i < 100000; ++i) {
                const double xx = x + dxPerStep * (insetPixels + i);
                const double yy = y + dyPerStep * (insetPixels + i);
                if (alongX ? (dxPerStep > 0 ? xx > limit : xx < limit) : (dyPerStep > 0 ? yy > limit : yy < limit)) {
                    return;
                }
                const Point at{base::toInt(xx), base::toInt(yy)};
                const std::optional<Colour> shown = canvas().pixel(platform::PointF(at));
                if (!shown || *shown == own || *shown == frameColour_ || reserved(at.x, at.y)) return;
                canvas().point(platform::PointF(at), colour(slot::marks));
                ++errors_;
            }
        };
        int x1 = edge.a.x, y1 = edge.a.y, x2 = edge.b.x, y2 = edge.b.y;
        if (std::abs(y1 - y2) > std::abs(x1 - x2)) {
            if (y1 < y2) std::swap(x1, x2), std::swap(y1, y2);
            const int direction = turn({x2, y2}, {x1, y1}, seed) != 1 ? 1 : -1;
            for (double y = y2 + marginPixels; y <= y1 - marginPixels; y += stepPixels) {
                const double x = x1 - static_cast<double>(x1 - x2) * (y1 - y) / (y1 - y2);
                if (!mapPixels_.contains(x, y)) continue;
                ++samples_;
                // Across the border: one unit in x, and the border's slope the other way in y.
                const double slope = static_cast<double>(x1 - x2) / (y1 - y2);
                scan(x, y, direction, -direction * slope, direction > 0 ? mapPixels_.right : 0, true);
            }
        } else {
            if (x1 < x2) std::swap(x1, x2), std::swap(y1, y2);
            const int direction = turn({x2, y2}, {x1, y1}, seed) != -1 ? 1 : -1;
            for (double x = x2 + marginPixels; x <= x1 - marginPixels; x += stepPixels) {
                const double y = y1 - static_cast<double>(y1 - y2) * (x1 - x) / (x1 - x2);
                if (!mapPixels_.contains(x, y)) continue;
                ++samples_;
                const double slope = static_cast<double>(y1 - y2) / (x1 - x2);
                scan(x, y, -direction * slope, direction, direction > 0 ? mapPixels_.bottom : 0, false);
            }
        }
    }

    void onContinue() override {
        feedback_.hide();
        circleCentrePixels_.clear();
        nextTask();
    }

    const Parameters& p_;
    int& previousCount_;
    MapRect mapPixels_;
    int dotRadiusPixels_ = 5;
    int count_ = 2;
    std::vector<Pixel> seeds_;
    std::vector<std::vector<Edge>> borders_;
    std::vector<Colour> districtColours_;
    std::vector<Point> circleCentrePixels_;
    Colour frameColour_;
    std::optional<platform::Rect> reservedPixels_;
    int selected_ = 0;
    bool spraying_ = false;
    Point sprayAtPixel_;
    int samples_ = 0;
    int errors_ = 0;
    int taskHelps_ = 0;
    platform::Label instruction_{
        *this, scaled({.bounds = {5, 428, 250, 30}, .textColour = colour(slot::marks), .visible = false})};
    platform::Label feedback_{*this, scaled({.bounds = {100, 430, 390, 30},
                                             .textColour = colour(slot::marks),
                                             .align = platform::Alignment::Centre,
                                             .visible = false})};
    runtime::LabelButton help_{*this, buttonLook({560, 435, 60, 30}, "F1", 12)};
    platform::Label helpBox_{*this, scaled({.bounds = {40, 40, 560, 200},
                                            .textColour = colour(slot::marks),
                                            .backColour = colour(slot::background),
                                            .border = true,
                                            .visible = false})};
    /// Last, so that it stops before the state its frames use goes.
    runtime::TimedSteps spray_;
};

}  // namespace

runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, int& previousCount) {
    RegionForm form(session, parameters, previousCount);
    return form.play();
}

}  // namespace region
