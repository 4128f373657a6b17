#include "exercises/6solid/view.h"

#include "base/number.h"
#include "platform/font.h"

namespace solid {
namespace {

constexpr double rowHeight = 25;
constexpr double questionExtra = 50;
// Clear of the cancel button in the corner.
constexpr double menuTop = 20;
constexpr double screenBottom = 479;
constexpr int menuPoints = 12;
constexpr double keyLabelPoints = 9.75;

platform::Font menuFont(const runtime::ExerciseForm& form) {
    return form.scale().font(menuPoints);
}

}  // namespace

void SolidView::show(const std::string& record) {
    pause_.stop();
    busy_ = false;
    solid_ = parseSolid(record);
    drawn_.reset();
}

void SolidView::turnAll(double degrees) {
    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) turn(solid_, axis, degrees);
    draw();
}

void SolidView::turnAbout(Axis axis, double degrees) {
    turn(solid_, axis, degrees);
    draw();
}

void SolidView::toggleBackEdges() {
    hideBackEdges_ = !hideBackEdges_;
    draw();
}

void SolidView::draw() {
    busy_ = true;
    if (drawn_) outline(*drawn_, true);
    outline(solid_, false);
    drawn_ = solid_;
    busy_ = false;
}

void SolidView::pause(int units, std::function<void()> done) {
    busy_ = true;
    pause_
        .then(units * pauseUnitMs / 1000,
              [this, done = std::move(done)] {
                  busy_ = false;
                  done();
              })
        .start();
}

void SolidView::spinIn(int steps, double degrees, int units, std::function<void()> done) {
    if (steps <= 0) return done();
    turnAll(degrees);
    pause(units, [this, steps, degrees, units, done = std::move(done)] { spinIn(steps - 1, degrees, units, done); });
}

void SolidView::outline(const Solid& solid, bool erase) {
    const platform::Colour background = form_.colour(Slot::Background);
    // Projected in screen pixels around the mapped turning centre, by the smaller of the two scales: a cube stays a
    // cube on any screen.
    const platform::PointF centrePixel = form_.sketch().at({turningCentre.x, turningCentre.y});
    const double unitPixels = form_.scale().scaleMin(1);
    const auto projected = [&](const Point3& p) {
        return platform::PointF{centrePixel.x + (p.x - turningCentre.x) * unitPixels,
                                centrePixel.y + (p.y - turningCentre.y) * unitPixels};
    };
    const auto edges = [&](const Face& face, platform::Pen pen) {
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            const Point3& from = solid.points[face.corners[i]];
            const Point3& to = solid.points[face.corners[(i + 1) % face.corners.size()]];
            form_.canvas().line(projected(from), projected(to), pen);
        }
    };
    // Back edges first, so that an edge of a front and a back face shows as a front edge.
    if (!hideBackEdges_ || erase) {
        for (const Face& face : solid.faces) {
            if (solid.facing(face) == Facing::Back)
                edges(face, platform::Pen(erase ? background : form_.colour(Slot::BackEdge), 1));
        }
    }
    for (const Face& face : solid.faces) {
        if (solid.facing(face) == Facing::Front)
            edges(face, platform::Pen(erase ? background : form_.colour(Slot::FrontEdge), 2));
    }
}

std::vector<MenuRow> menuRows(const Parameters& parameters, bool demonstration) {
    const Option last = demonstration ? Option::DemoSpacer : Option::Spacer;
    std::vector<MenuRow> rows;
    double bottom = menuTop;
    for (int bit = static_cast<int>(Option::Help); bit <= static_cast<int>(last); ++bit) {
        const Option entry = static_cast<Option>(bit);
        if (!parameters.has(entry)) continue;
        MenuRow row{.entry = entry, .top = bottom};
        row.bottom = bottom + rowHeight;
        if (row.question()) row.bottom += questionExtra - (demonstration ? 4 : 0);
        if (entry == Option::Spacer && last == Option::DemoSpacer && parameters.has(Option::DemoSpacer))
            row.bottom = base::roundHalfEven((screenBottom - bottom) / 2 + bottom);
        if (entry == last) row.bottom = screenBottom;
        bottom = row.bottom;
        rows.push_back(row);
    }
    return rows;
}

void printAbove(runtime::ExerciseForm& form, double x, double bottom, const std::string& text, Slot slot,
                bool rightAligned, double points) {
    const platform::Font font = form.scale().font(points);
    // The text stands on the screen against the design place, by its own width and height there.
    const platform::PointF placePixel = form.sketch().at({x, bottom});
    double left = placePixel.x;
    if (rightAligned) left -= platform::textWidth(font, text);
    form.canvas().drawText({left, placePixel.y - platform::textHeight(font)}, text, font, form.colour(slot),
                           platform::crispText);
}

void coverAbove(runtime::ExerciseForm& form, double x, double bottom, const std::string& text, bool rightAligned) {
    const platform::Font font = menuFont(form);
    const platform::PointF placePixel = form.sketch().at({x, bottom});
    const int widthPixels = platform::textWidth(font, text) + 4;
    double left = placePixel.x - 2;
    if (rightAligned) left -= widthPixels - 4;
    const int heightPixels = platform::textHeight(font);
    form.canvas().fillRect(platform::Rect{static_cast<int>(left), static_cast<int>(placePixel.y - heightPixels),
                                          widthPixels, heightPixels},
                           form.colour(Slot::Background));
}

void drawMenu(runtime::ExerciseForm& form, const Parameters& parameters, const std::vector<MenuRow>& rows,
              bool demonstration, bool invertedMarks) {
    runtime::Sketch sketch = form.sketch();
    for (std::size_t p = 0; p < rows.size(); ++p) {
        const MenuRow& row = rows[p];
        if (row.entry >= Option::Spacer) continue;
        std::string text = parameters.texts[static_cast<int>(row.entry)];
        if (row.question())
            text = (invertedMarks && !demonstration ? "\xc2\xbf" : "") + text + (demonstration ? ":" : "?");
        printAbove(form, 400, row.top + 23, text, Slot::EntryText);
        sketch.box({menuLeft, row.top}, {menuRight, row.bottom}, platform::Pen(form.colour(Slot::EntryFrame)));
        if (!demonstration)
            printAbove(form, menuRight - 2, row.bottom - 2, "F" + std::to_string(p + 1), Slot::KeyLabel, true,
                       keyLabelPoints);
        if (!row.question() || demonstration) continue;
        // The upper half of the arrows steps up, the lower down.
        const double middle = row.bottom - questionExtra;
        const platform::Pen box(form.colour(Slot::ArrowBox));
        const platform::Pen arrow(form.colour(Slot::Arrow), 2);
        sketch.box({arrowsLeft + 20, middle - 22}, {arrowsLeft + 50, middle - 2}, box);
        sketch.box({arrowsLeft + 20, middle + 2}, {arrowsLeft + 50, middle + 22}, box);
        sketch.polyline(
            std::vector<runtime::DesignPoint>{
                {arrowsLeft + 27, middle - 7}, {arrowsLeft + 35, middle - 17}, {arrowsLeft + 43, middle - 7}},
            arrow);
        sketch.polyline(
            std::vector<runtime::DesignPoint>{
                {arrowsLeft + 27, middle + 7}, {arrowsLeft + 35, middle + 17}, {arrowsLeft + 43, middle + 7}},
            arrow);
    }
}

}  // namespace solid
