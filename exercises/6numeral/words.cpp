// Each language builds its words from a table of its own, with the common layout for eight of them: 0 to 19, the tens
// 20 to 90, hundred, thousand, million, millions, milliard, milliards.

#include "exercises/6numeral/words.h"

#include <array>
#include <utility>
#include <vector>

#include "base/text.h"

namespace numeral {
namespace {

using Table = std::vector<std::string_view>;

const Table& tableOf(char language) {
    static const Table german{"null",     "ein",      "zwei",     "drei",      "vier",      "fünf",      "sechs",
                              "sieben",   "acht",     "neun",     "zehn",      "elf",       "zwölf",     "dreizehn",
                              "vierzehn", "fünfzehn", "sechzehn", "siebzehn",  "achtzehn",  "neunzehn",  "zwanzig",
                              "dreißig",  "vierzig",  "fünfzig",  "sechzig",   "siebzig",   "achtzig",   "neunzig",
                              "hundert",  "tausend",  "million",  "millionen", "milliarde", "milliarden"};
    static const Table english{"zero",     "one",      "two",     "three",     "four",     "five",     "six",
                               "seven",    "eight",    "nine",    "ten",       "eleven",   "twelve",   "thirteen",
                               "fourteen", "fifteen",  "sixteen", "seventeen", "eighteen", "nineteen", "twenty",
                               "thirty",   "forty",    "fifty",   "sixty",     "seventy",  "eighty",   "ninety",
                               "hundred",  "thousand", "million", "millions",  "milliard", "milliards"};
    static const Table french{
        "zéro",         "un",       "deux",  "trois",   "quatre",   "cinq",      "six",      "sept",     "huit",
        "neuf",         "dix",      "onze",  "douze",   "treize",   "quatorze",  "quinze",   "seize",    "dix-sept",
        "dix-huit",     "dix-neuf", "vingt", "trente",  "quarante", "cinquante", "soixante", "soixante", "quatre-vingt",
        "quatre-vingt", "cent",     "mille", "million", "millions", "milliard",  "milliards"};
    static const Table dutch{"nul",      "een",      "twee",    "drie",      "vier",     "vijf",      "zes",
                             "zeven",    "acht",     "negen",   "tien",      "elf",      "twaalf",    "dertien",
                             "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien", "twintig",
                             "dertig",   "veertig",  "vijftig", "zestig",    "zeventig", "tachtig",   "negentig",
                             "honderd",  "duizend",  "miljoen", "miljoen",   "miljard",  "miljard"};
    static const Table italian{
        "zero",     "uno",        "due",    "tre",     "quattro",  "cinque",      "sei",      "sette",    "otto",
        "nove",     "dieci",      "undici", "dodici",  "tredici",  "quattordici", "quindici", "sedici",   "diciassette",
        "diciotto", "diciannove", "venti",  "trenta",  "quaranta", "cinquanta",   "sessanta", "settanta", "ottanta",
        "novanta",  "cento",      "mille",  "milione", "milioni",  "miliardo",    "miliardi"};
    static const Table norwegian{"null",    "en",     "to",      "tre",       "fire",     "fem",       "seks",
                                 "sju",     "åtte",   "ni",      "ti",        "elleve",   "tolv",      "tretten",
                                 "fjorten", "femten", "seksten", "sytten",    "atten",    "nitten",    "tjue",
                                 "tretti",  "førti",  "femti",   "seksti",    "sytti",    "åtti",      "nitti",
                                 "hundre",  "tusen",  "million", "millioner", "milliard", "milliarder"};
    static const Table hungarian{"nulla",      "egy",         "kettö",    "három",     "négy",     "öt",
                                 "hat",        "hét",         "nyolc",    "kilenc",    "tiz",      "tizenegy",
                                 "tizenkettö", "tizenhárom",  "tizenégy", "tizenöt",   "tizenhat", "tizenhét",
                                 "tizennyolc", "tizenkilenc", "húszon",   "harminc",   "negyven",  "ötven",
                                 "hatvan",     "hetven",      "nyolcvan", "kilencven", "száz",     "ezer",
                                 "millió",     "millió",      "milliárd", "milliárd"};
    static const Table turkish{"sifir",   "bir",    "iki",     "üç",      "dört",     "beş",      "alti",
                               "yedi",    "sekiz",  "dokuz",   "on",      "on bir",   "on iki",   "on üç",
                               "on dört", "on beş", "on alti", "on yedi", "on sekiz", "on dokuz", "yirmi",
                               "otuz",    "kirk",   "elli",    "altmis",  "yetmis",   "seksen",   "doksan",
                               "yüz",     "bin",    "milyon",  "milyon",  "milyar",   "milyar"};
    static const Table spanish{
        "cero",         "uno",         "dos",         "tres",         "cuatro",      "cinco",         "seis",
        "siete",        "ocho",        "nueve",       "diez",         "once",        "doce",          "trece",
        "catorce",      "quince",      "dieciséis",   "diecisiete",   "dieciocho",   "diecinueve",    "veinte",
        "veintiuno",    "veintidós",   "veintitrés",  "veinticuatro", "veinticinco", "veintiséis",    "veintisiete",
        "veintiocho",   "veintinueve", "treinta",     "cuarenta",     "cincuenta",   "sesenta",       "setenta",
        "ochenta",      "noventa",     "ciento",      "doscientos",   "trescientos", "cuatrocientos", "quinientos",
        "seiscientos",  "setecientos", "ochocientos", "novecientos",  "mil",         "millón",        "millones",
        "mil millones", "mil millones"};
    static const Table portuguese{"zero",          "um",           "dois",         "três",         "quatro",
                                  "cinco",         "seis",         "sete",         "oito",         "nove",
                                  "dez",           "onze",         "doze",         "treze",        "catorze",
                                  "quinze",        "dezasseis",    "dezassete",    "dezoito",      "dezanove",
                                  "vinte",         "vinte e um",   "vinte e dois", "vinte e três", "vinte e quatro",
                                  "vinte e cinco", "vinte e seis", "vinte e sete", "vinte e oito", "vinte e nove",
                                  "trinta",        "quarenta",     "cinquenta",    "sessenta",     "setenta",
                                  "oitenta",       "noventa",      "cento",        "duzentos",     "trezentos",
                                  "quatrocentos",  "quinhentos",   "seiscentos",   "setecentos",   "oitocentos",
                                  "novecentos",    "mil",          "milhão",       "milhões",      "mil milhões",
                                  "mil milhões"};
    static const Table croatian{
        "nula",          "jedan",          "dvije",       "tri",          "četiri",        "pet",
        "šest",          "sedam",          "osam",        "devet",        "deset",         "jedanaest",
        "dvanaest",      "trinaest",       "četrnaest",   "petnaest",     "šesnaest",      "sedamnaest",
        "osamnaest",     "devetnaest",     "dvadeset",    "trideset",     "četrdeset",     "pedeset",
        "šezdeset",      "sedamdeset",     "osamdeset",   "devedeset",    "sto",           "dvjesta",
        "trista",        "četiri stotine", "pet stotina", "šest stotina", "sedam stotina", "osam stotina",
        "devet stotina", "hiljada",        "milion",      "milion",       "milijarda",     "milijarda"};
    static const Table polish{"zero",
                              "jeden",
                              "dwa",
                              "trzy",
                              "cztery",
                              "pięć",
                              "sześć",
                              "siedem",
                              "osiem",
                              "dziewięć",
                              "dziesięć",
                              "jedenaście",
                              "dwanaście",
                              "trzynaście",
                              "czternaście",
                              "piętnaście",
                              "szesnaście",
                              "siedemnaście",
                              "osiemnaście",
                              "dziewiętnaście",
                              "dwadzieścia",
                              "trzydzieści",
                              "czterdzieści",
                              "pięćdziesiąt",
                              "sześćdziesiąt",
                              "siedemdziesiąt",
                              "osiemdziesiąt",
                              "dziewięćdziesiąt",
                              "sto",
                              "dwieście",
                              "trzysta",
                              "czterysta",
                              "pięćset",
                              "sześćset",
                              "siedemset",
                              "osiemset",
                              "dziewięćset",
                              "tysiąc",
                              "dwa tysiące",
                              "trzy tysiące",
                              "cztery tysiące",
                              "pięć tysięcy",
                              "sześć tysięcy",
                              "siedem tysięcy",
                              "osiem tysięcy",
                              "dziewięć tysięcy",
                              "tysięcy",
                              "milion",
                              "miliony",
                              "miliard",
                              "miliardy"};
    switch (language) {
        case 'e':
            return english;
        case 'f':
            return french;
        case 'n':
            return dutch;
        case 'i':
            return italian;
        case 'o':
            return norwegian;
        case 'u':
            return hungarian;
        case 't':
            return turkish;
        case 's':
            return spanish;
        case 'p':
            return portuguese;
        case 'k':
            return croatian;
        case 'l':
            return polish;
        default:
            return german;
    }
}

bool oneOf(char language, std::string_view letters) {
    return letters.find(language) != letters.npos;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.ends_with(end);
}

std::string replaceAll(std::string text, std::string_view sought, std::string_view by) {
    for (size_t at = text.find(sought); at != std::string::npos; at = text.find(sought, at + by.size())) {
        text.replace(at, sought.size(), by);
    }
    return text;
}

/// Drops the last letter, which may take more than one byte.
std::string withoutLastLetter(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end > 0 ? end - 1 : 0));
}

