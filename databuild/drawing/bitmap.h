#pragma once

#include <string>
#include <string_view>

#include "databuild/generator.h"
#include "platform/canvas.h"

namespace databuild {

/// Writes an uncompressed BMP file of 24 bits a pixel.
void writeBitmap(Output& output, const std::string& name, const platform::Canvas& canvas);

/// A cut-out photograph of the package tuxpaint-stamps-default, such as "animals/birds/owl", as large as fits and
/// centred on a canvas of `size`.
platform::Canvas photograph(std::string_view name, platform::Size size,
                            platform::Colour background = platform::colours::white);

}  // namespace databuild
