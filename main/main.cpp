#include <QApplication>
#include <QSocketNotifier>

#include "base/file.h"
#include "formats/command_line.h"
#include "main/person/identification.h"
#include "main/runner/single_instance.h"
#include "main/state/start_up.h"
#include "main/windows/main_window.h"
#include "main/windows/screen_layout.h"
#include "platform/qt/application.h"

int main(int argc, char** argv) {
    base::keepFilesPrivate();
    const auto options = hub::StartOptions::parse(formats::argumentText(argc, argv));
    const hub::SingleInstance instance(options.vvorDirectory);
    if (!instance.isFirst()) return 0;

    platform::qt::ensureApplication();
    hub::applyDesktopLook();
    hub::SystemProcessRunner runner;
    hub::WindowHost host(runner);
    hub::ProgramState state{.host = host, .vvorDirectory = options.vvorDirectory};
    hub::loadInstallation(state);

    hub::MainWindow window(state, host);
    QSocketNotifier laterStart(instance.descriptor(), QSocketNotifier::Read);
    QObject::connect(&laterStart, &QSocketNotifier::activated, &window, [&] {
        instance.takeCalls();
        window.bringToFront();
    });
    window.begin(options.commandRest);
    return QApplication::exec();
}
