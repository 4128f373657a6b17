#pragma once

#include <string>

namespace platform {

/// Moves a file to the desktop's trash, from where the user can get it back. False when it could not be moved.
[[nodiscard]] bool moveToTrash(const std::string& path);

}  // namespace platform
