#include "ddraw/framework/decorations.h"

#include <array>
#include <climits>

namespace ddraw {
namespace {

namespace colours = platform::colours;
using platform::Point;
using platform::PointF;
using platform::Rect;

/// In pixels: the logo grows in steps rather than with the scale.
struct LogoMetrics {
    int upToScreenHeight;
    double width;
    double height;
    double arm;
    double gap;
};

constexpr std::array<LogoMetrics, 5> logoSizes{
    {{1, 8, 14, 4, 2}, {480, 10, 16, 5, 2}, {600, 12, 20, 6, 2.6}, {800, 14, 24, 6, 3}, {INT_MAX, 16, 28, 7, 3}}};

using Contour = std::vector<PointF>;

/// Each letter as closed contours one stroke apart.
std::vector<std::vector<Contour>> logoLetters(const LogoMetrics& metrics) {
    constexpr double s = 2;
    const double w = metrics.width;
    const double h = metrics.height;
    const double bar = (h - s) / 2;
    const double arm = s + metrics.arm;
    const auto box = [](double left, double top, double right, double bottom) {
        return Contour{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    };
    const Contour bowl = box(s, s, w - s, bar);
    // clang-format off
    return {
        {{{0, 0}, {s, 0}, {w / 2, h - 2 * s}, {w - s, 0}, {w, 0}, {(w + s) / 2, h}, {(w - s) / 2, h}}},
        {{{0, 0}, {w, 0}, {w, s}, {s, s}, {s, bar}, {arm, bar}, {arm, bar + s}, {s, bar + s}, {s, h - s}, {w, h - s},
          {w, h}, {0, h}}},
        {{{0, 0}, {s, 0}, {s, h - s}, {w, h - s}, {w, h}, {0, h}}},
        {{{0, 0}, {s, 0}, {w / 2, bar - s}, {w - s, 0}, {w, 0}, {w, h}, {w - s, h}, {w - s, 2 * s}, {w / 2, bar + s},
          {s, 2 * s}, {s, h}, {0, h}}},
        {box(0, 0, w, h), box(s, s, w - s, h - s)},
        {{{0, 0}, {w, 0}, {w, bar + s}, {arm, bar + s}, {w, h}, {w - s, h}, {arm - s, bar + s}, {s, bar + s}, {s, h},
          {0, h}}, bowl},
        {{{0, 0}, {w, 0}, {w, h}, {w - s, h}, {w - s, bar + s}, {s, bar + s}, {s, h}, {0, h}}, bowl}};
    // clang-format on
}

void DrawLogoLetters(platform::Canvas& canvas, PointF corner, const LogoMetrics& metrics) {
    constexpr platform::Colour grey{170, 170, 170};
    for (const std::vector<Contour>& letter : logoLetters(metrics)) {
        for (Contour contour : letter) {
            for (PointF& p : contour) p = {static_cast<int>(corner.x + p.x), static_cast<int>(corner.y + p.y)};
            canvas.polygon(contour, grey);
        }
        corner.x += metrics.width + metrics.gap;
    }
}

}  // namespace

void DrawButtonFace(DrawSurface& surface, Rect rect) {
    const auto [x, y, width, height] = rect;
    surface.fill({x, y, width + 1, height + 1}, colours::buttonText);
    surface.fill(rect, colours::buttonHighlight);
    surface.fill({x + 1, y + 1, width - 1, height - 1}, colours::buttonShadow);
    surface.fill({x + 1, y + 1, width - 2, height - 2}, colours::buttonLight);
    surface.fill({x + 2, y + 2, width - 3, height - 3}, colours::buttonFace);
}

void DrawTextButton(DrawSurface& surface, Rect rect, std::string_view caption, const platform::Font& font) {
    DrawButtonFace(surface, rect);
    surface.TextInRect(font, caption, rect, colours::black, Place::Middle);
}

void drawArrow(DrawSurface& surface, Point tail, Point tip, int headSize, platform::Colour pen) {
    const Point back{std::clamp(tail.x - tip.x, -headSize, headSize), std::clamp(tail.y - tip.y, -headSize, headSize)};
    const Point across{back.y, back.x};
    surface.Line(tail, tip, pen);
    surface.Line(tip, tip + back + across, pen);
    surface.Line(tip, tip + back - across, pen);
}

void DrawSpeedScale(DrawSurface& surface, Point corner, int speedLevel, platform::Colour pen,
                    platform::Colour background) {
    const Rect bar = Rect::at(corner, speedScaleSize);
    surface.Rectangle(bar, pen, background);
    for (int x = bar.x + speedTickSpacing; x < bar.right(); x += speedTickSpacing) {
        surface.Line({x, bar.y}, {x, bar.y + 7}, pen);
        surface.Line({x, bar.bottom() - 1}, {x, bar.bottom() - 8}, pen);
    }
    const int tick = std::clamp(speedLevel, 1, bar.width / speedTickSpacing - 1);
    surface.fill({bar.x + speedTickSpacing * tick - 2, bar.y + 12, 5, 8}, pen);
}

platform::Canvas dxicon() {
    platform::Canvas icon(48, 48, colours::darkBlue);
    icon.circle({28, 18}, 10, colours::yellow, colours::yellow);
    icon.fillRect({6, 38, 28, 4}, colours::white);
    return icon;
}

void DrawLogo(DrawSurface& surface) {
    const Viewport& view = surface.view();
    const LogoMetrics& metrics = *std::ranges::find_if(
        logoSizes, [&](const LogoMetrics& size) { return view.area().height <= size.upToScreenHeight; });
    const double wordWidth = 7 * metrics.width + 6 * metrics.gap + 4;
    const int left = static_cast<int>(view.area().right() - wordWidth - view.scaleX(34));
    DrawLogoLetters(surface.canvas(), {left, view.area().y + view.scaleY(6)}, metrics);
}

}  // namespace ddraw
