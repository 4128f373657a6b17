#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6shortcut/drive.h"
#include "exercises/6shortcut/forms.h"
#include "platform/application.h"
#include "platform/pointer.h"
#include "runtime/form/saved_pixels.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/require.h"
#include "runtime/run/texts.h"

namespace shortcut {
namespace {

using platform::Point;
using runtime::DesignPoint;

constexpr runtime::TaskLayout layout{
    .form = {.place = "formshortcut", .pointSize = 8.25, .continueBounds = {580, 450, 50, 25}},
    .taskNumber = {.bounds = {4, 456, 90, 20}, .pointSize = 12, .slot = static_cast<int>(Slot::Road)},
    .sounds = runtime::AnswerSounds::None,
    .after = runtime::AfterAnswer::Stay,
};

/// The screen point to which the pointer goes back after each move: a move is only a step of the cursor.
constexpr Point pointerHomePixel{320, 240};

/// The cursor's box around its hot spot, in design units.
constexpr int cursorReach = 5;

DesignPoint at(const Crossing& crossing) {
    return {static_cast<double>(crossing.x), static_cast<double>(crossing.y)};
}

/// The client drives a cross along the roads from the start through all goals to the end; the route is then
/// replayed and compared with the shortest tour.
class ShortcutForm : public runtime::TaskForm {
public:
    ShortcutForm(runtime::Session& session, const Parameters& parameters, const NetworkSection& section)
        : TaskForm(session, layout),
          parameters_(parameters),
          section_(section),
          // A small screen has finer roads: the radius on the design grid follows how many pixels 11 design units span
          // across this screen.
          nodeRadius_(std::max(4, std::min(6, scale().mapSize({11, 0}).width))),
          roads_(section.network.roads(nodeRadius_)) {
        taskNumberLabel().setBackColour(colour(Slot::Strip));
    }

    ~ShortcutForm() override { platform::setPointerVisible(true); }

private:
    const Network& network() const { return section_.network; }
    const std::string& text(Text which) const { return parameters_.texts[which]; }
    int moveStep() const { return nodeRadius_ - 1; }

    void presentTask() override {
        const runtime::Phase& phase = session().phase;
        std::vector<int> goals = parameters_.has(Mode::TasksFromFile)
                                     ? base::at(section_.tasks, phase.taskNo - 1)
                                     : drawGoals(network(), parameters_.randomGoals(), session().random);
        if (!connected(network(), goals)) refuseUnconnectedGoals();
        drive_.emplace(network(), roads_, std::move(goals), nodeRadius_);

        wipe(colour(Slot::Background));
        sketch().fillUpTo({0, 400}, {640, 480}, colour(Slot::Strip));
        for (const Road& road : roads_) {
            std::vector<DesignPoint> corners;
            for (const Crossing& corner : road.corners) corners.push_back(at(corner));
            sketch().polygon(corners, colour(Slot::Road), colour(Slot::Road));
        }
        for (int i = 1; i <= network().crossingCount(); ++i) drawNode(i, nodeRadius_, Slot::Crossing);
        for (int goal : drive_->goals()) drawGoal(goal, Slot::Text);
        printGoalLabels(colour(Slot::Text));

        feedback1_.setTextColour(colour(Slot::Text));
        feedback2_.setTextColour(colour(Slot::Text));
        feedback1_.setText(text(roundTrip() ? Text::RoundTripInstruction : Text::OneWayInstruction));
        feedback2_.setText(drive_->goals().size() > 2 ? text(Text::GoalsInstruction) : std::string());
        feedback1_.show();
        feedback2_.show();

        cursor_ = {drive_->x(), drive_->y()};
        saveUnderCursor();
        framePlayArea();
        platform::warpPointer(pointerHomePixel);
        platform::setPointerVisible(false);
        driving_ = true;
        startAnswer();
    }

    bool roundTrip() const { return drive_->goals().front() == drive_->goals().back(); }

