// The money files: the coins and notes of each currency as pictures, with their values, sizes and purses.
// The designs are our own: round and polygonal coins with their value in strokes, and notes in plain colours with a
// frame, an emblem and the value.

#include <cmath>
#include <numbers>

#include "base/text.h"
#include "databuild/generator.h"

namespace databuild {
namespace {

using base::format;
using Lines = std::vector<std::string>;

/// The palette slots of the money files' header.
enum Paint { Copper = 1, Brass, Silver, Rim, Green, Blue, Orange, Violet, Teal, Counter, White, Ink = 15 };

/// Two colours of the table made a little truer for metals, then the table index of each slot.
constexpr const char* header = "/p2,52,46,29,13,53,52,43,16,16,52,53,30,25,31,26,36,28,38,23,63,0,1,8,0";

/// A point in picture units from the middle of the piece; y grows upwards.
struct At {
    double x = 0;
    double y = 0;
};

/// Collects the commands of one piece, drawn around its middle.
class Piece {
public:
    Piece() { commands_ = "M1,"; }

    std::string commands() const { return commands_ + "G1,"; }

    void colour(int slot) { commands_ += format("C%d,", slot); }
    void goTo(At point) { commands_ += format("G1,B%.2f,0,B%.2f,90,", point.x, point.y); }
    void line(At from, At to) {
        goTo(to);
        commands_ += "M2,";
        goTo(from);
        commands_ += "Z2,";
    }
    /// A round coin with a shadow; it leaves the pen in the rim's colour.
    void disc(double radius, int rim, int face) { commands_ += format("G1,Q%g,%d,%d,", radius, rim, face); }
    /// A coin of `corners` rounded corners.
    void polygon(int corners, double radius, double rounding, int rim, int face) {
        commands_ += format("G1,O%d,%g,0,%g,%d,%d,", corners, radius, rounding, rim, face);
    }
    void circle(At centre, double radius) {
        goTo(centre);
        commands_ += format("K%g,", radius);
    }
    /// An outlined rectangle around the middle, filled with `paint` from inside.
    void note(double width, double height, int paint) {
        goTo({-width / 2, height / 2});
        commands_ += format("R%g,%g,0,", height, width);
        fill({width / 2 - 1.5, 0}, paint);
    }
    void frame(double width, double height) {
        goTo({-width / 2, height / 2});
        commands_ += format("R%g,%g,0,", height, width);
    }
    void fill(At seed, int paint) {
        goTo(seed);
        commands_ += format("F%d,", paint);
    }

    /// The digits of `number` as strokes, centred on `middle`, each line drawn four times over so that it reads at any
    /// size.
    void digits(const std::string& number, At middle, double height) {
        const double width = height * 0.55;
        const double gap = height * 0.3;
        const double total = number.size() * width + (number.size() - 1) * gap;
        double left = middle.x - total / 2;
        for (const char digit : number) {
            for (const At shift : {At{0, 0}, At{0.8, 0}, At{0, -0.8}, At{0.8, -0.8}}) {
                for (const auto& [from, to] : strokes(digit)) {
                    const auto place = [&](At p) {
                        return At{left + p.x * width / 4 + shift.x, middle.y - height / 2 + p.y * height / 6 + shift.y};
                    };
                    line(place(from), place(to));
                }
            }
            left += width + gap;
        }
    }

private:
    /// Seven-segment strokes on a grid 4 wide and 6 high, y upwards.
    static std::vector<std::pair<At, At>> strokes(char digit) {
        const At a{0, 6}, b{4, 6}, c{0, 3}, d{4, 3}, e{0, 0}, f{4, 0};
        switch (digit) {
            case '0':
                return {{a, b}, {b, f}, {f, e}, {e, a}};
            case '1':
                return {{{1.5, 5}, {3, 6}}, {{3, 6}, {3, 0}}};
            case '2':
                return {{a, b}, {b, d}, {d, c}, {c, e}, {e, f}};
            case '3':
                return {{a, b}, {b, f}, {f, e}, {{1, 3}, d}};
            case '4':
                return {{a, c}, {c, d}, {b, f}};
            case '5':
                return {{b, a}, {a, c}, {c, d}, {d, f}, {f, e}};
            case '6':
                return {{b, a}, {a, e}, {e, f}, {f, d}, {d, c}};
            case '7':
                return {{a, b}, {b, {1.5, 0}}};
            case '8':
                return {{a, b}, {b, f}, {f, e}, {e, a}, {c, d}};
            case '9':
                return {{d, c}, {c, a}, {a, b}, {b, f}, {f, e}};
        }
        return {};
    }

