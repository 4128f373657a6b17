#include "platform/task_keys.h"

#include <cstdlib>

namespace platform {
namespace {

constexpr const char* variable = "VELMORA_GRAB_KEYBOARD";

}  // namespace

bool AreTaskKeysDisabled() {
    return std::getenv(variable) != nullptr;
}

void DisableTaskKeys(bool disable) {
    if (disable) {
        setenv(variable, "1", 1);
    } else {
        unsetenv(variable);
    }
}

}  // namespace platform