    void drawNode(int crossing, int radius, Slot slot) {
        sketch().circle(at(network().crossing(crossing)), radius, colour(slot), colour(slot));
    }
    void drawGoal(int crossing, Slot slot) {
        drawNode(crossing, nodeRadius_, slot);
        sketch().circle(at(network().crossing(crossing)), nodeRadius_, colour(Slot::Strip));
    }
    void printGoalLabels(platform::Colour ink) {
        const Crossing& start = network().crossing(drive_->goals().front());
        const Crossing& end = network().crossing(drive_->goals().back());
        sketch().text({start.x + 10.0, static_cast<double>(start.y)}, text(Text::StartLabel), font(), ink);
        sketch().text({end.x + 10.0, end.y + (roundTrip() ? 13.0 : 0.0)}, text(Text::EndLabel), font(), ink);
    }

    // The cursor: what lies under it is kept and put back when it moves.
    runtime::DesignRect cursorBox() const {
        constexpr int side = 2 * cursorReach + 1;
        return {cursor_.x - cursorReach, cursor_.y - cursorReach, side, side};
    }
    // Only the pixels are kept: the labels beneath stay readable as they are.
    void saveUnderCursor() {
        sketch().keepUnder(under_, cursorBox());
        drawCursor();
    }
    void restoreUnderCursor() { sketch().putBack(under_); }
    /// A cross of lines a screen pixel wide, edged on both sides, with arms 4 design units long.
    void drawCursor() {
        const Point c = sketch().at(at(cursor_)).rounded();
        const platform::Size armPixels = scale().mapSize({4, 4});
        const int d = armPixels.width;
        const int e = armPixels.height;
        platform::Canvas& screen = canvas();
        const platform::Colour white = colour(Slot::Cursor);
        const platform::Colour black = colour(Slot::CursorEdge);
        const auto line = [&](int x1, int y1, int x2, int y2, platform::Colour ink) {
            screen.line(platform::PointF(Point{x1, y1}), platform::PointF(Point{x2, y2}), ink);
        };
        for (int side : {-1, 1}) {
            line(c.x - d, c.y + side, c.x, c.y + side, black);
            line(c.x + 1, c.y + side, c.x + d + 1, c.y + side, black);
            line(c.x + side, c.y - e, c.x + side, c.y, black);
            line(c.x + side, c.y + 1, c.x + side, c.y + e + 1, black);
        }
        line(c.x - d, c.y, c.x + d + 1, c.y, white);
        line(c.x, c.y - e, c.x, c.y + e + 1, white);
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (!driving_ || mouse.position == pointerHomePixel) return;
        const int dx = std::clamp(mouse.position.x - pointerHomePixel.x, -moveStep(), moveStep());
        const int dy = std::clamp(mouse.position.y - pointerHomePixel.y, -moveStep(), moveStep());
        platform::warpPointer(pointerHomePixel);
        switch (drive_->step(dx, dy)) {
            case Drive::Step::Blocked:
                return;
            case Drive::Step::Overflow:
                restoreUnderCursor();
                return judge(true);
            case Drive::Step::Finished:
                runtime::playBang(session());
                restoreUnderCursor();
                return judge(false);
            case Drive::Step::GoalVisited:
                restoreUnderCursor();
                drawGoal(drive_->visitedGoal(), Slot::GoalReached);
                saveUnderCursor();
                break;
            case Drive::Step::Moved:
                break;
        }
        restoreUnderCursor();
        cursor_ = {drive_->x(), drive_->y()};
        saveUnderCursor();
    }

    void judge(bool overflow) {
        driving_ = false;
        const double seconds = stopAnswer();
        if (overflow) {
            overflowSeconds_ += seconds;
            // The same task number comes again, with a new random task or the same task line.
            feedback1_.setText(text(Text::RouteTooLong));
            feedback2_.setText({});
            runtime::playWarn(session());
            retry_ = true;
            return awaitContinue();
        }
        const size_t legs = std::max<size_t>(drive_->route().size(), 1) - 1;
        replayLegs(
            legs, [this](size_t leg) { drawDrivenLeg(leg); }, [this, seconds] { compareWithBestTour(seconds); });
    }

