#include "platform/qt/application.h"

#include <fontconfig/fontconfig.h>

#include <xcb/xcb.h>
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <clocale>
#include <future>

namespace platform::qt {
namespace {

bool offscreenWanted = false;
std::string offscreenScreens;
std::shared_future<void> fontsRead;

// The toolkit lists every installed face on its first text, and opening them costs the first screen milliseconds.
// Type 1 faces are left out of that list: they duplicate families that are also installed as OpenType, whose faces
// are used in their place, and no other family is lost.
void readFontConfiguration() {
    static const char withoutType1[] = R"(<?xml version="1.0"?>
<fontconfig><selectfont><rejectfont>
  <pattern><patelt name="fontformat"><string>Type 1</string></patelt></pattern>
</rejectfont></selectfont></fontconfig>)";
    FcConfig* config = FcInitLoadConfig();
    if (!config) return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(withoutType1), FcFalse) &&
        FcConfigBuildFonts(config)) {
        FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config);
}

QApplication* createApplication() {
    // Scaling would resample the canvas, whose pixels programs read back.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);

    // Qt keeps referring to its arguments. The program's own are never shown to it: they are not its options.
    static char name[] = "velmora", option[] = "-platform", offscreen[] = "offscreen", display[] = "xcb";
    static char* arguments[] = {name, option, display, nullptr};
    static int count = 3;
    static std::string configured;
    if (offscreenWanted || qEnvironmentVariableIsEmpty("DISPLAY")) arguments[2] = offscreen;
    if (offscreenWanted && !offscreenScreens.empty()) {
        configured = "offscreen:configfile=" + offscreenScreens;
        arguments[2] = configured.data();
    }

    // The font configuration takes milliseconds to read: it is read while the toolkit connects to the display, and
    // awaitFonts() holds back the first text until it is in place.
    fontsRead = std::async(std::launch::async, readFontConfiguration).share();
    auto* application = new QApplication(count, arguments);
    std::setlocale(LC_NUMERIC, "C");
    return application;
}

}  // namespace

QApplication& ensureApplication() {
    static QApplication* const application = qApp ? qApp : createApplication();
    return *application;
}

void awaitFonts() {
    ensureApplication();
    if (fontsRead.valid()) fontsRead.wait();
}

void translateToolkit(const std::string& locale) {
    QApplication& application = ensureApplication();
    delete application.findChild<QTranslator*>("toolkit");
    auto* translator = new QTranslator(&application);
    translator->setObjectName("toolkit");
    if (translator->load(QString::fromStdString("qtbase_" + locale),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translator);
}

void showNow(QWidget& widget) {
    widget.repaint();
    // The toolkit sends its requests to the display only when its event loop next waits.
    if (QGuiApplication::platformName() != "xcb") return;
    const auto* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (display && display->connection()) xcb_flush(display->connection());
}

void useOffscreen(const std::string& screens) {
    offscreenWanted = true;
    offscreenScreens = screens;
}

}  // namespace platform::qt
