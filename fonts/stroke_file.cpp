// The stroked-font file: 128 bytes of description, a 16-byte header, an offset and a width for each character, and
// then the glyphs as records of two bytes.

#include "base/error.h"
#include "fonts/stroke_font.h"

namespace fonts {
namespace {

constexpr size_t headerAt = 0x80;
constexpr size_t countAt = 0x81;
constexpr size_t firstCodeAt = 0x84;
constexpr size_t strokeOffsetAt = 0x85;
constexpr size_t heightsAt = 0x88;
constexpr size_t offsetTableAt = 0x90;

constexpr int operationBit = 0x80;
constexpr int coordinateBits = 0x7f;
constexpr int largestCoordinate = 64;
constexpr size_t largestFile = 32767;

[[noreturn]] void reject(const char* why) {
    throw base::Error(base::ErrorCode::InvalidFileFormat, why);
}

int byteAt(std::string_view bytes, size_t at) {
    if (at >= bytes.size()) reject("stroke font cut off");
    return static_cast<unsigned char>(bytes[at]);
}

size_t wordAt(std::string_view bytes, size_t at) {
    return byteAt(bytes, at) + 256 * byteAt(bytes, at + 1);
}

void putWord(std::string& bytes, size_t at, size_t word) {
    bytes[at] = static_cast<char>(word % 256);
    bytes[at + 1] = static_cast<char>(word / 256);
}

int decodeCoordinate(int byte) {
    const int value = byte & coordinateBits;
    return value > largestCoordinate ? value - 128 : value;
}

char encodeCoordinate(int value, bool operation) {
    if (value > largestCoordinate || value <= -largestCoordinate) reject("stroke too far from its origin");
    return static_cast<char>((value & coordinateBits) | (operation ? operationBit : 0));
}

std::vector<Stroke> readGlyph(std::string_view bytes, size_t at) {
    std::vector<Stroke> strokes;
    for (; wordAt(bytes, at) != 0; at += 2) {
        const int x = byteAt(bytes, at);
        const int y = byteAt(bytes, at + 1);
        strokes.push_back({{decodeCoordinate(x), decodeCoordinate(y)}, (x & y & operationBit) != 0});
    }
    return strokes;
}

}  // namespace

StrokeGlyphs readStrokeFile(std::string_view bytes) {
    StrokeGlyphs glyphs;
    const size_t firstCode = byteAt(bytes, firstCodeAt);
    const size_t strokesAt = headerAt + wordAt(bytes, strokeOffsetAt);
    const size_t count = std::min(wordAt(bytes, countAt), glyphs.size() - firstCode);
    if (count == 0) reject("stroke font without characters");
    for (size_t index = 0; index < count; ++index) {
        glyphs[firstCode + index] = readGlyph(bytes, strokesAt + wordAt(bytes, offsetTableAt + 2 * index));
    }
    return glyphs;
}

std::string strokeFileBytes(const StrokeGlyphs& glyphs) {
    constexpr size_t firstCode = ' ';
    const size_t count = glyphs.size() - firstCode;
    const size_t widthTableAt = offsetTableAt + 2 * count;
    const size_t strokesAt = widthTableAt + count;

    std::string bytes = "PK\b\bVelmora stroked font\r\n\x1a";
    const size_t headerSizeAt = bytes.size();
    bytes.resize(strokesAt);
    putWord(bytes, headerSizeAt, headerAt);
    bytes[headerAt] = '+';
    putWord(bytes, countAt, count);
    bytes[firstCodeAt] = firstCode;
    putWord(bytes, strokeOffsetAt, strokesAt - headerAt);

    int top = 0;
    int bottom = 0;
    for (size_t index = 0; index < count; ++index) {
        putWord(bytes, offsetTableAt + 2 * index, bytes.size() - strokesAt);
        for (const Stroke& stroke : glyphs[firstCode + index]) {
            bytes += {encodeCoordinate(stroke.to.x, true), encodeCoordinate(stroke.to.y, stroke.draws)};
            bytes[widthTableAt + index] = static_cast<char>(stroke.to.x);
            top = std::max(top, stroke.to.y);
            bottom = std::min(bottom, stroke.to.y);
        }
        bytes.append(2, '\0');
    }
    bytes[heightsAt] = static_cast<char>(top);
    bytes[heightsAt + 2] = static_cast<char>(bottom);
    if (bytes.size() > largestFile) reject("stroke font too large");
    return bytes;
}

}  // namespace fonts
