// The raft: steered along a winding course, on the pointer or drifting upwards by itself.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6steer/course.h"
#include "exercises/6steer/forms.h"
#include "platform/font.h"
#include "platform/pointer.h"
#include "runtime/form/saved_pixels.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace steer {
namespace {

using platform::Colour;
using platform::Point;
using platform::PointF;

enum class Slot {
    Background = 0,
    Text = 1,
    TaskNumber = 2,
    Course = 3,
    Marks = 4,
    FeedbackBack = 6,
    FeedbackText = 7,
    CrashCircle = 15,
};

constexpr Colour white{255, 255, 255};
constexpr double feedbackPoints = 9.75;

class RaftForm : public runtime::TaskForm {
public:
    RaftForm(runtime::Session& session, const Parameters& parameters, RaftOutcome& outcome)
        : TaskForm(session, {.form = {.place = "formfloss", .pointSize = 9.75, .continueBounds = {40, 440, 130, 28}},
                             .taskNumber = {.bounds = {560, 2, 50, 20}, .pointSize = 10, .slot = 2},
                             .input = {.onlyWhileAnswering = false},
                             .sounds = runtime::AnswerSounds::SuccessOnly,
                             .after = runtime::AfterAnswer::Stay}),
          parameters_(parameters),
          outcome_(outcome),
          raftHalfPixels_(parameters.pointerMode ? base::toInt(scale().scaleMin(5)) : 0),
          boxPixels_(base::toInt(scale().scaleMin(12))),
          timer_([this] { drift(); }) {
        if (parameters.has(Option::Upwards)) directions_.push_back(Direction::Up);
        if (parameters.has(Option::Downwards)) directions_.push_back(Direction::Down);
        if (parameters.has(Option::Rightwards)) directions_.push_back(Direction::Right);
        if (parameters.has(Option::Leftwards)) directions_.push_back(Direction::Left);
        outcome_ = {};
    }
    ~RaftForm() override { platform::setPointerVisible(true); }

private:
    void presentTask() override {
        clear();
        platform::setPointerVisible(false);
        if (parameters_.pointerMode) {
            // Round the corner of the task number and the cancel button.
            sketch().polyline(std::vector<runtime::DesignPoint>{{0, 0},
                                                                {clearCornerLeft, 0},
                                                                {clearCornerLeft, clearCornerBottom},
                                                                {maxX, clearCornerBottom},
                                                                {maxX, maxY},
                                                                {0, maxY},
                                                                {0, 0}},
                              colour(Slot::Marks));
        } else {
            framePlayArea({128, 128, 128});
        }
        course_ = makeCourse(scale(), session().random,
                             {.pointerMode = parameters_.pointerMode,
                              .constantWidth = parameters_.has(Option::ConstantWidth),
                              .level = parameters_.levelMode ? std::optional(outcome_.level) : std::nullopt,
                              .width = parameters_.courseWidth,
                              .tickSeconds = parameters_.tickSeconds,
                              .driftStep = parameters_.driftStep,
                              .directions = directions_});
        outcome_.width = course_.width;
        outcome_.tickSeconds = course_.tickSeconds;
        printGoal();
        for (const auto& [from, to] : course_.linePixels) canvas().line(from, to, colour(Slot::Course));

        lastPixel_ = course_.startPixel;
        if (!parameters_.pointerMode)
            lastPixel_ = {base::toInt(lastPixel_.x - scale().scaleX(8)), base::toInt(sketch().at({0, 468}).y)};
        raftPixel_ = lastPixel_;
        platform::warpPointer(lastPixel_);
        save(corner(lastPixel_));
        drawRaft(lastPixel_);
        reachedGoal_ = false;
        startAnswer();
        runtime::playBang(session());
        if (!parameters_.pointerMode) {
            const double playWidth = scale().playArea().width;
            // A step that rounds to no time at all would never come.
            timer_.start(std::max(1.0, base::roundHalfEven(course_.tickSeconds * 1000 / (playWidth / 640))));
        }
        tracking_ = true;
    }

