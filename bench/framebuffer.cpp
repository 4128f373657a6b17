#include "bench/framebuffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "base/file.h"
#include "platform/clock.h"

namespace bench {
namespace {

/// No line of text fits between two of the rows looked at, and looking stays cheap beside what is being timed.
constexpr int rowStep = 8;
constexpr std::size_t rowBytes = screenSize.width * sizeof(std::uint32_t);

}  // namespace

Framebuffer::Framebuffer(const std::string& file) : length_(static_cast<std::size_t>(base::fileSize(file))) {
    if (length_ < rowBytes * screenSize.height) throw std::runtime_error("the display is too small");
    const int descriptor = open(file.c_str(), O_RDONLY);
    mapping_ = mmap(nullptr, length_, PROT_READ, MAP_SHARED, descriptor, 0);
    close(descriptor);
    if (mapping_ == MAP_FAILED) throw std::runtime_error("the display's pixels cannot be read");
}

Framebuffer::~Framebuffer() {
    munmap(mapping_, length_);
}

std::span<const std::uint32_t> Framebuffer::row(int y) const {
    // The pixels follow a header of varying length and end the file.
    const char* start = static_cast<const char*>(mapping_) + length_ - rowBytes * (screenSize.height - y);
    return {reinterpret_cast<const std::uint32_t*>(start), screenSize.width};
}

bool Framebuffer::showsWindow() const {
    for (int y = 0; y < screenSize.height; y += rowStep) {
        if (std::ranges::any_of(row(y), [](std::uint32_t pixel) { return (pixel & 0xffffff) != 0; })) return true;
    }
    return false;
}

bool Framebuffer::showsContent() const {
    constexpr int changesInAWord = 20;
    for (int y = 0; y < screenSize.height; y += rowStep) {
        const auto pixels = row(y);
        int changes = 0;
        for (std::size_t x = 1; x < pixels.size(); ++x) changes += pixels[x] != pixels[x - 1];
        if (changes >= changesInAWord) return true;
    }
    return false;
}

void await(const std::function<bool()>& condition, const char* complaint) {
    constexpr double patience = 10;
    const double start = platform::now();
    while (!condition()) {
        if (platform::now() - start > patience) throw std::runtime_error(complaint);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace bench
