#include <QApplication>
#include <string>
#include <vector>

#include "base/file.h"
#include "platform/qt/application.h"
#include "tools/scribe/main_window.h"
#include "tools/scribe/oem_text.h"
#include "tools/scribe/texts.h"

int main(int argc, char** argv) {
    base::keepFilesPrivate();
    QApplication& application = platform::qt::ensureApplication();
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    // The language is that of the installation the editor is started in, and its settings lie at that
    // installation's top, beside the programs. Not the folder that the program's file really lies in: a program
    // linked into an installation would keep its settings outside it, shared by every installation linked alike.
    scribe::Installation installation{.folder = ".", .settingsPath = "scribe.ini"};
    const std::string language = scribe::languageOfVvor("VVOR");
    installation.texts = &scribe::textsFor(language);
    installation.page = scribe::filePage(language.empty() ? "USA" : language);

    scribe::MainWindow window(installation);
    if (!arguments.empty() && (arguments[0] == "/p" || arguments[0] == "/pt")) {
        if (arguments.size() < 2) return 1;
        const std::string printer = arguments[0] == "/pt" && arguments.size() > 2 ? arguments[2] : "";
        return window.printFile(arguments[1], printer) ? 0 : 1;
    }
    window.showPlaced();
    if (!arguments.empty() && arguments[0] != "/dde") {
        if (!window.openFile(arguments[0])) return 1;
    } else {
        window.newDocument(false);
    }
    const int code = application.exec();
    return code;
}
