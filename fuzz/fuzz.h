#pragma once

#include <cstdint>
#include <string_view>

#include "base/error.h"
#include "base/file.h"

/// A target runs with a copy of an installation as its working folder, which it may spoil.
namespace fuzz {

/// What each target defines. A base::Error is the reader's own refusal; any other exception is a fault.
void read(std::string_view bytes);

/// Unlike base::writeFile, it does not wait for the disk.
inline void putFile(std::string_view path, std::string_view bytes) {
    base::File(path, base::File::Mode::Create).write(0, bytes);
}

/// A target that reads several kinds of file lets the first byte choose one of `kinds`, and the rest is the file.
struct Choice {
    int kind = 0;
    std::string_view file;
};
inline Choice firstByteChooses(std::string_view bytes, int kinds) {
    return {static_cast<unsigned char>(bytes[0]) % kinds, bytes.substr(1)};
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        fuzz::read({reinterpret_cast<const char*>(data), size});
    } catch (const base::Error&) {
    }
    return 0;
}
