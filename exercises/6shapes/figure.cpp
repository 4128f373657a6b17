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

/// Draws one triangle, in screen pixels from its corners on the screen. Both axes get the same zoom: on a wide screen
/// the right angle must still look like one.
class TrianglePainter {
public:
    TrianglePainter(runtime::ExerciseForm& form, const TriangleTask& task) : form_(form), task_(task) {}

    void draw3eck() {
        using enum Measure;
        if (task_[H].role != Role::Hidden) {
            drawSegment(H, cPixel_, footPixel_);
            erase(cPixel_, markRadius);
        }
        drawSegment(C, bPixel_, aPixel_);
        drawSegment(P, aside(bPixel_, lineGap), aside(footPixel_, lineGap));
        drawSegment(Q, aside(footPixel_, lineGap), aside(aPixel_, lineGap));
        drawSegment(A, bPixel_, cPixel_);
        drawSegment(B, cPixel_, aPixel_);
        markRightAngle();
        masszahlen();
    }

private:
    struct Label {
        Measure measure;
        /// On the screen.
        PointF at;
    };

    static constexpr double markRadius = 20;
    static constexpr double labelRadius = 12;
    static constexpr double lineGap = 0.2 * unitLength;
    static constexpr double labelGap = 0.7 * unitLength;

    /// Where a corner stands on the screen: around the centre, by the same zoom along both axes.
    PointF onScreen(runtime::DesignPoint at) {
        const runtime::DesignPoint offset = at - triangleCentre;
        return form_.sketch().at(triangleCentre) + PointF(zoom_ * offset.x, zoom_ * offset.y);
    }

    PointF footOfAltitude() const {
        return stepFrom(bPixel_, zoom_ * unitLength * task_[Measure::P].length,
                        std::atan2(aPixel_.x - bPixel_.x, aPixel_.y - bPixel_.y));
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
        form_.canvas().arc(platform::Ellipse::withAspect(cPixel_, zoom_ * markRadius), angle + pi / 2, angle + pi, pen);
        form_.canvas().circle(stepFrom(cPixel_, -zoom_ * markRadius / 2, angle + pi / 4), zoom_, pen, pen.colour);
    }

    /// The labels. All their gaps are cleared first, so that none bites into a neighbour.
    void masszahlen() {
        using enum Measure;
        placeLabel(H, footPixel_, cPixel_);
        placeLabel(C, bPixel_, aPixel_);
        placeLabel(P, aside(footPixel_, labelGap), aside(bPixel_, labelGap));
        placeLabel(Q, aside(aPixel_, labelGap), aside(footPixel_, labelGap));
        placeLabel(A, bPixel_, cPixel_);
        placeLabel(B, aPixel_, cPixel_);
        for (const auto& [measure, at] : labels_) {
            if (!task_.pqApart || (measure != P && measure != Q)) erase(at, labelRadius);
        }
        for (const auto& [measure, at] : labels_) {
            form_.canvas().drawText(labelBounds(measure, at).topLeft(), labelText(measure), form_.font(),
                                    form_.colour(slotOf(task_[measure].role)));
        }
    }

    /// In the middle of its line, or as near to it as the other labels allow.
    void placeLabel(Measure measure, PointF from, PointF to) {
        if (slotOf(task_[measure].role) == Slot::Plain) return;
        PointF at;
        for (const double share : {0.5, 0.6, 0.4, 0.7, 0.3, 0.8, 0.2}) {
            at = partWay(from, to, share);
            const platform::Rect room = labelBounds(measure, at).grown(platform::toPixel(2 * zoom_));
            const auto inTheWay = [&](const Label& other) {
                return labelBounds(other.measure, other.at).intersects(room);
            };
            if (std::ranges::none_of(labels_, inTheWay)) break;
        }
        labels_.push_back({measure, at});
    }

    std::string labelText(Measure measure) const {
        return task_[measure].role == Role::Asked ? "?" : base::numberText(task_[measure].length);
    }

    platform::Rect labelBounds(Measure measure, PointF at) const {
        const platform::Size size{platform::textWidth(form_.font(), labelText(measure)),
                                  platform::textHeight(form_.font())};
        const platform::Point corner = (at - PointF(size.width / 2.0, form_.scale().scaleY(10))).rounded();
        const platform::Rect area = form_.scale().playArea();
        return platform::Rect::at({std::max(corner.x, area.x), std::max(corner.y, area.y)}, size);
    }

    runtime::ExerciseForm& form_;
    const TriangleTask& task_;
    /// Screen pixels to a design unit.
    const double zoom_ = form_.scale().scaleMin(1);
    const PointF aPixel_ = onScreen(task_.ptA);
    const PointF bPixel_ = onScreen(task_.ptB);
    const PointF cPixel_ = onScreen(task_.ptC);
    const PointF footPixel_ = footOfAltitude();
    std::vector<Label> labels_;
};

/// The circle's line stands for its circumference, its inside for its area; each has the colour of its role.
void drawCircle(runtime::ExerciseForm& form, const CircleTask& task, const runtime::TextBlock& texts) {
    constexpr runtime::DesignPoint designCentre{200, 200};
    const auto roleOf = [&](Text measure) {
        return measure == task.given ? Role::Given1 : measure == task.asked ? Role::Asked : Role::Plain;
    };
    // Drawn in screen pixels around the centre, its radius scaled by the height.
    const PointF centre = form.sketch().at(designCentre);
    const double designRadius = base::roundHalfEven(unitLength * task.radius);
    const double radius = form.scale().scaleY(designRadius);

    platform::Fill inside;
    if (roleOf(Text::Area) != Role::Plain) inside = form.colour(slotOf(roleOf(Text::Area)));
    form.canvas().circle(centre, radius, figurePen(form, slotOf(roleOf(Text::Circumference))), inside);
    for (const Text width : {Text::Diameter, Text::Radius}) {
        if (roleOf(width) == Role::Plain) continue;
        const PointF from = stepFrom(centre, width == Text::Diameter ? -radius : 0, task.turnAngle);
        const PointF to = stepFrom(centre, radius, task.turnAngle);
        const platform::Pen pen = figurePen(form, slotOf(roleOf(width)));
        // On a disc of about the same brightness the line needs a light edge to be seen.
        if (inside) form.canvas().line(from, to, {form.backColour(), 3 * pen.width});
        form.canvas().line(from, to, pen);
    }

    const double gap = task.given == Text::Circumference ? 30 : 40;
    const double top = task.given == Text::Area ? 50 : designCentre.y - designRadius - gap;
    form.printAt({112, top}, texts[task.given] + ": " + base::str(task.givenValue), form.colour(Slot::Given1));
}

void printQuestion(runtime::ExerciseForm& form, const std::string& question) {
    const std::string opening = form.session().settings.languageCode == "E" ? "¿" : "";
    const PointF at = form.sketch().at({380, 320}) - PointF(platform::textWidth(form.font(), question), 0);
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
