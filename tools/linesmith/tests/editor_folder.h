#pragma once

#include <string>

#include "formats/vvor.h"
#include "testing/scratch_folder.h"

namespace linesmith::test_support {

/// A grey ramp of `count` palette lines: 0 is black and the last white.
inline std::string colourLines(int count) {
    std::string lines;
    for (int entry = 0; entry < count; ++entry) {
        const std::string level = std::to_string(entry * 255 / (count - 1));
        lines += level + "," + level + "," + level + "\r\n";
    }
    return lines;
}

/// "VVOR" with the programs and the pictures in `scratch` ("vec/"), and both palettes beside it.
inline void writeEditorFolder(test::ScratchFolder& scratch, const std::string& language = "USA") {
    const std::string folder = scratch.path().string();
    formats::VvorSettings settings;
    settings.languageCode = language;
    settings.path(formats::Path::Programs) = folder + "/";
    settings.path(formats::Path::VectorPictures) = folder + "/vec/";
    scratch.write("VVOR", formats::vvorBytes(settings));
    scratch.write("stdvga16", colourLines(16));
    scratch.write("stdvga64", colourLines(64));
}

}  // namespace linesmith::test_support
