#include <algorithm>
#include <array>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6grid/forms.h"
#include "exercises/6grid/score.h"
#include "fonts/stroke_font.h"
#include "formats/vvor.h"
#include "platform/pointer.h"
#include "platform/timer.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/media_files.h"
#include "runtime/run/require.h"

namespace grid {
namespace {

using platform::Alignment;
namespace key = platform::key;

/// The palette slots of the exercise's colour line.
enum class Slot {
    Background = 0,
    Text = 1,
    TaskNumber = 3,
    Cell = 4,
    Mark = 5,
    Cursor = 6,
    Correct = 7,
    False = 8,
    Missing = 9
};

constexpr runtime::DesignRect okBounds{500, 415, 81, 36};
constexpr runtime::DesignRect continueBounds{475, 420, 80, 30};

runtime::TaskLayout layoutFor(const Parameters& parameters, bool mouse) {
    runtime::TaskLayout layout{
        .form = {.place = parameters.has(Option::StrokeFont) ? "form2BFont:newtask" : "form2:newtask",
                 .continueBounds = continueBounds},
        .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = 12, .slot = static_cast<int>(Slot::TaskNumber)},
        .input = {.onlyWhileAnswering = true},
        .sounds = runtime::AnswerSounds::SuccessOnly,
        // A block's first half ends at half its grids, rounded down.
        .firstHalf = runtime::FirstHalf::RoundedDown,
    };
    if (mouse) layout.ok = runtime::OkButtonStyle{.bounds = okBounds, .pointSize = 14, .enterPresses = true};
    return layout;
}

/// The screen font of the cells, by the width of the play area.
platform::Font cellFont(const runtime::Scale& scale, int cellCount) {
    const int playWidth = scale.playArea().width;
    if (playWidth <= 640) return {.family = "MS Serif", .pointSize = 25};
    if (playWidth <= 800) return {.family = "Arial", .pointSize = 26};
    if (playWidth <= 1224) return {.family = "Arial", .pointSize = 34};
    return {.family = "Arial", .pointSize = base::roundHalfEven(scale.font(cellCount >= 200 ? 20 : 23).pointSize)};
}

/// The cells' place in design units. Stroke-font cells are 30 by 30. Screen-font cells are at least that and fit the
/// widest and tallest character, unless the grid would pass 620 by 360: then they shrink to fit.
struct CellLayout {
    CellLayout(const runtime::Scale& scale, const Parameters& parameters, const platform::Font& font) {
        const runtime::GridSize grid = parameters.grid;
        // The characters are measured on the screen, so the cells are fitted to them in whole screen pixels.
        const runtime::DesignSize least{30, 30};
        double acrossPixels = scale.mapSize(least).width;
        double downPixels = scale.mapSize(least).height;
        if (!parameters.has(Option::StrokeFont)) {
            for (const char character : parameters.targets + parameters.others) {
                acrossPixels = std::max<double>(acrossPixels, platform::textWidth(font, std::string(1, character)));
                downPixels = std::max<double>(downPixels, platform::textHeight(font));
            }
            if (grid.columns * acrossPixels > scale.scaleX(620))
                acrossPixels = base::roundHalfEven(scale.scaleX(620) / grid.columns);
            if (grid.rows * downPixels > scale.scaleY(360))
                downPixels = base::roundHalfEven(scale.scaleY(360) / grid.rows);
        }
        width = scale.unscaleX(acrossPixels);
        height = scale.unscaleY(downPixels);
        left = 320 - grid.columns * width / 2;
        top = std::max(40.0, 200 - grid.rows * height / 2);
    }

    runtime::DesignPoint corner(runtime::Cell cell) const {
        return {left + cell.column * width, top + cell.row * height};
    }
    runtime::DesignPoint opposite(runtime::Cell cell) const {
        return corner(cell) + runtime::DesignPoint{width, height};
    }

    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
};

/// Each character of the exercise drawn once by the stroke font into a slot of 30 by 30 of two strips, in the cell
/// colour and in the mark colour; cells and instruction are stretched copies of a slot.
class StrokeStrips {
public:
    StrokeStrips(runtime::Session& session, const std::string& characters, platform::Colour background,
                 platform::Colour ink, platform::Colour mark) {
        const std::string path = session.file(formats::Path::VectorPictures, "char");
        const runtime::Place place(session, "form2Bfont:load", path);
        fonts::StrokeFont font = runtime::loadStrokeFont(session, "char");
        const platform::Size size{30 * std::max(base::length(characters), 1), 30};
        plain_ = platform::Canvas(size, background);
        marked_ = platform::Canvas(size, background);
        int slot = 0;
        for (const char character : characters) {
            const std::string code = base::encode(std::string(1, character), session.codePage());
            const auto byte = static_cast<unsigned char>(code.front());
            width_[byte] = font.textWidth(code);
            slot_[byte] = slot;
            font.OutText(plain_, {30 * slot, 27}, code, {.colour = ink});
            font.OutText(marked_, {30 * slot, 27}, code, {.colour = mark});
            ++slot;
        }
    }

