#include <gmock/gmock.h>

#include <tuple>
#include <vector>

#include "exercises/6numeral/words.h"

namespace numeral {
namespace {

struct Case {
    char language;
    long number;
    std::string text;
    /// Empty where it is the same as the text.
    std::string alternative = {};
};

// The second spelling is the form that leaves nothing out, or the one of the other grammar.
const std::vector<Case> cases{
    {'d', 0, "null"},
    {'d', 1, "eins"},
    {'d', 21, "einundzwanzig"},
    {'d', 100, "hundert", "einhundert"},
    {'d', 101, "hunderteins", "einhunderteins"},
    {'d', 1000, "tausend", "eintausend"},
    {'d', 1100, "tausendeinhundert", "eintausendeinhundert"},
    {'d', 2345, "zweitausenddreihundertfünfundvierzig"},
    {'d', 1000000, "eine million"},
    {'d', 2000000000, "zwei milliarden"},
    {'e', 100, "hundred"},
    {'e', 121, "hundred and twenty-one"},
    {'e', 1001, "one thousand and one"},
    {'e', 1100, "one thousand one hundred"},
    {'e', 2021, "two thousand and twenty-one"},
    {'e', 100000, "hundred thousand"},
    {'e', 2000000, "two millions"},
    {'f', 0, "zéro"},
    {'f', 1, "un", "une"},
    {'f', 21, "vingt et un", "vingt et une"},
    {'f', 71, "soixante et onze"},
    {'f', 77, "soixante-dix-sept"},
    {'f', 80, "quatre-vingt", "quatre-vingts"},
    {'f', 81, "quatre-vingt-un", "quatre-vingt-une"},
    {'f', 91, "quatre-vingt-onze"},
    {'f', 200, "deux cents"},
    {'f', 201, "deux cent un", "deux cent une"},
    {'f', 1000, "mille"},
    {'f', 2000, "deux mille"},
    {'f', 200000, "deux cents mille"},
    {'n', 22, "tweeëntwintig"},
    {'n', 121, "honderd eenentwintig"},
    {'n', 1100, "elfhonderd", "duizend honderd"},
    {'n', 1234, "twaalfhonderd vierendertig", "duizend tweehonderd vierendertig"},
    {'n', 2345, "tweeduizend driehonderd vijfenveertig"},
    {'n', 101000, "honderd eenduizend"},
    {'i', 21, "ventuno"},
    {'i', 101, "centuno"},
    {'i', 108, "centotto"},
    {'i', 180, "centoottanta"},
    {'i', 1001, "mille uno"},
    {'i', 2000, "due mila"},
    {'i', 2345, "due mila trecentoquarantacinque"},
    {'o', 21, "tjueen"},
    {'o', 100, "hundre"},
    {'o', 101, "hundre og en"},
    {'o', 1000, "tusen", "en tusen"},
    {'o', 1100, "ett tusen ett hundre", "en tusen en hundre"},
    {'o', 16000, "seksten tusen"},
    {'o', 21000, "tjueett tusen", "tjueen tusen"},
    {'o', 2000000, "to millioner"},
    {'u', 0, "nulla"},
    {'u', 20, "húsz"},
    {'u', 21, "húszonegy"},
    {'u', 100, "száz"},
    {'u', 200, "kettöszáz"},
    {'u', 1000, "ezer"},
    {'u', 2345, "kettöezerháromszáznegyvenöt"},
    {'t', 0, "sifir"},
    {'t', 100, "yüz"},
    {'t', 1000, "bin"},
    {'t', 1234, "bin iki yüz otuz dört"},
    {'t', 2000, "iki bin"},
    {'s', 0, "cero"},
    {'s', 31, "treinta y uno"},
    {'s', 100, "ciento"},
    {'s', 1000, "mil", "uno mil"},
    {'s', 1234, "mil doscientos treinta y cuatro", "uno mil doscientos treinta y cuatro"},
    {'s', 21000, "veintiuno mil"},
    {'s', 1000000, "uno millón"},
    {'s', 2000000, "dos millones"},
    {'p', 3, "três"},
    {'p', 100, "cem"},
    {'p', 101, "cento e um"},
    {'p', 1001, "mil e um"},
    {'p', 1100, "mil e cem"},
    {'p', 2021, "dois mil e vinte e um"},
    {'p', 2345, "dois mil trezentos e quarenta e cinco", "dois mil e trezentos e quarenta e cinco"},
    {'p', 100000, "cem mil"},
    {'p', 2000000, "dois milhões"},
    {'k', 0, "nula"},
    {'k', 21, "dvadeset i jedan"},
    {'k', 999, "devet stotina devedeset i devet"},
    {'k', 1000, "hiljada"},
    {'k', 2000, "dvije hiljade"},
    {'k', 3000, "tri hiljada"},
    {'k', 1000000, "jedan milion"},
    {'k', 2000000, "dvije milion"},
    {'l', 20, "dwadzieścia"},
    {'l', 21, "dwadzieścia jeden"},
    {'l', 300, "trzysta"},
    {'l', 2000, "dwa tysiące"},
    {'l', 5000, "pięć tysięcy"},
    {'l', 6000, "sześć tysięcy"},
    {'l', 12000, "dwanaście tysięcy"},
    {'l', 1000000, "jeden milion"},
    {'l', 2000000, "dwa miliony"},
    {'l', 2000000000, "dwa miliardy"},
};

TEST(Words, EachLanguageComposesItsOwnGrammar) {
    for (const Case& c : cases) {
        const NumberWords words = numberWords(c.number, c.language);
        EXPECT_EQ(words.text, c.text) << c.language << " " << c.number;
        EXPECT_EQ(words.alternative, c.alternative.empty() ? c.text : c.alternative) << c.language << " " << c.number;
    }
}

TEST(Words, OnlyTheRoundLargeNumbersAreAvailable) {
    for (const char language : wordLanguages) {
        EXPECT_EQ(numberWords(1000001, language).text, "unavailable!") << language;
        EXPECT_FALSE(numberWords(999999, language).text.empty()) << language;
    }
}

}  // namespace
}  // namespace numeral
