#include "main/windows/screen_layout.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScreen>

#include "platform/font.h"
#include "platform/qt/image.h"

namespace hub {

namespace {

QScreen* chosenScreen = nullptr;

/// Buttons with room around their captions, and without the pictures that only the toolkit's own dialogs would have.
class PlainButtons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_ButtonMargin ? 10 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

QScreen& homeScreen() {
    // A screen that has gone, such as a display unplugged, leaves the primary one.
    if (chosenScreen && QGuiApplication::screens().contains(chosenScreen)) return *chosenScreen;
    return *QGuiApplication::primaryScreen();
}

void useHomeScreen(QScreen* screen) {
    chosenScreen = screen;
}

ScreenLayout::ScreenLayout(const formats::VvorSettings& settings) {
    const QSize real = homeScreen().size();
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

void applyDesktopLook() {
    constexpr int smallestCellHeight = 17;
    const int cellHeight = std::max(smallestCellHeight, homeScreen().size().height() / 54);
    QApplication::setStyle(new PlainButtons);
    QApplication::setFont(platform::qt::toQFont(platform::Font{}.withCellHeight(cellHeight)));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, accentColour);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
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