    /// The glyph's width in design units, and its slot.
    int width(unsigned char code) const { return width_[code]; }
    platform::Rect source(unsigned char code) const { return {30 * slot_[code], 0, width_[code], 30}; }
    const platform::Canvas& strip(bool marked) const { return marked ? marked_ : plain_; }

private:
    platform::Canvas plain_;
    platform::Canvas marked_;
    std::array<int, 256> width_{};
    std::array<int, 256> slot_{};
};

/// Marks every cell that holds one of the target characters, by mouse or by the arrow keys and the space bar.
class GridForm : public runtime::TaskForm {
public:
    GridForm(runtime::Session& session, const Parameters& parameters, GridRun& run)
        : TaskForm(session, layoutFor(parameters, mouseMarking(session, parameters))),
          parameters_(parameters),
          targets_(run.targets),
          others_(run.others),
          record_(run.record),
          cursor_(run.cursor),
          mouse_(mouseMarking(session, parameters)),
          cells_(parameters.grid) {
        if (mouse_) okButton().onClick = [this] { check(); };
        if (parameters.has(Option::StrokeFont)) {
            strokes_.emplace(session, others_ + targets_, colour(Slot::Background), colour(Slot::Cell),
                             colour(Slot::Mark));
        }
    }

    static bool mouseMarking(const runtime::Session& session, const Parameters& parameters) {
        return parameters.has(Option::MouseMarking) && session.commandLine.mousePresent;
    }

private:
    void presentTask() override {
        wipe(colour(Slot::Background));
        for (platform::Label* label : {&correctCount_, &falseCount_, &missingCount_}) label->hide();
        cells_ = dealGrid(parameters_, targets_, others_, session().random);
        marks_ = Grid<bool>(parameters_.grid);
        for (const Cell cell : parameters_.grid.cells()) drawCell(cell);
        if (strokes_) {
            drawStrokeInstruction();
        } else {
            instruction_.setText(base::replace(text(parameters_.instructionText), "/", spacedTargets(targets_)));
            instruction_.show();
        }
        if (!mouse_) {
            platform::setPointerVisible(false);
            drawCursor(colour(Slot::Cursor));
            drawKeyboardHelp();
        }
        startAnswer();
    }

    platform::Font fittedFont() const {
        const int heightPixels = base::toInt(scale().scaleY(layout_.height));
        return platform::textHeight(cellFont_) > heightPixels ? cellFont_.withCellHeight(heightPixels) : cellFont_;
    }

    const std::string& text(int number) const { return parameters_.texts[number]; }

    unsigned char codeOf(char character) const {
        return static_cast<unsigned char>(base::encode(std::string(1, character), session().codePage()).front());
    }

    /// A slot of a strip stretched so that the glyph stands 2 units right of the cell's centre, its baseline 25 units
    /// below the cell's top.
    void copyGlyph(char character, runtime::DesignPoint corner, bool marked) {
        const unsigned char code = codeOf(character);
        const int width = strokes_->width(code);
        if (width == 0) return;
        const platform::Rect to = sketch().between(corner, corner + runtime::DesignPoint{double(width), 30});
        canvas().stretch(strokes_->strip(marked), strokes_->source(code), to);
    }

    void drawStrokeInstruction() {
        const platform::Font font = scale().font(14);
        const platform::Colour ink = colour(Slot::Text);
        double x = 30;
        const std::vector<std::string> pieces = base::split(text(parameters_.instructionText), '/');
        for (size_t index = 0; index < pieces.size(); ++index) {
            if (index > 0) {
                for (const char target : targets_) {
                    copyGlyph(target, {x, 412}, false);
                    x += strokes_->width(codeOf(target)) + 3;
                }
            }
            canvas().drawText(sketch().at({x, 420}), pieces[index], font, ink);
            x += sketch().textWidth(pieces[index], font);
        }
    }

