// Tasks whose numbers are read off a diagram. A second, coloured diagram explains each.

#include <cmath>
#include <numbers>

#include "base/text.h"
#include "databuild/generator.h"

namespace databuild {
namespace {

using base::format;
using Lines = std::vector<std::string>;

/// The palette slots that "SUMSW" keeps for pictures.
enum Paint { Blue = 10, Orange, Green, Yellow, White, Black };

/// A point in picture units from the middle; y grows upwards. There is room for 45 units above and below.
struct At {
    double x = 0;
    double y = 0;
};

/// Degrees count clockwise from the top, as on a dial.
At polar(double radius, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {radius * std::sin(angle), radius * std::cos(angle)};
}

/// Collects the commands of a picture that is given by coordinates.
class Sketch {
public:
    const Lines& lines() const { return lines_; }

    void line(At from, At to) { lines_.push_back(goTo(from) + "M2," + goTo(to) + "Z2,"); }
    void circle(At centre, double radius) { lines_.push_back(goTo(centre) + format("K%g,", radius)); }
    void fill(At seed, Paint paint) { lines_.push_back(goTo(seed) + format("F%d,", paint)); }

    void disc(At centre, double radius, Paint paint) {
        circle(centre, radius);
        fill(centre, paint);
    }

    void square(At centre, double side, Paint paint) {
        lines_.push_back(goTo({centre.x - side / 2, centre.y + side / 2}) + format("R%g,%g,0,", side, side));
        fill(centre, paint);
    }

private:
    static std::string goTo(At point) { return format("G1,B%.2f,0,B%.2f,90,", point.x, point.y); }

    Lines lines_{format("C%d,M1,", Black)};
};

/// Places in rows and columns around the middle.
struct Grid {
    int columns;
    int rows;
    double pitch;

    At at(double column, double row) const {
        return {(column - (columns - 1) / 2.0) * pitch, ((rows - 1) / 2.0 - row) * pitch};
    }
};

struct Wording {
    std::string english;
    std::string german;
};

struct PictureTask {
    Wording question;
    Wording hint;
    /// With "*" and "/" for the language's own signs.
    std::string calculation;
    int solution = 0;
    Sketch plain;
    Sketch coloured;
};

PictureTask dots(int rows, int columns) {
    PictureTask task{{"How many dots are there?", "Wie viele Punkte sind es?"},
                     {format("There are %d rows of %d dots each.", rows, columns),
                      format("Es sind %d Reihen mit je %d Punkten.", rows, columns)},
                     format("%d * %d", rows, columns),
                     rows * columns};
    const Grid grid{columns, rows, 17};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            task.plain.disc(grid.at(column, row), 6, Blue);
            task.coloured.disc(grid.at(column, row), 6, row % 2 == 0 ? Orange : Blue);
        }
    }
    return task;
}

/// A floor of five rows, with a lower wing on its right.
PictureTask floorTiles(int columns, int wingRows, int wingColumns) {
    constexpr int rows = 5;
    PictureTask task{{"How many tiles cover this floor?", "Mit wie vielen Fliesen ist dieser Boden belegt?"},
                     {"Work out the two rectangles and add them.", "Beide Rechtecke ausrechnen und zusammenzählen."},
                     format("%d * %d + %d * %d", rows, columns, wingRows, wingColumns),
                     rows * columns + wingRows * wingColumns};
    const Grid grid{columns + wingColumns, rows, 16};
    for (int column = 0; column < grid.columns; ++column) {
        const bool inWing = column >= columns;
        for (int row = inWing ? rows - wingRows : 0; row < rows; ++row) {
            task.plain.square(grid.at(column, row), grid.pitch, Yellow);
            task.coloured.square(grid.at(column, row), grid.pitch, inWing ? Orange : Blue);
        }
    }
    return task;
}

PictureTask cake(int grams, int pieces, int left) {
    PictureTask task{
        {format("The whole cake weighed %d grams.\nHow many grams do the yellow pieces weigh together?", grams),
         format("Der ganze Kuchen wog %d Gramm.\nWie viel Gramm wiegen die gelben Stücke zusammen?", grams)},
        {format("One of the %d pieces weighs %d grams, and %d are left.", pieces, grams / pieces, left),
         format("Eines der %d Stücke wiegt %d Gramm, und %d sind übrig.", pieces, grams / pieces, left)},
        format("%d / %d * %d", grams, pieces, left),
        grams / pieces * left};
    const double angle = 360.0 / pieces;
    task.plain.disc({}, 42, White);
    for (int cut = 0; cut < pieces; ++cut) task.plain.line({}, polar(43, cut * angle));
    for (int piece = 0; piece < left; ++piece) task.plain.fill(polar(28, (piece + 0.5) * angle), Yellow);
    task.coloured = task.plain;
    task.coloured.fill(polar(28, angle / 2), Orange);
    return task;
}

