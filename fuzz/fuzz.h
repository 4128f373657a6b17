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

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        fuzz::read({reinterpret_cast<const char*>(data), size});
    } catch (const base::Error&) {
    }
    return 0;
}
