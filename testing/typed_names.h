#pragma once

#include <string>
#include <vector>

#include "base/text.h"

namespace test {

/// Names that the suite's paths take for the file `name` (a lower-case name with an extension) where it exists:
/// another case, a trailing blank, a trailing dot, both, and the name itself.
inline std::vector<std::string> spellingsOf(const std::string& name) {
    const size_t dot = name.rfind('.');
    const std::string stem = name.substr(0, dot);
    const std::string extension = name.substr(dot + 1);
    const auto capital = [](const std::string& word) { return base::upper(word.substr(0, 1)) + word.substr(1); };
    return {base::upper(name), name + " ", capital(stem) + "." + capital(extension) + ".",
            stem.substr(0, 1) + base::upper(stem.substr(1)) + "." + extension + ". ", name};
}

}  // namespace test
