// Text on a canvas, and the list of the texts that can be read on it.
#include <QPainter>
#include <utility>

#include "platform/canvas.h"
#include "platform/qt/image.h"
#include "platform/raster.h"

namespace platform {
namespace {

/// More than a screen full of single characters.
constexpr std::size_t mostTexts = 2500;

bool mostlyCovers(Rect cover, Rect text) {
    const Rect common = text.intersected(cover);
    return 2 * std::int64_t{common.width} * common.height > std::int64_t{text.width} * text.height;
}

/// Whatever erased a text, it has left one colour there.
bool isBlank(const Canvas& canvas, Rect rect) {
    const auto rowAt = [&](int y) {
        return canvas.pixels() + static_cast<std::ptrdiff_t>(y) * canvas.width() + rect.x;
    };
    const std::uint32_t first = *rowAt(rect.y);
    for (int y = rect.y; y < rect.bottom(); ++y) {
        if (std::count(rowAt(y), rowAt(y) + rect.width, first) != rect.width) return false;
    }
    return true;
}

/// Crisp letters have slightly other widths than smooth ones, by which texts are measured, so each is placed by itself.
void drawCrisp(QPainter& painter, const QString& text, Font font, Colour colour) {
    const QFontMetrics metrics(qt::toQFont(font));
    const bool underlined = std::exchange(font.underline, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(qt::toQFont(font, true));
    int x = 0;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        painter.drawText(x, metrics.ascent(), character);
        x += metrics.horizontalAdvance(character);
    }
    if (underlined) {
        painter.fillRect(0, metrics.ascent() + metrics.underlinePos(), x, metrics.lineWidth(), qt::toQColor(colour));
    }
}

Rect drawLine(Canvas& canvas, Point at, std::string_view text, const Font& font, Colour colour,
              const TextOptions& options) {
    const QRect cells(0, 0, textWidth(font, text), textHeight(font));
    const QTransform placing = QTransform::fromTranslate(at.x, at.y).rotate(-options.angle);
    const Rect rect = qt::toRect(placing.mapRect(cells));
    // Slanted and accented letters reach beyond their cells.
    const Rect touched = rect.grown(cells.height() / 2).intersected(canvas.clip());
    if (text.empty() || touched.empty()) return rect;

    QImage image = qt::editableImageView(canvas, touched);
    QPainter painter(&image);
    painter.setClipRect(qt::toQRect(touched));
    painter.setTransform(placing);
    if (options.background) painter.fillRect(cells, qt::toQColor(*options.background));
    painter.setPen(qt::toQColor(colour));
    if (options.crisp) {
        drawCrisp(painter, qt::toQString(text), font, colour);
    } else {
        painter.setFont(qt::toQFont(font));
        painter.drawText(0, textAscent(font), qt::toQString(text));
    }
    canvas.noteText(text, rect, colour);
    return rect;
}

}  // namespace

Rect Canvas::drawText(PointF at, std::string_view text, const Font& font, Colour colour, const TextOptions& options) {
    if (!isNumber(at)) return {};
    const QTransform turn = QTransform().rotate(-options.angle);
    const QPointF lineStep = turn.map(QPointF(0, textHeight(font)));
    Rect all;
    for (const std::string& line : textLines(text)) {
        all = all.united(drawLine(*this, at.rounded(), line, font, colour, options));
        at = at + PointF{lineStep.x(), lineStep.y()};
    }
    return all;
}

void Canvas::print(std::string_view text, const Font& font, Colour colour, const TextOptions& options) {
    bool first = true;
    for (const std::string& line : textLines(text)) {
        if (!std::exchange(first, false)) position_ = {0, position_.y + textHeight(font)};
        drawText(position_, line, font, colour, options);
        position_.x += textWidth(font, line);
    }
}

void Canvas::printLine(std::string_view text, const Font& font, Colour colour, const TextOptions& options) {
    print(text, font, colour, options);
    position_ = {0, position_.y + textHeight(font)};
}

void Canvas::noteText(std::string_view text, Rect rect, Colour colour) {
    rect = rect.intersected(clip());
    if (rect.empty() || text.find_first_not_of(' ') == std::string_view::npos) return;
    dropTextsUnder(rect);
    if (texts_.size() == mostTexts) texts_.erase(texts_.begin());
    texts_.push_back({std::string(text), rect, colour});
}

void Canvas::dropTextsUnder(Rect cover) {
    std::erase_if(texts_, [cover](const VisibleText& text) { return mostlyCovers(cover, text.rect); });
}

std::vector<VisibleText> Canvas::texts() const {
    std::vector<VisibleText> visible = texts_;
    std::erase_if(visible, [this](const VisibleText& text) { return isBlank(*this, text.rect); });
    return visible;
}

}  // namespace platform
