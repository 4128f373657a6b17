#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"

/// Paths that the suite's files name. A letter that the code page lacks would be stored as another letter, and the
/// stored path would then name another file, so such a path is refused with the letters named.
namespace formats {

/// The characters of the path that the page cannot hold, each once and in the order they first appear, with a blank
/// between them ("Ł ź"); empty when the page holds them all.
std::string unstorableLetters(std::string_view path, base::CodePage page);
/// The message that refuses the path, in German or in English; empty when the page holds the whole path.
std::string unstorablePathMessage(std::string_view path, base::CodePage page, bool german);

}  // namespace formats
