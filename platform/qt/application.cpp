#include "platform/qt/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <thread>

namespace platform::qt {
namespace {

bool offscreenWanted = false;
std::string offscreenScreens;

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

    // The first text waits for the font configuration, which takes milliseconds to read: it is read while the toolkit
    // connects to the display. Fontconfig is thread-safe, and if the toolkit asks first, one of the two readings is
    // dropped.
    std::thread([] { FcInit(); }).detach();
    auto* application = new QApplication(count, arguments);
    std::setlocale(LC_NUMERIC, "C");
    return application;
}

}  // namespace

QApplication& ensureApplication() {
    static QApplication* const application = qApp ? qApp : createApplication();
    return *application;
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

void useOffscreen(const std::string& screens) {
    offscreenWanted = true;
    offscreenScreens = screens;
}

}  // namespace platform::qt
