#pragma once

#include <array>
#include <optional>

#include "exercises/6bearing/rules.h"
#include "runtime/task_form.h"

namespace bearing {

/// What reading and setting share: the title, the compass, the pointer, and the judgement with its feedback.
class CompassForm : public runtime::TaskForm {
protected:
    /// In design pixels.
    struct Layout {
        std::string_view place;
        platform::Rect continueBounds;
        int feedbackTop = 0;
        runtime::OkButtonStyle ok;
        /// A held key steps the pointer on.
        bool autoRepeats = false;
    };

    CompassForm(runtime::Session& session, const Parameters& parameters, const Layout& layout);

    const Parameters& parameters() const { return parameters_; }

    /// Clears the last task away.
    void showTitle(Text title);
    /// Returns when the needle has come to rest.
    void showCompass(const Task& task);
    void drawPointer(int angle, Slot slot);
    /// Takes the answer, which is that many degrees off.
    void feedback(int error);

private:
    using NeedleOutline = std::array<platform::PointF, 4>;

    void swingNeedle(double restAngle);
    NeedleOutline needleAt(double angle) const;
    void drawNeedle(double angle);
    void traceNeedle(const NeedleOutline& outline, Slot northHalf, Slot southHalf);

    const Parameters& parameters_;
    vec::Picture pointer_;
    std::optional<NeedleOutline> shownNeedle_;
    platform::Label feedback_;
};

}  // namespace bearing
