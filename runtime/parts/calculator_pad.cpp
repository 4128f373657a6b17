#include "runtime/parts/calculator_pad.h"

#include <utility>

#include "base/path.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/feedback.h"
#include "runtime/run/palette.h"

namespace runtime {
namespace {

constexpr int pictureSets = 8;
// The frame has the palette's text colour; the display its own ink and field.
constexpr int displayTextSlot = 5;
constexpr int displayFieldSlot = 6;
constexpr double typedKeyMilliseconds = 50;

platform::Canvas loadPicture(Session& session, std::string_view name, platform::Size size) {
    const std::string path = session.file(formats::Path::Bitmaps, name);
    const Place place(session, session.whereabouts.place, path);
    if (!base::fileExists(path)) throw base::Error(base::ErrorCode::FileNotFound, path);
    const auto picture = platform::Canvas::load(base::resolvePath(path));
    require(picture.has_value(), "Invalid picture");
    return picture->scaled(size, true);
}

}  // namespace

int calculatorPictureSet(platform::Size playArea) {
    int set = 0;
    for (const int width : {640, 800, 1024}) {
        if (playArea.width <= width) return set;
        ++set;
    }
    if (playArea.width > 1280) return pictureSets - 1;
    for (const int height : {960, 854, 800, 768}) set += playArea.height <= height;
    return set;
}

CalculatorPad::CalculatorPad(ExerciseForm& form, const CalculatorStyle& style)
    : FormPart(form),
      form_(form),
      style_(style),
      calculator_(style.displayCharacters),
      keyArea_(form.scale().mapRect(style.keys)) {
    loadPictures();
}

// The pictures are fitted to the key area, so that the key under the pointer is the one that a click reaches.
void CalculatorPad::loadPictures() {
    Session& session = form_.session();
    const std::string path = session.textFile(calculatorFileName);
    if (!style_.fileCheckPlace.empty()) checkFile(session, path, style_.fileCheckPlace);
    const Place place(session, session.whereabouts.place, path);
    auto file = base::FieldReader::open(path, session.codePage());
    lweg(file, 1);
    std::vector<std::string> names(2 * pictureSets);
    for (std::string& name : names) name = base::trim(file.line());

    const int set = calculatorPictureSet(form_.scale().playArea().size());
    raised_ = loadPicture(session, names[2 * set], keyArea_.size());
    pressed_ = loadPicture(session, names[2 * set + 1], keyArea_.size());
}

void CalculatorPad::initrechner() {
    calculator_ = Calculator(style_.displayCharacters);
    on_ = true;
    pressedCell_.reset();
    form_.canvas().frameRect(form_.scale().mapRect(style_.frame), form_.colour(Palette::text));
    form_.canvas().copy(raised_, keyArea_.topLeft());
    drawDisplay();
}

void CalculatorPad::killrechner() {
    on_ = false;
    pressedCell_.reset();
    form_.canvas().fillRect(keyArea_, form_.backColour());
}

void CalculatorPad::wipeFrame() {
    form_.canvas().frameRect(form_.scale().mapRect(style_.frame), form_.backColour());
}

void CalculatorPad::enter(double number) {
    calculator_.enter(number);
    drawDisplay();
}

bool CalculatorPad::takeCharacter(platform::CharEvent& typed) {
    if (!on_ || style_.leftToForm.find(typed.character) != std::u32string_view::npos) return false;
    if (const auto key = calculatorKeyOf(typed.character)) {
        press(static_cast<int>(calculatorKeys.find(static_cast<char>(*key))));
        releaseTimer_.startOnce(typedKeyMilliseconds);
    }
    return true;
}

bool CalculatorPad::takeMouseDown(const platform::MouseEvent& mouse) {
    if (!on_) return false;
    for (int cell = 0; cell < std::ssize(calculatorKeys); ++cell) {
        if (cellBounds(cell).contains(mouse.position - keyArea_.topLeft())) press(cell);
    }
    return true;
}

bool CalculatorPad::takeMouseUp(const platform::MouseEvent&) {
    release();
    return false;
}

void CalculatorPad::press(int cell) {
    release();
    pressedCell_ = cell;
    drawCell(pressed_, cell);
    if (!calculator_.imrechner(CalculatorKey{calculatorKeys[cell]})) playWarn(form_.session());
    drawDisplay();
}

void CalculatorPad::release() {
    releaseTimer_.stop();
    if (const auto cell = std::exchange(pressedCell_, std::nullopt)) drawCell(raised_, *cell);
}

platform::Rect CalculatorPad::cellBounds(int cell) const {
    const int column = cell % calculatorColumns;
    const int row = cell / calculatorColumns;
    return platform::Rect::fromEdges(
        column * keyArea_.width / calculatorColumns, row * keyArea_.height / calculatorRows,
        (column + 1) * keyArea_.width / calculatorColumns, (row + 1) * keyArea_.height / calculatorRows);
}

void CalculatorPad::drawCell(const platform::Canvas& picture, int cell) {
    const platform::Rect bounds = cellBounds(cell);
    form_.canvas().copy(picture, bounds, keyArea_.topLeft() + bounds.topLeft());
}

void CalculatorPad::drawDisplay() {
    const Scale& scale = form_.scale();
    const platform::Rect box = scale.mapRect(style_.display);
    const platform::Colour ink = form_.colour(displayTextSlot);
    const std::string& text = calculator_.display();
    form_.canvas().frameRect(box, ink, form_.colour(displayFieldSlot));
    form_.canvas().drawText(
        {box.right() - scale.scaleX(4) - platform::textWidth(form_.font(), text), box.y + scale.scaleY(3)}, text,
        form_.font(), ink);
}

}  // namespace runtime
