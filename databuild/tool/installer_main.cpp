#include "base/file.h"
#include "base/text.h"
#include "databuild/installer.h"
#include "databuild/tool/command.h"

int main(int argc, char** argv) {
    using namespace databuild;
    return runCommand(argc, argv, 2, "BUILD-FOLDER INSTALLATION", [](const Arguments& arguments) {
        const std::filesystem::path build = arguments[0];
        std::vector<std::filesystem::path> programs;
        for (const std::string& name : base::splitLines(base::readFile((build / "programs").string()))) {
            programs.push_back(build / "bin" / name);
        }
        const InstallReport report = install(build / "content", programs, arguments[1]);
        for (const std::string& name : report.keptFiles) {
            std::printf("Keeping your version of %s; the new one is in %s\n", name.c_str(),
                        (build / "content").c_str());
        }
        for (const std::string& name : report.setAsideFiles) {
            std::printf(
                "Your settings could not be read, so Velmora could not start. They are kept as %s, and the "
                "shipped settings are in their place: set the language, options and folders again.\n",
                (std::filesystem::path(arguments[1]) / name).c_str());
        }
    });
}
