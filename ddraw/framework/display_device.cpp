#include "ddraw/framework/display_device.h"

#include <cmath>

#include "platform/application.h"
#include "runtime/run/errors.h"

namespace ddraw {

using platform::Colour;

DisplayDevice::DisplayDevice(platform::Form& window, const Viewport& view, Colour background)
    : front_(window.canvas(), view) {
    front_.FillAll(background);
}

DisplayDevice DisplayDevice::OpenFullScreen(platform::Form& window, Colour background) {
    return OpenFullScreen(window, platform::Rect::at({}, window.bounds().size()), background);
}

DisplayDevice DisplayDevice::OpenFullScreen(platform::Form& window, platform::Rect playArea, Colour background) {
    window.setBackColour(platform::colours::black);
    return {window, Viewport::fitted(playArea), background};
}

DisplayDevice DisplayDevice::OpenWindowed(platform::Form& window, platform::Rect area, Colour background) {
    window.setBackColour(background);
    return {window, Viewport(area), background};
}

DrawSurface DisplayDevice::NewSurface(platform::Size size, Colour background) const {
    return {view(), size, background};
}

DrawSurface DisplayDevice::NewTextSurface(const platform::Font& font, std::string_view text, Colour colour,
                                          Colour background) const {
    const platform::Size size{static_cast<int>(std::ceil(front_.textWidth(font, text))),
                              static_cast<int>(std::ceil(front_.textHeight(font)))};
    DrawSurface surface = NewSurface(size, background);
    surface.TextAt(font, text, {}, colour);
    return surface;
}

DrawSurface DisplayDevice::DDLoadBitmap(const std::string& path, platform::Size size) const {
    DrawSurface surface = NewSurface(size, keyColour);
    if (!surface.PaintBitmapFile(path)) throw runtime::DisplayFailure("DDLoadBitmap FAILED\n" + path);
    surface.SetKeyColor(keyColour);
    return surface;
}

void DisplayDevice::ShowFrame() {
    platform::showFrame();
}

void DisplayDevice::ShowBitmapFrame(const platform::Canvas& bitmap) {
    front_.PaintBitmap(bitmap);
    ShowFrame();
}

}  // namespace ddraw
