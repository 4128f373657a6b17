#pragma once

#include <array>
#include <string>

#include "ddraw/speedcal/measurement.h"

// The tool reads no language files: it speaks German or English.

namespace speedcal {

enum class Language { German, English };

std::array<std::string, 3> introLines(Language language);
std::string cancelCaption(Language language);
std::string resultMessage(Language language, const Measurement& measurement, int monitorFrequency);

}  // namespace speedcal
