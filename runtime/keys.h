#pragma once

#include <optional>
#include <string>

#include "formats/vvor.h"
#include "platform/input.h"
#include "runtime/session.h"

namespace runtime {

/// Whether the key is the hot key with which the therapist cancels a run.
bool isCancelKey(const formats::VvorSettings& settings, const platform::KeyEvent& key);

/// True for the key of the yes word, false for that of the no word, nothing for any other.
std::optional<bool> yesOrNo(const Session& session, int keyCode);

/// The letter under which the task lines note a yes or a no.
std::string answerLetter(const Session& session, bool yes);

}  // namespace runtime
