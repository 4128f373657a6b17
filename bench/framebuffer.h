#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/geometry.h"

namespace bench {

inline constexpr platform::Size screenSize{1920, 1080};

/// The live pixels of the virtual display, so that a program is timed by what it shows and needs no switch for it.
class Framebuffer {
public:
    explicit Framebuffer(const std::string& file);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    std::span<const std::uint32_t> row(int y) const;

    /// The desktop is black.
    bool showsWindow() const;
    /// More than plain backgrounds and edges: some row crosses text or a picture.
    bool showsContent() const;

private:
    std::size_t length_;
    void* mapping_;
};

/// Asks `condition` every millisecond until it holds. Throws `complaint` when that takes too long.
void await(const std::function<bool()>& condition, const char* complaint);

}  // namespace bench
