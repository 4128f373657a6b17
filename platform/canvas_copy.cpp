// Copies between canvases, and between canvases and picture files.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/file.h"
#include "platform/canvas.h"
#include "platform/picture_file.h"
#include "platform/qt/image.h"

namespace platform {
namespace {

/// The source coordinate that lies under the middle of the target pixel `offset`.
int sourceOffset(int offset, int targetLength, int sourceLength) {
    return static_cast<int>((2 * std::int64_t{offset} + 1) * sourceLength / (2 * std::int64_t{targetLength}));
}

/// Where `part` of `from` comes to lie when `from` is stretched to `to`, rounded outwards.
Rect mapped(Rect part, Rect from, Rect to) {
    const auto down = [](std::int64_t value, int up, int divisor) { return static_cast<int>(value * up / divisor); };
    return Rect::fromEdges(down(part.x - from.x, to.width, from.width), down(part.y - from.y, to.height, from.height),
                           to.width - down(from.right() - part.right(), to.width, from.width),
                           to.height - down(from.bottom() - part.bottom(), to.height, from.height))
        .translated(to.topLeft());
}

void copyRow(const std::uint32_t* from, std::uint32_t* to, int count, std::optional<Colour> key) {
    if (!key) {
        std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof *to);
        return;
    }
    const std::uint32_t leftOut = key->pixel();
    for (int x = 0; x < count; ++x) to[x] = from[x] == leftOut ? to[x] : from[x];
}

void stretchSmoothly(QImage picture, Canvas& canvas, Rect to) {
    // The painter blends only neighbours, which suits enlarging; shrinking has to average whole areas.
    const QSize shrunk = picture.size().boundedTo({to.width, to.height});
    if (shrunk != picture.size()) picture = picture.scaled(shrunk, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage view = qt::editableImageView(canvas, to.intersected(canvas.clip()));
    QPainter painter(&view);
    painter.setClipRect(qt::toQRect(canvas.clip()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(qt::toQRect(to), picture);
}

std::int64_t areaOf(Rect rect) {
    return std::int64_t{rect.width} * rect.height;
}

template <class Pixel>
Pixel* pixelAt(Pixel* pixels, int width, Point at) {
    return pixels + static_cast<std::ptrdiff_t>(at.y) * width + at.x;
}

}  // namespace

void Canvas::copy(const Canvas& source, Point to, const CopyOptions& options) {
    copy(source, source.bounds(), to, options);
}

void Canvas::copy(const Canvas& source, Rect from, Point to, const CopyOptions& options) {
    const Point shift = to - from.topLeft();
    const Rect target = from.intersected(source.bounds()).translated(shift).intersected(clip());
    if (target.empty()) return;
    const Rect part = Rect::at(target.topLeft() - shift, target.size());
    if (&source == this) return copy(cropped(part), target.topLeft(), options);

    std::uint32_t* out = editPixels(target);
    for (int y = 0; y < target.height; ++y) {
        copyRow(pixelAt(source.pixels(), source.width(), {part.x, part.y + y}),
                pixelAt(out, width(), {target.x, target.y + y}), target.width, options.key);
    }
    carryTexts(source, part, target, !options.key);
}

void Canvas::copyMirrored(const Canvas& source, Rect from, Point to, bool leftRight, bool topBottom) {
    const Rect target = Rect::at(to, from.size()).intersected(clip());
    if (target.empty()) return;
    // Read first, so that a copy within one canvas sees the pixels as they were.
    std::vector<std::optional<std::uint32_t>> picked;
    picked.reserve(static_cast<size_t>(target.width) * target.height);
    for (int y = target.y; y < target.bottom(); ++y) {
        for (int x = target.x; x < target.right(); ++x) {
            const int column = x - to.x;
            const int row = y - to.y;
            const Point at{from.x + (leftRight ? from.width - 1 - column : column),
                           from.y + (topBottom ? from.height - 1 - row : row)};
            picked.push_back(source.bounds().contains(at) ? std::optional(*pixelAt(source.pixels(), source.width(), at))
                                                          : std::nullopt);
        }
    }
    std::uint32_t* out = editPixels(target);
    auto next = picked.begin();
    for (int y = target.y; y < target.bottom(); ++y) {
        for (int x = target.x; x < target.right(); ++x, ++next) {
            if (*next) *pixelAt(out, width(), {x, y}) = **next;
        }
    }
    dropTextsUnder(target);
}

void Canvas::stretch(const Canvas& source, Rect to, const CopyOptions& options) {
    stretch(source, source.bounds(), to, options);
}

void Canvas::stretch(const Canvas& source, Rect from, Rect to, const CopyOptions& options) {
    const Rect part = from.intersected(source.bounds());
    if (part.empty() || to.empty()) return;
    if (from.size() == to.size()) return copy(source, from, to.topLeft(), options);
    if (&source == this) return stretch(Canvas(source), from, to, options);
    to = mapped(part, from, to);
    const Rect target = to.intersected(clip());
    if (target.empty()) return;

    if (options.smooth && !options.key) {
        stretchSmoothly(qt::imageView(source).copy(qt::toQRect(part)), *this, to);
    } else {
        std::vector<int> columns;
        for (int x = target.x; x < target.right(); ++x) columns.push_back(sourceOffset(x - to.x, to.width, part.width));
        std::vector<std::uint32_t> row(columns.size());
        const std::uint32_t* rowSource = nullptr;
        std::uint32_t* out = editPixels(target);
        for (int y = target.y; y < target.bottom(); ++y) {
            const Point start{part.x, part.y + sourceOffset(y - to.y, to.height, part.height)};
            const std::uint32_t* in = pixelAt(source.pixels(), source.width(), start);
            if (in != rowSource) std::ranges::transform(columns, row.begin(), [in](int x) { return in[x]; });
            rowSource = in;
            copyRow(row.data(), pixelAt(out, width(), {target.x, y}), target.width, options.key);
        }
    }
    carryTexts(source, part, to, !options.key);
}

void Canvas::carryTexts(const Canvas& source, Rect from, Rect to, bool opaque) {
    if (opaque) dropTextsUnder(to.intersected(clip()));
    for (const VisibleText& text : source.texts_) {
        const Rect part = text.rect.intersected(from);
        // A sliver of a neighbouring text does not count; a window on to a long line does.
        if (2 * areaOf(part) < std::min(areaOf(text.rect), std::int64_t{from.width} * text.rect.height)) continue;
        if (!part.empty()) noteText(text.text, mapped(part, from, to), text.colour);
    }
}

Canvas Canvas::cropped(Rect part) const {
    Canvas result(part.size());
    result.copy(*this, part, Point{});
    return result;
}

Canvas Canvas::scaled(Size size, bool smooth) const {
    Canvas result(size);
    result.stretch(*this, result.bounds(), {.smooth = smooth});
    return result;
}

std::optional<Canvas> Canvas::load(const std::filesystem::path& file, Colour background) {
    QFile in(qt::toQString(file.native()));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError ||
        !wholePicture({bytes.constData(), static_cast<std::size_t>(bytes.size())}))
        return std::nullopt;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return qt::toCanvas(image, background);
}

bool Canvas::save(const std::filesystem::path& file) const {
    const QString extension = qt::toQString(file.extension().native()).toLower();
    const char* format = extension == ".png" ? "png" : extension == ".jpg" || extension == ".jpeg" ? "jpeg" : "bmp";
    // Made whole in memory, then written as every file of the suite is replaced: through a symbolic link into the
    // file that it names, the link kept.
    QByteArray bytes;
    QBuffer out(&bytes);
    if (!out.open(QIODevice::WriteOnly) || !qt::imageView(*this).save(&out, format)) return false;
    try {
        base::writeFile(file.string(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return true;
    } catch (const base::Error&) {
        return false;
    }
}

}  // namespace platform
