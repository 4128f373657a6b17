// The tasks answered by clicking pieces alone: the highest or lowest piece, and all kinds in order.

#include <array>

#include "base/number.h"
#include "exercises/6coins/forms.h"
#include "exercises/6coins/money_form.h"
#include "platform/input.h"
#include "runtime/form/buttons.h"
#include "runtime/form/pointer_arrow.h"
#include "runtime/run/feedback.h"

namespace coins {
namespace {

using platform::PointF;

class HighLowForm : public MoneyForm {
public:
    HighLowForm(runtime::Session& session, const Parameters& parameters, Money& money)
        : MoneyForm(session, parameters, money, moneyLayout("hiLoCoin", {430, 420, 100, 33}), {}) {}

private:
    void presentTask() override {
        beginTask();
        feedback_.hide();
        task_ = highLowTask(parameters_, session().random);
        money_.lastCoin = static_cast<int>(task_.pieces.size()) - 1;
        layPieces(task_.pieces);
        instruction_.setText(texts(parameters_.has(Option::Low) ? Text::Lowest : Text::Highest));
        instruction_.show();
        startAnswer();
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (!answering()) return;
        const std::optional<int> hit = area_.hitInOffer(mouse.position);
        if (!hit) return;
        runtime::MausCursor(canvas(), mouse.position, platform::colours::black, runtime::ArrowFill::White);
        const bool right = *hit == task_.target;
        std::string said;
        if (right) {
            said = session().texts.praiseLine;
        } else if (!parameters_.has(Option::Variant)) {
            if (session().has(formats::Feedback::Solution)) drawOkArrow();
            if (session().settings.feedbackFlags.hasAny({formats::Feedback::ErrorText, formats::Feedback::Solution})) {
                said = session().texts.errorLine;
            }
        }
        feedback_.setText(said);
        feedback_.setVisible(!said.empty());
        book(right);
    }

    /// An arrow under the right piece that points up at it.
    void drawOkArrow() {
        const PointF centre = area_.offerCentre(task_.target);
        const PointF tip{centre.x, centre.y + area_.radius(task_.target) + 20};
        const runtime::Scale& s = scale();
        const std::array<PointF, 7> outline{
            tip,
            tip + s.stepPixels({18, 18}),
            tip + s.stepPixels({6, 18}),
            tip + s.stepPixels({6, 30}),
            tip + s.stepPixels({-6, 30}),
            tip + s.stepPixels({-6, 18}),
            tip + s.stepPixels({-18, 18}),
        };
        canvas().polygon(outline, colour(Slot::Feedback), colour(Slot::Feedback));
    }

    HighLowTask task_;
    platform::Label instruction_{*this, text({30, 380, 560, 33})};
    platform::Label feedback_{*this, text({30, 420, 380, 33}, Slot::Feedback)};
};

class SortForm : public MoneyForm {
public:
    SortForm(runtime::Session& session, const Parameters& parameters, Money& money)
        : MoneyForm(session, parameters, money,
                    [] {
                        runtime::TaskLayout layout = moneyLayout("Sortieren", {430, 420, 100, 33});
                        // OK stands ready for Enter from the start, as a focused button would.
                        layout.ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{370, 410, 81, 33},
                                                           .enterPresses = true};
                        return layout;
                    }(),
                    {.counterBox = true, .counterClicks = CounterClicks::Ignored}) {
        okButton().onClick = [this] { check(); };
        startAgain_.onClick = [this] { area_.takeAllBack(); };
    }

private:
    void presentTask() override {
        beginTask();
        feedback_.hide();
        instruction_.setText(texts(Text::SortInstruction));
        order_.setText(texts(parameters_.has(Option::Low) ? Text::Ascending : Text::Descending));
        instruction_.show();
        order_.show();
        startAgain_.show();
        const Pieces pieces = distinctKinds(parameters_.maxKind, session().random);
        money_.lastCoin = parameters_.maxKind;
        layPieces(pieces);
        startAnswer();
    }

    void check() {
        startAgain_.hide();
        const bool ascending = parameters_.has(Option::Low);
        const bool right = sortedByPlace(area_.pieces(), area_.counterPlaces(), ascending);
        std::string said;
        if (right) {
            said = taskPraise();
        } else if (session().has(formats::Feedback::Solution)) {
            said = texts(Text::SortSolution);
            drawSolution(ascending);
        } else {
            said = taskError();
        }
        feedback_.setText(said);
        feedback_.show();
        book(right);
    }

    /// The kinds in the right order along the top of the counter.
    void drawSolution(bool ascending) {
        const int last = parameters_.maxKind;
        double x = 0;
        for (int i = 0; i <= last; ++i) {
            const int kind = ascending ? i : last - i;
            const int r = area_.radiusOfKind(kind);
            if (i == 0) {
                x = r + area_.leftEdgePixelX();
            } else {
                x += area_.radiusOfKind(ascending ? i - 1 : last - i + 1) + r;
            }
            const double jitter = base::roundHalfEven(session().random.unit() * 6);
            area_.drawPiece(kind, {x, scale().mapY(3) + r + scale().scaleY(jitter)});
        }
    }

    platform::Label instruction_{*this, text({30, 380, 330, 30})};
    platform::Label order_{*this, text({30, 410, 330, 30})};
    platform::Label feedback_{*this, text({30, 440, 390, 33}, Slot::Feedback)};
    runtime::LabelButton startAgain_{*this, scaled({.bounds = {470, 410, 120, 33},
                                                    .text = texts(Text::StartAgain),
                                                    .font = {.pointSize = 12},
                                                    .visible = false})};
    runtime::ButtonKey startAgainKey_{*this, startAgain_, platform::key::f1};
};

}  // namespace

runtime::Tally playHighLow(runtime::Session& session, const Parameters& parameters, Money& money) {
    return HighLowForm(session, parameters, money).play();
}

runtime::Tally playSort(runtime::Session& session, const Parameters& parameters, Money& money) {
    return SortForm(session, parameters, money).play();
}

}  // namespace coins
