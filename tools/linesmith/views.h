#pragma once

#include <QDialog>

#include "platform/canvas.h"
#include "tools/linesmith/document.h"
#include "vector/interpreter.h"

namespace linesmith {

/// What pictures are drawn on: light, so that both black and white strokes show, as on the forms of the exercises.
inline constexpr platform::Colour surfaceColour{240, 240, 240};

/// What the all-objects view draws with.
struct ViewSetting {
    const Document* document = nullptr;
    std::span<const platform::Colour> palette;
    bool grid = false;
    double scale = 4;
    double angle = 0;
    platform::Size screen;
};

/// Pages through the objects of the open file, twelve at a time or one over the other, until a key past the last page
/// or Esc.
class AllObjectsView : public QDialog {
public:
    AllObjectsView(QWidget* parent, const ViewSetting& setting, vec::Interpreter& interpreter);

    const platform::Canvas& canvas() const { return canvas_; }
    int firstShown() const { return firstShown_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void drawObjects();

    ViewSetting setting_;
    vec::Interpreter& interpreter_;
    platform::Canvas canvas_;
    int firstShown_ = 0;
    bool drawn_ = false;
};

/// The table of basic scales and how they are adapted to the screen.
class InfoWindow : public QDialog {
public:
    explicit InfoWindow(QWidget* parent);
};

/// The message that a picture could not be drawn to its end.
void reportPictureFault(QWidget* parent);

}  // namespace linesmith
