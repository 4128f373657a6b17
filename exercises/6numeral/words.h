#pragma once

#include <string>
#include <string_view>

namespace numeral {

/// A number in words, and a second spelling that is accepted as well (the same where there is none).
struct NumberWords {
    std::string text;
    std::string alternative;
};

/// The letters of the twelve languages: d German, e English, f French, n Dutch, i Italian, o Norwegian, u Hungarian,
/// s Spanish, p Portuguese, t Turkish, k Croatian, l Polish.
inline constexpr std::string_view wordLanguages = "defniousptkl";

/// 0 to 1000000, and 2000000, 1000000000 and 2000000000; "unavailable!" for any other number.
NumberWords numberWords(long number, char language);

/// Dutch writes 1100 to 1999 as hundreds: "duizend tweehonderd" becomes "twaalfhonderd".
std::string dutchHundreds(std::string text);

}  // namespace numeral
