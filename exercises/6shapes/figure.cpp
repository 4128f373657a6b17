#include "exercises/6shapes/figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number.h"

namespace shapes {
namespace {

using platform::PointF;
using std::numbers::pi;

Slot slotOf(Role role) {
    if (role == Role::Asked) return Slot::Asked;
    if (role == Role::Given1) return Slot::Given1;
    return role == Role::Given2 ? Slot::Given2 : Slot::Plain;
}

/// Lines grow with the screen, to stay easy to see.
platform::Pen figurePen(const runtime::ExerciseForm& form, Slot slot) {
    return {form.colour(slot), std::max(platform::toPixel(form.scale().scaleMin(1) * 1.25), 1)};
}

PointF fnmit(PointF one, PointF other) {
    return {(one.x + other.x) / 2, (one.y + other.y) / 2};
}

/// Draws one triangle. Both axes get the same zoom: on a wide screen the right angle must still look like one.
class TrianglePainter {
public:
    TrianglePainter(runtime::ExerciseForm& form, const TriangleTask& task) : form_(form), task_(task) {}

    void draw3eck() {
        using enum Measure;
        if (task_[H].role != Role::Hidden) {
            drawSegment(H, c_, foot_);
            erase(c_, markRadius);
        }
        drawSegment(C, b_, a_);
        drawSegment(P, aside(b_, lineGap), aside(foot_, lineGap));
        drawSegment(Q, aside(foot_, lineGap), aside(a_, lineGap));
        drawSegment(A, b_, c_);
        drawSegment(B, c_, a_);
        markRightAngle();
        masszahlen();
    }

private:
    static constexpr double markRadius = 20;
    static constexpr double labelRadius = 12;
    static constexpr double lineGap = 0.2 * unitLength;
    static constexpr double labelGap = 0.7 * unitLength;

    PointF onScreen(PointF at) const {
        const PointF offset = at - triangleCentre;
        return form_.scale().map(triangleCentre) + PointF(zoom_ * offset.x, zoom_ * offset.y);
    }

    PointF footOfAltitude() const {
        return stepFrom(b_, zoom_ * unitLength * task_[Measure::P].length, std::atan2(a_.x - b_.x, a_.y - b_.y));
    }

    /// Where a point of p or q goes.
    PointF aside(PointF at, double gap) const {
        return task_.pqApart ? stepFrom(at, zoom_ * gap, task_.turnAngle - 0.75 * pi) : at;
    }

    void drawSegment(Measure measure, PointF from, PointF to) {
        const Role role = task_[measure].role;
        if (role != Role::Hidden) form_.canvas().line(from, to, figurePen(form_, slotOf(role)));
    }

    void erase(PointF centre, double radius) {
        form_.canvas().circle(centre, zoom_ * radius, form_.backColour(), form_.backColour());
    }

    void markRightAngle() {
        const platform::Pen pen = figurePen(form_, Slot::Plain);
        const double angle = task_.turnAngle;
        form_.canvas().arc(platform::Ellipse::withAspect(c_, zoom_ * markRadius), angle + pi / 2, angle + pi, pen);
        form_.canvas().circle(stepFrom(c_, -zoom_ * markRadius / 2, angle + pi / 4), zoom_, pen, pen.colour);
    }

    /// The labels. All their gaps are cleared first, so that none bites into a neighbour.
    void masszahlen() {
        using enum Measure;
        std::vector<std::pair<Measure, PointF>> labels{{H, fnmit(foot_, c_)},
                                                       {C, fnmit(b_, a_)},
                                                       {P, aside(fnmit(foot_, b_), labelGap)},
                                                       {Q, aside(fnmit(a_, foot_), labelGap)},
                                                       {A, fnmit(b_, c_)},
                                                       {B, fnmit(a_, c_)}};
        std::erase_if(labels, [&](const auto& label) { return slotOf(task_[label.first].role) == Slot::Plain; });
        for (const auto& [measure, at] : labels) {
            if (!task_.pqApart || (measure != P && measure != Q)) erase(at, labelRadius);
        }
        for (const auto& [measure, at] : labels) printLabel(task_[measure], at);
    }

    void printLabel(const Segment& segment, PointF at) {
        const std::string text = segment.role == Role::Asked ? "?" : base::numberText(segment.length);
        const PointF corner = at - PointF(platform::textWidth(form_.font(), text) / 2.0, form_.scale().scaleY(10));
        const platform::Rect area = form_.scale().playArea();
        form_.canvas().drawText({std::max<double>(corner.x, area.x), std::max<double>(corner.y, area.y)}, text,
                                form_.font(), form_.colour(slotOf(segment.role)));
    }

    runtime::ExerciseForm& form_;
    const TriangleTask& task_;
    const double zoom_ = form_.scale().scaleMin(1);
    const PointF a_ = onScreen(task_.ptA);
    const PointF b_ = onScreen(task_.ptB);
    const PointF c_ = onScreen(task_.ptC);
    const PointF foot_ = footOfAltitude();
};

/// The circle's line stands for its circumference, its inside for its area; each has the colour of its role.
void drawCircle(runtime::ExerciseForm& form, const CircleTask& task, const runtime::TextBlock& texts) {
    constexpr PointF designCentre{200, 200};
    const auto roleOf = [&](Text measure) {
        return measure == task.given ? Role::Given1 : measure == task.asked ? Role::Asked : Role::Plain;
    };
    const PointF centre = form.scale().map(designCentre);
    const double designRadius = base::roundHalfEven(unitLength * task.radius);
    const double radius = form.scale().scaleY(designRadius);

    platform::Fill inside;
    if (roleOf(Text::Area) != Role::Plain) inside = form.colour(slotOf(roleOf(Text::Area)));
    form.canvas().circle(centre, radius, figurePen(form, slotOf(roleOf(Text::Circumference))), inside);
    for (const Text width : {Text::Diameter, Text::Radius}) {
        if (roleOf(width) == Role::Plain) continue;
        form.canvas().line(stepFrom(centre, width == Text::Diameter ? -radius : 0, task.turnAngle),
                           stepFrom(centre, radius, task.turnAngle), figurePen(form, slotOf(roleOf(width))));
    }

    const double gap = task.given == Text::Circumference ? 30 : 40;
    const double top = task.given == Text::Area ? 50 : designCentre.y - designRadius - gap;
    form.printAt({112, top}, texts[task.given] + ": " + base::str(task.givenValue), form.colour(Slot::Given1));
}

void printQuestion(runtime::ExerciseForm& form, const std::string& question) {
    const std::string opening = form.session().settings.languageCode == "E" ? "¿" : "";
    const PointF at = form.scale().map({380, 320}) - PointF(platform::textWidth(form.font(), question), 0);
    form.canvas().drawText(at, opening + question + "?", form.font(), form.colour(Slot::Asked));
}

}  // namespace

void drawTask(runtime::ExerciseForm& form, const Task& task, const runtime::TextBlock& texts) {
    if (const auto* circle = std::get_if<CircleTask>(&task)) {
        drawCircle(form, *circle, texts);
        printQuestion(form, texts[circle->asked]);
    } else {
        TrianglePainter(form, std::get<TriangleTask>(task)).draw3eck();
        printQuestion(form, texts[Text::TriangleQuestion]);
    }
}

}  // namespace shapes
