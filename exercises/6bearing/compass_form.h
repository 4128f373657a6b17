#pragma once

#include <array>
#include <functional>
#include <optional>

#include "exercises/6bearing/rules.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"

namespace bearing {

/// What reading and setting share: the title, the compass, the pointer, and the judgement with its feedback. A base
/// form rather than a part, because it makes the task layout of both, and the swing of the needle and the judgement run
/// through the task form's own steps: the answer is awaited only once the needle is at rest, and judged by answer().
class CompassForm : public runtime::TaskForm {
protected:
    /// On the design grid.
    struct Layout {
        std::string_view place;
        runtime::DesignRect continueBounds;
        int feedbackTop = 0;
        runtime::OkButtonStyle ok;
        /// A held key steps the pointer on.
        bool autoRepeats = false;
    };

    CompassForm(runtime::Session& session, const Parameters& parameters, const Layout& layout);

    const Parameters& parameters() const { return parameters_; }

    /// Clears the last task away.
    void showTitle(Text title);
    /// Calls `atRest` once the needle has come to rest, at once where it does not swing.
    void showCompass(const Task& task, std::function<void()> atRest);
    void drawPointer(int angle, Slot slot);
    /// Takes the answer, which is that many degrees off.
    void feedback(int error);

private:
    /// The needle's corners on the screen.
    using NeedlePixels = std::array<platform::PointF, 4>;

    void swingNeedle(double restAngle, std::function<void()> atRest);
    NeedlePixels needlePixelsAt(double angle);
    void drawNeedle(double angle);
    void traceNeedle(const NeedlePixels& outline, Slot northHalf, Slot southHalf);

    const Parameters& parameters_;
    vec::Picture pointer_;
    std::optional<NeedlePixels> shownNeedlePixels_;
    platform::Label feedback_;
    int swungFrames_ = 0;
    runtime::TimedSteps swing_;
};

}  // namespace bearing
