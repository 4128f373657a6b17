#include "exercises/6dots/dots_form.h"

#include <cmath>

#include "base/number.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace dots {
namespace {

constexpr double arrowLength = 10;

runtime::TaskLayout layout() {
    // At the top right, in the play area.
    return {.form = {.place = "formdots", .continueBounds = {579, 24, 57, 30}},
            .taskNumber = {.slot = static_cast<int>(Slot::TaskNumber)},
            .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{579, 24, 57, 33}},
            .sounds = runtime::AnswerSounds::SuccessOnly};
}

/// A point's place on the design grid; the task lays the points out on whole design units.
runtime::DesignPoint designPlace(platform::Point point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

/// Where a link between two points starts and ends, from rim to rim; a link back along a pair runs beside the first.
/// It works in screen pixels from the points' centres on the screen: the rim lies on the circle as it is drawn, whose
/// radius scales by the smaller ratio, so its offsets from a centre do too.
class LinkShape {
public:
    LinkShape(platform::Point from, platform::Point to, int radius, const runtime::Sketch& sketch)
        : scale_(sketch.scale()),
          radius_(radius),
          fromPixel_(sketch.at(designPlace(from))),
          toPixel_(sketch.at(designPlace(to))),
          sx_(from.x < to.x ? 1 : -1),
          sy_(from.y < to.y ? 1 : -1),
          sameX_(from.x == to.x),
          sameY_(from.y == to.y),
          angle_(sameX_ || sameY_ ? 0
                                  : std::atan(std::abs(to.y - from.y) / static_cast<double>(std::abs(to.x - from.x)))) {
    }

    void drawLink(platform::Canvas& canvas, platform::Pen pen) const {
        const platform::PointF rim = rimOffset();
        canvas.line(fromPixel_ + rim, toPixel_ - rim, pen);
    }

    void drawArrowhead(platform::Canvas& canvas, platform::Pen pen) const {
        strokes(canvas, toPixel_ - rimOffset(), pen);
    }

    void drawReturnLink(platform::Canvas& canvas, platform::Pen pen) const {
        double bx, by, ex, ey;
        const double r = radius_;
        if (sameX_) {
            bx = r * std::sin(3.44), by = r * std::cos(3.44), ex = r * std::sin(0.3), ey = r * std::cos(0.3);
        } else if (sameY_) {
            bx = ex = r * std::cos(-0.3), by = ey = r * std::sin(-0.3);
        } else {
            bx = r * std::cos(angle_ - 0.3), by = -base::toInt(r * std::sin(angle_ - 0.3));
            ex = r * std::cos(angle_ + 0.3), ey = r * std::sin(angle_ + 0.3);
        }
        canvas.line({fromPixel_.x + s(bx, sx_), fromPixel_.y - s(by, sy_)},
                    {toPixel_.x - s(ex, sx_), toPixel_.y - s(ey, sy_)}, pen);
    }

    void drawReturnArrowhead(platform::Canvas& canvas, platform::Pen pen) const {
        const double r = radius_;
        const double turn = sameX_ ? 1.2 : sameY_ ? 5.98 : angle_ + 0.3;
        strokes(canvas, {toPixel_.x - s(r * std::cos(turn), sx_), toPixel_.y - s(r * std::sin(turn), sy_)}, pen);
    }

private:
    /// A design offset, rounded, with its sign, then scaled as a radius is.
    double s(double offset, int sign) const { return scale_.scaleMin(base::toInt(offset) * sign); }

    platform::PointF rimOffset() const {
        const double r = radius_;
        const double ox = sameX_ ? 0 : sameY_ ? r : r * std::cos(angle_);
        const double oy = sameX_ ? r : sameY_ ? 0 : r * std::sin(angle_);
        return {s(ox, sx_), s(oy, sy_)};
    }

    void strokes(platform::Canvas& canvas, platform::PointF tip, platform::Pen pen) const {
        const double l = arrowLength;
        double p1, q1, p2, q2;
        if (sameX_) {
            p1 = l * std::sin(-5.6), q1 = l * std::cos(-5.6), p2 = l * std::sin(-0.7), q2 = l * std::cos(-0.7);
        } else if (sameY_) {
            p1 = l * std::cos(-0.7), q1 = l * std::sin(-0.7), p2 = l * std::cos(-5.6), q2 = l * std::sin(-5.6);
        } else {
            p1 = l * std::cos(angle_ - 0.7), q1 = l * std::sin(angle_ - 0.7);
            p2 = l * std::cos(angle_ - 5.6), q2 = l * std::sin(angle_ - 5.6);
        }
        canvas.line(tip, {tip.x - s(p1, sx_), tip.y - s(q1, sy_)}, pen);
        canvas.line(tip, {tip.x - s(p2, sx_), tip.y - s(q2, sy_)}, pen);
    }

    const runtime::Scale& scale_;
    int radius_;
    platform::PointF fromPixel_;
    platform::PointF toPixel_;
    int sx_;
    int sy_;
    bool sameX_;
    bool sameY_;
    double angle_;
};

class DotsForm : public runtime::TaskForm {
public:
    DotsForm(runtime::Session& session, const Parameters& parameters)
        : TaskForm(session, layout()), parameters_(parameters), task_(parameters.pointCount(), parameters.options) {
        using formats::Feedback;
        feedbackShown_ = session.has(Feedback::Praise) || session.has(Feedback::ErrorText) ||
                         session.has(Feedback::Solution) || session.has(Feedback::Spare);
        okButton().onClick = [this] { endTask(); };
        timeLimit_.onTick = [this] { endTask(); };
    }

private:
    void presentTask() override {
        wipe();
        points_ = placePoints(parameters_, session().random);
        task_ = Task(parameters_.pointCount(), parameters_.options);
        const platform::Font labelFont = scale().font(12);
        for (size_t point = 0; point < points_.size(); ++point) {
            const runtime::DesignPoint centre = place(static_cast<int>(point));
            sketch().circle(centre, parameters_.radius, colour(Slot::Outline), colour(Slot::Fill));
            sketch().centredText({centre.x, centre.y - 8}, parameters_.labels[point], labelFont, colour(Slot::Label));
        }
        printHeading();
        startAnswer();
        // The limit is looked at once a second, so it ends the task at the first whole second that reaches it.
        if (parameters_.timeLimit > 0) timeLimit_.startOnce(std::ceil(parameters_.timeLimit) * 1000);
    }

    runtime::DesignPoint place(int point) const { return designPlace(points_[point]); }

    /// The heading band: the order of the labels, and once the task is over what it came to, on one line.
    void printHeading(const Task::Verdict* verdict = nullptr) {
        const runtime::TextBlock& texts = parameters_.texts;
        std::vector<std::pair<std::string, Slot>> parts;
        if (!verdict) {
            parts.push_back({" " + runtime::fillIn(texts[Text::Heading], parameters_.labelSequence()), Slot::Heading});
        } else {
            sketch().fillBox({0, 0}, {639, 40}, colour(Slot::Background));
            parts.push_back({" " + parameters_.labelSequence() + "  ", Slot::Heading});
            if (feedbackShown_ && verdict->faultless()) parts.push_back({texts[Text::Praise], Slot::Right});
            if (feedbackShown_ && !verdict->faultless()) {
                const auto filled = [&](Text text, int number) {
                    return runtime::fillIn(texts[text], base::numberText(number));
                };
                parts.push_back({filled(Text::Right, verdict->right()) + " ", Slot::Right});
                parts.push_back({filled(Text::Errors, verdict->wrong + verdict->startErrors) + " ", Slot::Error});
                parts.push_back({filled(Text::Missing, verdict->missing), Slot::Missing});
            }
        }
        // Smaller where a long heading would reach the OK button. The parts follow one another where the last one
        // ended on the screen.
        platform::Font font = scale().font(16);
        int widthPixels = 0;
        for (const auto& [text, slot] : parts) widthPixels += platform::textWidth(font, text);
        const double roomPixels = scale().scaleX(570);
        if (widthPixels > roomPixels) font = font.withSize(font.pointSize * roomPixels / widthPixels);
        platform::PointF cornerPixel = sketch().at({0, 9});
        for (const auto& [text, slot] : parts) {
            cornerPixel.x = canvas().drawText(cornerPixel, text, font, colour(slot)).right();
        }
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const auto hit = hitPoint(mouse.position);
        if (!hit) return;
        const Task::Click click = task_.click(*hit);
        if (click.refusedStart) runtime::playWarnIfWanted(session());
        const platform::Pen pen(colour(Slot::Link), scale().pixelSize());
        if (click.link) {
            const LinkShape shape = shapeOf(*click.link);
            click.link->back ? shape.drawReturnLink(canvas(), pen) : shape.drawLink(canvas(), pen);
            if (parameters_.has(Option::Direction)) {
                click.link->back ? shape.drawReturnArrowhead(canvas(), pen) : shape.drawArrowhead(canvas(), pen);
            }
        }
        if (click.full) {
            runtime::playWarnIfWanted(session());
            endTask();
        }
        if (click.ring) ring(*click.ring, parameters_.radius, Slot::LastClicked);
    }

    /// The point whose circle holds the click, the last one where circles overlap; measured on the screen.
    std::optional<int> hitPoint(platform::Point clickPixel) {
        const double radiusPixels = scale().scaleY(parameters_.radius);
        std::optional<int> hit;
        for (int point = 0; point < static_cast<int>(points_.size()); ++point) {
            const platform::PointF centrePixel = sketch().at(place(point));
            const double dx = clickPixel.x - centrePixel.x;
            const double dy = clickPixel.y - centrePixel.y;
            if (dx * dx + dy * dy < radiusPixels * radiusPixels) hit = point;
        }
        return hit;
    }

    LinkShape shapeOf(const Task::Link& link) {
        return LinkShape(points_[link.from], points_[link.to], parameters_.radius, sketch());
    }

    void ring(int point, int radius, Slot slot) {
        sketch().circle(place(point), radius, platform::Pen(colour(slot), scale().pixelSize()));
    }

    void endTask() {
        if (!answering()) return;
        timeLimit_.stop();
        const Task::Verdict verdict = task_.verdict();
        if (feedbackShown_) showVerdict(verdict);
        printHeading(&verdict);
        answer(judged(verdict));
        if (parameters_.autoNextDelay > 0) continueAfter(std::ceil(parameters_.autoNextDelay));
    }

    void showVerdict(const Task::Verdict& verdict) {
        const int radius = parameters_.radius;
        const int startPoint = verdict.started ? verdict.startPoint : 0;
        const Slot startSlot = !verdict.started                                                  ? Slot::Missing
                               : verdict.startErrors == 0 || parameters_.has(Option::StartAtOne) ? Slot::Right
                                                                                                 : Slot::Error;
        ring(startPoint, radius, startSlot);
        for (int inner = 0; inner < std::min(verdict.startErrors, 4); ++inner) {
            ring(startPoint, radius - inner - 1, Slot::Error);
        }
        const platform::Pen error(colour(Slot::Error), scale().pixelSize());
        const bool direction = parameters_.has(Option::Direction);
        for (const Task::WrongLink& wrong : verdict.wrongLinks) {
            const LinkShape shape = shapeOf(wrong.link);
            const bool back = wrong.link.back;
            if (!wrong.onlyArrowhead) back ? shape.drawReturnLink(canvas(), error) : shape.drawLink(canvas(), error);
            if (direction) back ? shape.drawReturnArrowhead(canvas(), error) : shape.drawArrowhead(canvas(), error);
        }
        const platform::Pen missing(colour(Slot::Missing), scale().pixelSize());
        for (const int lower : verdict.missingLinks) shapeOf({lower, lower + 1}).drawLink(canvas(), missing);
    }

    const Parameters& parameters_;
    Task task_;
    std::vector<platform::Point> points_;
    bool feedbackShown_ = false;
    platform::Timer timeLimit_;
};

}  // namespace

runtime::Tally playDots(runtime::Session& session, const Parameters& parameters) {
    return DotsForm(session, parameters).play();
}

}  // namespace dots
