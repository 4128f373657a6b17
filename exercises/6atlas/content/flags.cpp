#include "flags.h"

#include <cmath>
#include <cstdio>

namespace atlas::flags {
namespace {

// Palette positions of the exercise's colour line.
constexpr int white = 1, red = 2, yellow = 4, carmine = 5, orange = 6, black = 8, blue = 9, green = 10, lightBlue = 11;

/// A flag of 84 x 48 picture units (or 48 x 48), drawn about the point where the picture starts.
class Flag {
public:
    explicit Flag(double width = 84, double height = 48) : width_(width), height_(height) {
        // To the top left corner, kept as point 1.
        const double dx = -width / 2, dy = height / 2;
        text_ = "B" + number(std::hypot(dx, dy)) + "," + number(std::atan2(dy, dx) * 180 / 3.14159265358979) + ",M1,\n";
    }

    /// A band filled in its colour, from (x, y) below and right of the top left corner.
    Flag& band(double x, double y, double width, double height, int colour) {
        text_ += "G1,";
        if (x > 0) text_ += "B" + number(x) + ",0,";
        if (y > 0) text_ += "B" + number(y) + ",270,";
        text_ += "C" + std::to_string(colour) + ",S" + number(height) + "," + number(width) + ",0," +
                 std::to_string(colour) + ",\n";
        return *this;
    }

    Flag& vertical(std::initializer_list<int> colours) {
        const double each = width_ / colours.size();
        double x = 0;
        for (const int colour : colours) {
            band(x, 0, each, height_, colour);
            x += each;
        }
        return *this;
    }

    /// Horizontal stripes, each as high as its share.
    Flag& horizontal(std::initializer_list<std::pair<int, double>> stripes) {
        double total = 0;
        for (const auto& [colour, share] : stripes) total += share;
        double y = 0;
        for (const auto& [colour, share] : stripes) {
            const double height = height_ * share / total;
            band(0, y, width_, height, colour);
            y += height;
        }
        return *this;
    }

    /// A cross of bars `thickness` wide, its upright at x, its beam at y; the beam is cut by the upright, so that
    /// each part fills on its own.
    Flag& cross(double x, double y, double thickness, int colour) {
        band(x, 0, thickness, height_, colour);
        band(0, y, x, thickness, colour);
        band(x + thickness, y, width_ - x - thickness, thickness, colour);
        return *this;
    }

    std::string text() const {
        return text_ + "G1,C" + std::to_string(black) + ",R" + number(height_) + "," + number(width_) + ",0,\n";
    }

private:
    static std::string number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", value);
        return text;
    }

    double width_, height_;
    std::string text_;
};

Flag nordic(int field, int crossColour, int inner = -1) {
    Flag flag;
    flag.band(0, 0, 84, 48, field).cross(24, 18, 12, crossColour);
    if (inner >= 0) flag.cross(27, 21, 6, inner);
    return flag;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> europeanFlags() {
    Flag swiss(48, 48);
    swiss.band(0, 0, 48, 48, red).band(20, 9, 8, 30, white).band(9, 20, 11, 8, white).band(28, 20, 11, 8, white);
    return {
        {"Ireland", Flag().vertical({green, white, orange}).text()},
        {"France", Flag().vertical({blue, white, red}).text()},
        {"Belgium", Flag().vertical({black, yellow, red}).text()},
        {"Netherlands", Flag().horizontal({{red, 1}, {white, 1}, {blue, 1}}).text()},
        {"Spain", Flag().horizontal({{red, 1}, {yellow, 2}, {red, 1}}).text()},
        {"Italy", Flag().vertical({green, white, red}).text()},
        {"Germany", Flag().horizontal({{black, 1}, {red, 1}, {yellow, 1}}).text()},
        {"Austria", Flag().horizontal({{red, 1}, {white, 1}, {red, 1}}).text()},
        {"Switzerland", swiss.text()},
        {"Poland", Flag().horizontal({{white, 1}, {red, 1}}).text()},
        {"Hungary", Flag().horizontal({{red, 1}, {white, 1}, {green, 1}}).text()},
        {"Denmark", nordic(red, white).text()},
        {"Norway", nordic(red, white, blue).text()},
        {"Sweden", nordic(blue, yellow).text()},
        {"Finland", nordic(white, blue).text()},
        {"Iceland", nordic(blue, white, red).text()},
        {"Latvia", Flag().horizontal({{carmine, 2}, {white, 1}, {carmine, 2}}).text()},
        {"Ukraine", Flag().horizontal({{blue, 1}, {yellow, 1}}).text()},
        {"Romania", Flag().vertical({blue, yellow, red}).text()},
        {"Bulgaria", Flag().horizontal({{white, 1}, {green, 1}, {red, 1}}).text()},
        {"Serbia", Flag().horizontal({{red, 1}, {blue, 1}, {white, 1}}).text()},
        {"Lithuania", Flag().horizontal({{yellow, 1}, {green, 1}, {red, 1}}).text()},
        {"Luxembourg", Flag().horizontal({{red, 1}, {white, 1}, {lightBlue, 1}}).text()},
    };
}

}  // namespace atlas::flags
