#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "exercises/6tour/forms.h"
#include "exercises/6tour/street_map.h"
#include "formats/route_log.h"
#include "platform/application.h"
#include "platform/pointer.h"
#include "runtime/form/saved_pixels.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/person.h"

namespace tour {
namespace {

using platform::Point;
using runtime::DesignPoint;

constexpr runtime::TaskLayout layout{
    .form = {.place = "formroute", .pointSize = 8.25, .continueBounds = {540, 440, 78, 30}},
    .taskNumber = {.bounds = {4, 458, 90, 20}, .pointSize = 9.75},
    // Esc stops a replay after the answer, and the keys that steer repeat while held.
    .input = {.onlyWhileAnswering = false, .autoRepeats = true},
    .sounds = runtime::AnswerSounds::None,
    .after = runtime::AfterAnswer::Stay,
};

/// A driven route is finished by itself when it has this many crossings.
constexpr int mostDrivenPoints = 39;
/// The largest move of the puck in each direction.
constexpr int longestMove = 8;
/// The dot spacing of replayed routes.
constexpr int strokeWidth = 4;

int sign(int value) {
    return (value > 0) - (value < 0);
}

/// The points of the puck's outline that must all lie on streets.
std::vector<Point> puckOutline(int radius) {
    std::vector<Point> points;
    const double pi = 4 * std::atan(1.0);
    for (int tenth = 0; tenth <= 20; ++tenth) {
        const double a = tenth * 0.1 * pi;
        const Point p{static_cast<int>(base::roundHalfEven(radius * std::cos(a))),
                      static_cast<int>(base::roundHalfEven(radius * std::sin(a)))};
        if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
    }
    return points;
}

/// The client watches a dot go a route through the streets, then drives the same route with a puck of their own.
class TourForm : public runtime::TaskForm {
public:
    TourForm(runtime::Session& session, const Parameters& parameters)
        : TaskForm(session, layout),
          p_(parameters),
          outline_(puckOutline(parameters.puckRadius)),
          limits_{.mapHeightMax = parameters.mapHeightMax,
                  .streetWidth = parameters.streetWidth,
                  .borderInset = parameters.borderInset(),
                  .adaptive = session.has(formats::RunMode::Adaptive)},
          working_{.routeLength = parameters.routeLength,
                   .mapHeight = parameters.mapHeightMax,
                   .diagonals = parameters.diagonals,
                   .columns = parameters.columns},
          grid_(layoutStreetGrid(working_, limits_)),
          sides_(startSides(session.phase.taskCount, parameters.has(Mode::StartRight),
                            parameters.has(Mode::RandomSides), session.random)) {
        if (limits_.adaptive) outcome_.level = level_.level;
        outcome_.crossings = grid_.columnCount * grid_.rowCount;
    }

    ~TourForm() override { platform::setPointerVisible(true); }

    const Outcome& outcome() const { return outcome_; }

private:
    const std::string& text(Text which) const { return p_.texts[which]; }
    DesignPoint at(const RoutePoint& point) const {
        return {static_cast<double>(grid_.x(point)), static_cast<double>(grid_.y(point))};
    }
    /// The puck and the dot are round on every screen, on whole pixels.
    int puckRadiusPixels() const { return base::toInt(scale().scaleMin(p_.puckRadius)); }

    /// The two result lines stand under the map, the first where the map's height puts it. Under the tallest maps
    /// that place runs into the map and the second line into the first, so there both move down and the first
    /// grows smaller. A map that changes with the level moves them again.
    void placeFeedback() {
        const int mapBottom = grid_.mapHeight - grid_.borderInset;
        const int secondTop = std::min(grid_.labelLine + 2, 480 - minimalSecondHeight);
        const int firstTop = std::max(grid_.labelLine - 30, mapBottom + 2);
        const int firstHeight = std::min(30, secondTop - firstTop);
        const platform::Look first = scaled(
            {.bounds = {0, firstTop, 640, firstHeight}, .font = {.pointSize = firstPointSize * firstHeight / 30}});
        feedback1_.setBounds(first.bounds);
        feedback1_.setFont(first.font);
        feedback2_.setBounds(scaled({.bounds = {100, secondTop, 430, std::min(20, 480 - secondTop)}}).bounds);
    }