    void compareWithBestTour(double seconds) {
        best_ = findBestTour(network(), drive_->goals());
        double detour = best_.length > 0 ? base::ROUNDX(drive_->length() * 100.0 / best_.length - 100, 1) : 0;
        if (detour < 0.1) {
            feedback1_.setTextColour(colour(Slot::DrivenRoute));
            feedback1_.setText(text(Text::ShortestFound));
            feedback2_.setText({});
            runtime::playSuccessIfWanted(session());
            book(0, seconds);
            return awaitContinue();
        }
        const size_t legs = std::max<size_t>(best_.crossings.size(), 1) - 1;
        replayLegs(
            legs, [this](size_t leg) { drawBestLeg(leg); },
            [this, detour, seconds] {
                showDetour(detour);
                book(detour, seconds);
                awaitContinue();
            });
    }

    void awaitContinue() {
        platform::setPointerVisible(true);
        offerContinue();
    }

    /// The detour is the task's points; the time of a route that grew too long counts with the task driven next
    /// in its place, though the list of times has only the time of that drive, rounded to hundredths and written
    /// in full like the other rounded numbers of the record.
    void book(double detour, double seconds) {
        answer({.value = base::toInt(base::ROUNDX(detour, 0)),
                .points = detour,
                .seconds = seconds + overflowSeconds_,
                .listedTime = base::ROUNDX(seconds, 2),
                .listedForm = runtime::ListedForm::Full});
        overflowSeconds_ = 0;
    }

    void showDetour(double detour) {
        const std::string filled = base::replace(text(Text::Detour), "/", runtime::roundText(detour, 1));
        const size_t open = filled.find('[');
        const size_t close = open == std::string::npos ? std::string::npos : filled.find(']', open);
        feedback1_.setTextColour(colour(Slot::DrivenRoute));
        feedback2_.setTextColour(colour(Slot::BestTour));
        if (close == std::string::npos) {
            // Without its brackets the text stands whole on the first line.
            feedback1_.setText(filled);
            feedback2_.setText({});
            return;
        }
        feedback1_.setText(base::trim(filled.substr(0, open)));
        feedback2_.setText(base::trim(filled.substr(open + 1, close - open - 1) + filled.substr(close + 1)));
    }

    void onContinue() override {
        feedback1_.setText({});
        feedback2_.setText({});
        if (!retry_) return nextTask();
        retry_ = false;
        presentTask();
    }

    // The replays, leg by leg with a pause after each, from the event loop. No answer is awaited meanwhile, so moves
    // and keys are dropped; the cancel key still cancels.

    void replayLegs(size_t legs, std::function<void(size_t)> drawLeg, std::function<void()> after) {
        if (legs == 0) return after();
        drawLeg(0);
        for (size_t leg = 1; leg < legs; ++leg) steps_.then(parameters_.replayPause, [drawLeg, leg] { drawLeg(leg); });
        steps_.then(parameters_.replayPause, std::move(after));
        steps_.start();
    }

    void drawDrivenLeg(size_t b) {
        const std::vector<int>& route = drive_->route();
        const Crossing& p = network().crossing(route[b]);
        const Crossing& q = network().crossing(route[b + 1]);
        std::vector<DesignPoint> corners;
        for (const Crossing& corner : roadCorners(p, q, nodeRadius_)) corners.push_back(at(corner));
        sketch().polygon(corners, colour(Slot::DrivenRoute), colour(Slot::DrivenRoute));
        drawArrow(p, q, false);
        drawNode(route[b], nodeRadius_, Slot::DrivenCrossing);
        drawNode(route[b + 1], nodeRadius_, Slot::DrivenCrossing);
        markLegGoals(route[b], route[b + 1]);
        printGoalLabels(colour(Slot::DrivenRoute));
    }