    std::string commands_;
};

struct Kind {
    int value;
    int radius;
    std::string picture;
    std::string name;
};

/// A round coin with its value and a small mark below it.
Kind roundCoin(int value, int radius, int rim, int face, const std::string& label, const std::string& name) {
    Piece piece;
    piece.disc(radius - 3, rim, face);
    piece.colour(Ink);
    piece.digits(label, {0, 1.5}, radius * 0.75);
    return {value, radius, piece.commands(), name};
}

/// A coin of two metals: a ring and a middle of another colour.
Kind twoMetalCoin(int value, int radius, int ring, int middle, const std::string& label, const std::string& name) {
    Piece piece;
    piece.disc(radius - 3, Rim, ring);
    piece.colour(Rim);
    piece.circle({0, 0}, radius * 0.6);
    piece.fill({0, 0}, middle);
    piece.colour(Ink);
    piece.digits(label, {0, 0}, radius * 0.8);
    return {value, radius, piece.commands(), name};
}

Kind polygonCoin(int value, int radius, int corners, int face, const std::string& label, const std::string& name) {
    Piece piece;
    // The corners lie inside by their rounding, and the shadow by its offset, so that the coin fits its radius.
    constexpr double rounding = 3;
    piece.polygon(corners, radius - 3 - rounding - 0.5, rounding, Rim, face);
    piece.colour(Ink);
    piece.digits(label, {0, 0.5}, radius * 0.75);
    return {value, radius, piece.commands(), name};
}

/// A note that fits inside its radius: a frame, a round emblem on the left and the value on the right.
Kind note(int value, int radius, int paint, const std::string& label, const std::string& name) {
    const double height = radius * 0.85;
    const double width = 2 * std::sqrt(std::pow(radius - 1.5, 2) - std::pow(height / 2, 2));
    Piece piece;
    piece.colour(Ink);
    piece.note(width, height, paint);
    piece.frame(width - 5, height - 5);
    piece.circle({-width / 4, 0}, height / 4);
    piece.fill({-width / 4, 0}, White);
    piece.circle({-width / 4, 0}, height / 8);
    piece.digits(label, {width / 5, 0}, height * 0.55);
    return {value, radius, piece.commands(), name};
}

struct Currency {
    std::string file;
    std::vector<Kind> kinds;
    std::string sign;
    bool signFirst;
    int amountUnit;
    int decimals;
    std::vector<int> purseA;
    std::vector<int> purseB;
};

Lines moneyFile(const Currency& currency) {
    Lines lines{format("%-3d", static_cast<int>(currency.kinds.size())) + header};
    for (const Kind& kind : currency.kinds) {
        lines.push_back(kind.picture);
        lines.push_back("*" + kind.name);
    }
    lines.push_back("**");
    for (const Kind& kind : currency.kinds) lines.push_back(format("%d,%d", kind.value, kind.radius));
    lines.push_back(format("\"%s\",%d,%d,%d", currency.sign.c_str(), currency.signFirst ? 1 : 0, currency.amountUnit,
                           currency.decimals));
    lines.push_back(std::to_string(currency.purseA.size()));
    for (const auto* purse : {&currency.purseA, &currency.purseB}) {
        std::string line;
        for (const int kind : *purse) line += (line.empty() ? "" : ",") + std::to_string(kind);
        lines.push_back(line);
    }
    return lines;
}

Currency euro() {
    return {.file = "vec/M_EU.VEC",
            .kinds = {roundCoin(5, 18, Rim, Copper, "5", "5 cent"), roundCoin(10, 18, Rim, Brass, "10", "10 cent"),
                      polygonCoin(20, 20, 7, Brass, "20", "20 cent"), roundCoin(50, 21, Rim, Brass, "50", "50 cent"),
                      twoMetalCoin(100, 21, Silver, Brass, "1", "1 euro"),
                      twoMetalCoin(200, 22, Brass, Silver, "2", "2 euro"), note(500, 36, Orange, "5", "5 euro"),
                      note(1000, 38, Blue, "10", "10 euro"), note(2000, 39, Green, "20", "20 euro"),
                      note(5000, 40, Violet, "50", "50 euro")},
            .sign = "EUR",
            .signFirst = false,
            .amountUnit = 100,
            .decimals = 2,
            // 20, 10, 5, 2, 2, 1 euros and 50, 20, 20, 10, 5, 5 cents; the second purse has more small notes.
            .purseA = {8, 7, 6, 5, 5, 4, 3, 2, 2, 1, 0, 0},
            .purseB = {8, 7, 6, 6, 5, 4, 4, 3, 2, 1, 1, 0}};
}

Currency dollar() {
    return {
        .file = "vec/M_USA.VEC",
        .kinds = {roundCoin(1, 16, Rim, Copper, "1", "1 cent"), roundCoin(5, 18, Rim, Silver, "5", "5 cents"),
                  roundCoin(10, 15, Rim, Silver, "10", "10 cents"), polygonCoin(25, 20, 12, Silver, "25", "25 cents"),
                  roundCoin(50, 21, Rim, Silver, "50", "50 cents"), note(100, 36, Green, "1", "1 dollar"),
                  note(200, 38, Teal, "2", "2 dollars"), note(500, 39, Violet, "5", "5 dollars")},
        .sign = "$",
        .signFirst = true,
        .amountUnit = 100,
        .decimals = 2,
        // 2 and 1 dollars, 50, 25, 25, 10, 10, 5 cents and four pennies; the second with three quarters.
        .purseA = {6, 5, 4, 3, 3, 2, 2, 1, 0, 0, 0, 0},
        .purseB = {6, 5, 3, 3, 3, 2, 2, 1, 0, 0, 0, 0}};
}

}  // namespace

void generate(Output& output) {
    for (const Currency& currency : {euro(), dollar()}) output.writeText(currency.file, moneyFile(currency));
}

}  // namespace databuild
