#pragma once

#include <string>
#include <variant>

namespace scribe {

/// Rescales every length of a picture file's text; angles, colours, counts and point numbers stay as written.
struct VecScaling {
    int percent = 100;
    int significantDigits = 4;
};

enum class ScalingError {
    /// The text has no line break, so it has no picture after its header.
    Syntax,
    /// The text ends inside a token, an end line or a command; nothing is changed.
    InvalidArgument,
};

std::variant<std::string, ScalingError> scaleVecText(const std::string& text, VecScaling scaling);

/// One token with its comma, its number multiplied; what stands before the number stays in place.
std::string scaleToken(const std::string& token, VecScaling scaling);

}  // namespace scribe
