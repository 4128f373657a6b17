#include "exercises/6tap/scene.h"

#include "base/error.h"
#include "base/number.h"
#include "base/path.h"
#include "exercises/6tap/parameters.h"
#include "runtime/run/require.h"

namespace tap {
namespace {

/// The strip below the pictures belongs to the labels.
constexpr int pictureAreaHeight = 384;
/// A press this close to the picture's edge is not taken as an answer.
constexpr int edgeMargin = 3;

int pictureLeft(int width) {
    return width > runtime::designWidth ? 0 : runtime::designWidth / 2 - width / 2;
}

int pictureTop(int height) {
    return height > pictureAreaHeight ? 0 : pictureAreaHeight / 2 - height / 2;
}

platform::PointF rounded(platform::PointF at) {
    return {base::roundHalfEven(at.x), base::roundHalfEven(at.y)};
}

}  // namespace

void ScenePicture::paint(runtime::ExerciseForm& form, const Item& item) {
    runtime::Session& session = form.session();
    const runtime::Place place(session, "module1:bildelements");
    const std::string path = session.file(formats::Path::Bitmaps, item.picture);
    if (path != path_) {
        runtime::checkFile(session, path);
        auto picture = platform::Canvas::load(base::resolvePath(path), form.colour(Slot::Background));
        if (!picture) throw base::Error(base::ErrorCode::InvalidPicture, path);
        path_ = path;
        picture_ = std::move(*picture);
        form.wipe();
        x_ = pictureLeft(picture_.width());
        y_ = pictureTop(picture_.height());
    }
    runtime::Sketch sketch = form.sketch();
    sketch.canvas().stretch(picture_, sketch.area({x_, y_, picture_.width(), picture_.height()}), {.smooth = true});
}

// The press is measured on the screen, so the picture's edges are compared in screen pixels.
bool ScenePicture::takesPress(const runtime::Scale& scale, platform::Point pressPixel) const {
    const double left = scale.mapX(x_ + edgeMargin);
    const double right = scale.mapX(x_ - edgeMargin) + scale.scaleX(picture_.width());
    const double top = scale.mapY(y_ + edgeMargin);
    const double bottom = scale.mapY(y_ - edgeMargin) + scale.scaleY(picture_.height());
    return !picture_.empty() && left < pressPixel.x && pressPixel.x < right && top < pressPixel.y &&
           pressPixel.y < bottom;
}

bool ScenePicture::onTarget(const runtime::Scale& scale, platform::Point pressPixel, const Item& item) const {
    return scale.mapX(item.left + x_) <= pressPixel.x && pressPixel.x <= scale.mapX(item.right + x_) &&
           scale.mapY(item.top + y_) <= pressPixel.y && pressPixel.y <= scale.mapY(item.bottom + y_);
}

void ScenePicture::frameTarget(runtime::ExerciseForm& form, const Item& item) const {
    const runtime::Sketch sketch = form.sketch();
    const platform::PointF from = rounded(sketch.at({double(item.left + x_), double(item.top + y_)}));
    const platform::PointF to = rounded(sketch.at({double(item.right + x_), double(item.bottom + y_)}));
    for (int line = 0; line < 4; ++line) {
        const platform::Colour colour = form.colour(line < 2 ? Slot::Ink : Slot::Mark);
        form.canvas().box({from.x + line, from.y + line}, {to.x - line, to.y - line}, colour);
    }
}

void ScenePicture::markPress(runtime::ExerciseForm& form, platform::Point pressPixel) {
    const platform::PointF centre(pressPixel);
    for (const auto& [half, slot] : {std::pair{3, Slot::Ink}, std::pair{2, Slot::Mark}}) {
        // Whole screen pixels each way from the pressed one.
        const platform::Size reach = form.scale().mapSize({half, half});
        form.canvas().box({centre.x - reach.width, centre.y - reach.height},
                          {centre.x + reach.width, centre.y + reach.height}, form.colour(slot));
    }
}

}  // namespace tap
