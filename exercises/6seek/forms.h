#pragma once

#include "exercises/6seek/symbol_rules.h"
#include "fonts/stroke_font.h"
#include "runtime/session.h"
#include "runtime/tally.h"

/// Each of these plays the tasks of the session's phase.
namespace seek {

/// `lastTarget` is left at the target of the last task.
runtime::Tally playSymbolSearch(runtime::Session& session, const SymbolParameters& parameters, fonts::StrokeFont& font,
                                char& lastTarget);

}  // namespace seek