    void presentTask() override {
        const runtime::Phase& phase = session().phase;
        feedback1_.hide();
        feedback2_.hide();
        placeFeedback();
        wipe(colour(Slot::Background));
        sketch().fillBox({1.0 * grid_.borderInset, 1.0 * grid_.borderInset},
                         {1.0 * (grid_.mapWidth - grid_.borderInset), 1.0 * (grid_.mapHeight - grid_.borderInset)},
                         colour(Slot::Map));
        mapColour_ = colour(Slot::Map);
        for (int i = 1; i <= grid_.columnCount; ++i) {
            drawStreet({i, 0}, {i, grid_.rowCount + 1});
        }
        for (int j = 1; j <= grid_.rowCount; ++j) drawStreet({0, j}, {grid_.columnCount + 1, j});
        diagonals_ = placeDiagonals(
            grid_, working_.diagonals, session().random,
            [this](int x, int y) {
                return canvas().pixel(sketch().at({1.0 * x, 1.0 * y})) == std::optional(mapColour_);
            },
            [this](RoutePoint from, RoutePoint to) { drawStreet(from, to); });
        sketch().box({1.0 * grid_.borderInset, 1.0 * grid_.borderInset},
                     {1.0 * (grid_.mapWidth - grid_.borderInset), 1.0 * (grid_.mapHeight - grid_.borderInset)},
                     colour(Slot::Frame));
        // The map's corner under the cancel button is left free, so that the button stands out. No street comes
        // near it.
        if (session().has(formats::General::CancelButton)) {
            sketch().fillBox({612, 0}, {640, 24}, colour(Slot::Background));
        }
        platform::setPointerVisible(false);
        side_ = sides_.at(static_cast<size_t>(phase.taskNo - 1));
        shown_ = makeRoute(grid_, *diagonals_, side_, working_.routeLength, session().random);

        feedback1_.setTextColour(colour(Slot::Text));
        feedback1_.setText(text(Text::Watch));
        feedback1_.show();
        // Keys, presses and moves that come while the route is shown find no puck to steer.
        steps_.then(1, [this] {
            runtime::playBang(session());
            demonstrate();
        });
        steps_.start();
    }

    /// The demonstration is over: the puck stands at the route's start and follows the client.
    void startDriving() {
        feedback1_.setText(text(Text::Drive));

        puckX_ = side_ == Side::Left ? grid_.borderInset + p_.puckRadius + 1
                                     : grid_.colX.back() - grid_.borderInset - p_.puckRadius - 1;
        puckY_ = grid_.y(shown_.front());
        aimX_ = puckX_;
        aimY_ = puckY_;
        driven_ = {shown_.front()};
        streetState_ = 2;
        lastX_ = puckX_;
        lastY_ = puckY_;
        under_.save(canvas(), puckBoxPixels(puckX_, puckY_));
        drawPuck();
        platform::warpPointer({puckX_, puckY_});
        steering_ = true;
        startAnswer();
    }

    void drawStreet(RoutePoint from, RoutePoint to) {
        const DesignPoint a = at(from);
        const DesignPoint b = at(to);
        const int sx = sign(to.column - from.column);
        const int sy = sign(to.row - from.row);
        const double d = grid_.streetHalfWidth;
        std::vector<DesignPoint> corners;
        if (sx == 0 && sy == 0) return;
        if (sx == 0) {
            corners = {{a.x - d, a.y}, {a.x + d, a.y}, {b.x + d, b.y}, {b.x - d, b.y}};
        } else if (sy == 0) {
            corners = {{a.x, a.y - d}, {a.x, a.y + d}, {b.x, b.y + d}, {b.x, b.y - d}};
        } else {
            const double e = 1.4 * d;
            corners = {{a.x - e, a.y}, {a.x + e, a.y}, {b.x + e, b.y}, {b.x - e, b.y}};
        }
        sketch().polygon(corners, colour(Slot::Street), colour(Slot::Street));
    }

    /// What the puck at a design place covers on the screen, with a pixel to spare around it.
    platform::Rect puckBoxPixels(int x, int y) {
        const int r = puckRadiusPixels();
        const int side = base::toInt(scale().scaleMin(2 * p_.puckRadius + 2));
        const Point centre = sketch().at({1.0 * x, 1.0 * y}).rounded();
        return platform::Rect::at({centre.x - r - 1, centre.y - r - 1}, {side + 1, side + 1});
    }
    void drawPuck() {
        canvas().circle(sketch().at({1.0 * puckX_, 1.0 * puckY_}), puckRadiusPixels(), colour(Slot::Puck),
                        colour(Slot::Puck));
    }

