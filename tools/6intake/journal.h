#pragma once

#include "tools/6intake/interview.h"

namespace intake {

/// Appends the answers to "INTAKEJ.DBF" in the results folder. A table that is missing or of another kind only gives a
/// message box: the person's own files are already written.
void WriteIntakeJ(runtime::Session& session, const Answers& answers, const std::string& modeWord);

}  // namespace intake
