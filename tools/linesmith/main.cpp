#include <QApplication>
#include <QScreen>
#include <string>

#include "base/file.h"
#include "platform/qt/application.h"
#include "tools/linesmith/main_window.h"

int main(int argc, char** argv) {
    base::keepFilesPrivate();
    QApplication& application = platform::qt::ensureApplication();
    // The whole command line is the folder that holds "VVOR".
    std::string folder;
    for (int index = 1; index < argc; ++index) folder += (index > 1 ? " " : "") + std::string(argv[index]);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    linesmith::MainWindow window({.vvorFolder = folder, .screen = {screen.width(), screen.height()}});
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    if (!window.start()) return 1;
    return window.ended() ? 1 : application.exec();
}
