#pragma once

#include <optional>

#include "platform/geometry.h"

namespace vec {

/// The ways in which programs read the picture language differently.
struct Dialect {
    /// Degrees by which the arc of a rounded polygon corner reaches beyond the sides.
    int cornerOvershoot = 20;
    int maxCorners = 10;
    /// A polygon leaves the ends of its sides in the stored points from 3 on and from this one on.
    int secondCornerSlot = 13;
    /// The command O exists. Without it, O is a line of no length like any unknown letter.
    bool shadowedPolygons = false;
    /// How far the corner arcs of O reach, where that differs from those of V.
    std::optional<int> shadowedCornerOvershoot = {};
    /// The command H draws a polygon through the points of the steps that follow it, up to a field that begins with
    /// "#", and fills it. Without it, H is a line like any unknown letter.
    bool filledPolygons = false;
    /// Q paints its shadow and face as solid discs over whatever lies beneath, instead of flood-filling them.
    bool solidDiscs = false;
    /// X takes its whole-numbered random angles as radians.
    bool dotAnglesInRadians = false;
    /// I starts at the current point and i goes around it, instead of the other way round.
    bool swappedChordArcs = false;
    /// Numbers stay as read until used as a palette slot, a stored point or a count of a loop: arcs end at fractions
    /// of a degree, W and V take fractional counts and turns, and X scatters its dots at unrounded distances.
    bool unroundedNumbers = false;
    /// A malformed picture just ends where the fault is, instead of raising an error.
    bool stopAtFault = false;
    /// With stopAtFault: a message box tells that the picture was stopped, and drawing goes on after it.
    bool faultBox = false;
    /// Fills that start outside this area, its right and bottom edges included, are skipped.
    std::optional<platform::Rect> fillArea = {};

    constexpr int storedPoints() const { return secondCornerSlot + (maxCorners > 10 ? maxCorners : 10); }

    constexpr Dialect fillingOnlyIn(platform::Rect area) const {
        Dialect result = *this;
        result.fillArea = area;
        return result;
    }
};

namespace dialects {

inline constexpr Dialect standard{.maxCorners = 9};
/// 6sums and the programs that share its start form.
inline constexpr Dialect arithmetic{.cornerOvershoot = 5, .dotAnglesInRadians = true};
/// 6hue: the letters of its colour words.
inline constexpr Dialect colourWords{.cornerOvershoot = 5, .dotAnglesInRadians = true, .unroundedNumbers = true};
/// 6retain.
inline constexpr Dialect memorise{};
/// The maps of the atlas: polygons of up to 10 corners, 23 stored points, no shadowed polygon.
inline constexpr Dialect map{};
/// 6bearing; to be limited to the play area.
inline constexpr Dialect compass{.swappedChordArcs = true, .stopAtFault = true};
/// 6gallery; to be limited to the play area.
/// 6numeral: polygons of up to 12 corners that leave their ends from 15 on, and the shadowed polygon.
inline constexpr Dialect numeral{
    .cornerOvershoot = 5, .maxCorners = 12, .secondCornerSlot = 15, .shadowedPolygons = true};
inline constexpr Dialect archive{.maxCorners = 12, .secondCornerSlot = 15, .shadowedPolygons = true};
/// The picture editor draws every picture that any program reads, with the filled polygon besides.
inline constexpr Dialect pictureEditor{
    .maxCorners = 12, .secondCornerSlot = 15, .shadowedPolygons = true, .filledPolygons = true};
/// 6coins: the arithmetic dialect with coins that have up to 12 corners, a broad shadow and solid round faces.
inline constexpr Dialect money{.cornerOvershoot = 5,
                               .maxCorners = 12,
                               .secondCornerSlot = 15,
                               .shadowedPolygons = true,
                               .shadowedCornerOvershoot = 20,
                               .solidDiscs = true,
                               .dotAnglesInRadians = true};

}  // namespace dialects

}  // namespace vec
