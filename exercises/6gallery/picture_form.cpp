#include "exercises/6gallery/picture_form.h"

#include <algorithm>

#include "base/number.h"
#include "platform/application.h"
#include "runtime/form/fitting.h"
#include "runtime/run/errors.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"

namespace gallery {

using platform::Point;

PictureForm::PictureForm(runtime::Session& session, const Material& material, const runtime::TaskLayout& layout,
                         const Stage& stage)
    : TaskForm(session, layout), material_(material), stage_(stage) {
    session.phase = {.taskCount = material.taskCount()};
}

void PictureForm::drawItem() {
    tracer_.reset();
    traceTimer_.stop();
    const bool onDark = parameters_.kind == Kind::Blocks || parameters_.kind == Kind::Orbits;
    wipe(onDark ? platform::colours::grey : platform::colours::black);
    std::visit([this](const auto& content) { draw(content); }, material_.itemOfTask(taskNo()).content);
    tracer_ ? traceOrbit() : onItemDrawn();
}

void PictureForm::stopDrawing() {
    if (!tracer_) return;
    tracer_.reset();
    traceTimer_.stop();
    onItemDrawn();
}

void PictureForm::answerTask(bool right) {
    answer({.right = right, .item = material_.itemOfTask(taskNo()).number});
}

platform::Look PictureForm::caption(runtime::DesignLook design) const {
    design.textColour = colour(material_.slots.caption);
    design.visible = false;
    return scaled(std::move(design));
}

void PictureForm::say(platform::Label& label, const std::string& text, const platform::Font& usual) {
    runtime::setFittedText(label, text, usual);
    label.show();
}

void PictureForm::draw(const Word& word) {
    printCentred({320, 176}, word.text, colour(runtime::Palette::text), scale().font(16));
}

void PictureForm::draw(const runtime::TilePattern& tile) {
    runtime::paintpattern(*this, tile, area_.topLeft, area_.bottomRight, colour(material_.slots.ink));
}

void PictureForm::draw(const vec::Picture& picture) {
    const double x = 320 - (stage_.besideList ? base::roundHalfEven(parameters_.newRate) : 0);
    zpaint(picture,
           {.at = sketch().at({x, static_cast<double>(stage_.vectorY)}),
            .colour = material_.slots.ink,
            .scale = scale().scaleFontSize(parameters_.vecScale, runtime::needsEvenScale(parameters_.itemFile)),
            .angle = parameters_.vecAngle,
            .fill = parameters_.vecFill});
}

void PictureForm::draw(const Bitmap& bitmap) {
    const std::string path = session().file(formats::Path::Bitmaps, bitmap.file);
    runtime::checkFile(session(), path);
    const auto [picture, zoom, size] = runtime::loadBitmap(scale(), path, {420, 380}, backColour());
    const Point centred = sketch().at({320, 191}).rounded() - Point{size.width / 2, size.height / 2};
    const Point corner = stage_.besideList ? sketch().at({1, 1}).rounded() : centred;
    canvas().stretch(picture, platform::Rect::at(corner, size), {.smooth = true});
}

void PictureForm::draw(const Orbit& orbit) {
    sketch().box(area_.topLeft + runtime::DesignPoint{-2, -2}, area_.bottomRight + runtime::DesignPoint{-1, -1},
                 colour(1));
    // The orbit is traced on the design pixels of the area, which are whole.
    const runtime::DesignPoint size = area_.bottomRight - area_.topLeft;
    tracer_.emplace(orbit, platform::Size{static_cast<int>(size.x), static_cast<int>(size.y)});
    tracingSince_ = platform::now();
    traceTimer_.start(1000 / platform::framesPerSecond);
}

void PictureForm::traceOrbit() {
    constexpr int stepsPerFrame = 40000;
    // A dot covers its whole design pixel: on a large screen, single pixels would leave only a haze.
    const auto plot = [this](Point dot, int column) {
        const runtime::DesignPoint end =
            area_.topLeft + runtime::DesignPoint{static_cast<double>(dot.x), static_cast<double>(dot.y)};
        sketch().fillUpTo(end + runtime::DesignPoint{-1, -1}, end, colour(column % material_.slots.orbitColours + 1));
    };
    const bool late = parameters_.showTime > 0 && platform::now() - tracingSince_ >= parameters_.showTime;
    if (late || !tracer_->trace(stepsPerFrame, plot)) stopDrawing();
}

}  // namespace gallery
