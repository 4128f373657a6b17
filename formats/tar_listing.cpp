#include "formats/tar_listing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

#include "base/error.h"
#include "base/path.h"

namespace formats {

namespace {

constexpr size_t blockSize = 512;
using Block = std::array<unsigned char, blockSize>;

[[noreturn]] void notAnArchive(std::string_view path) {
    throw base::Error(base::ErrorCode::InvalidFileFormat, std::string(path));
}

/// A field of octal digits, ended by a blank or a zero byte; large sizes are written as a base-256 number instead.
std::optional<uint64_t> number(const Block& block, size_t at, size_t length) {
    if (block[at] & 0x80) {
        uint64_t value = block[at] & 0x3f;
        for (size_t i = at + 1; i < at + length; ++i) {
            if (value >> 55) return std::nullopt;
            value = value << 8 | block[i];
        }
        return value;
    }
    uint64_t value = 0;
    size_t i = at;
    while (i < at + length && block[i] == ' ') ++i;
    bool digits = false;
    for (; i < at + length && block[i] >= '0' && block[i] <= '7'; ++i) {
        value = value << 3 | (block[i] - '0');
        digits = true;
    }
    if (i < at + length && block[i] != ' ' && block[i] != '\0') return std::nullopt;
    return digits ? std::optional(value) : std::nullopt;
}

std::string text(const Block& block, size_t at, size_t length) {
    const auto first = block.begin() + static_cast<long>(at);
    const auto end = std::find(first, first + static_cast<long>(length), '\0');
    return std::string(first, end);
}

bool checksumHolds(const Block& block) {
    const std::optional<uint64_t> stored = number(block, 148, 8);
    uint64_t sum = 0;
    for (size_t i = 0; i < blockSize; ++i) sum += (i >= 148 && i < 156) ? ' ' : block[i];
    return stored && *stored == sum;
}

/// The "path" of a POSIX extended header: records of "length key=value\n".
std::optional<std::string> extendedPath(const std::string& records) {
    std::optional<std::string> path;
    size_t at = 0;
    while (at < records.size()) {
        const size_t blank = records.find(' ', at);
        if (blank == std::string::npos) break;
        size_t length = 0;
        for (size_t i = at; i < blank; ++i) {
            if (records[i] < '0' || records[i] > '9') return path;
            length = length * 10 + static_cast<size_t>(records[i] - '0');
        }
        if (length <= blank - at || at + length > records.size()) break;
        const std::string record = records.substr(blank + 1, at + length - blank - 2);
        if (record.starts_with("path=")) path = record.substr(5);
        at += length;
    }
    return path;
}

}  // namespace

std::vector<TarMember> tarMembers(std::string_view path) {
    std::ifstream file(base::resolvePath(path), std::ios::binary);
    if (!file) throw base::Error(base::ErrorCode::FileNotFound, std::string(path));
    const auto read = [&](Block& block) {
        return static_cast<bool>(file.read(reinterpret_cast<char*>(block.data()), blockSize));
    };
    std::vector<TarMember> members;
    std::optional<std::string> longName;
    Block block{};
    for (;;) {
        if (!read(block)) notAnArchive(path);
        // Two empty blocks end it; one already says that no member follows.
        if (std::ranges::all_of(block, [](unsigned char byte) { return byte == 0; })) return members;
        if (!checksumHolds(block)) notAnArchive(path);
        const std::optional<uint64_t> size = number(block, 124, 12);
        if (!size) notAnArchive(path);
        const char type = static_cast<char>(block[156]);
        const bool posix = text(block, 257, 6) == "ustar";
        const uint64_t blocks = (*size + blockSize - 1) / blockSize;
        if (type == 'L' || type == 'x') {
            // The next member's name, too long for its header.
            std::string data;
            for (uint64_t i = 0; i < blocks; ++i) {
                if (!read(block)) notAnArchive(path);
                data.append(reinterpret_cast<const char*>(block.data()), blockSize);
            }
            data.resize(static_cast<size_t>(*size));
            if (type == 'L')
                longName = data.substr(0, data.find('\0'));
            else if (std::optional<std::string> named = extendedPath(data))
                longName = named;
            continue;
        }
        std::string name = text(block, 0, 100);
        if (const std::string prefix = posix ? text(block, 345, 155) : ""; !prefix.empty()) name = prefix + '/' + name;
        if (longName) name = *longName;
        longName.reset();
        if (type != 'K' && type != 'g') members.push_back({name, type == '0' || type == '\0' || type == '7'});
        if (!file.seekg(static_cast<std::streamoff>(blocks * blockSize), std::ios::cur)) notAnArchive(path);
    }
}

std::vector<std::string> tarTopFiles(std::string_view path) {
    std::vector<std::string> files;
    for (const TarMember& member : tarMembers(path)) {
        std::string_view name = member.name;
        while (name.starts_with("./")) name.remove_prefix(2);
        if (member.regularFile && !name.empty() && name.find('/') == std::string_view::npos) files.emplace_back(name);
    }
    return files;
}

}  // namespace formats