    void drawCell(Cell cell) {
        if (strokes_) {
            const runtime::DesignPoint corner = layout_.corner(cell);
            return copyGlyph(cells_[cell],
                             {corner.x + 15 - strokes_->width(codeOf(cells_[cell])) / 2.0 + 2, corner.y - 2},
                             marks_[cell]);
        }
        canvas().fillRect(frameOf(cell).grown(-scale().pixelSize()), colour(Slot::Background));
        const platform::Rect rect = frameOf(cell);
        const std::string character(1, cells_[cell]);
        // Centred in whole pixels, so that every cell sets its letter at the same offset: half a pixel rounded now one
        // way, now the other, let two wide letters side by side run into each other.
        const platform::Point at{rect.x + (rect.width - platform::textWidth(drawnFont_, character)) / 2,
                                 rect.y + (rect.height - platform::textHeight(drawnFont_)) / 2};
        canvas().drawText(at, character, drawnFont_, colour(marks_[cell] ? Slot::Mark : Slot::Cell));
    }

    platform::Rect frameOf(Cell cell) { return sketch().between(layout_.corner(cell), layout_.opposite(cell)); }
    /// As thick as a design pixel, so that it stays visible on a large screen.
    void frame(Cell cell, platform::Colour ink) {
        for (int ring = 0; ring < scale().pixelSize(); ++ring) canvas().frameRect(frameOf(cell).grown(-ring), ink);
    }
    void drawCursor(platform::Colour ink) { frame(cursor_, ink); }

    /// Four arrows and the text, centred. The stroke-font grid draws them in the instruction's font and colour.
    void drawKeyboardHelp() {
        const std::string help = base::replace(text(textNumber(parameters_, Text::KeyboardHelp)), "/", "");
        const platform::Font font = strokes_ ? scale().font(14) : helpFont_;
        const platform::Colour ink = strokes_ ? colour(Slot::Text) : platform::colours::black;
        const double textWidth = sketch().textWidth(help, font);
        const double x0 = 320 - (textWidth + 30) / 2;
        const platform::Pen pen{ink};
        constexpr int lines[12][4] = {{0, 0, 0, 13},  {0, 0, 3, 3},   {0, 0, -3, 3},  {6, 0, 6, 13},
                                      {6, 13, 9, 10}, {6, 13, 3, 10}, {13, 4, 25, 4}, {25, 4, 22, 1},
                                      {25, 4, 22, 7}, {13, 9, 25, 9}, {13, 9, 16, 6}, {13, 9, 16, 12}};
        for (const auto& line : lines)
            sketch().line({x0 + line[0], 455.0 + line[1]}, {x0 + line[2], 455.0 + line[3]}, pen);
        canvas().drawText(sketch().at({x0 + 30, 455}), help, font, ink);
    }

    void toggle(Cell cell) {
        marks_[cell] = !marks_[cell];
        drawCell(cell);
        if (!mouse_) drawCursor(colour(Slot::Cursor));
    }

    /// On the stroke-font grid, a click on the line between two cells hits neither.
    std::optional<Cell> cellAt(platform::Point pixel) {
        for (const Cell cell : parameters_.grid.cells()) {
            const platform::Rect rect = frameOf(cell);
            const bool inside = strokes_ ? pixel.x > rect.x && pixel.x < rect.right() - 1 && pixel.y > rect.y &&
                                               pixel.y < rect.bottom() - 1
                                         : rect.contains(pixel);
            if (inside) return cell;
        }
        return std::nullopt;
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (!mouse_) return;
        if (const std::optional<Cell> cell = cellAt(mouse.position)) toggle(*cell);
    }
    void onMouseDoublePress(const platform::MouseEvent& mouse) override { onMousePress(mouse); }

