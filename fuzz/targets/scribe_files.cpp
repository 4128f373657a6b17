#include <array>

#include "base/file.h"
#include "fuzz/fuzz.h"
#include "tools/scribe/oem_text.h"
#include "tools/scribe/settings_file.h"

// The same bytes as a text that the editor opens and saves unchanged, and as its settings file.
void fuzz::read(std::string_view bytes) {
    constexpr std::array<std::string_view, 4> pages{"USA", "D", "PL", "TR"};
    const base::CodePage page = scribe::filePage(std::string(pages[bytes.size() % pages.size()]));
    std::string expected;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) expected += '\r';
        expected += bytes[i];
    }
    const std::string file(bytes);
    if (scribe::fileOfEditorText(scribe::editorTextOfFile(file, page), page) != expected) std::abort();
    if (scribe::fileOfText(scribe::textOfFile(file, page), page) != expected) std::abort();

    putFile("scribe.ini", bytes);
    scribe::SettingsFile::load("scribe.ini").save();
    const std::string saved = base::readFile("scribe.ini");
    scribe::SettingsFile::load("scribe.ini").save();
    if (base::readFile("scribe.ini") != saved) std::abort();
}
