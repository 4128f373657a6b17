#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// How a character that the page lacks is stored: a letter with a diacritic as its base letter ("Ł" as "L", "ą" as
/// "a", "Æ" as "AE"), a sign by a named replacement ("€" as "EUR", "–" as "-", "„" as a plain double quote), a
/// combining mark not at all (its letter stays), anything else as "?". What the page holds is itself.
std::string storedForm(char32_t character, CodePage page);
/// Whether the page holds the character or it has a stored form better than "?". A field refuses the others.
bool hasStoredForm(char32_t character, CodePage page);
/// The text, in UTF-8, as the page will store it: what the page holds unchanged, the rest in its stored form. A field
/// shows this before the text is accepted, so that nothing is changed behind the user's back.
std::string storable(std::string_view text, CodePage page);
/// The characters of the text that the page cannot hold, each once, in the order they first appear.
std::vector<char32_t> unstorable(std::string_view text, CodePage page);
/// The characters as a message names them, with a blank between them ("Ł ź"); one that shows nothing, a control
/// character, by its number ("U+000A").
std::string namedCharacters(const std::vector<char32_t>& characters);
/// encode() of storable(): no character becomes a question mark that has a better stored form.
std::string encodeStorable(std::string_view text, CodePage page);

}  // namespace base
