#include "testing/build_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace test {

std::filesystem::path buildFolder() {
    namespace fs = std::filesystem;
    // The fuzzers are built apart, without content of their own, and run on that of the build this names.
    if (const char* folder = std::getenv("VELMORA_BUILD_FOLDER")) return folder;
    for (fs::path folder = fs::read_symlink("/proc/self/exe"); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::exists(folder / "CMakeCache.txt")) return folder;
    }
    throw std::runtime_error("tests must run from their build folder");
}

std::filesystem::path sourceFolder() {
    std::ifstream cache(buildFolder() / "CMakeCache.txt");
    for (std::string line; std::getline(cache, line);) {
        if (line.starts_with("CMAKE_HOME_DIRECTORY:")) return line.substr(line.find('=') + 1);
    }
    throw std::runtime_error("the build does not name its sources");
}

}  // namespace test
