#pragma once

#include <string_view>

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

/// Every sign with the name that a picture of it has.
struct NamedTrafficSign {
    TrafficSign sign;
    std::string_view name;
};
inline constexpr NamedTrafficSign namedTrafficSigns[] = {
    {TrafficSign::NoOvertaking, "no overtaking"},
    {TrafficSign::EndOfNoOvertaking, "end of no overtaking"},
    {TrafficSign::MainRoad, "main road"},
    {TrafficSign::EndOfMainRoad, "end of main road"},
    {TrafficSign::SpeedLimit50, "speed limit 50"},
    {TrafficSign::SpeedLimit70, "speed limit 70"},
    {TrafficSign::SpeedLimit100, "speed limit 100"},
    {TrafficSign::EndOfSpeedLimit70, "end of speed limit 70"},
    {TrafficSign::EndOfRestrictions, "end of all restrictions"},
};

/// The width and height of a sign's square.
inline constexpr int trafficSignSize = 252;
/// The colour of the square around the sign.
inline constexpr platform::Colour trafficSignClear = platform::colours::darkMagenta;

/// The sign on its square.
platform::Canvas trafficSign(TrafficSign sign);

}  // namespace databuild
