#include "testing/damage.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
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

std::string nameOf(TableDamage damage) {
    return damage == TableDamage::CountsOneMore ? "counts one record more than it holds" : "cut inside its last record";
}

std::string damageTable(std::string bytes, TableDamage damage) {
    const auto number = [&](size_t at, size_t size) {
        unsigned value = 0;
        for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    if (damage == TableDamage::CountsOneMore) {
        const unsigned count = number(4, 4) + 1;
        for (size_t i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(count >> 8 * i);
        return bytes;
    }
    if (number(4, 4) == 0) throw std::invalid_argument("a table without records cannot be cut inside one");
    if (bytes.ends_with('\x1A')) bytes.pop_back();
    bytes.resize(bytes.size() - (number(10, 2) + 1) / 2);
    return bytes;
}

std::string damageFile(const Installation& installation, const std::string& name, Damage damage, base::Random& random) {
    if (damage == Damage::Missing) {
        installation.remove(name);
        return name + " missing";
    }
    std::string bytes = installation.readBytes(name);
    const int size = static_cast<int>(bytes.size());
    if (damage == Damage::Garbled) {
        constexpr std::string_view telling = "0019-,,*\"\n\xff";
        for (int hits = 1 + size / 100; hits > 0 && size > 0; --hits) random.pick(bytes) = random.pick(telling);
    } else {
        bytes.resize(damage == Damage::CutShort && size > 0 ? random.below(size) : 0);
    }
    installation.writeBytes(name, bytes);
    return name + (damage == Damage::Garbled ? " garbled" : " cut to " + std::to_string(bytes.size()) + " bytes");
}

void forEachDamagedFile(const std::function<void(Installation&)>& prepare,
                        const std::function<void(const Installation&, int round)>& run) {
    Installation watched;
    if (prepare) prepare(watched);
    const std::set<std::string> files = filesReadDuring(watched, [&] { run(watched, 0); });
    ASSERT_TRUE(files.contains("VVOR"));
    for (int round = 0; round < rounds(); ++round) {
        base::Random random(round);
        for (const std::string& file : files) {
            for (const Damage damage : everyDamage) {
                Installation installation;
                if (prepare) prepare(installation);
                if (!installation.has(file)) break;
                SCOPED_TRACE(damageFile(installation, file, damage, random));
                run(installation, round);
            }
        }
    }
}

int rounds() {
    const char* setting = std::getenv("VELMORA_ROUNDS");
    return setting ? std::atoi(setting) : 1;
}

}  // namespace test