    void onKey(platform::KeyEvent& pressed) override {
        if (pressed.code == key::enter) {
            if (!mouse_) check();
            return;
        }
        if (mouse_) return;
        if (pressed.code == key::space) toggle(cursor_);
        const int columns = parameters_.grid.columns;
        const int index = cursor_.row * columns + cursor_.column;
        int moved = index;
        if (pressed.code == key::right && index + 1 < parameters_.cellCount()) moved = index + 1;
        if (pressed.code == key::left && index >= 1) moved = index - 1;
        if (pressed.code == key::up && index - columns >= 0) moved = index - columns;
        if (pressed.code == key::down && index + columns < parameters_.cellCount()) moved = index + columns;
        if (moved == index) return;
        drawCursor(colour(Slot::Background));
        cursor_ = {moved % columns, moved / columns};
        drawCursor(colour(Slot::Cursor));
    }

    void check() {
        const runtime::Place place(session(), "module1:feedback");
        const Grid<Verdict> verdicts = judgeMarks(cells_, targets_, marks_);
        MarkCounts counts;
        counts.add(verdicts);
        instruction_.hide();
        if (strokes_) sketch().fillUpTo({0, 412}, {640, 480}, colour(Slot::Background));
        platform::setPointerVisible(true);
        answer({.right = counts.errors() == 0,
                .value = counts.correct.both() - counts.errors(),
                .counts = {{cellsToMarkCount, static_cast<double>(counts.correct.both() + counts.missing.both())}},
                .rightCount = counts.correct.both(),
                .wrongCount = counts.errors()});
        if (record_) record_->add(verdicts);
        if (showsResult(session())) showVerdicts(verdicts, counts);
    }

    void showVerdicts(const Grid<Verdict>& verdicts, const MarkCounts& counts) {
        for (const Cell cell : verdicts.size().cells()) {
            const Verdict verdict = verdicts[cell];
            if (verdict == Verdict::LeftAlone) continue;
            const Slot slot = verdict == Verdict::Correct ? Slot::Correct
                              : verdict == Verdict::False ? Slot::False
                                                          : Slot::Missing;
            frame(cell, colour(slot));
        }
        const auto say = [this](platform::Label& label, Text which, int count, int left) {
            label.setText(base::replace(text(textNumber(parameters_, which)), "/", std::to_string(count)));
            label.setBounds(sketch().area({left, 420, 160, 22}));
            label.show();
        };
        say(correctCount_, Text::CorrectCount, counts.correct.both(), 30);
        say(falseCount_, Text::FalseCount, counts.wrong.both(), 170);
        say(missingCount_, Text::MissingCount, counts.missing.both(), 310);
    }

    platform::Look label(Slot slot) const {
        return scaled({.bounds = {30, 420, 460, 33},
                       .font = {.pointSize = 14.25},
                       .textColour = colour(slot),
                       .align = Alignment::Left,
                       .visible = false});
    }

    const Parameters& parameters_;
    const std::string& targets_;
    const std::string& others_;
    runtime::LateralRecord* record_;
    Cell& cursor_;
    const bool mouse_;
    const platform::Font cellFont_ = cellFont(scale(), parameters_.cellCount());
    const CellLayout layout_{scale(), parameters_, cellFont_};
    /// Within a cell that had to shrink.
    const platform::Font drawnFont_ = fittedFont();
    std::optional<StrokeStrips> strokes_;
    Grid<char> cells_;
    Grid<bool> marks_;
    platform::Font helpFont_ = scale().font(10);
    platform::Label instruction_{*this, label(Slot::Text)};
    platform::Label correctCount_{*this, label(Slot::Correct)};
    platform::Label falseCount_{*this, label(Slot::False)};
    platform::Label missingCount_{*this, label(Slot::Missing)};
};

/// Three seconds of a message, with the cancel key live.
class BlockChangeForm : public runtime::ExerciseForm {
public:
    BlockChangeForm(runtime::Session& session, const std::string& text)
        : ExerciseForm(session, {.place = "form2:newtask"}) {
        message_.setText(text);
        timer_.onTick = [this] { close(); };
    }

private:
    void onActivate() override {
        wipe(colour(Slot::Background));
        timer_.startOnce(3000);
    }

    platform::Label message_{*this, scaled({.bounds = {0, 200, 640, 33},
                                            .font = {.pointSize = 14.25},
                                            .textColour = colour(Slot::Text),
                                            .align = Alignment::Centre})};
    platform::Timer timer_;
};

}  // namespace

runtime::Tally playGrids(runtime::Session& session, const Parameters& parameters, GridRun& run) {
    return GridForm(session, parameters, run).play();
}

void showBlockChange(runtime::Session& session, const std::string& text) {
    BlockChangeForm(session, text).run();
}

}  // namespace grid
