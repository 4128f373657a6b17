#include "base/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/text.h"

namespace base {
namespace {

constexpr int firstHighByte = 128;
constexpr char32_t privateUseBase = 0xF700;
using HighHalf = std::array<char32_t, 128>;

HighHalf loadHighHalf(CodePage page) {
    const std::string name = "CP" + std::to_string(static_cast<int>(page));
    const iconv_t converter = iconv_open("WCHAR_T", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) throw Error(ErrorCode::Internal, name);
    HighHalf table;
    for (size_t i = 0; i < table.size(); ++i) {
        char byte = static_cast<char>(firstHighByte + i);
        char* in = &byte;
        char* out = reinterpret_cast<char*>(&table[i]);
        size_t inLeft = 1;
        size_t outLeft = sizeof(char32_t);
        iconv(converter, &in, &inLeft, &out, &outLeft);
        if (outLeft != 0) table[i] = privateUseBase + firstHighByte + i;
    }
    iconv_close(converter);
    return table;
}

template <CodePage page>
const HighHalf& cached() {
    static const HighHalf table = loadHighHalf(page);
    return table;
}

const HighHalf& highHalf(CodePage page) {
    switch (page) {
        case CodePage::Oem850:
            return cached<CodePage::Oem850>();
        case CodePage::Oem852:
            return cached<CodePage::Oem852>();
        case CodePage::Oem857:
            return cached<CodePage::Oem857>();
        case CodePage::Ansi1250:
            return cached<CodePage::Ansi1250>();
        case CodePage::Ansi1252:
            return cached<CodePage::Ansi1252>();
        case CodePage::Ansi1254:
            return cached<CodePage::Ansi1254>();
    }
    throw Error(ErrorCode::InvalidCall);
}

}  // namespace

CodePage oemPage(std::string_view languageCode) {
    const std::string code = upper(trim(languageCode));
    if (code == "PL" || code == "H" || code == "YU") return CodePage::Oem852;
    return code == "TR" ? CodePage::Oem857 : CodePage::Oem850;
}

CodePage ansiPage(std::string_view languageCode) {
    return ansiPage(oemPage(languageCode));
}

CodePage ansiPage(CodePage oem) {
    if (oem == CodePage::Oem852) return CodePage::Ansi1250;
    return oem == CodePage::Oem857 ? CodePage::Ansi1254 : CodePage::Ansi1252;
}

char32_t decodeByte(unsigned char byte, CodePage page) {
    return byte < firstHighByte ? byte : highHalf(page)[byte - firstHighByte];
}

std::string decode(std::string_view bytes, CodePage page) {
    std::string text;
    text.reserve(bytes.size());
    for (auto plain = bytes.begin(); plain != bytes.end();) {
        const auto high = std::find_if(plain, bytes.end(), [](unsigned char byte) { return byte >= firstHighByte; });
        text.append(plain, high);
        if (high == bytes.end()) break;
        text += toUtf8(decodeByte(*high, page));
        plain = high + 1;
    }
    return text;
}

std::optional<unsigned char> encodeCharacter(char32_t character, CodePage page) {
    if (character < firstHighByte) return character;
    const HighHalf& table = highHalf(page);
    const auto found = std::ranges::find(table, character);
    if (found == table.end()) return std::nullopt;
    return firstHighByte + (found - table.begin());
}

std::string encode(std::string_view text, CodePage page) {
    std::string bytes;
    for (char32_t character : codePoints(text))
        bytes += static_cast<char>(encodeCharacter(character, page).value_or('?'));
    return bytes;
}

bool canEncode(std::string_view text, CodePage page) {
    return std::ranges::all_of(codePoints(text), [page](char32_t c) { return encodeCharacter(c, page).has_value(); });
}

}  // namespace base
