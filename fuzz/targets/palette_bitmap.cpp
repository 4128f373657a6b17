#include "formats/palette_bitmap.h"

#include "fuzz/fuzz.h"

// A picture that is read is shown pixel by pixel and may be written back unchanged.
void fuzz::read(std::string_view bytes) {
    formats::PaletteBitmap picture;
    try {
        picture = formats::readPaletteBitmap(bytes);
    } catch (const formats::BadPaletteBitmap&) {
        return;
    }
    const long long rows = picture.height < 0 ? -static_cast<long long>(picture.height) : picture.height;
    unsigned sum = 0;
    for (long long y = 0; y < rows; ++y) {
        for (int x = 0; x < picture.width; ++x) sum += picture.index(x, static_cast<int>(y));
    }
    const std::string written = formats::paletteBitmapBytes(picture);
    if (formats::paletteBitmapBytes(formats::readPaletteBitmap(written)) != written) std::abort();
    if (sum == 1u << 31) std::abort();  // keeps the loop
}