class Composer {
public:
    explicit Composer(char language) : lang_(language), table_(tableOf(language)) {}

    std::string entry(int index) const { return std::string(table_.at(static_cast<size_t>(index))); }

    std::string_view groupSep() const {
        switch (lang_) {
            case 'd':
            case 'i':
            case 'u':
                return "";
            case 'p':
                return " e ";
            default:
                return " ";
        }
    }

    std::string_view tensJoin() const {
        switch (lang_) {
            case 'd':
                return "und";
            case 'e':
            case 'f':
                return "-";
            case 'n':
                return "en";
            case 's':
                return " y ";
            case 'p':
                return " e ";
            case 't':
            case 'l':
                return " ";
            case 'k':
                return " i ";
            default:
                return "";
        }
    }

    /// Below a million; sets the second form.
    std::string belowMillion(long n, std::string& second) const {
        switch (lang_) {
            case 's':
                return spanish(n, second);
            case 'p':
                return portuguese(n, second);
            case 'k':
                return croatian(n, second);
            case 'l':
                return polish(n, second);
            default:
                return common(n, second);
        }
    }

private:
    std::string common(long n, std::string& second) const {
        if (n == 0) return second = entry(0);
        std::string text;
        const int thousands = static_cast<int>((n / 1000) % 1000);
        const std::string part = group(thousands, 0);
        if (!part.empty()) {
            const std::string_view sep2 = oneOf(lang_, "dnu") ? "" : " ";
            const std::string thousand = lang_ == 'i' && thousands >= 2 ? "mila" : entry(29);
            text = thousands == 1 && oneOf(lang_, "fniut") ? thousand : part + std::string(sep2) + thousand;
        }
        const std::string last = group(static_cast<int>(n % 1000), static_cast<int>(text.size()));
        if (!last.empty()) {
            if (!text.empty()) text += lang_ == 'i' ? std::string(" ") : std::string(groupSep());
            text += last;
        }
        second = text;
        if (lang_ == 'd' && (text.starts_with("eintau") || text.starts_with("einhun"))) text = text.substr(3);
        return base::trim(text);
    }

