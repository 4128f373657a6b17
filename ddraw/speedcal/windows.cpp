#include "ddraw/speedcal/windows.h"

#include "platform/application.h"

namespace speedcal {
namespace {

namespace key = platform::key;
using platform::Font;

constexpr int background = 0;

platform::Rect introBounds() {
    return runtime::Scale(platform::screenSize(), {560, 250}).playArea();
}

}  // namespace

IntroWindow::IntroWindow(Language language)
    : Form(introBounds()),
      okButton_(*this, {.bounds = {180, 150, 80, 30}, .text = "OK", .font = Font{}.withCellHeight(16)}),
      cancelButton_(*this, {.bounds = {300, 150, 80, 30}, .text = cancelCaption(language), .font = okButton_.font()}) {
    setTitle("speedcal");
    setBackColour({236, 233, 216});
    int y = 0;
    for (const std::string& line : introLines(language)) {
        canvas().drawText({20, y += 20}, line, Font{}.withCellHeight(20), platform::colours::windowText);
    }
    okButton_.onClick = [this] { close(); };
    cancelButton_.onClick = [] { platform::endProgram(); };
    // Enter answers the button that has the focus: on cancel it must not measure and rewrite the factor.
    okButton_.clickedByEnter = true;
    okButton_.setFocus();
}

void IntroWindow::onKeyDown(platform::KeyEvent& pressed) {
    if (pressed.code == key::escape) platform::endProgram();
}

void IntroWindow::onCloseRequest() {
    platform::endProgram();
}

MeasureWindow::MeasureWindow(const runtime::Palette& palette, base::Random& random,
                             std::function<void(const Measurement&)> onDone)
    : FrameWindow(palette[background]), palette_(palette), random_(random), onDone_(std::move(onDone)) {
    setTitle("speedcal");
}

void MeasureWindow::onActivate() {
    measurement_.emplace(random_, platform::now());
    startFrames();
}

void MeasureWindow::onKeyDown(platform::KeyEvent& pressed) {
    if (pressed.code == key::escape) platform::endProgram();
}

void MeasureWindow::FrameStep() {
    // All of the picture is drawn anew, as in the exercises whose pace is being measured.
    front().FillAll(palette_[background]);
    if (!measurement_->FrameStep(platform::now())) {
        stopFrames();
        return onDone_(*measurement_);
    }
    const platform::Colour colour = palette_[measurement_->ballColour()];
    front().Ellipse({measurement_->ballX(), measurement_->ballY(), ballDiameter, ballDiameter}, colour, colour);
}

}  // namespace speedcal
