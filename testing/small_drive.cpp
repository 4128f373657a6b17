#include "testing/small_drive.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace test {
namespace {

constexpr const char* filling = ".filling";

/// Whether this thread mounts apart from the rest of the machine; done once, since it cannot be undone.
std::string ownMountNamespace() {
    static const std::string failure = [] {
        if (::unshare(CLONE_NEWNS) != 0) return "unshare: " + std::string(std::strerror(errno));
        // Mounts would otherwise be shared back into the machine's namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return "private mounts: " + std::string(std::strerror(errno));
        return std::string();
    }();
    return failure;
}

}  // namespace

SmallDrive::SmallDrive(const std::string& folder, std::int64_t bytes) : folder_(folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    failure_ = ownMountNamespace();
    if (!failure_.empty()) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        failure_ = "mount: " + std::string(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallDrive::~SmallDrive() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

std::int64_t SmallDrive::freeBytes() const {
    struct statvfs status {};
    if (::statvfs(folder_.c_str(), &status) != 0) return 0;
    return static_cast<std::int64_t>(status.f_bavail) * static_cast<std::int64_t>(status.f_frsize);
}

void SmallDrive::fill(std::int64_t free) {
    const std::string path = folder_ + '/' + filling;
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) return;
    const std::vector<char> block(4096, 'x');
    while (freeBytes() > free) {
        const std::int64_t more = std::min<std::int64_t>(std::ssize(block), freeBytes() - free);
        if (::write(file, block.data(), static_cast<size_t>(more)) <= 0) break;
    }
    ::close(file);
}

void SmallDrive::empty() {
    ::unlink((folder_ + '/' + filling).c_str());
}

}  // namespace test
