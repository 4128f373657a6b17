#include "tools/scribe/oem_text.h"

#include "base/text.h"

namespace scribe {

std::string textOfFile(const std::string& bytes, base::CodePage page) {
    std::string withReturns;
    withReturns.reserve(bytes.size() + bytes.size() / 16);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) withReturns += '\r';
        withReturns += bytes[i];
    }
    return base::decode(withReturns, page);
}

std::string fileOfText(const std::string& text, base::CodePage page) {
    return base::encodeStorable(text, page);
}

namespace {
constexpr std::string_view keptReturn = "\uE00D";
}

std::string editorTextOfFile(const std::string& bytes, base::CodePage page) {
    const std::string text = textOfFile(bytes, page);
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            result += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            result += keptReturn;
    }
    return result;
}

std::string fileOfEditorText(const std::string& text, base::CodePage page) {
    std::string withReturns;
    withReturns.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, keptReturn.size(), keptReturn) == 0) {
            withReturns += '\r';
            i += keptReturn.size() - 1;
            continue;
        }
        if (text[i] == '\n') withReturns += '\r';
        withReturns += text[i];
    }
    return fileOfText(withReturns, page);
}

std::vector<char32_t> lackingCharacters(const std::string& text, base::CodePage page) {
    std::vector<char32_t> lacking = base::unstorable(text, page);
    std::erase(lacking, base::codePoints(keptReturn).front());
    return lacking;
}

base::CodePage filePage(const std::string& languageCode) {
    return base::oemPage(languageCode);
}

}  // namespace scribe
