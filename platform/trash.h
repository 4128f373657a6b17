#pragma once

#include <optional>
#include <string>

#include "base/error.h"

namespace platform {

/// Moves a file to the desktop's trash, from where the user can get it back. Where it could not be moved, the error
/// that says why; the file then stays where it was.
[[nodiscard]] std::optional<base::Error> moveToTrash(const std::string& path);

}  // namespace platform
