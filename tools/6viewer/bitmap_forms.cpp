#include <algorithm>
#include <cmath>
#include <optional>

#include "base/number.h"
#include "base/path.h"
#include "platform/font.h"
#include "runtime/run/errors.h"
#include "tools/6viewer/display_form.h"
#include "tools/6viewer/forms.h"

namespace viewer {

namespace {

using platform::PointF;
using platform::Rect;

/// Loads a listed bitmap; one that cannot be read is reported, and the viewer goes on without it.
std::optional<platform::Canvas> loadListed(Viewer& viewer, int index) {
    const std::string file = viewer.file(index);
    auto picture = platform::Canvas::load(base::resolvePath(file));
    if (!picture || picture->empty()) {
        runtime::reportError(viewer.session, runtime::badFile(file, "it is no picture that can be shown"));
        return std::nullopt;
    }
    return picture;
}

/// Where a bitmap of that size is shown: at the play area's scale, shrunk to 420 x 380 design pixels if larger, and
/// centred.
Rect fitPicture(const runtime::Scale& scale, platform::Size size) {
    const double f = scale.scaleX(1);
    double fx = f;
    double fy = f;
    if (size.width * f > scale.scaleX(420)) fx = scale.scaleX(420) / size.width;
    if (size.height * f > scale.scaleY(380)) fy = scale.scaleY(380) / size.height;
    const double zoom = std::min(fx, fy);
    const int width = base::toInt(size.width * zoom);
    const int height = base::toInt(size.height * zoom);
    const Rect play = scale.playArea();
    return {play.x + play.width / 2 - width / 2, play.y + play.height / 2 - height / 2, width, height};
}

class BitmapForm : public DisplayForm {
public:
    explicit BitmapForm(Viewer& viewer) : DisplayForm(viewer, "formbmp", true) {
        setTitle("Viewer");
        caption_.setBackColour(backColour());
        next_.onClick = [this] { step(1); };
        previous_.onClick = [this] { step(-1); };
        escape_.onClick = [this] { close(); };
    }

private:
    void onActivate() override {
        clear();
        showPicture();
    }

    void showPicture() {
        const int index = viewer_.currentIndex;
        if (index < 1 || index > viewer_.fileCount()) return caption_.setText({});
        // One line above the picture: a long name keeps its end, with its kind.
        caption_.setText(platform::elideStart(caption_.look().font, viewer_.browser.names()[index - 1],
                                              caption_.bounds().width, base::str(index) + "  "));
        if (const auto picture = loadListed(viewer_, index)) {
            canvas().stretch(*picture, fitPicture(scale(), picture->size()), {.smooth = true});
        }
    }

    void step(int by) {
        clear();
        int& index = viewer_.currentIndex;
        int& first = viewer_.thumbFirst;
        const int page = viewer_.thumbPageSize;
        if (by > 0) {
            index = std::min(index + 1, viewer_.fileCount());
            if (index >= first + page && first + page <= viewer_.fileCount()) first += page;
        } else {
            index = std::max(index - 1, 1);
            if (index < first) first = std::max(first - page, 1);
        }
        showPicture();
    }

    platform::Label caption_{*this, scaled({.bounds = {220, 8, 200, 20}, .align = platform::Alignment::Centre})};
    platform::Button escape_{*this, scaled({.bounds = {472, 448, 50, 25}, .text = "esc"})};
    platform::Button previous_{*this, scaled({.bounds = {528, 448, 50, 25}, .text = "<<"})};
    platform::Button next_{*this, scaled({.bounds = {584, 448, 50, 25}, .text = ">>"})};
};

// Cells are screen pixels, so their captions keep one size too: as large as the strip above the picture allows.
constexpr int cellSize = 240;
const platform::Font& cellFont() {
    static const platform::Font font = platform::Font{}.withCellHeight(18);
    return font;
}

struct PageLayout {
    int columns;
    int rows;
};

PageLayout thumbLayout(int playWidth) {
    if (playWidth <= 640) return {2, 2};
    if (playWidth <= 800) return {3, 2};
    if (playWidth <= 1152) return {4, 3};
    return {5, 4};
}

class ThumbnailForm : public DisplayForm {
public:
    explicit ThumbnailForm(Viewer& viewer)
        : DisplayForm(viewer, "formthumb", true), layout_(thumbLayout(scale().playArea().width)) {
        setTitle("Viewer");
        viewer_.thumbFirst = 1;
        viewer_.currentIndex = 0;
        viewer_.thumbPageSize = layout_.columns * layout_.rows;
        next_.onClick = [this] { nextPage(); };
        previous_.onClick = [this] { previousPage(); };
        escape_.onClick = [this] { close(); };
    }

private:
    void onActivate() override {
        clear();
        showPage();
    }

    void onOtherKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::pageDown) nextPage();
        if (key.code == platform::key::pageUp) previousPage();
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const int column = mouse.position.x / cellSize;
        const int row = mouse.position.y / cellSize;
        const int index = viewer_.thumbFirst + column + row * layout_.columns;
        // Beside or below the pictures there is nothing to show.
        if (column >= layout_.columns || row >= layout_.rows || index > viewer_.fileCount()) return;
        viewer_.currentIndex = index;
        showBitmap(viewer_);
    }

    void showPage() {
        int index = viewer_.thumbFirst;
        for (int row = 0; row < layout_.rows; ++row) {
            for (int column = 0; column < layout_.columns && index <= viewer_.fileCount(); ++column, ++index) {
                const platform::Point cell{cellSize * column, cellSize * row};
                // A long name keeps its end, with its kind, and stays within its cell.
                const std::string caption = platform::elideStart(cellFont(), viewer_.browser.names()[index - 1],
                                                                 cellSize - 4, base::str(index) + "  ");
                canvas().drawText(PointF(cell.x, cell.y), caption, cellFont(), platform::colours::black);
                const auto picture = loadListed(viewer_, index);
                if (!picture) continue;
                const platform::Size size = picture->size();
                const double fx = size.width / 2.0 > 220 ? 440.0 / size.width : 1;
                const double fy = size.height / 2.0 > 210 ? 420.0 / size.height : 1;
                const double zoom = std::min(fx, fy);
                const Rect place{cell.x + 20, cell.y + 20, base::toInt(size.width * zoom / 2),
                                 base::toInt(size.height * zoom / 2)};
                canvas().stretch(*picture, place, {.smooth = true});
            }
        }
    }

    void nextPage() {
        clear();
        if (viewer_.thumbFirst + viewer_.thumbPageSize <= viewer_.fileCount())
            viewer_.thumbFirst += viewer_.thumbPageSize;
        showPage();
    }

    void previousPage() {
        clear();
        viewer_.thumbFirst = std::max(viewer_.thumbFirst - viewer_.thumbPageSize, 1);
        showPage();
    }

    PageLayout layout_;
    platform::Button escape_{*this, scaled({.bounds = {472, 448, 50, 25}, .text = "esc"})};
    platform::Button previous_{*this, scaled({.bounds = {528, 448, 50, 25}, .text = "<<"})};
    platform::Button next_{*this, scaled({.bounds = {584, 448, 50, 25}, .text = ">>"})};
};

}  // namespace

void showBitmap(Viewer& viewer) {
    BitmapForm(viewer).run();
}

void showThumbnails(Viewer& viewer) {
    ThumbnailForm(viewer).run();
}

}  // namespace viewer
