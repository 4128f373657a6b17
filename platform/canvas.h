#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/font.h"
#include "platform/geometry.h"

namespace platform {

class Raster;

/// How lines and outlines are drawn. A plain colour is a pen one pixel wide; wider pens are round.
struct Pen {
    enum class Mode { Copy, Xor };

    Colour colour;
    int width = 1;
    Mode mode = Mode::Copy;

    constexpr Pen(Colour ink, int pixels = 1, Mode how = Mode::Copy) : colour(ink), width(pixels), mode(how) {}
};

/// The colour inside a shape; without one the inside stays as it is.
using Fill = std::optional<Colour>;

/// An upright ellipse by its centre and radii.
struct Ellipse {
    PointF centre;
    double radiusX = 0;
    double radiusY = 0;

    /// `aspect` is height to width, and `radius` the longer of the two radii.
    static Ellipse withAspect(PointF centre, double radius, double aspect = 1);
    /// Angles are radians, counter-clockwise from the right, and are squeezed along with the circle.
    PointF pointAt(double angle) const;
};

struct TextOptions {
    /// Crisp text has its own colour only, so it can be erased by overprinting, flood-filled, keyed and read back.
    bool crisp = false;
    /// Fills the text's cells first.
    Fill background;
    /// Degrees counter-clockwise about the top left corner.
    double angle = 0;
};
inline constexpr TextOptions crispText{.crisp = true};

enum class Alignment { Left, Centre, Right };

struct CopyOptions {
    /// Source pixels of this colour are left out.
    std::optional<Colour> key;
    /// Blends neighbouring pixels when stretching, as photographs want. Ignored with a key, which would get fringes.
    bool smooth = false;
};

/// A line of text that can be read on a canvas.
struct VisibleText {
    std::string text;
    Rect rect;
    Colour colour;
};

/// Leaves the pixels of a new canvas unset, so that they are written once, with its background. A block of a huge page
/// or more fills whole huge pages from a huge page's edge, so that the system can give all of it in huge pages.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
    static constexpr std::size_t hugePage = std::size_t{2} << 20;
    using value_type = T;
    UnsetAllocator() = default;
    template <typename U>
    UnsetAllocator(const UnsetAllocator<U>& /*other*/) noexcept {}
    template <typename U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };

    /// The bytes that a block of `count` takes.
    static std::size_t blockBytes(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        return bytes < hugePage ? bytes : (bytes + hugePage - 1) / hugePage * hugePage;
    }
    T* allocate(std::size_t count) {
        if (count * sizeof(T) < hugePage) return std::allocator<T>::allocate(count);
        return static_cast<T*>(::operator new (blockBytes(count), std::align_val_t{hugePage}));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if (count * sizeof(T) < hugePage) return std::allocator<T>::deallocate(block, count);
        ::operator delete (block, std::align_val_t{hugePage});
    }
    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// A picture in memory: the surface of a form or an off-screen picture. Shapes are rasterised exactly, without
/// anti-aliasing, so drawing one again in another colour erases it and outlines hold a flood fill. Coordinates may lie
/// anywhere; a shape with a NaN in it is not drawn.
class Canvas {
public:
    Canvas() = default;
    explicit Canvas(Size size, Colour background = colours::white);
    Canvas(int width, int height, Colour background = colours::white) : Canvas(Size{width, height}, background) {}

    /// Reads a BMP, PNG, JPEG or GIF file, told by its content. What is transparent in it becomes `background`.
    static std::optional<Canvas> load(const std::filesystem::path& file, Colour background = colours::white);
    /// Writes PNG or JPEG where the extension says so, otherwise BMP, replacing the file as base::writeFile does.
    [[nodiscard]] bool save(const std::filesystem::path& file) const;

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Size size() const { return size_; }
    Rect bounds() const { return Rect::at({}, size_); }
    bool empty() const { return pixels_.empty(); }

    /// The rows from top to bottom, without padding, each pixel 0xffRRGGBB.
    const std::uint32_t* pixels() const { return pixels_.data(); }
    /// The same for writing; `touched` is the part that the caller will change.
    std::uint32_t* editPixels(Rect touched);
    /// Nothing outside the canvas.
    std::optional<Colour> pixel(PointF at) const;

    /// Keeps the drawing that still fits.
    void resize(Size size, Colour background);
    /// Fills everything, whatever the clip, and moves the current position to the top left corner.
    void clear(Colour colour);