    void printGoal() {
        const std::string& goal = parameters_.texts[Text::GoalText];
        const platform::Font font = scale().font(12);
        // Texts that end at a place stand back by their width on the screen.
        const double widthPixels = platform::textWidth(font, goal);
        runtime::Sketch sketch = this->sketch();
        PointF at;
        switch (course_.direction) {
            case Direction::Up:
                at = sketch.at({20, 1});
                break;
            case Direction::Down:
                at = sketch.at({620, 460});
                at.x -= widthPixels;
                break;
            case Direction::Right:
                at = sketch.at({638, 450});
                at.x -= widthPixels;
                break;
            case Direction::Left:
                at = sketch.at({2, 20});
                break;
        }
        canvas().drawText(at, goal, font, colour(Slot::Text));
    }

    Point corner(Point raft) const { return {raft.x - raftHalfPixels_, raft.y - raftHalfPixels_}; }
    void save(Point at) { saved_.save(canvas(), {at.x, at.y, boxPixels_, boxPixels_}); }
    void restore() { saved_.restore(canvas()); }

    /// Within the play area: a raft on its edge is cut off there.
    void drawRaft(Point at) {
        canvas().setClip(scale().playArea());
        drawRaftUnclipped(at);
        canvas().resetClip();
    }

    void drawRaftUnclipped(Point at) {
        if (parameters_.pointerMode) {
            canvas().circle(at, scale().scaleMin(5), white, white);
            return;
        }
        const int bars = base::toInt(scale().scaleMin(3));
        const double length = scale().scaleMin(12);
        for (int bar = 0; bar <= bars; ++bar) {
            const double offset = 3 * bar + 1;
            canvas().line(PointF(at.x, at.y + offset), PointF(at.x + length, at.y + offset), white);
            canvas().line(PointF(at.x + offset, at.y), PointF(at.x + offset, at.y + length), white);
        }
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (!tracking_) return;
        if (parameters_.pointerMode) {
            steer(mouse.position);
        } else {
            sideways(mouse.position.x);
        }
    }

    /// The pointer is followed pixel by pixel: the course's banks are screen pixels.
    void steer(Point at) {
        if (at == lastPixel_) return;
        runtime::Sketch sketch = this->sketch();
        const PointF topLeft = sketch.at({0, 0});
        const PointF bottomRight = sketch.at({640, 480});
        const double top = topLeft.y;
        const double bottom = bottomRight.y;
        const double left = topLeft.x;
        const double right = bottomRight.x;
        // The pointer cannot go back across the start edge.
        switch (course_.direction) {
            case Direction::Up:
                if (at.y >= bottom) at.y = base::toInt(bottom);
                break;
            case Direction::Down:
                if (at.y <= top) at.y = base::toInt(top);
                break;
            case Direction::Right:
                if (at.x <= left) at.x = base::toInt(left);
                break;
            case Direction::Left:
                if (at.x >= right) at.x = base::toInt(right);
                break;
        }
        platform::warpPointer(at);
        restore();
        const std::optional<Colour> under = canvas().pixel(at);
        save(corner(at));
        drawRaft(at);
        switch (course_.direction) {
            case Direction::Up:
                reachedGoal_ = at.y < sketch.at({0, 2}).y;
                break;
            case Direction::Down:
                reachedGoal_ = at.y > sketch.at({0, 478}).y;
                break;
            case Direction::Right:
                reachedGoal_ = at.x > sketch.at({638, 0}).x;
                break;
            case Direction::Left:
                reachedGoal_ = at.x < sketch.at({2, 0}).x;
                break;
        }
        if (under != colour(Slot::Course) || reachedGoal_) {
            restore();
            if (reachedGoal_) {
                switch (course_.direction) {
                    case Direction::Up:
                        at.y = base::toInt(top);
                        break;
                    case Direction::Down:
                        at.y = base::toInt(bottom);
                        break;
                    case Direction::Right:
                        at.x = base::toInt(right);
                        break;
                    case Direction::Left:
                        at.x = base::toInt(left);
                        break;
                }
                raftPixel_ = at;
            } else {
                // A fast move that jumped over the bank is scored where it left the course.
                const Point crossing = firstBackground(lastPixel_, at);
                raftPixel_ = {crossing.x, std::max(0, crossing.y)};
            }
            endTask();
        }
        lastPixel_ = at;
    }