    /// The dot goes the route segment by segment, one place after another at its pace; each segment starts exactly at
    /// its crossing.
    void demonstrate() {
        dots_.clear();
        for (size_t k = 1; k < shown_.size(); ++k) {
            const int x1 = grid_.x(shown_[k - 1]);
            const int y1 = grid_.y(shown_[k - 1]);
            const int x2 = grid_.x(shown_[k]);
            const int y2 = grid_.y(shown_[k]);
            const int sx = sign(x2 - x1);
            const int sy = sign(y2 - y1);
            // A step of at least one unit, or the dot would never arrive.
            const int speed = std::max(
                1, sx != 0 && sy != 0 ? static_cast<int>(base::roundHalfEven(p_.showStep / 2.0)) : p_.showStep);
            int x = x1;
            int y = y1;
            while (sign(x2 - x) == sx && sign(y2 - y) == sy && (sx != 0 || sy != 0)) {
                dots_.push_back({x, y});
                x += speed * sx;
                y += speed * sy;
            }
        }
        if (dots_.empty()) return startDriving();
        dot_ = 0;
        drawDot();
        showNextDot();
    }

    /// Each place stands its delay, at least a frame, after the one before was drawn: the delays add up to the
    /// moment the puck appears, from which the answer's time is counted.
    void showNextDot() {
        steps_.then(std::max(p_.showDelay, 1 / platform::framesPerSecond), [this] {
            dotUnder_.restore(canvas());
            if (++dot_ == dots_.size()) return startDriving();
            drawDot();
            showNextDot();
        });
    }

    void drawDot() {
        const Point& place = dots_[dot_];
        const Point centre = sketch().at({1.0 * place.x, 1.0 * place.y}).rounded();
        const int r = puckRadiusPixels();
        dotUnder_.save(canvas(), platform::Rect::at({centre.x - r - 1, centre.y - r - 1}, {2 * r + 3, 2 * r + 3}));
        canvas().circle(platform::PointF(centre), r, colour(Slot::Dot), colour(Slot::Dot));
    }

    // Driving.

    void onKey(platform::KeyEvent& key) override {
        namespace k = platform::key;
        if (replayEscArmed_ && key.code == k::escape) {
            replayAbort_ = true;
            return;
        }
        if (!steering_) return;
        if (p_.has(Mode::Keys)) {
            const int step = grid_.keyStep;
            switch (key.code) {
                case k::left:
                    aimX_ = puckX_ - step;
                    break;
                case k::right:
                    aimX_ = puckX_ + step;
                    break;
                case k::up:
                    aimY_ = puckY_ - step;
                    break;
                case k::down:
                    aimY_ = puckY_ + step;
                    break;
                case k::pageUp:
                    aimX_ = puckX_ + step, aimY_ = puckY_ - step;
                    break;
                case k::pageDown:
                    aimX_ = puckX_ + step, aimY_ = puckY_ + step;
                    break;
                case k::home:
                    aimX_ = puckX_ - step, aimY_ = puckY_ - step;
                    break;
                case k::end:
                    aimX_ = puckX_ - step, aimY_ = puckY_ + step;
                    break;
                default:
                    break;
            }
        }
        if (p_.has(Mode::FinishAtBorder)) {
            clampToStartSide();
            // Reaching the line or passing it: a key step can jump it.
            if (atFarBorder(true)) return finishRoute();
            return movePuck();
        }
        if (key.code == k::enter) return finishRoute();
        movePuck();
    }

    void clampToStartSide() {
        if (side_ == Side::Left) {
            aimX_ = std::max(2 * grid_.borderInset, aimX_);
        } else {
            aimX_ = std::min(aimX_, grid_.mapWidth - 2 * grid_.borderInset);
        }
    }
    bool atFarBorder(bool orBeyond) const {
        const int top = grid_.borderInset;
        const int bottom = grid_.mapHeight - grid_.borderInset;
        const int far = side_ == Side::Left ? grid_.mapWidth - grid_.borderInset : grid_.borderInset;
        if (orBeyond) {
            const bool beyond = side_ == Side::Left ? aimX_ >= far : aimX_ <= far;
            return aimY_ <= top || aimY_ >= bottom || beyond;
        }
        return aimY_ == top || aimY_ == bottom || aimX_ == far;
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (!steering_ || !p_.mouseSteering()) return;
        aimX_ = std::clamp(mouse.position.x, grid_.borderInset, grid_.mapWidth - grid_.borderInset);
        aimY_ = std::clamp(mouse.position.y, grid_.borderInset, grid_.mapHeight - grid_.borderInset);
        if (p_.has(Mode::FinishAtBorder)) {
            clampToStartSide();
            if (atFarBorder(false) && std::abs(aimX_ - puckX_) < 9 && std::abs(aimY_ - puckY_) < 9) {
                return finishRoute();
            }
        }
        movePuck();
    }

