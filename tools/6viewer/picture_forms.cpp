#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/file.h"
#include "base/number.h"
#include "base/text.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "runtime/orbits/orbit.h"
#include "runtime/patterns/tile_pattern.h"
#include "runtime/run/errors.h"
#include "runtime/run/palette.h"
#include "runtime/run/texts.h"
#include "tools/6viewer/display_form.h"
#include "tools/6viewer/forms.h"
#include "tools/6viewer/item_file.h"
#include "vector/header_colours.h"
#include "vector/vec_file.h"

namespace viewer {

namespace {

using platform::PointF;
using runtime::DesignPoint;

/// Legible on every background that a picture file may choose.
constexpr platform::Colour captionBack{192, 192, 192};

ItemFile liesadollar(runtime::Session& session, const std::string& file) {
    runtime::checkFile(session, file, "module2:liesadollar");
    const runtime::Place place(session, "module2:liesadollar", file);
    return readItemFile(base::readLines(file, session.codePage()));
}

/// A line of numbers of which each, the last one too, is closed by a comma.
void requireClosedFields(std::string_view line, int fields) {
    if (std::ranges::count(line, ',') < fields)
        throw base::Error(base::ErrorCode::InvalidCall, "a field lacks its comma");
}

std::string range(int first, int last) {
    return base::str(first) + ".." + base::numberText(last);
}

class VectorForm : public DisplayForm {
public:
    VectorForm(Viewer& viewer, const std::string& file) : DisplayForm(viewer, "formvec") {
        setTitle("Viewer");
        const runtime::Place place(session(), "formvec:load");
        runtime::checkFile(session(), file, "modul55zp:fngrafin");
        {
            const runtime::Place reading(session(), "formvec:load", file);
            pictures_ = vec::fngrafin(file, session().random, {}, vec::loaders::viewer, session().codePage());
        }
        setMode_ = base::contains(base::upper(file), "ALFA") || base::contains(pictures_.header, "/s");
        drawOver_ = base::contains(pictures_.header, "/a");
        resetColours(session());
        if (vec::hasColours(pictures_.header)) session().palette.useHeader(pictures_.header);
        setBackColour(colour(0));
    }

private:
    void onActivate() override { showPictures(); }
    void onOtherKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::space) step();
    }
    void onMousePress(const platform::MouseEvent&) override { step(); }
    void onMouseDoublePress(const platform::MouseEvent&) override { step(); }

    int perStep() const { return setMode_ ? 11 : 0; }

    void showPictures() {
        if (!drawOver_) clear();
        const runtime::Place place(session(), "formvec:zpaint");
        for (int shown = 0; shown <= perStep(); ++shown) {
            const int index = first_ + shown;
            if (index > pictures_.lastIndex()) break;
            const DesignPoint at =
                setMode_ ? DesignPoint{160.0 + 160 * (shown % 3), 54.0 + 108 * (shown / 3)} : DesignPoint{320, 240};
            zpaint(pictures_.picture(index),
                   {.at = scale().map(at), .colour = 15, .scale = scale().scaleFontSize(vecScale)});
        }
        std::string text = "  object" + base::str(first_);
        if (perStep() > 0) text += ".." + base::numberText(std::min(first_ + perStep(), pictures_.lastIndex()));
        caption_.setText(text + " out of 0.." + base::numberText(pictures_.lastIndex()) + "  ");
        caption_.show();
    }

    void step() {
        if (first_ + perStep() >= pictures_.lastIndex()) return close();
        first_ += perStep() + 1;
        showPictures();
    }

    static constexpr double vecScale = 4;
    vec::VecFile pictures_;
    bool setMode_ = false;
    bool drawOver_ = false;
    int first_ = 0;
    platform::Label caption_{*this, scaled({.bounds = {170, 450, 300, 20},
                                            .backColour = captionBack,
                                            .align = platform::Alignment::Centre,
                                            .visible = false})};
};

// The frame of a chaos picture, in design pixels.
constexpr int frameLeft = 170;
constexpr int frameRight = 469;
constexpr int frameTop = 65;
constexpr int frameBottom = 285;

