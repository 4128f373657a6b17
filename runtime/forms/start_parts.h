#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/timer.h"
#include "runtime/run/profile.h"
#include "runtime/run/scale.h"

/// The parts of a first screen that need no session, so that the full-screen exercises can use them too.
namespace runtime {

struct InstructionLayout {
    platform::Font font;  ///< scaled
    platform::Colour colour = platform::colours::black;
    int top = 0;
    /// Whether the gaps around a rule grow with the screen.
    bool scaledRuleGaps = false;
    /// A line with more than four marks "<t" is a table of cells 90 design pixels wide, in which the characters 24
    /// and 25 are arrows up and down; elsewhere "<-+" is the sign of the Enter key.
    bool keySigns = false;
    /// The sign "│" starts the next column, 206 design pixels on from the last, with a short rule, and "■" is a small
    /// filled box, as for a key to be pressed.
    bool columnRules = false;
};

/// Prints lines and rules from the left edge of the play area. Nothing wraps or scrolls.
void printInstruction(platform::Canvas& canvas, const Scale& scale, const std::vector<std::string>& lines,
                      const InstructionLayout& layout);

/// The design bounds of a variant's button, from 0. They stand in one centred row, or in two if there are many.
DesignRect letterBounds(int index, int count, int top);
inline constexpr double letterPoints = 10;

/// The title that announces a practice run. It climbs from the bottom left corner and leaves a trail.
class ClimbingTitle {
public:
    ClimbingTitle(platform::Form& form, const Scale& scale, std::string title, TitleLimits limits);

    /// `onEnd` is called when the next copy would pass the limits.
    void start(std::function<void()> onEnd);

private:
    void step();

    platform::Form& form_;
    const Scale& scale_;
    std::string title_;
    TitleLimits limits_;
    platform::Font font_;
    platform::PointF at_;
    std::function<void()> onEnd_;
    platform::Timer timer_{[this] { step(); }};
};

}  // namespace runtime
