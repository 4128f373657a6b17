#include <QApplication>
#include <exception>
#include <string>

#include "base/file.h"
#include "platform/qt/application.h"
#include "tools/mazegen/error_box.h"
#include "tools/mazegen/main_window.h"
#include "tools/mazegen/maze_list.h"
#include "tools/mazegen/texts.h"

int main(int argc, char** argv) {
    base::keepFilesPrivate();
    QApplication& application = platform::qt::ensureApplication();
    // The command line is the folder of "VVOR", blanks and all.
    std::string vvorFolder;
    for (int i = 1; i < argc; ++i) vvorFolder += (i > 1 ? " " : "") + std::string(argv[i]);

    std::string currentFile;
    mazegen::Folders folders;
    try {
        folders = mazegen::readFolders(vvorFolder, currentFile);
    } catch (const std::exception& error) {
        mazegen::reportError("form1:load", error, currentFile);
        return 1;
    }
    mazegen::MainWindow window(mazegen::textsFor(folders.languageCode), folders);
    window.showFilling();
    return application.exec();
}
