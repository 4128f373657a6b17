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
        for (const std::string& name : install(build / "content", programs, arguments[1]).keptFiles) {
            std::printf("Keeping your version of %s; the new one is in %s\n", name.c_str(),
                        (build / "content").c_str());
        }
    });
}
