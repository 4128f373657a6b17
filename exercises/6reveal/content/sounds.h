#pragma once

#include <functional>
#include <string>
#include <vector>

#include "databuild/sound.h"

namespace databuild {

/// A sound to be named, made by synthesis: the file name and the accepted names in either language.
struct RevealSound {
    std::string file;
    std::vector<std::string> usa;
    std::vector<std::string> german;
    std::function<Sound()> make;
};

const std::vector<RevealSound>& revealSounds();

}  // namespace databuild
