#pragma once

#include "tools/6intake/interview.h"

namespace intake {

/// Writes what the output file name asks for, and then the journal record if the logbook is kept.
void speichern(runtime::Session& session, const Arguments& arguments, Answers answers);

/// Marks "M.DAT" as cancelled until an answer replaces it. Done first, so that however the program ends, the main
/// program never takes an earlier answer, perhaps another person's. The other modes write nothing.
void presetCancel(const runtime::Session& session, const Arguments& arguments);

}  // namespace intake
