#include "databuild/drawing/bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace databuild {
namespace {

constexpr std::string_view photographFolder = "/usr/share/tuxpaint/stamps/";

void appendNumber(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

void writeBitmap(Output& output, const std::string& name, const platform::Canvas& canvas) {
    constexpr int fileHeaderSize = 14, infoHeaderSize = 40, bytesPerPixel = 3, pixelsPerMetre = 3780;
    const int rowSize = (canvas.width() * bytesPerPixel + 3) / 4 * 4;
    const int pixelSize = rowSize * canvas.height();

    std::string bytes = "BM";
    for (const int value : {fileHeaderSize + infoHeaderSize + pixelSize, 0, fileHeaderSize + infoHeaderSize,
                            infoHeaderSize, canvas.width(), canvas.height()}) {
        appendNumber(bytes, value, 4);
    }
    for (const int value : {1, 8 * bytesPerPixel}) appendNumber(bytes, value, 2);
    for (const int value : {0, pixelSize, pixelsPerMetre, pixelsPerMetre, 0, 0}) appendNumber(bytes, value, 4);

    for (int y = canvas.height() - 1; y >= 0; --y) {
        const std::uint32_t* row = canvas.pixels() + y * canvas.width();
        for (int x = 0; x < canvas.width(); ++x) appendNumber(bytes, row[x], bytesPerPixel);
        bytes.append(rowSize - canvas.width() * bytesPerPixel, '\0');
    }
    output.writeBytes(name, std::move(bytes));
}

platform::Canvas photograph(std::string_view name, platform::Size size, platform::Colour background) {
    const std::string file = std::string(photographFolder).append(name).append(".png");
    const auto source = platform::Canvas::load(file, background);
    if (!source) throw std::runtime_error("cannot read " + file);

    const double scale = std::min(1.0 * size.width / source->width(), 1.0 * size.height / source->height());
    const platform::Size fitted{platform::toPixel(scale * source->width()),
                                platform::toPixel(scale * source->height())};
    platform::Canvas canvas(size, background);
    canvas.copy(source->scaled(fitted, true), {(size.width - fitted.width) / 2, (size.height - fitted.height) / 2});
    return canvas;
}

}  // namespace databuild
