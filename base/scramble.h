#pragma once

#include <string>
#include <string_view>

namespace base {

/// Hides the bytes of a password or a name from a casual look; it is no encryption. It is its own inverse, and it
/// leaves blanks, commas, quotes and control bytes as they are, so the result passes through any field reader.
std::string VLMCR(std::string_view bytes);

inline std::string DECOD(std::string_view bytes) {
    return VLMCR(bytes);
}

}  // namespace base
