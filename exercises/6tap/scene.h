#pragma once

#include <string>

#include "exercises/6tap/picture_list.h"
#include "platform/canvas.h"
#include "runtime/form/exercise_form.h"

namespace tap {

/// The picture of an item on a form: centred on the area above the labels, or at the top left if it is larger. Its
/// pixels are design pixels, so the target rectangles of the list scale with it.
class ScenePicture {
public:
    /// Paints the item's picture, over the marks of the task before. Another picture than the last clears the form.
    void paint(runtime::ExerciseForm& form, const Item& item);

    /// A press well inside the picture, which counts as an answer.
    bool takesPress(const runtime::Scale& scale, platform::Point pressPixel) const;
    /// A press on the item's target, its edges included.
    bool onTarget(const runtime::Scale& scale, platform::Point pressPixel, const Item& item) const;

    /// Outlines the item's target: two lines in the ink and two inside them in the mark colour.
    void frameTarget(runtime::ExerciseForm& form, const Item& item) const;
    /// Marks where the client pressed.
    static void markPress(runtime::ExerciseForm& form, platform::Point pressPixel);

private:
    std::string path_;
    platform::Canvas picture_;
    /// The design position of its top left corner.
    int x_ = 0;
    int y_ = 0;
};

}  // namespace tap
