#pragma once

#include <string_view>

namespace formats {

inline constexpr std::string_view charsetFileName = "charset";

/// The font character set that the file lists for a language, 0 if it lists none.
int ReadCharset(std::string_view path, std::string_view languageCode);

}  // namespace formats
