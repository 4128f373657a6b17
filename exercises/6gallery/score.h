#pragma once

#include "exercises/6gallery/material.h"

namespace gallery {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue sumsInPause = formats::value10;  ///< solved, when the pause has sums
inline constexpr formats::DefinedValue mainItems = formats::value12;    ///< the items of the main task
inline constexpr formats::DefinedValue frameWords = formats::value27;   ///< the words to be kept in mind
inline constexpr formats::DefinedValue mainPercentRight = formats::value15;
inline constexpr formats::DefinedValue framePercentRight = formats::value28;

/// Sets what a cancel record needs as well.
void describeRun(runtime::Session& session, const Parameters& parameters);

/// Works the result out from the session's lists, which hold the tasks and then the frames, and writes it.
void writeResult(runtime::Session& session, const Material& material);

}  // namespace gallery