PictureTask routes(int upper, int lower, int kilometres) {
    PictureTask task{
        {format("Each box stands for %d kilometers.\nHow many kilometers longer is the upper route?", kilometres),
         format("Jedes Kästchen steht für %d Kilometer.\nWie viele Kilometer länger ist die obere Strecke?",
                kilometres)},
        {"Only the orange boxes make the difference.", "Nur die orangen Kästchen machen den Unterschied."},
        format("(%d - %d) * %d", upper, lower, kilometres),
        (upper - lower) * kilometres};
    const Grid grid{upper, 3, 22};
    for (int box = 0; box < upper; ++box) {
        task.plain.square(grid.at(box, 0.25), grid.pitch, Blue);
        task.coloured.square(grid.at(box, 0.25), grid.pitch, box < lower ? Blue : Orange);
        if (box >= lower) continue;
        for (Sketch* sketch : {&task.plain, &task.coloured}) sketch->square(grid.at(box, 1.75), grid.pitch, Green);
    }
    return task;
}

void drawHand(Sketch& sketch, double degrees, double length) {
    const At left = polar(3, degrees - 90);
    const At right = polar(3, degrees + 90);
    sketch.line(left, right);
    for (const At& side : {left, right}) sketch.line(side, polar(length, degrees));
    sketch.fill(polar(length / 3, degrees), Black);
}

/// The hour must keep the two hands well apart.
PictureTask clock(int hour, int minute) {
    const int steps = (60 - minute) / 5;
    PictureTask task{{"How many minutes are left until the next full hour?",
                      "Wie viele Minuten sind es bis zur nächsten vollen Stunde?"},
                     {format("The long hand has %d steps of 5 minutes to go.", steps),
                      format("Der lange Zeiger geht noch %d Schritte zu je 5 Minuten.", steps)},
                     format("%d * 5", steps),
                     steps * 5};
    task.plain.disc({}, 45, White);
    drawHand(task.plain, minute * 6, 35);
    drawHand(task.plain, hour * 30 + minute / 2.0, 22);
    task.plain.disc({}, 3, Black);
    task.coloured = task.plain;
    for (int mark = 1; mark <= 12; ++mark) {
        task.plain.disc(polar(40, mark * 30), mark % 3 == 0 ? 3 : 2, Blue);
        task.coloured.disc(polar(40, mark * 30), 3, mark * 5 > minute ? Orange : White);
    }
    return task;
}

PictureTask fence(int columns, int rows) {
    PictureTask task{{"Each square of this lawn is 1 meter wide.\nHow many meters of fence go all around it?",
                      "Jedes Quadrat dieses Rasens ist 1 Meter breit.\nWie viele Meter Zaun führen ganz herum?"},
                     {"The fence has the length twice and the width twice.",
                      "Der Zaun hat zweimal die Länge und zweimal die Breite."},
                     format("2 * %d + 2 * %d", columns, rows),
                     2 * columns + 2 * rows};
    const Grid grid{columns, rows, 16};
    for (int cell = 0; cell < columns * rows; ++cell) {
        task.plain.square(grid.at(cell % columns, cell / columns), grid.pitch, Green);
    }
    task.coloured = task.plain;
    for (int column = 0; column < columns; ++column) {
        for (const double row : {-0.8, rows - 0.2}) task.coloured.disc(grid.at(column, row), 3, Orange);
    }
    for (int row = 0; row < rows; ++row) {
        for (const double column : {-0.8, columns - 0.2}) task.coloured.disc(grid.at(column, row), 3, Blue);
    }
    return task;
}

void appendEntry(Lines& list, const PictureTask& task, bool german) {
    const auto append = [&](const Lines& lines) { list.insert(list.end(), lines.begin(), lines.end()); };
    const std::string calculation =
        base::replace(base::replace(task.calculation, "*", german ? "·" : "×"), "/", german ? ":" : "÷");
    append({"1", "4,320,152"});
    append(task.plain.lines());
    append({"*", german ? task.question.german : task.question.english, "*", std::to_string(task.solution), "320,235"});
    append(task.coloured.lines());
    append({"*", (german ? task.hint.german : task.hint.english) + "   " + calculation + format(" = %d", task.solution),
            "*"});
}

}  // namespace

void generate(Output& output) {
    constexpr int spareForPractice = 2;
    const PictureTask tasks[] = {
        dots(3, 4),          routes(7, 4, 2),  fence(5, 3),     clock(2, 40), floorTiles(3, 2, 4), cake(800, 4, 3),
        dots(4, 7),          routes(9, 5, 5),  clock(10, 25),   fence(8, 2),  floorTiles(4, 3, 5), cake(600, 6, 4),
        dots(5, 6),          routes(10, 3, 3), clock(4, 45),    fence(7, 4),  cake(1000, 5, 2),    dots(3, 9),
        floorTiles(6, 2, 3), clock(7, 10),     routes(8, 2, 4), fence(9, 4),  cake(720, 8, 5),     floorTiles(2, 3, 7),
        dots(4, 8),          clock(1, 35)};
    for (const std::string language : {"USA", "D"}) {
        Lines list{std::to_string(std::size(tasks) - spareForPractice)};
        for (const PictureTask& task : tasks) appendEntry(list, task, language == "D");
        output.writeText("ll/" + language + "/DIAGRAMS.LST", base::join(list, "\n") + "\n");
    }
}

}  // namespace databuild
