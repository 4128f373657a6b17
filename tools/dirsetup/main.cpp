#include <QApplication>
#include <filesystem>
#include <string>

#include "base/file.h"
#include "platform/qt/application.h"
#include "tools/dirsetup/setup.h"
#include "tools/dirsetup/windows.h"

int main(int argc, char** argv) {
    base::keepFilesPrivate();
    platform::qt::ensureApplication();
    // The command line is the installation's folder, " L=" and the language code, as one argument or several.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    // Without a working folder (it was removed) a relative folder stays relative, and is then found nowhere.
    std::error_code gone;
    const std::string workingFolder = std::filesystem::current_path(gone).string();
    dirsetup::StartPaths start = dirsetup::readCommandLine(commandLine, workingFolder);
    if (!start.german) {
        dirsetup::LanguageDialog language;
        language.exec();
        start.german = language.german();
        if (!start.german) return 0;
    }
    dirsetup::MainDialog window(dirsetup::textsFor(*start.german), start);
    window.exec();
    return 0;
}
