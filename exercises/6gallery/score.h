#pragma once

#include "exercises/6gallery/material.h"

namespace gallery {

/// Sets what a cancel record needs as well.
void describeRun(runtime::Session& session, const Parameters& parameters);

/// Works the result out from the session's lists, which hold the tasks and then the frames, and writes it.
void writeResult(runtime::Session& session, const Material& material);

}  // namespace gallery
