#pragma once

#include "platform/canvas.h"

/// The road signs of the suite, for the generators of the programs that show them: the sign forest's sheets and the
/// picture editor's sign file.
namespace databuild {

enum class TrafficSign {
    NoOvertaking,
    EndOfNoOvertaking,
    MainRoad,
    EndOfMainRoad,
    SpeedLimit50,
    SpeedLimit70,
    SpeedLimit100,
    EndOfRestrictions,
    EndOfSpeedLimit70,
};

/// The width and height of a sign's square.
inline constexpr int trafficSignSize = 252;
/// The colour of the square around the sign.
inline constexpr platform::Colour trafficSignClear = platform::colours::darkMagenta;

/// The sign on its square.
platform::Canvas trafficSign(TrafficSign sign);

}  // namespace databuild
