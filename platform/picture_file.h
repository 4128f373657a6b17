#pragma once

#include <string_view>

namespace platform {

/// Whether a picture file holds every byte that its header and blocks promise: the rows of a bitmap, the end mark of
/// a run-length bitmap, a JPEG, a PNG or a GIF. Files of other kinds are left to their decoder.
bool wholePicture(std::string_view bytes);

}  // namespace platform
