#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6starfall/forms.h"
#include "fonts/line_glyphs.h"
#include "platform/pointer.h"
#include "platform/timer.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/answer.h"
#include "runtime/run/feedback.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace starfall {
namespace {

using runtime::DesignPoint;

constexpr int star = 42, face = 1, legs = 186, body = 219, apronCell = 223;
constexpr double cellWidth = 8, cellHeight = 16;

/// The pointer moves the figure by its column on the screen: eight pixels a column, as far as column 72.
constexpr platform::Rect pointerRangePixels{0, 0, 584, 480};
constexpr platform::Point pointerStartPixel{320, 240};

/// The counters in the bottom row, in design pixels.
constexpr runtime::DesignRect fallenBounds{16, 456, 100, 20};
constexpr runtime::DesignRect levelBounds{270, 456, 100, 20};
constexpr runtime::DesignRect caughtBounds{540, 456, 100, 20};
/// Where the bare number of stars caught stands when the figure takes the bottom rows.
constexpr runtime::DesignRect cornerBounds{590, 456, 30, 20};

class StarForm : public runtime::ExerciseForm {
public:
    StarForm(runtime::Session& session, const Parameters& parameters, Rules& rules)
        : ExerciseForm(session, {.place = "formstarfall", .neverCancelButton = true}),
          parameters_(parameters),
          rules_(rules) {}

    ~StarForm() override { freePointer(); }

private:
    void onActivate() override {
        if (started_) return;
        started_ = true;
        startRun();
    }

    void startRun() {
        const Layout& layout = rules_.layout();
        const formats::PrbTexts& shared = session().texts;
        if (layout.adaptive && layout.showLevel) levelLabel_.setText(text(Text::Level) + " 3");
        // The ground is a screen line just below the figure's legs.
        const double groundY = (layout.catcherRow + 1) * cellHeight;
        const platform::PointF groundStartPixel = sketch().at({0, groundY});
        const platform::PointF groundEndPixel = sketch().at({639, groundY});
        canvas().line({groundStartPixel.x, groundStartPixel.y + 1}, {groundEndPixel.x, groundEndPixel.y + 1},
                      colour(Slot::Ground));
        if (layout.showCounters) {
            fallenLabel_.setText(text(Text::Fallen) + " 0");
            caughtLabel_.setText(text(Text::Caught) + " 0");
            if (session().phase.practice) levelLabel_.setText(shared.practiceTitle);
        }
        drawCatcher();
        framePlayArea(platform::Colour{128, 128, 128});
        platform::confinePointer(pointerRangePixels);
        platform::warpPointer(pointerStartPixel);
        platform::setPointerVisible(false);
        tick_.start(timerMilliseconds(rules_.currentStep()));
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (rules_.moveTo(mouse.position.x / 8)) drawCatcher();
    }

    void onKey(platform::KeyEvent& key) override {
        const int column = rules_.catcherColumn();
        if (key.code == platform::key::left && rules_.moveTo(column - 1)) drawCatcher();
        if (key.code == platform::key::right && rules_.moveTo(column + 1)) drawCatcher();
    }

    void fall() {
        if (show(rules_.fallA())) return;
        show(rules_.fallB());
    }

    /// Draws a star's step; true when the run is over.
    bool show(const StarStep& step) {
        drawChr(corner(step.erased), star, colour(Slot::Background));
        if (step.drawn) drawChr(corner(*step.drawn), star, colour(Slot::Stars));
        if (step.landing) landed(*step.landing);
        if (!step.runOver) return false;
        finish();
        return true;
    }

    void landed(const Landing& landing) {
        const Layout& layout = rules_.layout();
        if (layout.showCounters) fallenLabel_.setText(text(Text::Fallen) + base::str(rules_.fallen()));
        if (landing.caught) {
            runtime::playWarn(session());
            const std::string count = base::str(rules_.caught());
            caughtLabel_.setText(layout.catcherRow < firstRowWithoutCounters ? text(Text::Caught) + count : count);
        }
        if (landing.block) {
            const std::string level = landing.block->level ? std::to_string(*landing.block->level) : "";
            // The rules have counted the block's stars one by one: the entry stands for them all.
            runtime::answer(session(), blocks_,
                            {.value = landing.block->percent, .levelMark = level, .blocksDone = rules_.blocks()});
            if (layout.adaptive) tick_.start(timerMilliseconds(rules_.currentStep()));
            if (layout.showLevel) levelLabel_.setText(text(Text::Level) + base::str(rules_.level()));
        }
        drawCatcher();
    }

    void finish() {
        tick_.stop();
        freePointer();
        if (session().phase.practice) runtime::playBang(session());
        close();
    }

    void freePointer() {
        platform::confinePointer(std::nullopt);
        platform::setPointerVisible(true);
    }

