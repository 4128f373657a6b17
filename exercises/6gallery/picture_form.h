#pragma once

#include "exercises/6gallery/material.h"
#include "runtime/forms/task_form.h"

namespace gallery {

using runtime::Orbit;
using runtime::OrbitTracer;

/// Where a form shows its items.
struct Stage {
    /// The design height of a vector picture's start point.
    int vectorY = 192;
    /// Pictures move to the left.
    bool besideList = false;
};

/// A form that goes through the run's items, one for each task. The demonstration, the naming, the recall and the
/// new-or-seen forms all draw the same items in five kinds, an orbit picture traced over time and cut short by a key or
/// a click, and book each answer with its item; a task form alone knows nothing of items.
class PictureForm : public runtime::TaskForm {
protected:
    PictureForm(runtime::Session& session, const Material& material, const runtime::TaskLayout& layout,
                const Stage& stage);

    /// Clears the form and draws the task's item. An orbit picture takes a while, and a key or a click cuts it short.
    void drawItem();
    /// Once for each drawItem, from within it or later.
    virtual void onItemDrawn() {}
    void stopDrawing();
    void onMouseClick(const platform::MouseEvent&) override { stopDrawing(); }

    int taskNo() const { return session().phase.taskNo; }
    /// Takes the task's answer, with its item.
    void answerTask(bool right);

    /// The look of a hidden label in the colour for messages.
    platform::Look caption(runtime::DesignLook design) const;
    /// Shows a text on such a label, in a smaller font than `usual` if it is too long.
    static void say(platform::Label& label, const std::string& text, const platform::Font& usual);

    const Material& material_;
    const Parameters& parameters_ = material_.parameters;

private:
    void draw(const Word& word);
    void draw(const runtime::TilePattern& tile);
    void draw(const Orbit& orbit);
    void draw(const vec::Picture& picture);
    void draw(const Bitmap& bitmap);
    void traceOrbit();

    Stage stage_;
    Area area_ = pictureArea(parameters_, stage_.besideList);
    std::optional<OrbitTracer> tracer_;
    double tracingSince_ = 0;
    platform::Timer traceTimer_{[this] { traceOrbit(); }};
};

}  // namespace gallery
