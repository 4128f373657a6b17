#pragma once

#include <string>
#include <vector>

#include "base/code_page.h"

namespace scribe {

/// The suite's files are OEM bytes; the editor holds UTF-8. Every byte comes back as it was read, the box characters
/// included, and a lone LF is shown and written as CR LF.
std::string textOfFile(const std::string& bytes, base::CodePage page);
/// A character that the page lacks is written in its stored form: its base letter, or a named sign ("€" as "EUR").
std::string fileOfText(const std::string& text, base::CodePage page);

/// The text as the editor's text box holds it: lines ended by LF alone. A CR that ends no line is kept as a
/// private-use character, so that it too is written back as read.
std::string editorTextOfFile(const std::string& bytes, base::CodePage page);
std::string fileOfEditorText(const std::string& text, base::CodePage page);

/// The characters of an editor text that the page cannot hold, each once, in the order they first appear.
std::vector<char32_t> lackingCharacters(const std::string& text, base::CodePage page);

/// The page of the suite's files in this language.
base::CodePage filePage(const std::string& languageCode);

}  // namespace scribe
