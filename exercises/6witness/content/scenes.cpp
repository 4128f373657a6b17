// The street scenes of the eyewitness exercise, in both languages, and its sounds: a siren and four short melodies.
//
// Every scene shares one street: two houses with shop signs, a lit slogan board, a billboard on a pole, a pavement, a
// road for the convoy and the window of the saying of the day. What changes from scene to scene are the texts, the
// order of the questions, and what the exercise itself draws at random.

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/error.h"
#include "base/random.h"
#include "databuild/generator.h"
#include "databuild/sound.h"

namespace databuild {
namespace {

constexpr int columns = 80;
constexpr int rows = 30;
/// Scenes in the file: enough for every alternative's variants.
constexpr int sceneCount = 24;
/// The widths of the slogan field and of the saying window, in characters.
constexpr int sloganWidth = 20;
constexpr int windowWidth = 40;
constexpr int signCount = 4;

enum Box : unsigned char {
    horizontal = 196,
    vertical = 179,
    topLeft = 218,
    topRight = 191,
    bottomLeft = 192,
    bottomRight = 217,
    doubleHorizontal = 205,
    doubleVertical = 186,
    doubleTopLeft = 201,
    doubleTopRight = 187,
    doubleBottomLeft = 200,
    doubleBottomRight = 188,
    smallSquare = 254,
    fullBlock = 219,
};

struct Grid {
    std::array<std::string, rows> lines;

