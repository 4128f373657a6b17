#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string_view>

#include "platform/canvas.h"

namespace platform::qt {

/// The canvas's own pixels, not a copy: valid until the canvas is resized, assigned to or destroyed.
QImage imageView(const Canvas& canvas);
/// The same for painting on; `touched` is the part that will change.
QImage editableImageView(Canvas& canvas, Rect touched);
Canvas toCanvas(const QImage& image, Colour background = colours::white);

/// Larger fonts are drawn at this size.
inline constexpr int largestFontPixels = 4096;
QFont toQFont(const Font& font, bool crisp = false);

inline QColor toQColor(Colour colour) {
    return {colour.r, colour.g, colour.b};
}
inline Colour toColour(const QColor& colour) {
    return Colour::fromPixel(colour.rgb());
}
inline QRect toQRect(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
inline Rect toRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

}  // namespace platform::qt
