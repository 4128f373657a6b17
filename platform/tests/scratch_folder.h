#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {

/// A folder with an awkward name that lasts for one test.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "Velmora ä XXXXXX") {
        if (!mkdtemp(path_.data())) std::abort();
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

}  // namespace platform
