#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/6clock/parameters.h"
#include "exercises/6clock/rules.h"
#include "runtime/dials/clock_dial.h"
#include "runtime/form/auto_repeat.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"

namespace clocks {

/// Characters of a hint line that are drawn as arrows.
inline constexpr char arrowUp = 24;
inline constexpr char arrowDown = 25;
inline constexpr char arrowRight = 26;
inline constexpr char arrowLeft = 27;

/// The key hint of a setting task: "/" and "\" become the forward and backward arrows, with those pointing up and
/// down too where asked.
std::string keyHint(const Parameters& parameters, bool upDownArrows);

/// The clock on a form: the dial in its levels of detail, the hands, the digital box and the hint line below.
class ClockFace {
public:
    ClockFace(runtime::ExerciseForm& form, const Parameters& parameters);

    DetailLevels& levels() { return levels_; }
    /// The disc and the levels up to `startLevel`; the hands have yet to be drawn.
    void drawFace(int startLevel);
    /// One step of detail. Returns whether it added a level.
    bool addDetail();
    /// Moves the hands to a position, and brings the digital box up to date once it is shown.
    void drawHands(int position);
    /// The two lines of the target, from the centre.
    void drawSolution(int target);
    /// Clears the strip below the clock and prints the line there.
    void printHint(std::string_view text);
    void clearHintStrip();

    /// What the form does when help runs out, or a step adds nothing.
    std::function<void()> onHelpSpent;
    std::string hintWithoutHelp;

private:
    void drawLevel(int level);
    /// The digital box: its frame, and the time inside.
    void drawDigitalFrame();
    void printDigital(int hour, int minutes);
    platform::Colour colour(Slot slot) const { return form_.colour(slot); }

    runtime::ExerciseForm& form_;
    const Parameters& parameters_;
    runtime::ClockDial dial_;
    platform::Font dialFont_;
    platform::Font hintFont_;
    std::array<std::string, 12> numerals_;
    DetailLevels levels_;
    int position_ = 0;
    bool hintShown_ = false;
    /// The outline of the hands as last drawn on the screen, to erase them.
    std::vector<platform::PointF> minuteHandPixels_;
    std::vector<platform::PointF> hourHandPixels_;
};

/// The four labels that step the hands, ">" and "<" a minute, ">>" and "<<" a minute and, once held for half a
/// second, five minutes every tenth of a second.
class Steppers {
public:
    /// `step` gets the minutes to add.
    Steppers(runtime::ExerciseForm& form, std::function<void(int)> step);

    void setVisible(bool visible);
    void stop();
    /// A step of a minute becomes one of five while a label is held.
    int minutes(int sense) const;

private:
    platform::Look look(runtime::ExerciseForm& form, runtime::DesignRect bounds, const char* caption) const;

    std::function<void(int)> step_;
    runtime::LabelButton forward_;
    runtime::LabelButton back_;
    runtime::LabelButton fastForward_;
    runtime::LabelButton fastBack_;
    runtime::AutoRepeat forwardRepeat_;
    runtime::AutoRepeat backRepeat_;
};

}  // namespace clocks