    void drawBestLeg(size_t k) {
        const std::vector<int>& route = drive_->route();
        const int from = best_.crossings[k];
        const int to = best_.crossings[k + 1];
        const Crossing& p = network().crossing(from);
        const Crossing& q = network().crossing(to);
        for (const auto& [ox, oy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}}) {
            sketch().line({p.x + ox + 0.0, p.y + oy + 0.0}, {q.x + ox + 0.0, q.y + oy + 0.0}, colour(Slot::BestTour));
        }
        for (size_t b = 0; b + 1 < route.size(); ++b) {
            if (route[b] == from && route[b + 1] == to) drawArrow(p, q, false);
            if (route[b] == to && route[b + 1] == from) drawArrow(q, p, false);
        }
        drawArrow(p, q, true);
        for (size_t w = 0; w <= k; ++w) {
            if (best_.crossings[w] == to && best_.crossings[w + 1] == from) drawArrow(q, p, true);
        }
        markLegGoals(from, to);
        printGoalLabels(colour(Slot::Text));
    }

    void markLegGoals(int from, int to) {
        for (int goal : drive_->goals()) {
            if (goal == from || goal == to) {
                drawNode(goal, nodeRadius_, Slot::Strip);
                drawGoal(goal, Slot::Text);
            }
        }
    }

    /// An arrowhead about the middle of the segment, pointing from p to q.
    void drawArrow(const Crossing& p, const Crossing& q, bool best) {
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        const double length = static_cast<float>(std::sqrt(dx * dx + dy * dy));
        if (length < (best ? 2 : 4) * nodeRadius_ + 6) return;
        const double reach = best ? nodeRadius_ : 2 * nodeRadius_;
        const double width = best ? 1.8 : nodeRadius_ - 2;
        const platform::Colour ink = colour(best ? Slot::BestArrow : Slot::DrivenArrow);
        const auto round = [](double value) { return base::roundHalfEven(value); };
        const double d = round(length / 2 + 2);
        const DesignPoint base{p.x + round(d * dx / length), p.y + round(d * dy / length)};
        const DesignPoint tip{base.x + round(dx * reach / length), base.y + round(reach * dy / length)};
        for (int tenth = 0; tenth <= base::toInt(width * 10); ++tenth) {
            const double t = tenth / 10.0;
            const double ox = round(t * dx / length);
            const double oy = round(t * dy / length);
            sketch().line({base.x - oy, base.y + ox}, tip, ink);
            sketch().line({base.x + oy, base.y - ox}, tip, ink);
        }
    }

    const Parameters& parameters_;
    const NetworkSection& section_;
    const int nodeRadius_;
    const std::vector<Road> roads_;
    std::optional<Drive> drive_;
    Crossing cursor_;
    runtime::SavedPixels under_;
    bool driving_ = false;
    bool retry_ = false;
    double overflowSeconds_ = 0;
    /// The shortest tour of the task judged last, which its replay draws.
    Tour best_;
    platform::Label feedback1_{*this, scaled({.bounds = {20, 420, 600, 26},
                                              .font = {.pointSize = 14.25},
                                              .backColour = colour(Slot::Strip),
                                              .align = platform::Alignment::Centre})};
    platform::Label feedback2_{*this, scaled({.bounds = {100, 450, 475, 26},
                                              .font = {.pointSize = 14.25},
                                              .backColour = colour(Slot::Strip),
                                              .align = platform::Alignment::Centre})};
    // Last, so that it stops before anything that its steps use goes.
    runtime::TimedSteps steps_;
};

}  // namespace

runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, const NetworkSection& section) {
    if (parameters.has(Mode::TasksFromFile)) {
        session.phase.taskCount = std::min(session.phase.taskCount, static_cast<int>(section.tasks.size()));
    }
    return ShortcutForm(session, parameters, section).play();
}

}  // namespace shortcut
