// A decoder fills what a cut-short picture file leaves out with whatever its memory held, often the picture read
// before, or with a plain colour, and calls the picture read. So the file's own structure is walked first: every
// block it begins must end inside the file.
#include "platform/picture_file.h"

#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    bool has(std::size_t at, std::size_t count) const { return at <= size() && count <= size() - at; }
    std::uint8_t byte(std::size_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }
    /// Least significant byte first, as bitmaps and GIF store numbers.
    std::uint32_t little(std::size_t at, int count) const {
        std::uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i) value = value << 8 | byte(at + i);
        return value;
    }
    /// Most significant byte first, as JPEG and PNG do.
    std::uint32_t big(std::size_t at, int count) const {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | byte(at + i);
        return value;
    }
    bool startsWith(std::string_view mark) const { return bytes_.starts_with(mark); }
    std::string_view text(std::size_t at, std::size_t count) const { return bytes_.substr(at, count); }

private:
    std::string_view bytes_;
};

/// A run-length coded bitmap ends with the mark 0, 1; every run and absolute piece before it must be whole.
bool wholeRuns(const Bytes& file, std::size_t at, bool fourBits) {
    while (file.has(at, 2)) {
        const std::uint8_t count = file.byte(at);
        const std::uint8_t code = file.byte(at + 1);
        at += 2;
        if (count > 0 || code == 0) continue;
        if (code == 1) return true;
        if (code == 2) {
            at += 2;  // a move to another pixel
            continue;
        }
        const std::size_t stored = fourBits ? (code + 1) / 2 : code;
        at += stored + stored % 2;
    }
    return false;
}

bool wholeBitmap(const Bytes& file) {
    if (!file.has(0, 18)) return false;
    const std::uint32_t dataOffset = file.little(10, 4);
    const std::uint32_t headerSize = file.little(14, 4);
    if (!file.has(14, headerSize) || dataOffset > file.size()) return false;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bits = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        width = file.little(18, 2);
        height = file.little(20, 2);
        bits = static_cast<int>(file.little(24, 2));
    } else if (headerSize >= 40) {
        width = static_cast<std::int32_t>(file.little(18, 4));
        height = std::llabs(static_cast<std::int32_t>(file.little(22, 4)));
        bits = static_cast<int>(file.little(28, 2));
        compression = file.little(30, 4);
    } else {
        return true;
    }
    if (compression == 1 || compression == 2) return wholeRuns(file, dataOffset, compression == 2);
    // Plain rows, also with colour masks; a bitmap that holds a JPEG or PNG is that decoder's to judge.
    if (compression != 0 && compression != 3 && compression != 6) return true;
    if (width <= 0 || height <= 0 || bits <= 0) return true;
    const std::int64_t stride = (width * bits + 31) / 32 * 4;
    return height <= static_cast<std::int64_t>(file.size() - dataOffset) / stride;
}

/// The segments of a JPEG up to its end mark; a scan's coded data runs until the next marker.
bool wholeJpeg(const Bytes& file) {
    std::size_t at = 2;
    while (true) {
        if (!file.has(at, 2)) return false;
        if (file.byte(at) != 0xFF) return true;  // not a JPEG as it should be: its decoder's to judge
        while (file.has(at, 2) && file.byte(at + 1) == 0xFF) ++at;
        if (!file.has(at, 2)) return false;
        const std::uint8_t marker = file.byte(at + 1);
        at += 2;
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (!file.has(at, 2)) return false;
        at += file.big(at, 2);
        if (at > file.size()) return false;
        if (marker != 0xDA) continue;
        // A 0xFF in the coded data is followed by 0 or by a restart marker; anything else begins the next segment.
        while (file.has(at, 2) &&
               !(file.byte(at) == 0xFF && file.byte(at + 1) != 0 && (file.byte(at + 1) & 0xF8) != 0xD0)) {
            ++at;
        }
    }
}

/// The chunks of a PNG up to its end chunk.
bool wholePng(const Bytes& file) {
    std::size_t at = 8;
    while (file.has(at, 8)) {
        const std::uint32_t length = file.big(at, 4);
        const std::string_view type = file.text(at + 4, 4);
        if (!file.has(at + 8, std::size_t{length} + 4)) return false;
        at += 12 + std::size_t{length};
        if (type == "IEND") return true;
    }
    return false;
}

/// The blocks of a GIF up to its end mark ';'.
bool wholeGif(const Bytes& file) {
    if (!file.has(0, 13)) return false;
    const auto colourTable = [](std::uint8_t flags) { return flags & 0x80 ? std::size_t{3} << ((flags & 7) + 1) : 0; };
    std::size_t at = 13 + colourTable(file.byte(10));
    const auto skipSubBlocks = [&] {
        while (file.has(at, 1)) {
            const std::uint8_t length = file.byte(at++);
            if (length == 0) return true;
            at += length;
        }
        return false;
    };
    while (file.has(at, 1)) {
        const std::uint8_t block = file.byte(at++);
        if (block == ';') return true;
        if (block == '!') {
            ++at;  // the kind of extension
        } else if (block == ',') {
            if (!file.has(at, 9)) return false;
            at += 9 + colourTable(file.byte(at + 8)) + 1;  // the place, the size, the table and the code size
        } else {
            return true;  // not a GIF as it should be: its decoder's to judge
        }
        if (!skipSubBlocks()) return false;
    }
    return false;
}

}  // namespace

bool wholePicture(std::string_view bytes) {
    const Bytes file(bytes);
    if (file.startsWith("BM")) return wholeBitmap(file);
    if (file.startsWith("\xFF\xD8")) return wholeJpeg(file);
    if (file.startsWith("\x89PNG\r\n\x1A\n")) return wholePng(file);
    if (file.startsWith("GIF8")) return wholeGif(file);
    return true;
}

}  // namespace platform