    /// The first pixel of the background on the straight way from one place to another, or the second place.
    Point firstBackground(Point from, Point to) {
        const int dx = std::abs(to.x - from.x);
        const int dy = -std::abs(to.y - from.y);
        const int stepX = from.x < to.x ? 1 : -1;
        const int stepY = from.y < to.y ? 1 : -1;
        int error = dx + dy;
        Point at = from;
        for (int steps = std::max(dx, -dy); steps > 0; --steps) {
            if (canvas().pixel(at) == colour(Slot::Background)) return at;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                at.x += stepX;
            }
            if (twice <= dx) {
                error += dx;
                at.y += stepY;
            }
        }
        return at;
    }

    void sideways(int x) {
        // The raft stays on the field, whose edges are banks.
        runtime::Sketch sketch = this->sketch();
        x = std::clamp(x, base::toInt(sketch.at({0, 0}).x), base::toInt(sketch.at({640, 0}).x) - 1);
        raftPixel_.x = x;
        restore();
        if (offCourse()) return endTask();
        save({raftPixel_.x, lastPixel_.y});
        drawRaft({raftPixel_.x, lastPixel_.y});
        lastPixel_.x = x;
    }

    void drift() {
        raftPixel_.y -= course_.driftStep;
        restore();
        if (!offCourse()) {
            save({lastPixel_.x, raftPixel_.y});
            drawRaft({lastPixel_.x, raftPixel_.y});
            lastPixel_.y = raftPixel_.y;
            return;
        }
        runtime::Sketch sketch = this->sketch();
        if (raftPixel_.y < sketch.at({0, 4}).y) raftPixel_.y = base::toInt(sketch.at({0, 0}).y);  // the top is reached
        endTask();
    }

    /// Whether a corner of the drifting raft lies on a bank, which is pure black, or the raft has left the screen.
    bool offCourse() {
        const int reachPixels = base::toInt(scale().scaleX(11));
        for (const Point offset :
             {Point{0, 0}, Point{0, reachPixels}, Point{reachPixels, 0}, Point{reachPixels, reachPixels}}) {
            const std::optional<Colour> pixel = canvas().pixel(raftPixel_ + offset);
            if (!pixel || *pixel == platform::colours::black) return true;
        }
        return raftPixel_.y < 4;
    }

    void endTask() {
        timer_.stop();
        platform::setPointerVisible(true);
        tracking_ = false;
        drawReachedLine();
        feedback();
    }

    void drawReachedLine() {
        // Through the pixel that the raft reached, kept inside the field.
        runtime::Sketch sketch = this->sketch();
        const PointF topLeft = sketch.at({0, 0});
        const PointF bottomRight = sketch.at({640, 480});
        PointF at = raftPixel_;
        if (at.x >= bottomRight.x) at.x = bottomRight.x - 1;
        if (at.y >= bottomRight.y) at.y = bottomRight.y - 1;
        if (at.x <= topLeft.x) at.x = topLeft.x + 1;
        if (at.y <= topLeft.y) at.y = topLeft.y + 1;
        const platform::Pen pen(colour(Slot::Marks), reachedGoal_ ? 2 : 1);
        // Short of the corner of the task number and the cancel button.
        const PointF corner = sketch.at({clearCornerLeft, clearCornerBottom});
        const PointF last = sketch.at({maxX, maxY});
        if (course_.vertical()) {
            const bool underCorner = at.y < corner.y;
            canvas().line({topLeft.x, at.y}, {underCorner ? corner.x : last.x, at.y}, pen);
        } else {
            const bool besideCorner = at.x >= corner.x;
            canvas().line({at.x, besideCorner ? corner.y : topLeft.y}, {at.x, last.y}, pen);
        }
    }

