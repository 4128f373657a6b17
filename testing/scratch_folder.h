#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/file.h"

namespace test {

/// A folder that lasts for one test. Its name has a blank, capitals and an umlaut in it, as a user's may.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "Velmora Prüfung XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

    std::string read(std::string_view name) const { return base::readFile(*this / name); }
    /// Makes the folders on the way and, unlike base::writeFile, does not wait for the disk.
    void write(std::string_view name, std::string_view bytes) const {
        const std::string file = *this / name;
        base::createFolder(std::filesystem::path(file).parent_path().string());
        base::File(file, base::File::Mode::Create).write(0, bytes);
    }

private:
    std::string path_;
};

}  // namespace test
