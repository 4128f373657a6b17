#include "exercises/6tap/scene.h"

#include "base/error.h"
#include "base/number.h"
#include "base/path.h"
#include "exercises/6tap/parameters.h"
#include "runtime/require.h"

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
    form.canvas().stretch(picture_, form.scale().mapRect({x_, y_, picture_.width(), picture_.height()}),
                          {.smooth = true});
}

bool ScenePicture::takesPress(const runtime::Scale& scale, platform::Point at) const {
    const double left = scale.mapX(x_ + edgeMargin);
    const double right = scale.mapX(x_ - edgeMargin) + scale.scaleX(picture_.width());
    const double top = scale.mapY(y_ + edgeMargin);
    const double bottom = scale.mapY(y_ - edgeMargin) + scale.scaleY(picture_.height());
    return !picture_.empty() && left < at.x && at.x < right && top < at.y && at.y < bottom;
}

bool ScenePicture::onTarget(const runtime::Scale& scale, platform::Point at, const Item& item) const {
    return scale.mapX(item.left + x_) <= at.x && at.x <= scale.mapX(item.right + x_) &&
           scale.mapY(item.top + y_) <= at.y && at.y <= scale.mapY(item.bottom + y_);
}

void ScenePicture::frameTarget(runtime::ExerciseForm& form, const Item& item) const {
    const runtime::Scale& scale = form.scale();
    const platform::PointF from = rounded(scale.map({double(item.left + x_), double(item.top + y_)}));
    const platform::PointF to = rounded(scale.map({double(item.right + x_), double(item.bottom + y_)}));
    for (int line = 0; line < 4; ++line) {
        const platform::Colour colour = form.colour(line < 2 ? Slot::Ink : Slot::Mark);
        form.canvas().box({from.x + line, from.y + line}, {to.x - line, to.y - line}, colour);
    }
}

void ScenePicture::markPress(runtime::ExerciseForm& form, platform::Point at) {
    const runtime::Scale& scale = form.scale();
    const platform::PointF centre(at);
    for (const auto& [half, slot] : {std::pair{3, Slot::Ink}, std::pair{2, Slot::Mark}}) {
        const double dx = base::roundHalfEven(scale.scaleX(half));
        const double dy = base::roundHalfEven(scale.scaleY(half));
        form.canvas().box({centre.x - dx, centre.y - dy}, {centre.x + dx, centre.y + dy}, form.colour(slot));
    }
}

}  // namespace tap
