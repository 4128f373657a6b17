#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "testing/player.h"

namespace test {

/// Faults of layout that show only on some screens, looked for on whatever the program shows:
/// - something drawn around the cancel button or the task number, where the client must see them at a glance;
/// - a control whose frame, fill or text reaches out of the play area;
/// - a text printed on the canvas over another text;
/// - anything drawn beside a play area that is smaller than the screen, as by a form that forgot to map its design
///   coordinates;
/// - a control's text that does not fit the control.
/// Each fault names the form's title, where it has one.
class ScreenChecks {
public:
    ScreenChecks(platform::Size screen, platform::Size playArea);

    /// Looks at the screen as it is now.
    void look(const Player& player);
    /// One line for each fault, as it was first seen.
    std::vector<std::string> faults() const;

private:
    void fault(const std::string& kind, const std::string& detail);
    void checkCorner(const Player& player, const platform::Form& form);
    void checkControls(const Player& player, const platform::Form& form);
    void checkPrintedTexts(const Player& player, const platform::Form& form);
    void checkBesidePlayArea(const Player& player, const platform::Form& form);
    void checkClipped(const Player& player);

    platform::Size screen_;
    platform::Rect playArea_;
    /// `bounds` with so many units of the design grid around them, within the play area. A unit across and a unit down
    /// are rounded up to whole pixels each, so that a unit of two pixels and a quarter is not taken for two.
    platform::Rect withRoom(platform::Rect bounds, int units) const;

    /// The room to be kept free around the cancel button and the task number. A line that passes closer seems to belong
    /// to them; one that passes under them hides part of them. The button's raised edge sets it apart; letters have no
    /// edge, and a line a unit or two under them reads as underlining them.
    static constexpr int cancelRoom = 1;
    static constexpr int numberRoom = 3;
    /// A unit of the design grid in screen pixels, across and down.
    double unitWidth_;
    double unitHeight_;
    int look_ = 0;
    std::string title_;
    std::map<std::string, std::string> faults_;
};

}  // namespace test