    void onMousePress(const platform::MouseEvent&) override {
        if (steering_ && !p_.has(Mode::FinishAtBorder)) finishRoute();
    }

    void movePuck() {
        if (aimX_ == puckX_ && aimY_ == puckY_) return;
        aimX_ = std::clamp(aimX_, puckX_ - longestMove, puckX_ + longestMove);
        aimY_ = std::clamp(aimY_, puckY_ - longestMove, puckY_ + longestMove);
        const bool blocked = std::any_of(outline_.begin(), outline_.end(), [&](const Point& offset) {
            return canvas().pixel(sketch().at({1.0 * (aimX_ + offset.x), 1.0 * (aimY_ + offset.y)})) ==
                   std::optional(mapColour_);
        });
        if (!blocked) {
            under_.restore(canvas());
            under_.save(canvas(), puckBoxPixels(aimX_, aimY_));
            puckX_ = aimX_;
            puckY_ = aimY_;
            drawPuck();
            lastX_ = puckX_;
            lastY_ = puckY_;
            const int state = streetState(grid_, puckX_, puckY_);
            if (state != streetState_) {
                streetState_ = state;
                const RoutePoint near = nearestCrossing(grid_, puckX_, puckY_);
                if (near != driven_.back()) driven_.push_back(near);
            }
        }
        platform::warpPointer({puckX_, puckY_});
        if (static_cast<int>(driven_.size()) - 1 >= mostDrivenPoints) finishRoute();
    }

    // The end of a route: both replays, the judgement, the log.

    void finishRoute() {
        steering_ = false;
        under_.restore(canvas());
        answerSeconds_ = stopAnswer();
        showShownRoute();
        steps_.start();
    }

    /// The shown route comes back segment by segment, a pause before each; Esc during it skips the rest of both
    /// replays once the pause under way has ended.
    void showShownRoute() {
        if (const auto end = borderEnd(grid_, aimX_, aimY_, lastX_, lastY_, driven_.size() > 1)) {
            driven_.push_back(*end);
        }
        feedback1_.setTextColour(colour(Slot::Text));
        feedback1_.setText(text(Text::ShownRoute));
        if (static_cast<int>(driven_.size()) - 1 >= mostDrivenPoints) {
            feedback2_.setTextColour(colour(Slot::Text));
            feedback2_.setText(text(Text::TooLong));
            feedback2_.show();
        }
        replayEscArmed_ = true;
        replayAbort_ = false;
        if (shown_.size() < 2) return showDrivenRoute();
        for (size_t k = 1; k < shown_.size(); ++k) {
            steps_.then(p_.replayPause, [this, k] {
                if (replayAbort_) {
                    steps_.stop();
                    replayEscArmed_ = false;
                    return conclude();
                }
                drawRouteSegment(shown_[k - 1], shown_[k], Slot::Dot, strokeWidth, 6);
                if (k + 1 == shown_.size()) showDrivenRoute();
            });
        }
    }

    void showDrivenRoute() {
        replayEscArmed_ = false;
        feedback1_.setTextColour(colour(Slot::Puck));
        feedback2_.setTextColour(colour(Slot::Puck));
        feedback1_.setText(text(Text::DrivenRoute));
        if (driven_.size() < 2) return conclude();
        for (size_t k = 1; k < driven_.size(); ++k) {
            steps_.then(p_.replayPause, [this, k] {
                drawRouteSegment(driven_[k - 1], driven_[k], Slot::Puck, 2 * strokeWidth, 8);
                if (k + 1 == driven_.size()) conclude();
            });
        }
    }

    /// After the replays: the judgement, the log and the result.
    void conclude() {
        const Judgement judged = judge();
        writeLog(judged);
        record(judged, answerSeconds_);
        platform::setPointerVisible(true);
        offerContinue();
    }

