#include "testing/every_exercise/read_files.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

namespace test {
namespace {

namespace fs = std::filesystem;

void watchTree(const Installation& installation, const std::string& folder, int watcher,
               std::map<int, std::string>& folders) {
    const fs::path path = installation.path(folder);
    for (const auto& entry : std::vector<fs::path>(fs::directory_iterator(path), {})) {
        const std::string name = folder + entry.filename().string();
        if (fs::is_directory(entry)) {
            watchTree(installation, name + '/', watcher, folders);
        } else if (!folder.empty()) {
            // Reading through a link is reported to the folder it leads to, so each file becomes a copy.
            installation.path(name);
        }
    }
    folders[inotify_add_watch(watcher, path.c_str(), IN_CLOSE_NOWRITE)] = folder;
}

}  // namespace

std::set<std::string> filesReadDuring(const Installation& installation, const std::function<void()>& run) {
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watcher < 0) throw std::runtime_error("cannot watch the installation");
    std::map<int, std::string> folders;
    watchTree(installation, "", watcher, folders);
    run();

    std::set<std::string> names;
    alignas(inotify_event) char buffer[1 << 16];
    for (ssize_t size; (size = read(watcher, buffer, sizeof buffer)) > 0;) {
        for (const char* next = buffer; next < buffer + size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(next);
            if (event.len > 0 && !(event.mask & IN_ISDIR)) names.insert(folders[event.wd] + event.name);
            next += sizeof event + event.len;
        }
    }
    close(watcher);
    return names;
}

}  // namespace test
