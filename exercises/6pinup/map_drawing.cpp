#include "exercises/6pinup/map_drawing.h"

#include "base/number.h"
#include "vector/interpreter.h"

namespace pinup {

std::vector<platform::Point> drawMap(runtime::ExerciseForm& form, const Lesson& lesson, const Task& task,
                                     Slot pointSlot) {
    const runtime::Scale& scale = form.scale();
    // The map is drawn about a whole pixel, which its points are measured from.
    const platform::PointF centre(form.sketch().at({320, 240}).rounded());
    const double mapScale = scale.scaleMin(4);
    form.zpaint(lesson.maps.picture(task.picture),
                {.at = centre, .colour = static_cast<int>(Slot::Map), .scale = mapScale, .fill = true});
    const double radius = scale.scaleMin(base::toInt(lesson.parameters.tolerance));
    std::vector<platform::Point> points;
    for (const Tag& tag : task.tags) {
        const platform::PointF at = vec::zpoint(centre, tag.length, tag.direction, mapScale);
        const platform::Colour colour = form.colour(pointSlot);
        form.canvas().circle(at, radius, colour, colour);
        points.push_back({base::toInt(at.x), base::toInt(at.y)});
    }
    return points;
}

platform::Font nameFont(const runtime::ExerciseForm& form) {
    platform::Font font = form.scale().font(10);
    font.bold = true;
    return font;
}

platform::Point besidePoint(const runtime::ExerciseForm& form, platform::Point point) {
    return {point.x + base::toInt(form.scale().scaleX(15)), point.y};
}

}  // namespace pinup