    /// A dotted line with an arrowhead; where the route passes a dot a second time it gets a larger mark.
    void drawRouteSegment(RoutePoint from, RoutePoint to, Slot slot, int spacing, int gap) {
        const int x1 = grid_.x(from);
        const int y1 = grid_.y(from);
        const int x2 = grid_.x(to);
        const int y2 = grid_.y(to);
        const int sx = sign(x2 - x1);
        const int sy = sign(y2 - y1);
        if (sx == 0 && sy == 0) return;
        const bool diagonal = sx != 0 && sy != 0;
        const int n = diagonal ? static_cast<int>(base::roundHalfEven(3 * (spacing / 4.0))) : spacing;
        const platform::Colour ink = colour(slot);
        int x = x1 + 2 * sx;
        int y = y1 + 2 * sy;
        const int endX = x2 - gap * sx;
        const int endY = y2 - gap * sy;
        Point pixel;
        bool arrived = false;
        for (int rounds = 0; rounds < 1000; ++rounds) {
            pixel = sketch().at({1.0 * x, 1.0 * y}).rounded();
            const bool before = canvas().pixel(platform::PointF(pixel)) == std::optional(ink);
            canvas().point(platform::PointF(pixel), ink);
            if (arrived) break;
            bool endNear = false;
            for (int i = 1; i <= n && !endNear; ++i) {
                endNear = x + gap * sx + i * sx == x2 && y + gap * sy + i * sy == y2;
            }
            if (!endNear) {
                plus(pixel, 2, ink);
                if (before) diagonal ? cross(pixel, 3, ink) : plus(pixel, 3, ink);
            }
            for (int i = 0; i < n && !arrived; ++i) {
                x += sx;
                y += sy;
                arrived = x == endX && y == endY;
            }
            if (!arrived && sign(endX - x) != sx && sign(endY - y) != sy) arrived = true;
        }
        arrowHead(pixel, x, y, sx, sy, ink);
    }

    // Marks on the screen around a pixel, with arms of a design length along each axis.
    void plus(Point centrePixel, int arm, platform::Colour ink) {
        const platform::Size armPixels = scale().mapSize({arm, arm});
        const int ax = armPixels.width;
        const int ay = armPixels.height;
        canvas().line(platform::PointF(Point{centrePixel.x - ax, centrePixel.y}),
                      platform::PointF(Point{centrePixel.x + ax + 1, centrePixel.y}), ink);
        canvas().line(platform::PointF(Point{centrePixel.x, centrePixel.y - ay}),
                      platform::PointF(Point{centrePixel.x, centrePixel.y + ay + 1}), ink);
    }
    void cross(Point centrePixel, int arm, platform::Colour ink) {
        const platform::Size armPixels = scale().mapSize({arm, arm});
        const int ax = armPixels.width;
        const int ay = armPixels.height;
        canvas().line(platform::PointF(Point{centrePixel.x - ax, centrePixel.y - ay}),
                      platform::PointF(Point{centrePixel.x + ax + 1, centrePixel.y + ay + 1}), ink);
        canvas().line(platform::PointF(Point{centrePixel.x - ax, centrePixel.y + ay}),
                      platform::PointF(Point{centrePixel.x + ax + 1, centrePixel.y - ay - 1}), ink);
    }

    void arrowHead(Point tip, int x, int y, int sx, int sy, platform::Colour ink) {
        std::array<DesignPoint, 2> base{};
        const double dx = x;
        const double dy = y;
        if (sy == 0) {
            base = {DesignPoint{dx - 5 * sx, dy + 5}, DesignPoint{dx - 5 * sx, dy - 5}};
        } else if (sx == 0) {
            base = {DesignPoint{dx + 5, dy - 5 * sy}, DesignPoint{dx - 5, dy - 5 * sy}};
        } else {
            base = {DesignPoint{dx - 7 * sx, dy}, DesignPoint{dx, dy - 7 * sy}};
        }
        const platform::PointF corners[] = {platform::PointF(tip), sketch().at(base[0]), sketch().at(base[1])};
        canvas().polygon(corners, ink, ink);
    }

    Judgement judge() {
        const Judgement judged = judgeRoute(shown_, driven_);
        if (judged.percent == 100) runtime::playSuccessIfWanted(session());
        std::string score = base::replace(text(Text::Score), " /", base::str(judged.matches));
        score = base::replace(score, " \\", base::str(judged.segments));
        score = base::replace(score, "|", base::str(judged.percent).substr(1));
        feedback1_.setTextColour(colour(Slot::Text));
        feedback1_.setText(score);
        feedback2_.setTextColour(colour(Slot::Text));
        feedback2_.setText(text(Text::GoOn));
        feedback2_.show();
        return judged;
    }

