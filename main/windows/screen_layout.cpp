#include "main/windows/screen_layout.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/font.h"
#include "platform/qt/image.h"

namespace hub {

ScreenLayout::ScreenLayout(const formats::VvorSettings& settings) {
    const QSize real = QGuiApplication::primaryScreen()->size();
    const auto limited = [](int wanted, int most) { return wanted > 0 ? std::min(wanted, most) : most; };
    effective_ = {limited(settings.screenWidth, real.width()), limited(settings.screenHeight, real.height())};
}

QFont ScreenLayout::font(int designCellHeight) const {
    return platform::qt::toQFont(platform::Font{}.withCellHeight(y(designCellHeight)));
}

QFont ScreenLayout::mainFont() const {
    QFont main = font(16);
    // Strokes of this size come out too thin.
    main.setBold(effective_.width() == 800);
    return main;
}

QPalette paletteOn(formats::Rgb background) {
    const QColor colour(background.red, background.green, background.blue);
    const QColor text = qGray(colour.rgb()) < 110 ? Qt::white : QColor(0x1B, 0x24, 0x2C);
    QPalette palette;
    for (const auto role : {QPalette::Window, QPalette::Base}) palette.setColor(role, colour);
    for (const auto role : {QPalette::WindowText, QPalette::Text}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, Qt::gray);
    }
    palette.setColor(QPalette::Highlight, accentColour);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

}  // namespace hub