    void feedback() {
        const double percent = progress(scale(), course_.direction, raftPixel_);
        if (percent < 100) markCrash();
        const std::string first =
            runtime::fillIn(parameters_.texts[Text::ProgressLine], runtime::roundText(percent, 2)) + " ";
        std::string levelMark;
        if (parameters_.levelMode) {
            outcome_.level = nextLevel(outcome_.level, percent);
            levelMark = std::to_string(outcome_.level);
        }
        // A course driven to its end is the one success that sounds; the lists keep the progress, rounded, and in
        // pointer mode the time to four places.
        const double seconds = answer({.right = percent > 99,
                                       .value = base::toInt(percent),
                                       .points = percent,
                                       .levelMark = levelMark,
                                       .listedDecimals = 4});
        std::string second;
        if (parameters_.pointerMode && session().has(formats::Feedback::AnswerTime)) {
            second = runtime::fillInCount(parameters_.texts[Text::TimeLine], runtime::roundText(seconds, 2)) + " ";
        }
        showFeedback(first, second);
    }

    void markCrash() {
        canvas().setClip(scale().playArea());
        markCrashUnclipped();
        canvas().resetClip();
    }

    void markCrashUnclipped() {
        if (parameters_.pointerMode) {
            canvas().circle(raftPixel_, scale().scaleMin(6), colour(Slot::CrashCircle));
            return;
        }
        const PointF at = raftPixel_;
        const PointF far = {at.x + 7, at.y + 7};
        for (const PointF to : {PointF{at.x + 14, at.y + 14}, {at.x + 14, at.y}, {at.x, at.y + 14}, at}) {
            canvas().line(far, to, colour(Slot::Marks));
        }
    }

    /// The lines stand on a grid of text cells, centred about the middle of the line of cells.
    void showFeedback(const std::string& first, const std::string& second) {
        const int column = 41 - static_cast<int>(base::characters(first).size()) / 2;
        int row = 25;
        const platform::Font font = scale().font(feedbackPoints);
        const double widest = std::max(platform::textWidth(font, first), platform::textWidth(font, second));
        // As wide as the longer line, measured on the screen, with a margin.
        const int widthPixels = base::toInt(std::max(widest + scale().scaleX(20), scale().scaleX(130)));
        const int heightPixels = base::toInt(scale().scaleY(16));
        runtime::Sketch sketch = this->sketch();
        const int left = base::toInt(sketch.at({8.0 * column, 0}).x);
        const auto place = [&](platform::Label& label, const std::string& text) {
            const PointF cell = sketch.at({8.0 * column, 16.0 * (row - 1)});
            label.setBounds({left, base::toInt(cell.y), widthPixels, heightPixels});
            label.setText(text);
            label.show();
        };
        if (!second.empty()) {
            place(timeLine_, second);
            --row;
        }
        place(progressLine_, first);
        continueLabel().moveTo({left, continueLabel().bounds().y});
        offerContinue();
    }

    void onContinue() override {
        progressLine_.hide();
        timeLine_.hide();
        const runtime::Phase& phase = session().phase;
        if (phase.practice && phase.lastTask()) runtime::playBang(session());
        nextTask();
    }

    platform::Look feedbackLook() const {
        return {.font = scale().font(feedbackPoints),
                .textColour = colour(Slot::FeedbackText),
                .backColour = colour(Slot::FeedbackBack),
                .align = platform::Alignment::Centre,
                .visible = false};
    }

    const Parameters& parameters_;
    RaftOutcome& outcome_;
    const int raftHalfPixels_;
    const int boxPixels_;
    std::vector<Direction> directions_;
    Course course_;
    platform::Timer timer_;
    runtime::SavedPixels saved_;
    Point lastPixel_;
    Point raftPixel_;
    bool tracking_ = false;
    bool reachedGoal_ = false;
    platform::Label progressLine_{*this, feedbackLook()};
    platform::Label timeLine_{*this, feedbackLook()};
};

}  // namespace

RaftOutcome playRaft(runtime::Session& session, const Parameters& parameters) {
    RaftOutcome outcome;
    RaftForm form(session, parameters, outcome);
    outcome.tally = form.play();
    return outcome;
}

}  // namespace steer
