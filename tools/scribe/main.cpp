#include <QApplication>
#include <string>
#include <vector>

#include "base/file.h"
#include "platform/qt/application.h"
#include "tools/scribe/main_window.h"

int main(int argc, char** argv) {
    base::keepFilesPrivate();
    QApplication& application = platform::qt::ensureApplication();
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    scribe::MainWindow window(scribe::installationOf(arguments));
    if (!arguments.empty() && (arguments[0] == "/p" || arguments[0] == "/pt")) {
        if (arguments.size() < 2) return 1;
        const std::string printer = arguments[0] == "/pt" && arguments.size() > 2 ? arguments[2] : "";
        return window.printFile(arguments[1], printer) ? 0 : 1;
    }
    window.showPlaced();
    // An empty path, which the main program hands before the folder of its settings, is a new document as well.
    if (!arguments.empty() && arguments[0] != "/dde" && !arguments[0].empty()) {
        if (!window.openFile(arguments[0])) return 1;
    } else {
        window.newDocument(false);
    }
    const int code = application.exec();
    return code;
}
