#pragma once

#include <optional>
#include <string>

#include "formats/vvor.h"
#include "platform/input.h"
#include "runtime/run/keys.h"
#include "runtime/run/session.h"

namespace runtime {

/// Whether the key is the hot key with which the therapist cancels a run.
bool isCancelKey(const formats::VvorSettings& settings, const platform::KeyEvent& key);

/// Whether this press of the key is its first, not an auto-repeat: for a key that answers, so that holding it answers
/// once. Keys that step a pointer or turn a solid take their repeats on purpose.
inline bool pressedOnce(const platform::KeyEvent& key, int code) {
    return key.code == code && !key.repeat;
}

/// True for the key of the yes word, false for that of the no word, nothing for any other.
std::optional<bool> yesOrNo(const Session& session, int keyCode);

/// The letter under which the task lines note a yes or a no.
std::string answerLetter(const Session& session, bool yes);

}  // namespace runtime
