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

namespace databuild {

/// Writes the canvas as an 8-bit BMP with a full table of 256 colours, for a picture that is revealed through its
/// table. Pixels of `background` take index 0 and index 255 holds it too; the other colours are shaded, reduced to
/// 254 and dithered, and spread over indexes 1 to 254 in an order that `seed` shuffles, so that each part of the
/// table holds a part of the whole picture.
void writePaletteBitmap(Output& output, const std::string& name, const platform::Canvas& canvas,
                        platform::Colour background, unsigned seed);

}  // namespace databuild
