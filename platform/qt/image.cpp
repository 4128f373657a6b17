#include "platform/qt/image.h"

#include <QFontDatabase>
#include <QPainter>

#include "platform/qt/application.h"

namespace platform::qt {
namespace {

QString installedFamily(const std::string& wanted) {
    const QString family = toQString(wanted);
    const auto is = [&](QLatin1String start) { return family.startsWith(start, Qt::CaseInsensitive); };
    if (is(QLatin1String("Times")) || is(QLatin1String("MS Serif"))) return QStringLiteral("Liberation Serif");
    if (is(QLatin1String("Courier")) || is(QLatin1String("Fixedsys"))) return QStringLiteral("Liberation Mono");
    const bool standard = is(QLatin1String("Arial")) || is(QLatin1String("MS Sans"));
    return !standard && QFontDatabase::hasFamily(family) ? family : QStringLiteral("Liberation Sans");
}

}  // namespace

QImage imageView(const Canvas& canvas) {
    return {reinterpret_cast<const uchar*>(canvas.pixels()), canvas.width(), canvas.height(), QImage::Format_RGB32};
}

QImage editableImageView(Canvas& canvas, Rect touched) {
    return {reinterpret_cast<uchar*>(canvas.editPixels(touched)), canvas.width(), canvas.height(),
            QImage::Format_RGB32};
}

Canvas toCanvas(const QImage& image, Colour background) {
    Canvas canvas(image.width(), image.height(), background);
    if (canvas.empty()) return canvas;
    QImage view = editableImageView(canvas, canvas.bounds());
    QPainter(&view).drawImage(view.rect(), image);
    return canvas;
}

QFont toQFont(const Font& font, bool crisp) {
    awaitFonts();
    QFont result(installedFamily(font.family));
    result.setPixelSize(std::clamp(toPixel(font.pointSize * 96 / 72), 1, largestFontPixels));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Whole-pixel advances without kerning or ligatures: a text is as wide as its pieces together, on every desktop.
    result.setKerning(false);
    result.setHintingPreference(QFont::PreferFullHinting);
    const int edges = crisp ? QFont::NoAntialias : QFont::PreferAntialias | QFont::NoSubpixelAntialias;
    result.setStyleStrategy(static_cast<QFont::StyleStrategy>(edges | QFont::PreferNoShaping));
    return result;
}

}  // namespace platform::qt
