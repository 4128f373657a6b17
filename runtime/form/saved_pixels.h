#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace runtime {

/// The pixels under something that moves across a picture, kept to be put back when it moves on. Only pixels: what
/// the picture says it shows in text stays as it is, so labels beneath stay readable and are not printed twice.
class SavedPixels {
public:
    void save(const platform::Canvas& canvas, platform::Rect box) {
        box_ = box.intersected(canvas.bounds());
        pixels_.clear();
        for (int y = box_.y; y < box_.bottom(); ++y) {
            const std::uint32_t* row = canvas.pixels() + static_cast<std::ptrdiff_t>(y) * canvas.width();
            pixels_.insert(pixels_.end(), row + box_.x, row + box_.right());
        }
    }

    void restore(platform::Canvas& canvas) const {
        if (box_.empty()) return;
        std::uint32_t* pixels = canvas.editPixels(box_);
        auto next = pixels_.begin();
        for (int y = box_.y; y < box_.bottom(); ++y, next += box_.width) {
            std::copy(next, next + box_.width, pixels + static_cast<std::ptrdiff_t>(y) * canvas.width() + box_.x);
        }
    }

private:
    platform::Rect box_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace runtime
