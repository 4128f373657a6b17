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
#include "runtime/feedback.h"
#include "runtime/saved_pixels.h"
#include "runtime/task_form.h"
#include "runtime/texts.h"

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
          raftHalf_(parameters.pointerMode ? base::toInt(scale().scaleMin(5)) : 0),
          box_(base::toInt(scale().scaleMin(12))),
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
        for (const auto& [from, to] : course_.lines) canvas().line(from, to, colour(Slot::Course));

        last_ = course_.start;
        if (!parameters_.pointerMode)
            last_ = {base::toInt(last_.x - scale().scaleX(8)), base::toInt(scale().mapY(468))};
        raft_ = last_;
        platform::warpPointer(last_);
        save(corner(last_));
        drawRaft(last_);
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
        const double width = platform::textWidth(font, goal);
        PointF at;
        switch (course_.direction) {
            case Direction::Up:
                at = {scale().mapX(20), scale().mapY(1)};
                break;
            case Direction::Down:
                at = {scale().mapX(620) - width, scale().mapY(460)};
                break;
            case Direction::Right:
                at = {scale().mapX(638) - width, scale().mapY(450)};
                break;
            case Direction::Left:
                at = {scale().mapX(2), scale().mapY(20)};
                break;
        }
        canvas().drawText(at, goal, font, colour(Slot::Text));
    }

    Point corner(Point raft) const { return {raft.x - raftHalf_, raft.y - raftHalf_}; }
    void save(Point at) { saved_.save(canvas(), {at.x, at.y, box_, box_}); }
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

    void steer(Point at) {
        if (at == last_) return;
        const double top = scale().mapY(0);
        const double bottom = scale().mapY(480);
        const double left = scale().mapX(0);
        const double right = scale().mapX(640);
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
                reachedGoal_ = at.y < scale().mapY(2);
                break;
            case Direction::Down:
                reachedGoal_ = at.y > scale().mapY(478);
                break;
            case Direction::Right:
                reachedGoal_ = at.x > scale().mapX(638);
                break;
            case Direction::Left:
                reachedGoal_ = at.x < scale().mapX(2);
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
                raft_ = at;
            } else {
                // A fast move that jumped over the bank is scored where it left the course.
                const Point crossing = firstBackground(last_, at);
                raft_ = {crossing.x, std::max(0, crossing.y)};
            }
            endTask();
        }
        last_ = at;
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
        x = std::clamp(x, base::toInt(scale().mapX(0)), base::toInt(scale().mapX(640)) - 1);
        raft_.x = x;
        restore();
        if (offCourse()) return endTask();
        save({raft_.x, last_.y});
        drawRaft({raft_.x, last_.y});
        last_.x = x;
    }

    void drift() {
        raft_.y -= course_.driftStep;
        restore();
        if (!offCourse()) {
            save({last_.x, raft_.y});
            drawRaft({last_.x, raft_.y});
            last_.y = raft_.y;
            return;
        }
        if (raft_.y < scale().mapY(4)) raft_.y = base::toInt(scale().mapY(0));  // the top is reached
        endTask();
    }

    /// Whether a corner of the drifting raft lies on a bank, which is pure black, or the raft has left the screen.
    bool offCourse() {
        const int reach = base::toInt(scale().scaleX(11));
        for (const Point offset : {Point{0, 0}, Point{0, reach}, Point{reach, 0}, Point{reach, reach}}) {
            const std::optional<Colour> pixel = canvas().pixel(raft_ + offset);
            if (!pixel || *pixel == platform::colours::black) return true;
        }
        return raft_.y < 4;
    }

    void endTask() {
        timer_.stop();
        platform::setPointerVisible(true);
        tracking_ = false;
        drawReachedLine();
        feedback();
    }

    void drawReachedLine() {
        PointF at = raft_;
        if (at.x >= scale().mapX(640)) at.x = scale().mapX(640) - 1;
        if (at.y >= scale().mapY(480)) at.y = scale().mapY(480) - 1;
        if (at.x <= scale().mapX(0)) at.x = scale().mapX(0) + 1;
        if (at.y <= scale().mapY(0)) at.y = scale().mapY(0) + 1;
        const platform::Pen pen(colour(Slot::Marks), reachedGoal_ ? 2 : 1);
        // Short of the corner of the task number and the cancel button.
        if (course_.vertical()) {
            const bool underCorner = at.y < scale().mapY(clearCornerBottom);
            canvas().line({scale().mapX(0), at.y}, {scale().mapX(underCorner ? clearCornerLeft : maxX), at.y}, pen);
        } else {
            const bool besideCorner = at.x >= scale().mapX(clearCornerLeft);
            canvas().line({at.x, scale().mapY(besideCorner ? clearCornerBottom : 0)}, {at.x, scale().mapY(maxY)}, pen);
        }
    }

    void feedback() {
        const double percent = progress(scale(), course_.direction, raft_);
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
            second = runtime::fillIn(parameters_.texts[Text::TimeLine], runtime::roundText(seconds, 2)) + " ";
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
            canvas().circle(raft_, scale().scaleMin(6), colour(Slot::CrashCircle));
            return;
        }
        const PointF at = raft_;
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
        const int width = base::toInt(std::max(widest + scale().scaleX(20), scale().scaleX(130)));
        const int left = base::toInt(scale().mapX(8 * column));
        const auto place = [&](platform::Label& label, const std::string& text) {
            label.setBounds({left, base::toInt(scale().mapY(16 * (row - 1))), width, base::toInt(scale().scaleY(16))});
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
    const int raftHalf_;
    const int box_;
    std::vector<Direction> directions_;
    Course course_;
    platform::Timer timer_;
    runtime::SavedPixels saved_;
    Point last_;
    Point raft_;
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
