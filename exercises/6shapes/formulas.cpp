// The help: a lettered sketch with its theorem, or the formulas of the circle.

#include <algorithm>
#include <array>

#include "base/text.h"
#include "exercises/6shapes/figure.h"

namespace shapes {
namespace {

using platform::PointF;

struct Letter {
    std::string_view text;
    runtime::DesignPoint at;
};

constexpr Letter letterA{"a", {408, 48}}, letterB{"b", {480, 48}}, letterC{"c", {448, 80}};
constexpr Letter letterH{"h", {440, 48}}, letterP{"p", {416, 64}}, letterQ{"q", {456, 64}};
constexpr Letter letterCAtFoot{"c", {440, 80}};

/// What stands behind this gap in a formula gets a root sign.
constexpr std::string_view rootGap = "=  ";

struct Theorem {
    std::string_view statement;
    /// Solved for the unknown of each variant.
    std::array<std::string_view, 3> solved;
    std::array<Letter, 3> letters;
};

/// In the order of the task types.
constexpr Theorem theorems[] = {
    {"a²+b²=c²", {"c=  a²+b²", "b=  c²-a²", "a=  c²-b²"}, {letterA, letterB, letterC}},
    {"h²=p*q", {"q=h²/p", "h=  p*q", "p=h²/q"}, {letterH, letterP, letterQ}},
    {"a²=c*p", {"c=a²/p", "p=a²/c", "a=  c*p"}, {letterA, letterP, letterCAtFoot}},
    {"b²=c*q", {"c=b²/q", "q=b²/c", "b=  c*q"}, {letterB, letterQ, letterCAtFoot}},
};

class HelpPainter {
public:
    explicit HelpPainter(runtime::ExerciseForm& form) : form_(form) { font_.bold = true; }

    void explain(const TriangleTask& task) {
        line({405, 79}, {505, 79});
        line({505, 79}, {432, 35});
        line({432, 35}, {405, 79});
        if (task.withAltitude || task.type != TaskType::Pythagoras) line({432, 35}, {432, 79});

        runtime::DesignPoint at{544, 38};
        if (task.withAltitude) {
            for (const Letter& letter : {letterA, letterB, letterC, letterH, letterP, letterQ}) print(letter);
            for (const Theorem& theorem : theorems) {
                print({theorem.statement, at});
                at.y += 16;
            }
            return;
        }
        const Theorem& theorem = theorems[static_cast<int>(task.type) - static_cast<int>(TaskType::Pythagoras)];
        for (const Letter& letter : theorem.letters) print(letter);
        print({theorem.statement, at});
        const std::string_view solved = theorem.solved[task.variant];
        const platform::Rect printed = print({solved, {at.x, 70}});
        if (const size_t gap = solved.find(rootGap); gap != solved.npos) wuz(printed, solved.substr(0, gap + 2));
    }

    void explainCircle(const runtime::TextBlock& texts) {
        const auto initial = [&](Text name) { return base::left(texts[name], 1); };
        pichar(print({initial(Text::Area) + " = ", {480, 28}}), "r²");
        pichar(print({initial(Text::Circumference) + " = 2 ", {480, 56}}), "r");
        print({initial(Text::Diameter) + " = 2 r", {480, 84}});
    }

private:
    platform::Rect print(const Letter& letter) {
        return form_.sketch().text(letter.at, letter.text, font_, pen_.colour);
    }

    void line(runtime::DesignPoint from, runtime::DesignPoint to) { form_.sketch().line(from, to, pen_); }

    /// The signs are placed from the printed text, whose width follows the height of the screen.
    PointF near(PointF corner, double across, double down) const {
        return corner + PointF(form_.scale().scaleY(across), form_.scale().scaleY(down));
    }

    /// Draws a root sign over what follows `lead` in a printed formula.
    void wuz(platform::Rect formula, std::string_view lead) {
        const PointF corner(formula.x + platform::textWidth(font_, lead) + form_.scale().scaleY(2), formula.y);
        const std::array points{near(corner, -5, 9), near(corner, -3, 15), corner,
                                near({formula.right(), formula.y}, 2, 0)};
        form_.canvas().polyline(points, pen_);
    }

    /// Draws pi behind a printed text, and `tail` behind that.
    void pichar(platform::Rect lead, std::string_view tail) {
        const PointF corner(lead.right(), lead.y);
        const auto bar = [&](PointF from, PointF to) {
            form_.canvas().fillBox(near(corner, from.x, from.y), near(corner, to.x, to.y), pen_.colour);
        };
        bar({0, 4}, {10, 5});
        bar({2, 4}, {3, 12});
        bar({7, 4}, {8, 12});
        form_.canvas().drawText(near(corner, 14, 0), tail, font_, pen_.colour);
    }

    runtime::ExerciseForm& form_;
    platform::Font font_ = form_.scale().font(10);
    platform::Pen pen_{form_.colour(Slot::Help), form_.scale().pixelSize()};
};

}  // namespace

void helpme(runtime::ExerciseForm& form, const Task& task, const runtime::TextBlock& texts) {
    if (const auto* triangle = std::get_if<TriangleTask>(&task)) {
        HelpPainter(form).explain(*triangle);
    } else {
        HelpPainter(form).explainCircle(texts);
    }
}

}  // namespace shapes