    std::string group(int g, int previousLength) const {
        const int h = g / 100, r = g % 100, tens = r / 10, u = g % 10;
        const std::string hw = h >= 1 ? entry(h) : "";
        std::string hundreds;
        if (!hw.empty()) {
            const bool oneLeftOut = oneOf(lang_, "fni") || (oneOf(lang_, "eo") && previousLength == 0);
            if (h > 1 || !oneLeftOut) hundreds = lang_ == 'n' ? hw : hw + std::string(groupSep());
            hundreds += entry(28);
            if (lang_ == 'f' && h > 1 && r == 0) hundreds += "s";
            if (lang_ == 'i' && (r == 1 || r == 8)) hundreds = withoutLastLetter(hundreds);
            if (oneOf(lang_, "tu") && h == 1) hundreds = entry(28);
        }
        std::string rest;
        if (r >= 1 && r <= 19) {
            rest = entry(r);
        } else if (r >= 20) {
            std::string join(tensJoin());
            int uu = u;
            if (lang_ == 'f') {
                if (tens == 7 || tens == 9) uu = u + 10;
                if (u == 1 && tens < 8) join = " et ";
            }
            if (lang_ == 'n' && (uu == 2 || uu == 3)) join = "ën";
            const std::string units = uu >= 1 ? entry(uu) : "";
            std::string tensWord = entry(tens + 18);
            if (!units.empty()) {
                if (lang_ == 'i' && (uu == 1 || uu == 8)) tensWord = withoutLastLetter(tensWord);
                rest = oneOf(lang_, "dn") ? units + join + tensWord : tensWord + join + units;
            } else {
                rest = tensWord;
            }
            if (lang_ == 'u' && r == 20) rest = "húsz";
        }
        if (!rest.empty()) {
            if (!hw.empty()) hundreds += groupSep();
            if (!hw.empty() || previousLength != 0) {
                if (lang_ == 'e') hundreds += "and ";
                if (lang_ == 'o') hundreds += "og ";
            }
            hundreds += rest;
        }
        return hundreds;
    }

