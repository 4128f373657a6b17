#pragma once

#include <QFont>
#include <QPalette>
#include <QSize>

#include "formats/vvor.h"

class QScreen;

namespace hub {

/// The screen on which the main window and its lists, results and dialogs are shown and for which they are laid out:
/// the primary one unless another is named. One screen for both, so that on a desktop of several screens the window
/// is never laid out for one and maximised on another.
QScreen& homeScreen();
void useHomeScreen(QScreen* screen);

/// Maps the 640 x 480 grid on which the windows are designed to the play area of the settings.
class ScreenLayout {
public:
    explicit ScreenLayout(const formats::VvorSettings& settings);

    int x(int designX) const { return designX * effective_.width() / 640; }
    int y(int designY) const { return designY * effective_.height() / 480; }
    QSize size(int designWidth, int designHeight) const { return {x(designWidth), y(designHeight)}; }

    QFont font(int designCellHeight) const;
    QFont mainFont() const;

private:
    QSize effective_;
};

/// Gives menus, dialogs and message boxes the suite's type and accent, in a size that a client can read.
void applyDesktopLook();

/// For a window of this colour, with text that can be read on it.
QPalette paletteOn(formats::Rgb background);
inline const QColor accentColour(0x1F, 0x5F, 0x8B);

}  // namespace hub
