#include "testing/build_folder.h"

#include <fstream>
#include <stdexcept>

namespace test {

std::filesystem::path buildFolder() {
    namespace fs = std::filesystem;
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
