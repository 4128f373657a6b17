#pragma once

#include "exercises/6gallery/archive.h"
#include "exercises/6gallery/material.h"
#include "runtime/forms/start_form.h"

namespace gallery {

/// Writes the given and the recalled names to "ARC.DAT" in the person's folder, if the alternative asks for that and
/// there is a person. A failure is reported, and no more: it must not cost the run its result.
void writeProtocol(runtime::Session& session, const Material& material, const Archive& archive,
                   const runtime::StartChoice& choice);

}  // namespace gallery