    /// The face over the body on its legs, and the apron right of the body. It is first erased where it was, with
    /// one apron cell more, so that an apron that has just become narrower leaves nothing behind.
    void drawCatcher() {
        const int row = rules_.layout().catcherRow;
        const auto draw = [&](int column, int apronCells, platform::Colour ink) {
            drawChr(cellCorner(row + 1, column), legs, ink);
            const DesignPoint at = cellCorner(row, column);
            drawChr(at, body, ink);
            for (int cell = 1; cell <= apronCells; ++cell)
                drawChr(at + DesignPoint{cell * cellWidth, 0}, apronCell, ink);
            drawChr(cellCorner(row - 1, column), face, ink);
        };
        draw(drawnColumn_, rules_.apronWidth() + 1, colour(Slot::Background));
        draw(rules_.catcherColumn(), rules_.apronWidth(), colour(Slot::Figure));
        drawnColumn_ = rules_.catcherColumn();
    }

    /// A glyph of the code page in the grid's cell at `at`, every corner mapped to the screen on its own. Its strokes
    /// are then laid in screen pixels, so that they join without gaps on every screen.
    void drawChr(DesignPoint at, int code, platform::Colour ink) {
        runtime::Sketch sketch = this->sketch();
        const auto x = [&](double a) { return sketch.at({at.x + a, at.y}).x; };
        const auto y = [&](double b) { return sketch.at({at.x, at.y + b}).y; };
        platform::Canvas& target = sketch.canvas();
        const auto box = [&](double left, double top, double right, double bottom) {
            target.box({left, top}, {right, bottom}, ink, ink);
        };
        switch (code) {
            case legs:
                box(x(2), y(0), base::toInt(x(2) + 1), y(15));
                box(x(2) + 4, y(0), base::toInt(x(2) + 5), y(15));
                return;
            case body:
                return box(x(0), y(0), x(0) + scale().scaleX(8), y(15));
            case apronCell:
                return box(x(0) - 1, y(0), x(7) + 1, y(7));
        }
        for (const std::string& shape : base::split(fonts::lineGlyph(code), ' ')) {
            if (shape.empty()) continue;
            const char kind = shape[0] == 'B' || shape[0] == 'F' || shape[0] == 'P' ? shape[0] : 'L';
            const std::vector<std::string> ends = base::split(kind == 'L' ? shape : shape.substr(1), '-');
            const auto point = [&](const std::string& pair) {
                const std::vector<std::string> numbers = base::split(pair, ',');
                return platform::PointF{x(base::val(numbers.at(0))), y(base::val(numbers.at(1)))};
            };
            const platform::PointF from = point(ends.at(0));
            if (kind == 'P') {
                target.point(from, ink);
                continue;
            }
            const platform::PointF to = point(ends.at(1));
            if (kind == 'L') {
                // A stroke is one design pixel thick: on a larger screen the strokes of a row-built glyph such as
                // the star would otherwise stand apart as thin stripes.
                const double thickX = from.x == to.x ? std::max(1.0, std::ceil(scale().scaleX(1))) : 1;
                const double thickY = from.y == to.y ? std::max(1.0, std::ceil(scale().scaleY(1))) : 1;
                for (double dy = 0; dy < thickY; ++dy)
                    for (double dx = 0; dx < thickX; ++dx)
                        target.line({from.x + dx, from.y + dy}, {to.x + dx, to.y + dy}, ink);
            }
            if (kind == 'B') target.box(from, to, ink);
            if (kind == 'F') target.box(from, to, ink, ink);
        }
    }

    static DesignPoint cellCorner(int row, int column) { return runtime::textCellCorner(row, column); }
    static DesignPoint corner(Cell cell) { return cellCorner(cell.row, cell.column); }

    const std::string& text(Text which) const { return parameters_.texts[which]; }

    platform::Look label(runtime::DesignRect bounds, platform::Alignment align = platform::Alignment::Left) const {
        return scaled({.bounds = bounds, .textColour = colour(Slot::Labels), .align = align});
    }

    const Parameters& parameters_;
    Rules& rules_;
    /// Untouched: the rules sum up the stars, and each entry stands for a block of them.
    runtime::Tally blocks_{0};
    platform::Label fallenLabel_{*this, label(fallenBounds)};
    platform::Label levelLabel_{*this, label(levelBounds, platform::Alignment::Centre)};
    platform::Label caughtLabel_{*this, rules_.layout().catcherRow < firstRowWithoutCounters
                                            ? label(caughtBounds)
                                            : label(cornerBounds, platform::Alignment::Right)};
    platform::Timer tick_{[this] { fall(); }};
    int drawnColumn_ = startColumn;
    bool started_ = false;
};

}  // namespace

void playStars(runtime::Session& session, const Parameters& parameters, Rules& rules) {
    StarForm form(session, parameters, rules);
    form.run();
}

}  // namespace starfall
