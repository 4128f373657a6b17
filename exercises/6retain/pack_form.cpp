// Up to six items are shown together, and then marked among twelve.

#include <algorithm>

#include "base/number.h"
#include "exercises/6retain/memory_form.h"
#include "exercises/6retain/order.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace retain {
namespace {

using runtime::DesignPoint;

// How far inside the edge of a cell these lie.
constexpr int markInset = 0;
constexpr int solutionInset = 5;
constexpr int patternInset = 12;

DesignPoint toCorner(int inset) {
    return {78.0 - inset, 52.0 - inset};
}

/// Rows of three, each beginning in the middle.
DesignPoint recallCentre(int cell) {
    constexpr double columns[] = {320, 160, 480};
    return {columns[cell % 3], 54.0 + cell / 3 * 108};
}

DesignPoint packCentre(int index, int packSize) {
    if (packSize == 2 || packSize == 4) return {220.0 + index % 2 * 210, 142.0 + index / 2 * 138};
    return recallCentre(index + 3);
}

class PackForm : public MemoryForm {
public:
    PackForm(runtime::Session& session, const Material& material, Score& score)
        : MemoryForm(session, material, score,
                     {.form = {.place = "formeinprägpack",
                               .pointSize = 16,
                               .continueBounds = {456, 440, 100, 25},
                               .continuePointSize = 12,
                               .continueBold = true},
                      .input = {.onlyWhileAnswering = true},
                      .sounds = runtime::AnswerSounds::None},
                     {0, 440, 640, 33}),
          colourStart_(material.colourStart) {
        ok_.clickedByEnter = true;
        ok_.onClick = [this] { continueLabel().click(); };
        // Only the pack form adapts, and the run says so from the moment that it shows up.
        if (adaptive()) runtime::noteAdaptive(session);
    }

private:
    bool adaptive() const { return session().has(formats::RunMode::Adaptive); }

    void present() override {
        if (!repeatPack_) dealPack();
        const std::span<const int> items = pack_->items();
        for (int index = 0; index < std::ssize(items); ++index) {
            const bool inColumn = parameters().items() == Items::Texts;
            const DesignPoint at =
                inColumn ? DesignPoint{320, 80.0 + 40 * index} : packCentre(index, parameters().packSize());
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

    void drawItem(int item, DesignPoint at, int picturePen) {
        if (parameters().items() == Items::Pictures) {
            vec::Placement placement = material_.picturePlacement;
            placement.at = sketch().at(at);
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
        sketch().frame(recallCentre(cell) - toCorner(inset), recallCentre(cell) + toCorner(inset), pen,
                       2 * scale().pixelSize());
    }

    std::optional<int> nearestCell(platform::Point pixel) {
        std::optional<int> nearest;
        // Clicks further away choose nothing, but on the largest screens a cell reaches further than that.
        const platform::PointF corner = sketch().at(toCorner(markInset)) - sketch().at({0, 0});
        double leastSquare = std::max(100000.0, corner.x * corner.x + corner.y * corner.y);
        for (int cell = 0; cell < recallCells; ++cell) {
            const platform::PointF away = sketch().at(recallCentre(cell)) - pixel;
            const double square = away.x * away.x + away.y * away.y;
            if (square >= leastSquare) continue;
            leastSquare = square;
            nearest = cell;
        }
        return nearest;
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        const std::optional<int> cell = nearestCell(mouse.position);
        if (!cell) return;
        drawCellFrame(*cell, markInset, pack_->toggle(*cell) ? colour(material_.slots.mark) : backColour());
        if (pack_->complete()) judge();
    }

    void judge() {
        for (int cell = 0; cell < recallCells; ++cell) {
            if (pack_->belongs(cell)) drawCellFrame(cell, solutionInset, colour(material_.slots.result));
        }
        std::string levelMark;
        if (adaptive()) levelMark = adapt() ? "1" : "0";
        say(runtime::fillIn(material_.texts[Text::PercentRight], std::to_string(pack_->percent())),
            material_.slots.result);
        book({.right = pack_->percent() == 100, .value = pack_->hits(), .levelMark = levelMark});
    }

    /// Returns whether the pack has passed; otherwise it is shown again.
    bool adapt() {
        const bool passed = pack_->percent() >= base::val(material_.texts.fromEnd(0));
        repeatPack_ = !passed;
        score_.passedPacks += passed;
        return passed;
    }

    std::optional<Pack> pack_;
    bool repeatPack_ = false;
    int colourStart_;
    platform::Button ok_{*this, scaled({.bounds = {565, 432, 57, 33}, .text = "OK", .font = {.pointSize = 12}})};
};

}  // namespace

runtime::Tally playPacks(runtime::Session& session, const Material& material, Score& score) {
    return PackForm(session, material, score).play();
}

}  // namespace retain
