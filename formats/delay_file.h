#pragma once

#include <string>
#include <string_view>
#include <vector>

/// "delay": its second line says how many times faster than 60 frames a second this machine's display runs.
namespace formats {

inline constexpr std::string_view delayFileName = "delay";

/// Throws InputPastEnd for a short file and InvalidFileFormat for a factor that is not above 0.
double ReadDelay(std::string_view path);

/// The calibration reads all lines, then writes them back with the new factor as the second.
std::vector<std::string> readDelayLines(std::string_view path);
void WriteDelay(std::string_view path, std::vector<std::string> lines, double speedFactor);

}  // namespace formats
