#include "formats/path_names.h"

#include <vector>

#include "base/text.h"

namespace formats {

std::string unstorableLetters(std::string_view path, base::CodePage page) {
    std::u32string listed;
    for (const char32_t character : base::unstorable(path, page)) {
        if (!listed.empty()) listed += U' ';
        listed += character;
    }
    return base::toUtf8(listed);
}

std::string unstorablePathMessage(std::string_view path, base::CodePage page, bool german) {
    const std::string letters = unstorableLetters(path, page);
    if (letters.empty()) return {};
    const std::string shown(path);
    return german ? "Die Dateien des Programms können diese Zeichen des Pfads nicht aufnehmen: " + letters + "\n" +
                        shown + "\nBitte wählen Sie einen Pfad ohne diese Zeichen."
                  : "The suite's files cannot hold these characters of the path: " + letters + "\n" + shown +
                        "\nPlease choose a path without them.";
}

}  // namespace formats