    Grid() { lines.fill(std::string(columns, ' ')); }
    void put(int row, int column, std::string_view text) {
        for (size_t i = 0; i < text.size() && column + static_cast<int>(i) <= columns; ++i)
            lines.at(row - 1).at(column - 1 + i) = text[i];
    }
    void put(int row, int column, unsigned char c) { lines.at(row - 1).at(column - 1) = static_cast<char>(c); }
    void box(int top, int left, int bottom, int right, bool doubled) {
        for (int c = left + 1; c < right; ++c) {
            put(top, c, doubled ? doubleHorizontal : horizontal);
            put(bottom, c, doubled ? doubleHorizontal : horizontal);
        }
        for (int r = top + 1; r < bottom; ++r) {
            put(r, left, doubled ? doubleVertical : vertical);
            put(r, right, doubled ? doubleVertical : vertical);
        }
        put(top, left, doubled ? doubleTopLeft : topLeft);
        put(top, right, doubled ? doubleTopRight : topRight);
        put(bottom, left, doubled ? doubleBottomLeft : bottomLeft);
        put(bottom, right, doubled ? doubleBottomRight : bottomRight);
    }
};

/// The street, the same in every scene. Rows 1 to 3 are sky, so that stars can show there.
Grid street(int scene) {
    Grid grid;
    // House 1 with signs 1 and 3, house 2 with sign 2, the slogan board and sign 4.
    grid.box(4, 9, 15, 26, false);
    grid.box(4, 28, 15, 51, false);
    for (const int column : {13, 20}) {
        grid.put(9, column, fullBlock);
        grid.put(9, column + 1, fullBlock);
    }
    grid.put(14, 16, vertical);
    grid.put(14, 19, vertical);
    grid.put(13, 16,
             std::string(1, static_cast<char>(218)) + std::string(2, static_cast<char>(196)) +
                 std::string(1, static_cast<char>(191)));
    grid.box(9, 29, 11, 50, true);
    for (const int row : {13, 14}) {
        grid.put(row, 45, vertical);
        grid.put(row, 48, vertical);
    }
    grid.put(12, 45,
             std::string(1, static_cast<char>(218)) + std::string(2, static_cast<char>(196)) +
                 std::string(1, static_cast<char>(191)));
    // The billboard's pole; its frame of lamps is drawn by the exercise.
    for (int row = 11; row <= 15; ++row) grid.put(row, 69, doubleVertical);
    // A street lamp at the left and a kerb stone pattern that differs a little between scenes.
    grid.put(12, 4, "(*)");
    for (int row = 13; row <= 19; ++row) grid.put(row, 5, vertical);
    for (int column = 1; column <= columns; ++column) {
        grid.put(20, column, doubleHorizontal);
        grid.put(25, column, doubleHorizontal);
        if ((column + scene) % 6 == 0) grid.put(27, column, smallSquare);
    }
    return grid;
}

/// Runs of eight blanks or of eight lines are written as one control code, as the file allows.
std::string packed(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::string out;
    for (size_t i = 0; i < line.size();) {
        if (line.compare(i, 8, std::string(8, ' ')) == 0) {
            out += '\x01';
            i += 8;
        } else if (line.compare(i, 8, std::string(8, static_cast<char>(horizontal))) == 0) {
            out += '\x05';
            i += 8;
        } else {
            out += line[i++];
        }
    }
    return out;
}

/// Texts of one language, in UTF-8.
struct Texts {
    std::array<std::string, 5> vehicles;
    std::string policeBody;
    /// The lettering on the side of the van at the kerb.
    std::string van;
    std::vector<std::string> signs;
    std::vector<std::string> underSign;
    std::vector<std::string> slogans;
    std::vector<std::string> fixedSlogans;
    /// Each in the two lines of the billboard, 16 characters at most.
    std::vector<std::pair<std::string, std::string>> ads;
    std::vector<std::string> headings;
    std::vector<std::string> streets;
    /// The questions of the head's items 1 to 19, then the answers of the items that keep their own.
    std::map<int, std::string> questions;
    std::map<int, std::vector<std::string>> answers;
    std::array<std::string, 4> secondLines;
    /// Before the name of the first shop.
    std::string underSignLine;
};

Texts english() {
    Texts t;
    t.vehicles = {"a taxi", "a police car", "a bus", "a truck", "a small car"};
    t.policeBody = "_POLICE___";
    t.van = " DELIVERY  ";
    t.signs = {"BAKERY",  "PHARMACY", "FLOWERS",  "SHOES",       "BOOKSHOP", "CAFE",
               "BUTCHER", "TOYS",     "OPTICIAN", "HAIRDRESSER", "BANK",     "GROCER"};
    t.underSign = {"Open 8 to 6", "Closed now", "Fresh rolls", "Back at 2",   "Sale on now", "New owner",
                   "Open daily",  "Since 1921", "Ring bell",   "Summer time", "Open Sunday", "Coffee 1.50"};
    t.slogans = {"Taste the summer", "Always fresh",   "Quality first",   "Made with care",
                 "Good for you",     "Best in town",   "Try it today",    "Simply better",
                 "Your daily treat", "Local and fair", "Pure and simple", "Feel the change"};
    t.fixedSlogans = {"Welcome to town", "Shop local", "Have a nice day", "Market on Friday"};
    t.ads = {{"Warm coats", "for the family"},     {"New sofas at", "half price"},
             {"Fresh fish", "every Friday"},       {"Cheap flights", "to the seaside"},
             {"Piano lessons", "for all ages"},    {"Bicycles mended", "while you wait"},
             {"Free eye test", "at our new shop"}, {"Garden chairs", "from ten dollars"}};
    t.headings = {"SALE", "NEW", "OFFER", "TODAY", "NOW", "HOT"};
    t.streets = {"Elm Street", "Mill Lane", "Park Road", "Oak Avenue", "Church Street", "River Road"};
    t.questions = {{1, "How many vehicles drove by"},
                   {2, "Which vehicle drove at the front"},
                   {3, "Which vehicle drove at the back"},
                   {4, "Which vehicle drove by"},
                   {5, "What stood in front of"},
                   {6, "How many people waited"},
                   {7, "Where did the man"},
                   {8, "What stood"},
                   {9, "Which shop sign was lit in another colour"},
                   {10, "Which shop sign was blinking"},
                   {11, "What did you hear"},
                   {12, "Which slogan did the lit board show besides the greeting"},
                   {13, "What was written under the sign"},
                   {14, "Were there stars in the sky"},
                   {15, "Who was quoted at the bottom of the screen"},
                   {16, "Which saying ran along the bottom of the screen"},
                   {17, "What did the first advertisement on the billboard offer"},
                   {18, "What did the second advertisement on the billboard offer"},
                   {19, "What was the name of the street"}};
    t.answers = {{1, {"no vehicle", "one", "two", "three", "four"}},
                 {5, {"nothing", "a bicycle", "a table under a sunshade", "a bench"}},
                 {6, {"nobody", "one person", "two people", "three people"}},
                 {7, {"there was no such man", "left of the street lamp", "right of the street lamp"}},
                 {8, {"nothing", "a stack of crates", "a delivery van"}},
                 {11, {"nothing", "a siren", "a melody", "a siren, then a melody", "a melody, then a siren"}},
                 {14, {"yes", "no"}}};
    t.secondLines = {"the left house", "on the pavement", "with the walking stick stand", "at the kerb on the right"};
    t.underSignLine = "of the shop ";
    return t;
}

Texts german() {
    Texts t;
    t.vehicles = {"ein Taxi", "ein Polizeiauto", "ein Bus", "ein Lastwagen", "ein Kleinwagen"};
    t.policeBody = "_POLIZEI__";
    t.van = " LIEFERUNG ";
    t.signs = {"BÄCKEREI",  "APOTHEKE",   "BLUMEN",  "SCHUHE",  "BÜCHER", "CAFÉ",
               "METZGEREI", "SPIELWAREN", "OPTIKER", "FRISEUR", "BANK",   "KAUFLADEN"};
    t.underSign = {"Offen 8-18",  "Heute zu",  "Brötchen", "Zurück um 2", "Ausverkauf",  "Neuer Chef",
                   "Täglich auf", "Seit 1921", "Klingeln", "Sommerzeit",  "Sonntag auf", "Kaffee 1,50"};
    t.slogans = {"Schmeck den Sommer",   "Immer frisch",      "Qualität zuerst",  "Mit Liebe gemacht",
                 "Gut für Sie",          "Das Beste am Ort",  "Heute probieren",  "Einfach besser",
                 "Ihr täglicher Genuss", "Regional und fair", "Rein und einfach", "Spür den Wandel"};
    t.fixedSlogans = {"Willkommen", "Kauf am Ort", "Schönen Tag noch", "Freitags Markt"};
    t.ads = {{"Warme Mäntel", "für die Familie"},   {"Neue Sofas zum", "halben Preis"},
             {"Frischer Fisch", "jeden Freitag"},   {"Billige Flüge", "ans Meer"},
             {"Klavierstunden", "für jedes Alter"}, {"Fahrradreparatur", "sofort"},
             {"Gratis Sehtest", "im neuen Laden"},  {"Gartenstühle", "ab zehn Euro"}};
    t.headings = {"RABATT", "NEU", "ANGEBOT", "HEUTE", "JETZT", "TOLL"};
    t.streets = {"Lindenstraße", "Mühlweg", "Parkstraße", "Eichenallee", "Kirchgasse", "Uferstraße"};
    t.questions = {{1, "Wie viele Fahrzeuge fuhren vorbei"},
                   {2, "Welches Fahrzeug fuhr vorne"},
                   {3, "Welches Fahrzeug fuhr hinten"},
                   {4, "Welches Fahrzeug fuhr vorbei"},
                   {5, "Was stand vor"},
                   {6, "Wie viele Menschen warteten"},
                   {7, "Wo stand der Mann"},
                   {8, "Was stand"},
                   {9, "Welches Ladenschild leuchtete in einer anderen Farbe"},
                   {10, "Welches Ladenschild blinkte"},
                   {11, "Was haben Sie gehört"},
                   {12, "Welchen Spruch zeigte die Leuchttafel außer dem Gruß"},
                   {13, "Was stand unter dem Schild"},
                   {14, "Standen Sterne am Himmel"},
                   {15, "Wer wurde unten am Bildschirm zitiert"},
                   {16, "Welcher Spruch lief unten über den Bildschirm"},
                   {17, "Was bot die erste Werbung auf der Plakatwand an"},
                   {18, "Was bot die zweite Werbung auf der Plakatwand an"},
                   {19, "Wie hieß die Straße"}};
    t.answers = {
        {1, {"kein Fahrzeug", "eins", "zwei", "drei", "vier"}},
        {5, {"nichts", "ein Fahrrad", "ein Tisch unter einem Sonnenschirm", "eine Bank"}},
        {6, {"niemand", "eine Person", "zwei Personen", "drei Personen"}},
        {7, {"es gab keinen solchen Mann", "links der Laterne", "rechts der Laterne"}},
        {8, {"nichts", "ein Stapel Kisten", "ein Lieferwagen"}},
        {11,
         {"nichts", "eine Sirene", "eine Melodie", "eine Sirene, dann eine Melodie", "eine Melodie, dann eine Sirene"}},
        {14, {"ja", "nein"}}};
    t.secondLines = {"dem linken Haus", "auf dem Gehweg", "mit dem Spazierstock", "rechts am Bordstein"};
    t.underSignLine = "des Ladens ";
    return t;
}

std::string oem(const std::string& text) {
    return base::encode(text, base::CodePage::Oem850);
}

/// Fills out to a width in characters, not bytes.
std::string pad(const std::string& text, size_t width) {
    size_t characters = 0;
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return text + std::string(width > characters ? width - characters : 0, ' ');
}

void item(std::vector<std::string>& out, const std::string& question, const std::vector<std::string>& answers) {
    out.push_back(std::to_string(answers.size()));
    out.push_back(oem(question));
    for (const std::string& answer : answers) out.push_back(oem(answer));
}

/// The two strips, in OEM bytes: the first holds vehicles 1 to 4, the second vehicles 5, 4, 3 and 2, each in a slot of
/// 15 cells whose last cells stay blank, so that a car leaves no trail.
std::array<std::vector<std::string>, 2> strips(const Texts& t) {
    // The line font has no glyph for "|" or "]": the sides are box lines, the windows blocks.
    const std::string side(1, static_cast<char>(vertical));
    const std::string window(2, static_cast<char>(fullBlock));
    const std::array<std::array<std::string, 4>, 5> cars{{
        {"     TAXI", "  __/____\\__", " " + side + "_" + window + "____" + window + "_" + side, "   (o)  (o)"},
        {"    (*)(*)", "  __/____\\__", " " + side + oem(t.policeBody) + side, "   (o)  (o)"},
        {"", " ____________", side + window + " " + window + " " + window + " BUS" + side, " (o)     (o)"},
        {"", " _______ __", side + "_______" + side + "__\\_", " (o)  (o) (o)"},
        {"", "    ___", "  _/" + window + "_\\__", "  (o)  (o)"},
    }};
    std::array<std::vector<std::string>, 2> result;
    const std::array<std::array<int, 4>, 2> order{{{0, 1, 2, 3}, {4, 3, 2, 1}}};
    for (int set = 0; set < 2; ++set) {
        for (int line = 0; line < 4; ++line) {
            std::string text;
            for (const int car : order[set]) {
                // Bytes, not characters: the strips are in the code page already.
                text += cars[car][line] + std::string(15 - cars[car][line].size(), ' ');
            }
            result[set].push_back(text);
        }
    }
    return result;
}

std::vector<std::string> sceneFile(const Texts& t) {
    std::vector<std::string> out;
    out.push_back(std::to_string(sceneCount) + ",19,4");
    // The shape at the kerb: a van, or crates in both rows.
    out.push_back("\"" + oem(t.van) + "\",\"  (O)  (O) \",\" XX XX XX  \"");
    for (int k = 1; k <= 19; ++k) {
        std::vector<std::string> answers;
        if (k >= 1 && k <= 4 && k != 1)
            answers = {t.vehicles.begin(), t.vehicles.end()};
        else if (t.answers.contains(k))
            answers = t.answers.at(k);
        else if (k == 9 || k == 10)
            answers = std::vector<std::string>(signCount, "-");
        else if (k == 17 || k == 18) {
            // The blanks that fill the first line out are run together in the list of answers.
            for (int i = 0; i < 4; ++i) {
                const auto& [upper, lower] = t.ads[(k - 17) * 4 + i];
                answers.push_back(pad(upper, 16) + lower);
            }
        } else if (k == 19)
            answers = std::vector<std::string>(t.streets.begin(), t.streets.begin() + 4);
        else
            answers = std::vector<std::string>(6, "-");
        item(out, t.questions.at(k), answers);
    }
    const auto [first, second] = strips(t);
    for (const auto* strip : {&first, &second}) {
        out.push_back("3");
        for (const std::string& line : *strip) out.push_back(line);
    }
    // The pictures in front of the left house: a bicycle, a table under a sunshade and a bench.
    const auto line = [](std::initializer_list<int> codes) {
        std::string text;
        for (const int code : codes) text += static_cast<char>(code);
        return text;
    };
    const std::array<std::array<std::string, 4>, 3> pictures{{
        {"", "    __o", "  _ \\<_", " (_)/(_)"},
        {"", line({' ', 220, fullBlock, fullBlock, fullBlock, fullBlock, fullBlock, 220}),
         line({' ', ' ', ' ', ' ', vertical}),
         line({' ', horizontal, horizontal, horizontal, 193, horizontal, horizontal, horizontal})},
        {"",
         line({' ', horizontal, horizontal, horizontal, horizontal, horizontal, horizontal, horizontal, horizontal}),
         line({' ', 194, horizontal, horizontal, horizontal, horizontal, horizontal, horizontal, 194}),
         line({' ', vertical, ' ', ' ', ' ', ' ', ' ', ' ', vertical})},
    }};
    for (const auto& picture : pictures) {
        out.push_back("3");
        for (const std::string& line : picture) out.push_back(line);
    }

    base::Random random(52);
    for (int scene = 0; scene < sceneCount; ++scene) {
        // Placements 1 to 17: signs 1 to 4, none for 5 and 6, then the saying, slogan, street name, figure, persons,
        // shape, convoy, picture, billboard, and the widths.
        out.push_back("6 11  6 30  12 11  13 30  0 0  0 0");
        out.push_back("29 21  10 30  26 " + std::to_string(30 + scene % 4 * 5) + "  17 2  16 54  17 66");
        out.push_back("21 1  16 13  4 60  80 0  " + std::to_string(windowWidth) + " " + std::to_string(sloganWidth));
        out.push_back("0");
        // The sound question comes first, so that every alternative asks it; then the others in an order of the
        // scene's own.
        std::vector<int> rest{1, 2, 5, 6, 7, 8, 9, 12, 13, 14, 15, 17, 18, 19};
        random.shuffle(rest);
        std::string order = "11";
        for (int i = 0; i < 9; ++i) order += " " + std::to_string(rest[i]);
        out.push_back(order);
        const auto pick = [&](const std::vector<std::string>& list, int index) {
            return list[static_cast<size_t>(index) % list.size()];
        };
        out.push_back(oem(pick(t.headings, scene)));
        out.push_back(oem(pick(t.headings, scene + 3)));
        for (int i = 0; i < 6; ++i) out.push_back(oem(i < signCount ? pick(t.signs, scene * 3 + i) : ""));
        for (int i = 0; i < 6; ++i) out.push_back(oem(pick(t.underSign, scene * 5 + i)));
        for (int i = 0; i < 6; ++i) out.push_back(oem(pick(t.slogans, scene * 2 + i)));
        for (const std::string& line : t.secondLines) out.push_back(oem(line));
        out.push_back(oem(t.underSignLine + pick(t.signs, scene * 3)));
        out.push_back("");
        out.push_back(oem(pick(t.fixedSlogans, scene)));
        const Grid grid = street(scene);
        for (const std::string& line : grid.lines) out.push_back(packed(line));
        out.push_back("*");
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

Sound siren() {
    Sound sound;
    for (int i = 0; i < 6; ++i) sound.append(tone(i % 2 == 0 ? 660 : 880, 0.45, 0.35));
    return sound;
}

Sound melody(const std::vector<double>& notes, double length) {
    Sound sound;
    for (const double note : notes) sound.append(chime(note, length));
    return sound;
}

}  // namespace

void generate(Output& output) {
    output.writeBytes("ll/USA/WITSC", joined(sceneFile(english())));
    output.writeBytes("ll/D/WITSC", joined(sceneFile(german())));
    writeSound(output, "wav/all/sirene.wav", siren());
    writeSound(output, "wav/all/melo1.wav", melody({523, 587, 659, 698, 784, 784}, 0.45));
    writeSound(output, "wav/all/melo2.wav", melody({784, 659, 523, 659, 784, 1047}, 0.5));
    writeSound(output, "wav/all/melo3.wav", melody({440, 554, 659, 554, 440}, 0.6));
    writeSound(output, "wav/all/melo4.wav", melody({392, 440, 494, 523, 587, 659, 698, 784}, 0.35));
}

}  // namespace databuild
