// Up to six items are shown together, and then marked among twelve.

#include <algorithm>

#include "base/number.h"
#include "exercises/6retain/memory_form.h"
#include "exercises/6retain/order.h"
#include "runtime/results.h"
#include "runtime/texts.h"

namespace retain {
namespace {

using platform::Point;

// How far inside the edge of a cell these lie.
constexpr int markInset = 0;
constexpr int solutionInset = 5;
constexpr int patternInset = 12;

Point toCorner(int inset) {
    return {78 - inset, 52 - inset};
}

/// Rows of three, each beginning in the middle.
Point recallCentre(int cell) {
    constexpr int columns[] = {320, 160, 480};
    return {columns[cell % 3], 54 + cell / 3 * 108};
}

Point packCentre(int index, int packSize) {
    if (packSize == 2 || packSize == 4) return {220 + index % 2 * 210, 142 + index / 2 * 138};
    return recallCentre(index + 3);
}

class PackForm : public MemoryForm {
public:
    PackForm(runtime::Session& session, const Material& material, Score& score)
        : MemoryForm(session, material, score,
                     {.place = "formeinprägpack",
                      .pointSize = 16,
                      .continueBounds = {456, 440, 100, 25},
                      .continuePointSize = 12,
                      .continueBold = true},
                     {0, 440, 640, 33}),
          colourStart_(material.colourStart) {
        ok_.clickedByEnter = true;
        ok_.onClick = [this] { continueLabel().click(); };
        if (session.has(formats::RunMode::Adaptive)) startAdaptiveRun();
    }

private:
    void startAdaptiveRun() {
        runtime::noteAdaptive(session());
        session().results.general.level = 0;
    }

    void present() override {
        if (!repeatPack_) dealPack();
        const std::span<const int> items = pack_->items();
        for (int index = 0; index < std::ssize(items); ++index) {
            const bool inColumn = parameters().items() == Items::Texts;
            const Point at = inColumn ? Point{320, 80 + 40 * index} : packCentre(index, parameters().packSize());
            drawItem(items[index], at, material_.slots.text);
        }
    }

    void dealPack() {
        if (parameters().items() == Items::Patterns) {
            colourStart_ = runtime::setupNextItem(session(), material_.colourLine, colourStart_);
        }
        pack_.emplace(parameters().packSize(), material_.itemTotal(), session().phase.taskNo, random());
    }

    void awaitPresentation() override {
        ok_.show();
        if (parameters().showSeconds > 0) continueAfter(parameters().packSize() * parameters().showSeconds);
    }

    void ask() override {
        constexpr int recallPen = 15;
        ok_.hide();
        pack_->startRecall(random());
        for (int cell = 0; cell < recallCells; ++cell) drawItem(pack_->itemIn(cell), recallCentre(cell), recallPen);
        say(material_.texts[Text::MarkPack]);
    }

    void drawItem(int item, Point at, int picturePen) {
        if (parameters().items() == Items::Pictures) {
            vec::Placement placement = material_.picturePlacement;
            placement.at = scale().map(at);
            placement.colour = picturePen;
            zpaint(material_.pictures.picture(item), placement);
        } else if (parameters().items() == Items::Patterns) {
            runtime::paintpattern(*this, material_.patterns[item], at - toCorner(patternInset),
                                  at + toCorner(patternInset), colour(material_.slots.text));
        } else {
            printCentred(at, material_.words[item], colour(material_.slots.word));
        }
    }

    void drawCellFrame(int cell, int inset, platform::Colour pen) {
        const platform::Rect outer =
            scale().between(recallCentre(cell) - toCorner(inset), recallCentre(cell) + toCorner(inset));
        for (int ring = 0; ring < 2 * scale().pixelSize(); ++ring) canvas().frameRect(outer.grown(-ring), pen);
    }

    std::optional<int> nearestCell(Point pixel) const {
        std::optional<int> nearest;
        // Clicks further away choose nothing, but on the largest screens a cell reaches further than that.
        const platform::PointF corner = scale().map(toCorner(markInset)) - scale().map({0, 0});
        double leastSquare = std::max(100000.0, corner.x * corner.x + corner.y * corner.y);
        for (int cell = 0; cell < recallCells; ++cell) {
            const platform::PointF away = scale().map(recallCentre(cell)) - pixel;
            const double square = away.x * away.x + away.y * away.y;
            if (square >= leastSquare) continue;
            leastSquare = square;
            nearest = cell;
        }
        return nearest;
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const std::optional<int> cell = nearestCell(mouse.position);
        if (!answering() || !cell) return;
        drawCellFrame(*cell, markInset, pack_->toggle(*cell) ? colour(material_.slots.mark) : backColour());
        if (pack_->complete()) judge();
    }

    void judge() {
        for (int cell = 0; cell < recallCells; ++cell) {
            if (pack_->belongs(cell)) drawCellFrame(cell, solutionInset, colour(material_.slots.result));
        }
        if (session().has(formats::RunMode::Adaptive)) adapt();
        say(runtime::fillIn(material_.texts[Text::PercentRight], std::to_string(pack_->percent())),
            material_.slots.result);
        book(pack_->hits());
    }

    void adapt() {
        const bool passed = pack_->percent() >= base::val(material_.texts.fromEnd(0));
        repeatPack_ = !passed;
        *session().results.lists.levelText += passed ? '1' : '0';
        session().results.general.level += passed;
    }

    std::optional<Pack> pack_;
    bool repeatPack_ = false;
    int colourStart_;
    platform::Button ok_{*this, scaled({.bounds = {565, 432, 57, 33}, .text = "OK", .font = {.pointSize = 12}})};
};

}  // namespace

void playPacks(runtime::Session& session, const Material& material, Score& score) {
    PackForm(session, material, score).run();
}

}  // namespace retain