    void writeLog(const Judgement& judged) {
        if (!p_.logged() || session().phase.practice) return;
        const formats::PersonData& person = p_.person.value();
        const std::string path = runtime::fnpersonalpfad(session(), person) + "ROU.DAT";
        if (!p_.has(Mode::LogAppend) && session().phase.taskNo == 1) base::writeFile(path, "");
        formats::RouteLogRecord record{.name = person.name,
                                       .age = person.age(),
                                       .sex = person.sex(),
                                       .date = runtime::fndt(),
                                       .time = runtime::currentDateTime().timeText(),
                                       .segments = judged.segments,
                                       .matches = judged.matches,
                                       .percent = judged.percent,
                                       .columnCount = grid_.columnCount,
                                       .rowCount = grid_.rowCount,
                                       .streetHalfWidth = grid_.streetHalfWidth,
                                       .borderInset = grid_.borderInset,
                                       .cellSize = grid_.cellSize,
                                       .halfCell = grid_.halfCell,
                                       .mapMargin = grid_.mapMargin,
                                       .mapHeight = grid_.mapHeight,
                                       .mapWidth = grid_.mapWidth,
                                       .columnX = grid_.colX,
                                       .rowY = grid_.rowY,
                                       .diagonals = diagonals_->logLines(),
                                       .shown = shown_,
                                       .driven = driven_};
        formats::appendRouteLog(path, record, session().codePage());
    }

    void record(const Judgement& judged, double seconds) {
        std::string levelMark;
        if (limits_.adaptive) {
            if (level_.adapt(judged.percent, working_)) grid_ = layoutStreetGrid(working_, limits_);
            outcome_.level = level_.level;
            levelMark = base::str(level_.level).substr(1);
        }
        outcome_.crossings = grid_.columnCount * grid_.rowCount;
        answer({.value = judged.percent,
                .counts = {{segments, judged.segments}},
                .rightCount = judged.matches,
                .wrongCount = judged.segments - judged.matches,
                .levelMark = levelMark,
                .seconds = seconds,
                // Rounded to hundredths, the time is written in full.
                .listedDecimals = 2,
                .listedForm = runtime::ListedForm::Full});
    }

    void onContinue() override {
        feedback1_.hide();
        feedback2_.hide();
        nextTask();
    }

    const Parameters& p_;
    const std::vector<Point> outline_;
    const MapLimits limits_;
    Working working_;
    Grid grid_;
    const std::vector<Side> sides_;
    Level level_;
    Side side_ = Side::Left;
    std::optional<Diagonals> diagonals_;
    std::vector<RoutePoint> shown_;
    std::vector<RoutePoint> driven_;
    platform::Colour mapColour_;
    runtime::SavedPixels under_;
    int puckX_ = 0;
    int puckY_ = 0;
    int aimX_ = 0;
    int aimY_ = 0;
    int lastX_ = 0;
    int lastY_ = 0;
    int streetState_ = 2;
    bool steering_ = false;
    bool replayEscArmed_ = false;
    bool replayAbort_ = false;
    double answerSeconds_ = 0;
    /// The places of the demonstration's dot, in design units, and the one shown now.
    std::vector<Point> dots_;
    size_t dot_ = 0;
    runtime::SavedPixels dotUnder_;
    Outcome outcome_;
    static constexpr double firstPointSize = 20.25;
    /// Design pixels that the second line's small letters need.
    static constexpr int minimalSecondHeight = 14;
    // Placed for each map by placeFeedback.
    platform::Label feedback1_{
        *this, scaled({.font = {.pointSize = firstPointSize}, .align = platform::Alignment::Centre, .visible = false})};
    platform::Label feedback2_{*this, scaled({.align = platform::Alignment::Centre, .visible = false})};
    // Last, so that it stops before anything that its steps use goes.
    runtime::TimedSteps steps_;
};

}  // namespace

Outcome playTasks(runtime::Session& session, const Parameters& parameters) {
    TourForm form(session, parameters);
    runtime::Tally tally = form.play();
    Outcome outcome = form.outcome();
    outcome.tally = std::move(tally);
    return outcome;
}

}  // namespace tour
