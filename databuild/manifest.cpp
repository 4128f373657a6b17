#include "databuild/manifest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "base/file.h"
#include "base/text.h"
#include "databuild/layout.h"

namespace databuild {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view manifestEnding = ".files";

/// Steps run side by side, and a file may just have moved from one to another.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        flock(descriptor_, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

/// Keeps the name's letter case and does not wait for the disk: the build can always make the file again.
void put(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> manifestsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == manifestEnding) files.push_back(entry.path());
    }
    return files;
}

}  // namespace

std::string checksum(std::string_view bytes) {
    // FNV-1a: it only has to notice changes, not withstand forgery.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return base::format("%016llx", static_cast<unsigned long long>(hash));
}

Manifest readManifest(const fs::path& file) {
    Manifest manifest;
    if (!fs::exists(file)) return manifest;
    for (const std::string& line : base::splitLines(base::readFile(file.string()))) {
        const std::size_t blank = line.find(' ');
        if (blank != std::string::npos) manifest[line.substr(blank + 1)] = line.substr(0, blank);
    }
    return manifest;
}

void writeManifest(const fs::path& file, const Manifest& manifest) {
    if (fs::exists(file) && readManifest(file) == manifest) return;
    std::string text;
    for (const auto& [name, sum] : manifest) text += sum + ' ' + name + '\n';
    base::writeFile(file.string(), text);
}

void commit(const Output& output, const fs::path& contentTree, const fs::path& manifest) {
    fs::create_directories(contentTree);
    const FolderLock lock(contentTree);

    Manifest obsolete = readManifest(manifest);
    Manifest made;
    for (const auto& [name, bytes] : output.files()) {
        put(contentTree / name, bytes);
        made[name] = checksum(bytes);
    }
    writeManifest(manifest, made);

    for (const fs::path& other : manifestsIn(manifest.parent_path())) {
        for (const auto& [name, sum] : readManifest(other)) obsolete.erase(name);
    }
    for (const auto& [name, sum] : obsolete) fs::remove(contentTree / name);
}

void tidyContentTree(const fs::path& contentTree, const std::vector<std::string>& manifests) {
    Manifest all;
    std::map<std::string, std::string> makers;
    for (const fs::path manifest : manifests) {
        for (const auto& [name, sum] : readManifest(manifest)) {
            const auto [first, isNew] = makers.emplace(base::upper(name), manifest.stem());
            if (!isNew) {
                // Whichever of the two wrote last is in the tree, so both must run again once this is mended.
                fs::remove(manifest);
                fs::remove((manifest.parent_path() / first->second).concat(manifestEnding));
                throw std::runtime_error(name + " is made by both " + first->second + " and " +
                                         manifest.stem().string());
            }
            all[name] = sum;
        }
    }
    for (const fs::path& file : filesBelow(contentTree)) {
        if (!all.contains(file)) fs::remove(contentTree / file);
    }
    for (const fs::path& manifest : manifestsIn(fs::path(manifests.at(0)).parent_path())) {
        if (std::ranges::count(manifests, manifest.string()) == 0) fs::remove(manifest);
    }
}

}  // namespace databuild
