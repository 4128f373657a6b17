#include "testing/build_folder.h"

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

}  // namespace test
