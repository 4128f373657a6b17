#pragma once

// Keeps a client from switching away from a running exercise.
//
// Only the program that owns the focused window can hold the keyboard, so the switch is handed down to the programs
// started while it is on. Their window grabs the keyboard, and the display ends the grab when they end or die.

namespace platform {

bool AreTaskKeysDisabled();
void DisableTaskKeys(bool disable);

}  // namespace platform