    /// Spanish and Portuguese: hundreds 37 to 45 and whole words up to 29.
    std::string iberianGroup(int g) const {
        const int h = g / 100, r = g % 100, tens = r / 10, u = g % 10;
        if (lang_ == 'p' && g == 100) return "cem";
        const std::string hw = h >= 1 ? entry(36 + h) : "";
        std::string rest;
        if (r >= 1 && r <= 29) {
            rest = entry(r);
        } else if (r >= 30) {
            rest = entry(27 + tens);
            if (u >= 1) rest += std::string(tensJoin()) + entry(u);
        }
        if (!hw.empty() && !rest.empty()) return hw + std::string(groupSep()) + rest;
        return hw + rest;
    }

    std::string spanish(long n, std::string& second) const {
        if (n == 0) return second = entry(0);
        std::string text;
        const std::string part = iberianGroup(static_cast<int>((n / 1000) % 1000));
        if (!part.empty()) text = part + " " + entry(46);
        const std::string last = iberianGroup(static_cast<int>(n % 1000));
        if (!last.empty()) text += (text.empty() ? "" : std::string(groupSep())) + last;
        return second = text;
    }

    std::string portuguese(long n, std::string& second) const {
        if (n == 0) return second = entry(0);
        std::string text;
        const int thousands = static_cast<int>((n / 1000) % 1000);
        const std::string part = iberianGroup(thousands);
        if (!part.empty()) text = thousands == 1 ? " " + entry(46) : part + " " + entry(46);
        std::string form = text;
        const std::string last = iberianGroup(static_cast<int>(n % 1000));
        if (!last.empty()) {
            form = text.empty() ? "" : text + " ";
            if (!text.empty()) text += groupSep();
            text += last;
            form += last;
            if (!(n % 1000 >= 100 && n % 100 != 0)) form = text;
        }
        second = base::trim(form);
        return base::trim(text);
    }

    std::string slavicGroup(int g, std::string_view join) const {
        const int h = g / 100, r = g % 100, tens = r / 10, u = g % 10;
        const std::string hw = h >= 1 ? entry(27 + h) : "";
        std::string rest;
        if (r >= 1 && r <= 19) {
            rest = entry(r);
        } else if (r >= 20) {
            rest = entry(18 + tens);
            if (u >= 1) rest += std::string(join) + entry(u);
        }
        if (!hw.empty() && !rest.empty()) return hw + " " + rest;
        return hw + rest;
    }

    std::string croatian(long n, std::string& second) const {
        if (n == 0) return second = entry(0);
        std::string text;
        const int thousands = static_cast<int>((n / 1000) % 1000);
        const std::string part = slavicGroup(thousands, tensJoin());
        if (!part.empty()) {
            text = thousands == 1 ? entry(37) : thousands == 2 ? "dvije hiljade" : part + " " + entry(37);
        }
        const std::string last = slavicGroup(static_cast<int>(n % 1000), tensJoin());
        if (!last.empty()) text += (text.empty() ? "" : std::string(groupSep())) + last;
        return second = text;
    }