class ChaosForm : public DisplayForm {
public:
    ChaosForm(Viewer& viewer, const std::string& file) : DisplayForm(viewer, "formcaos") {
        setTitle("Viewer");
        const runtime::Place place(session(), "formcaos:load", file);
        resetColours(session());
        file_ = liesadollar(session(), file);
        setchpal();
        // Slot 0 is one of the picture's colours here.
        setBackColour(platform::colours::black);
    }

private:
    void onActivate() override {
        if (!started_) {
            started_ = true;
            showPicture();
        }
    }
    void onOtherKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::space) nextPicture();
    }
    void onMousePress(const platform::MouseEvent&) override { nextPicture(); }
    void leave() override {
        stopDrawing();
        close();
    }

    int lastIndex() const { return static_cast<int>(file_.items.size()) - 1; }

    void setchpal() {
        runtime::CommaList fields(file_.header);
        fields.text();
        fields.integer();
        const int perPalette = fields.integer();
        const int resetCount = fields.integer();
        int& count = viewer_.chaosColorCount;
        if (count >= perPalette) count = resetCount;
        for (int slot = 0; slot <= count; ++slot) {
            runtime::Palette& palette = session().palette;
            palette.set(slot, palette.tableEntry(fields.integer()));
        }
    }

    void showPicture() {
        clear();
        caption_.setText("object" + base::str(objectNo_) + " out of 0.." + base::numberText(lastIndex()));
        // A file without pictures has nothing to draw.
        if (objectNo_ > lastIndex()) return;
        const runtime::Place place(session(), "formcaos:chaos");
        const std::string& line = file_.items[objectNo_];
        requireClosedFields(line, 9);
        runtime::require(viewer_.chaosColorCount > 0, "A chaos picture needs at least one colour");
        sketch().box({frameLeft - 2, frameTop - 2}, {frameRight - 1, frameBottom - 1}, colour(1));
        tracer_.emplace(runtime::Orbit(line), platform::Size{frameRight - frameLeft, frameBottom - frameTop});
        timer_.start(1000 / platform::framesPerSecond);
    }

    void trace() {
        constexpr int stepsPerFrame = 40000;
        const runtime::Place place(session(), "formcaos:chaos");
        // A dot covers its whole design pixel: on a large screen single pixels would leave only a haze.
        const auto plot = [this](platform::Point dot, int column) {
            const DesignPoint end{static_cast<double>(frameLeft + dot.x), static_cast<double>(frameTop + dot.y)};
            sketch().fillUpTo(end + DesignPoint{-1, -1}, end, colour(column % viewer_.chaosColorCount + 1));
        };
        if (!tracer_ || !tracer_->trace(stepsPerFrame, plot)) stopDrawing();
    }

    void stopDrawing() {
        timer_.stop();
        tracer_.reset();
    }

    void nextPicture() {
        stopDrawing();
        ++objectNo_;
        if (objectNo_ > lastIndex()) return close();
        showPicture();
    }

    ItemFile file_;
    int objectNo_ = 0;
    bool started_ = false;
    std::optional<runtime::OrbitTracer> tracer_;
    platform::Timer timer_{[this] { trace(); }};
    platform::Label caption_{
        *this, scaled({.bounds = {0, 460, 640, 20}, .backColour = captionBack, .align = platform::Alignment::Centre})};
};

class PatternForm : public DisplayForm {
public:
    PatternForm(Viewer& viewer, const std::string& file) : DisplayForm(viewer, "formpat") {
        setTitle("Viewer");
        const runtime::Place place(session(), "formpat:load", file);
        resetColours(session());
        const ItemFile read = liesadollar(session(), file);
        for (const std::string& line : read.items) {
            requireClosedFields(line, 9);
            tiles_.emplace_back(line);
        }
        setpatpal(read.header);
        setBackColour(colour(0));
    }

private:
    void onActivate() override { showPage(); }
    void onOtherKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::space) nextPage();
    }
    void onMousePress(const platform::MouseEvent&) override { nextPage(); }

    static constexpr int perPage = 63;
    int lastIndex() const { return static_cast<int>(tiles_.size()) - 1; }

    void setpatpal(const std::string& header) {
        runtime::CommaList fields(header + ",");
        fields.text();
        const int colours = fields.integer();
        runtime::require(colours <= 16, "A pattern file sets at most 16 colours");
        fields.text();
        fields.text();
        runtime::Palette& palette = session().palette;
        for (int slot = 1; slot <= colours; ++slot) palette.set(slot, palette.tableEntry(fields.integer()));
    }

    void showPage() {
        clear();
        int slot = 0;
        for (; slot < perPage && first_ + slot <= lastIndex(); ++slot) {
            const DesignPoint corner{35.0 + 64 * (slot % 9), 20.0 + 64 * (slot / 9)};
            runtime::paintpattern(*this, tiles_[first_ + slot], corner, corner + DesignPoint{48, 48}, colour(0),
                                  {.magnified = false, .framed = false});
        }
        caption_.setText("object" + range(first_, std::min(first_ + perPage - 1, lastIndex())) + " out of 0.." +
                         base::numberText(lastIndex()) + "  palette" + base::str(1) + " ");
    }

    void nextPage() {
        if (first_ + perPage > lastIndex()) return close();
        first_ += perPage;
        showPage();
    }

    std::vector<runtime::TilePattern> tiles_;
    int first_ = 0;
    platform::Label caption_{
        *this, scaled({.bounds = {0, 460, 640, 20}, .backColour = captionBack, .align = platform::Alignment::Centre})};
};

}  // namespace

void showVectorPictures(Viewer& viewer, const std::string& file) {
    VectorForm(viewer, file).run();
}

void showChaosPictures(Viewer& viewer, const std::string& file) {
    ChaosForm(viewer, file).run();
}

void showPatterns(Viewer& viewer, const std::string& file) {
    PatternForm(viewer, file).run();
}

}  // namespace viewer
