#include "formats/path_names.h"

#include <algorithm>
#include <vector>

#include "base/text.h"

namespace formats {

namespace {

bool isCarried(char32_t character, std::optional<base::CodePage> page, PathSpelling spelling) {
    if (character < U' ' || character == U'\x7f') return false;
    if (character == U'"' && spelling != PathSpelling::CommandLine) return false;
    if (character == U'\\' && spelling == PathSpelling::Host) return false;
    return !page || base::encodeCharacter(character, *page);
}

}  // namespace

std::string unstorableLetters(std::string_view path, std::optional<base::CodePage> page, PathSpelling spelling) {
    std::vector<char32_t> found;
    for (const char32_t character : base::codePoints(path)) {
        if (!isCarried(character, page, spelling) && std::ranges::find(found, character) == found.end())
            found.push_back(character);
    }
    return base::namedCharacters(found);
}

std::string unstorablePathMessage(std::string_view path, std::optional<base::CodePage> page, bool german,
                                  PathSpelling spelling) {
    const std::string letters = unstorableLetters(path, page, spelling);
    if (letters.empty()) return {};
    const std::string shown(path);
    return german ? "Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: " + letters + "\n" +
                        shown + "\nBitte wählen Sie einen Pfad ohne diese Zeichen."
                  : "The suite's files cannot hold these characters of the path: " + letters + "\n" + shown +
                        "\nPlease choose a path without them.";
}

}  // namespace formats