    /// Drawing changes only pixels inside the clip.
    Rect clip() const { return clip_ ? clip_->intersected(bounds()) : bounds(); }
    void setClip(Rect clip) { clip_ = clip; }
    void resetClip() { clip_.reset(); }

    /// The current position: where the last point, line or box ended, the last circle's centre, or the end of the
    /// last print. Calls that take a Rect or a list of points, fills, copies and drawText leave it alone.
    PointF position() const { return position_; }
    void moveTo(PointF to) { position_ = to; }

    void point(PointF at, Pen pen);
    /// A thin line lights its first pixel but not its last.
    void line(PointF from, PointF to, Pen pen);
    void lineTo(PointF to, Pen pen) { line(position_, to, pen); }
    void polyline(std::span<const PointF> points, Pen pen);

    /// Boxes include both corners, given in any order.
    void box(PointF corner, PointF opposite, Pen pen, Fill fill = {});
    void fillBox(PointF corner, PointF opposite, Colour colour) { box(corner, opposite, colour, colour); }
    void fillRect(Rect rect, Colour colour);
    /// Draws along the outermost pixels of `rect`.
    void frameRect(Rect rect, Pen pen, Fill fill = {});

    /// Closes the outline; where it crosses itself, inside and outside alternate.
    void polygon(std::span<const PointF> corners, Pen pen, Fill fill = {});
    void polygon(std::span<const Point> corners, Pen pen, Fill fill = {});
    void polygon(std::initializer_list<PointF> corners, Pen pen, Fill fill = {}) {
        polygon(std::span(corners.begin(), corners.size()), pen, fill);
    }

    void circle(PointF centre, double radius, Pen pen, Fill fill = {}) { ellipse({centre, radius, radius}, pen, fill); }
    void ellipse(const Ellipse& shape, Pen pen, Fill fill = {});
    /// The largest ellipse within `rect`.
    void ellipseIn(Rect rect, Pen pen, Fill fill = {});
    /// Counter-clockwise from `start` to `end`, both end pixels included. Equal angles give the whole ellipse.
    void arc(const Ellipse& shape, double start, double end, Pen pen);

    /// Spreads up, down, left and right over every colour but `border`. False when `seed` is outside or on the border.
    bool floodFill(PointF seed, Colour fill, Colour border);

    /// Draws `text` with the top left corner of its first cell at `at` and returns the cells' rectangle.
    Rect drawText(PointF at, std::string_view text, const Font& font, Colour colour, const TextOptions& options = {});
    /// Draws at the current position and moves it behind the text. A line break leads to the canvas's left edge.
    void print(std::string_view text, const Font& font, Colour colour, const TextOptions& options = {});
    /// Prints and then moves to the start of the next line.
    void printLine(std::string_view text, const Font& font, Colour colour, const TextOptions& options = {});

    /// Copies all or a part of `source`, which may be this canvas.
    void copy(const Canvas& source, Point to, const CopyOptions& options = {});
    void copy(const Canvas& source, Rect from, Point to, const CopyOptions& options = {});
    /// Copies a part of `source` with its left and right sides, or its top and bottom, or both, exchanged. Pixels
    /// of `from` outside the source stay as they are in the target; no text is carried along.
    void copyMirrored(const Canvas& source, Rect from, Point to, bool leftRight, bool topBottom);
    /// Copies all or a part of `source` so that it fills `to`.
    void stretch(const Canvas& source, Rect to, const CopyOptions& options = {});
    void stretch(const Canvas& source, Rect from, Rect to, const CopyOptions& options = {});
    Canvas cropped(Rect part) const;
    Canvas scaled(Size size, bool smooth = false) const;

    /// The rectangle touched since the last call, so that a window repaints only that.
    Rect takeChanged();
    Rect changed() const { return changed_; }

    /// The texts that can be read now, oldest first: not those since erased, covered or overprinted. Copies carry
    /// their texts along.
    std::vector<VisibleText> texts() const;
    /// Lists a text that was drawn by other means, such as a font of lines or strokes.
    void noteText(std::string_view text, Rect rect, Colour colour);

private:
    Raster raster();
    void dropTextsUnder(Rect cover);
    void carryTexts(const Canvas& source, Rect from, Rect to, bool opaque);

    Size size_;
    std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> pixels_;
    std::optional<Rect> clip_;
    PointF position_;
    Rect changed_;
    std::vector<VisibleText> texts_;
};

}  // namespace platform
