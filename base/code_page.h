#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

/// The 8-bit encodings of the suite's files. Hand-over and text files are in an OEM page.
enum class CodePage {
    Oem850 = 850,
    Oem852 = 852,
    Oem857 = 857,
    Ansi1250 = 1250,
    Ansi1252 = 1252,
    Ansi1254 = 1254,
};

/// The pages of a language code ("D", "USA", "PL", ...); an unknown code counts as western.
CodePage oemPage(std::string_view languageCode);
CodePage ansiPage(std::string_view languageCode);
/// The window page that goes with an OEM page.
CodePage ansiPage(CodePage oem);

/// Bytes to UTF-8. Bytes that the page leaves undefined become private-use characters, so encode() restores them.
std::string decode(std::string_view bytes, CodePage page);
char32_t decodeByte(unsigned char byte, CodePage page);

/// UTF-8 to bytes; a character that the page lacks becomes "?".
std::string encode(std::string_view text, CodePage page);
std::optional<unsigned char> encodeCharacter(char32_t character, CodePage page);
bool canEncode(std::string_view text, CodePage page);

}  // namespace base
