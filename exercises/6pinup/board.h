#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

/// Where the name tags of a task are: in the column, held by the pointer, or lying on a point. Tags and points count
/// from 1; tag t belongs on point t.
namespace pinup {

/// The first point whose hit square holds `at`, or 0. Both sides of the square are `halfWidth` from the point, and the
/// edge is outside: the lower point wins where squares overlap.
int hitPoint(const std::vector<platform::Point>& points, platform::Point at, int halfWidth);

/// The column slot under a pointer height, all in screen pixels: `top` is the height of the design grid's top edge,
/// `slotHeight` the scaled 32 pixels of a slot and `lead` the scaled 10 that centre the slots on their frames. The
/// first tag's slot is 1; above and below the column come numbers outside 1 to the tag count.
int columnSlot(int y, int top, int lead, int slotHeight);

class Board {
public:
    explicit Board(int tagCount) : onPoint_(tagCount + 1, 0) {}

    int tagCount() const { return static_cast<int>(onPoint_.size()) - 1; }
    std::optional<int> held() const { return held_; }
    /// The tag on a point, or 0.
    int tagOn(int point) const { return onPoint_.at(point); }
    bool isPlaced(int tag) const;

    /// Takes a tag from the column, if it is there and no tag is held.
    bool pickUp(int tag);
    /// Lays the held tag on a free point.
    bool drop(int point);
    /// Puts the held tag back into the column.
    std::optional<int> cancel();
    /// Puts the tag on a point back into the column, when nothing is held. Returns that tag.
    std::optional<int> takeBack(int point);

    /// Tags lying on their own point.
    int rightCount() const;

private:
    std::vector<int> onPoint_;
    std::optional<int> held_;
};

}  // namespace pinup
