#include <array>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz.h"
#include "platform/picture_file.h"

// The walk over a picture file's blocks, before the toolkit's decoders see the file. The first byte chooses the
// file's mark, so that the fuzzer need not find it.
void fuzz::read(std::string_view bytes) {
    constexpr std::array<std::string_view, 5> marks{"", "BM", "\xFF\xD8", "\x89PNG\r\n\x1A\n", "GIF8"};
    if (bytes.empty()) return;
    const auto [kind, file] = fuzz::firstByteChooses(bytes, static_cast<int>(marks.size()));
    const std::string picture = std::string(marks[kind]).append(file);
    // Bytes after the end of a whole picture never make it less whole.
    if (platform::wholePicture(picture) && !platform::wholePicture(picture + picture)) std::abort();
}
