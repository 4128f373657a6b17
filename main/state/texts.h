#pragma once

#include <array>
#include <string>

#include "base/text.h"
#include "main/state/text_ids.h"

namespace hub {

/// The wording of the current language, from the menu file and from WTXT5.
struct Texts {
    std::array<std::string, 163> MenuTexts;
    std::array<std::string, 71> LanguageTexts;
    std::array<std::string, 21> ButtonTexts;
    std::array<std::string, 16> ResultTexts;
    /// By event code; the tenth has no name.
    std::array<std::string, 10> EventTexts;
    std::string yesWord;
    std::string noWord;

    const std::string& operator[](MenuText id) const { return MenuTexts.at(static_cast<size_t>(id)); }
    const std::string& operator[](LanguageText id) const { return LanguageTexts.at(static_cast<size_t>(id)); }
    const std::string& operator[](ButtonText id) const { return ButtonTexts.at(static_cast<size_t>(id)); }
    const std::string& operator[](ResultText id) const { return ResultTexts.at(static_cast<size_t>(id)); }

    std::string yesKey() const { return base::left(yesWord, 1); }
    std::string noKey() const { return base::left(noWord, 1); }
};

/// A later member of a run of related texts.
constexpr MenuText operator+(MenuText first, int offset) {
    return static_cast<MenuText>(static_cast<int>(first) + offset);
}

}  // namespace hub
