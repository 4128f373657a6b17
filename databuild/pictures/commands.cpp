// Turns layers into picture commands. Each layer is outlined in its own colour and flooded up to that colour, so what
// matters is that no seed lands outside its outline once both are rounded to pixels.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number.h"
#include "databuild/pictures/layers.h"
#include "vector/interpreter.h"

namespace databuild {
namespace {

using platform::PointF;

constexpr size_t lineWidth = 100;
/// In units: how far a corner may move sideways for the sake of a shorter angle.
constexpr double slack = 0.06;

enum StoredPoint { Centre = 1, Anchor = 2, OutlineStart = 3 };

/// Writes commands and follows where they lead, so that the rounding of one step is made up for by the next.
class Turtle {
public:
    void command(char letter, int number) { add(letter + std::to_string(number)); }
    void add(const std::string& fields) {
        if (lines_.empty() || lines_.back().size() + fields.size() >= lineWidth) lines_.emplace_back();
        lines_.back() += fields + ",";
    }
    void store(StoredPoint slot) {
        command('M', slot);
        stored_[slot] = position_;
    }
    void goTo(StoredPoint slot) {
        command('G', slot);
        position_ = stored_[slot];
    }
    void lineTo(StoredPoint slot) {
        command('Z', slot);
        position_ = stored_[slot];
    }
    void moveTo(PointF target) { step("B", target); }
    void lineTo(PointF target) { step("", target); }

    std::vector<std::string> lines() const { return lines_; }

private:
    void step(const std::string& letter, PointF target) {
        const PointF way = target - position_;
        const double length = base::ROUNDX(std::hypot(way.x, way.y), 1);
        if (length == 0) return;
        const double exact = std::atan2(-way.y, way.x) * 180 / std::numbers::pi;
        double angle = 0;
        for (const double unit : {90.0, 1.0, 0.1, 0.01}) {
            angle = base::ROUNDX(std::round(exact / unit) * unit, 2);
            if (std::abs(angle - exact) * std::numbers::pi / 180 * length <= slack) break;
        }
        add(letter + base::numberText(length) + "," + base::numberText(angle));
        position_ = vec::zpoint(position_, length, angle, 4);
    }

    std::vector<std::string> lines_;
    PointF position_;
    std::array<PointF, 4> stored_;
};

/// Adds a corner wherever the outline crosses the seed's row or column. With the seed on a whole pixel, each side then
/// stays in one quadrant around it however it is rounded, so the outline still circles the seed or runs through it.
Outline pinnedAround(const Outline& outline, PointF seed) {
    Outline pinned;
    for (PointF from = outline.back(); const PointF to : outline) {
        std::vector<double> shares;
        for (const auto axis : {&PointF::x, &PointF::y}) {
            const double before = from.*axis - seed.*axis;
            const double after = to.*axis - seed.*axis;
            if (before * after < 0) shares.push_back(before / (before - after));
        }
        std::ranges::sort(shares);
        for (const double share : shares)
            pinned.emplace_back(std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share));
        pinned.push_back(from = to);
    }
    return pinned;
}

void drawOutline(Turtle& turtle, const Outline& outline) {
    turtle.moveTo(outline.front());
    turtle.store(OutlineStart);
    for (size_t corner = 1; corner < outline.size(); ++corner) turtle.lineTo(outline[corner]);
    turtle.lineTo(OutlineStart);
}

void drawLayer(Turtle& turtle, const Layer& layer) {
    turtle.goTo(Centre);
    turtle.command('C', layer.slot);
    if (layer.narrow) {
        turtle.moveTo(layer.seeds.front());
        turtle.add("P");
        turtle.store(Anchor);
        for (const Outline& outline : layer.outlines) drawOutline(turtle, pinnedAround(outline, layer.seeds.front()));
        turtle.goTo(Anchor);
        turtle.command('F', layer.slot);
        return;
    }
    for (const Outline& outline : layer.outlines) drawOutline(turtle, outline);
    for (const PointF seed : layer.seeds) {
        turtle.moveTo(seed);
        turtle.command('F', layer.slot);
    }
}

}  // namespace

std::vector<std::string> commandLines(const std::vector<Layer>& layers) {
    Turtle turtle;
    turtle.store(Centre);
    for (const Layer& layer : layers) {
        if (!layer.outlines.empty()) drawLayer(turtle, layer);
    }
    return turtle.lines();
}

}  // namespace databuild
