#pragma once

#include <string>

#include "runtime/run/scale.h"

namespace intake {

inline constexpr double pointSize = 9.75;

/// Shows a line of text in a small framed form, scaled like the questions, and waits for OK. A message of several
/// lines, or one too wide for the screen, makes the form higher.
void FormMsgBox(const runtime::Scale& scale, const std::string& title, const std::string& message);

}  // namespace intake
