#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/timer.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"
#include "runtime/form/timed_steps.h"

namespace runtime {

/// Where the demonstration's controls stand and how it ends, in design pixels. The buttons' captions are the shared
/// texts' forward, back and end captions; their first letters press them too, in that order.
struct DemoLayout {
    std::string_view place = "formdemo";
    /// The form's own font, in design points.
    double pointSize = 12;
    DesignLook forward;
    /// In place of the shared texts' forward caption, such as their next caption.
    std::string forwardCaption;
    /// When the key of the forward caption's first letter turns the page.
    KeyPress forwardKey = KeyPress::Down;
    DesignLook back;
    DesignLook end;
    /// The running seconds.
    DesignLook seconds;
    /// Seconds; at most 0 means none.
    double limit = 0;
    /// Whether the limit ends the demonstration once it is reached, or only once it has been passed.
    bool endAtLimit = true;
    /// With a text here, the end of the demonstration hides the controls, clears the form, stops the clock and shows
    /// the text centred at this height for two seconds, however it ended. Without one the form simply closes.
    std::string closingText;
    double closingTop = 220;
    double closingSeconds = 2;
};

/// A demonstration that the client pages through with three buttons, for as long as the limit allows. The exercise
/// draws the pages; the form keeps the clock.
class DemoForm : public ExerciseForm {
public:
    DemoForm(Session& session, const DemoLayout& layout);

    /// Seconds since the form was made; once it has ended, the seconds it ran.
    double elapsed() const;
    bool timeIsUp() const { return timeIsUp_; }
    /// The demonstration has ended and shows its closing text.
    bool finished() const { return end_ >= 0; }

protected:
    /// Draws the page shown now on a wiped form.
    virtual void drawPage() = 0;
    /// Moves on (1) or back (-1): how far, and what lies beyond the ends, is the exercise's own, such as wrapping
    /// round or stopping at the last page.
    virtual void turnPage(int direction) = 0;
    /// The text of the seconds label.
    virtual std::string secondsText(double seconds) const = 0;
    /// Ends the demonstration, as its end button does.
    void finish();

private:
    void onActivate() override { drawPage(); }
    void turn(int direction);
    void watchClock();

    DemoLayout layout_;
    const double start_;
    double end_ = -1;
    bool timeIsUp_ = false;

    platform::Label seconds_;
    platform::Label closing_;
    platform::Button forward_;
    platform::Button back_;
    platform::Button leave_;
    // The first letter of a caption presses its button, which takes the focus as a click would give it.
    CaptionKey forwardKey_{*this, forward_, true, layout_.forwardKey};
    CaptionKey backKey_{*this, back_, true};
    CaptionKey leaveKey_{*this, leave_, true};
    platform::Timer timer_{[this] { watchClock(); }};
    /// The closing text stands for its time before the form closes.
    TimedSteps closingSteps_;
};

}  // namespace runtime
