#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exercises/6solid/forms.h"
#include "runtime/form/exercise_form.h"
#include "runtime/form/timed_steps.h"

namespace solid {

/// The wire frame on the left of a form. A new picture is drawn over the old one in the background colour first, so
/// lines are never smoothed.
class SolidView {
public:
    SolidView(runtime::ExerciseForm& form, bool hideBackEdges) : form_(form), hideBackEdges_(hideBackEdges) {}

    /// A new solid: nothing of it is drawn yet.
    void show(const std::string& record);
    const Solid& solid() const { return solid_; }
    /// Turns and draws. The view takes no command while it draws.
    void turnAll(double degrees);
    void turnAbout(Axis axis, double degrees);
    void toggleBackEdges();
    void draw();
    bool busy() const { return busy_; }
    /// Keeps the view busy for `units` of the turning pause, so that the picture is seen after each step, and then
    /// calls `done`. The event loop goes on meanwhile; a new solid drops a pause that has not ended.
    void pause(int units, std::function<void()> done);
    /// Turns the new solid into view, `steps` times about all axes, each drawing followed by `units` of the pause,
    /// and then calls `done`. With no steps `done` comes at once.
    void spinIn(int steps, double degrees, int units, std::function<void()> done);

private:
    void outline(const Solid& solid, bool erase);

    runtime::ExerciseForm& form_;
    bool hideBackEdges_;
    Solid solid_;
    std::optional<Solid> drawn_;
    bool busy_ = false;
    runtime::TimedSteps pause_;
};

/// Milliseconds of one unit of the turning pause.
inline constexpr double pauseUnitMs = 1;

/// The menu on the right: one row per entry of the option word, questions taller than commands.
struct MenuRow {
    Option entry = Option::Spacer;
    double top = 0;
    double bottom = 0;
    bool question() const { return entry >= Option::AskFaces && entry <= Option::AskName; }
};

/// The rows for the option word; the last switched-on entry reaches down to the bottom of the screen.
std::vector<MenuRow> menuRows(const Parameters& parameters, bool demonstration);

/// Where the menu is, in design pixels.
inline constexpr double menuLeft = 394;
inline constexpr double menuRight = 636;
inline constexpr double arrowsLeft = 548;

/// Draws the entries' frames, texts and key labels; questions get their arrows unless `demonstration`.
void drawMenu(runtime::ExerciseForm& form, const Parameters& parameters, const std::vector<MenuRow>& rows,
              bool demonstration, bool invertedMarks);
/// Prints text with its lower edge at design height `bottom`.
void printAbove(runtime::ExerciseForm& form, double x, double bottom, const std::string& text, Slot slot,
                bool rightAligned = false, double points = 12);
/// Covers what printAbove printed there.
void coverAbove(runtime::ExerciseForm& form, double x, double bottom, const std::string& text,
                bool rightAligned = false);

}  // namespace solid
