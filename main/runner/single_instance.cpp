#include "main/runner/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/path.h"

namespace hub {

SingleInstance::SingleInstance(const std::string& vvorDirectory)
    : path_(base::resolvePath(base::joinPath(vvorDirectory, ".trainhub"))) {
    mkfifo(path_.c_str(), S_IRUSR | S_IWUSR);
    descriptor_ = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor_ < 0) return;
    first_ = flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (!first_) [[maybe_unused]]
        const auto written = write(descriptor_, "!", 1);
}

SingleInstance::~SingleInstance() {
    if (descriptor_ < 0) return;
    if (first_) unlink(path_.c_str());
    close(descriptor_);
}

void SingleInstance::takeCalls() const {
    char call = 0;
    while (read(descriptor_, &call, 1) > 0) {
    }
}

}  // namespace hub