    std::string polish(long n, std::string& second) const {
        if (n <= 20) return second = entry(static_cast<int>(n));
        std::string text;
        const int thousands = static_cast<int>((n / 1000) % 1000);
        if (thousands >= 1 && thousands <= 9) text = entry(36 + thousands);
        if (thousands >= 10) text = slavicGroup(thousands, " ") + " " + entry(46);
        const std::string last = slavicGroup(static_cast<int>(n % 1000), " ");
        if (!last.empty()) text += (text.empty() ? "" : " ") + last;
        second = base::trim(text);
        return base::trim(text);
    }

    char lang_;
    const Table& table_;
};

/// Norwegian writes the numeral one as "ett" before "hundre" and "tusen".
std::string norwegianEtt(const std::string& text, const Composer& words) {
    std::string result;
    size_t from = 0;
    for (size_t at = text.find("en "); at != std::string::npos; at = text.find("en ", at + 1)) {
        const std::string_view after = std::string_view(text).substr(at + 2);
        if (!after.starts_with(" hundre") && !after.starts_with(" tusen")) continue;
        bool numeral = at == 0 || text[at - 1] == ' ';
        for (int tens = 20; tens <= 27 && !numeral; ++tens) {
            numeral = std::string_view(text).substr(0, at).ends_with(words.entry(tens));
        }
        if (!numeral) continue;
        result += text.substr(from, at - from) + "ett";
        from = at + 2;
    }
    result += text.substr(from);
    return result == "ett tusen" ? "tusen" : result;
}

}  // namespace

std::string dutchHundreds(std::string text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> rewrites{{
        {" duizend honderd", " elfhonderd"},
        {" duizend tweehonderd", " twaalfhonderd"},
        {" duizend driehonderd", " dertienhonderd"},
        {" duizend vierhonderd", " veertienhonderd"},
        {" duizend vijfhonderd", " vijftienhonderd"},
        {" duizend zeshonderd", " zestienhonderd"},
        {" duizend zevenhonderd", " zeventienhonderd"},
        {" duizend achthonderd", " achttienhonderd"},
        {" duizend negenhonderd", " negentienhonderd"},
    }};
    for (const auto& [sought, by] : rewrites) text = replaceAll(std::move(text), sought, by);
    return text;
}

NumberWords numberWords(long n, char language) {
    const Composer words(language);
    const std::string sep1 = language == 'd' ? "e " : " ";
    const int offset = oneOf(language, "spl") ? 17 : language == 'k' ? 8 : 0;
    std::string second;
    std::string text;
    if (n == 2000000000) {
        text = words.entry(2) + " " + words.entry(offset + 33);
    } else if (n == 1000000000) {
        text = words.entry(1) + sep1 + words.entry(offset + 32);
    } else if (n == 2000000) {
        text = words.entry(2) + " " + words.entry(offset + 31);
    } else if (n == 1000000) {
        text = words.entry(1) + sep1 + words.entry(offset + 30);
    } else if (n > 1000000 || n < 0) {
        text = "unavailable!";
    } else {
        text = words.belowMillion(n, second);
    }
    std::string alternative = second.empty() ? text : second;

    switch (language) {
        case 'f':
            if (n % 100 == 80) alternative = text + "s";
            if (endsWith(text, "un")) alternative = text + "e";
            break;
        case 'd':
            if (endsWith(text, "ein")) text += "s";
            if (endsWith(alternative, "ein")) alternative += "s";
            break;
        case 's':
            if (n < 2000) text = replaceAll(std::move(text), "uno mil", "mil");
            break;
        case 'p':
            std::swap(text, alternative);
            break;
        case 'n':
            alternative = text;
            text = dutchHundreds(" " + text).substr(1);
            break;
        case 'o':
            alternative = text;
            text = norwegianEtt(text, words);
            break;
        default:
            break;
    }
    return {base::trim(text), base::trim(alternative)};
}

}  // namespace numeral
