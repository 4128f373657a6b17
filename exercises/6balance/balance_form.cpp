#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6balance/forms.h"
#include "exercises/6balance/score.h"
#include "platform/input.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/form/saved_pixels.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace balance {
namespace {

using platform::Alignment;
using platform::MouseButton;
using platform::Point;
using platform::PointF;

/// The angle of the beam at its stops, in radians.
constexpr double maxAngle = 0.15;
/// The torque at which a beam that tilts in proportion reaches its stop.
constexpr double torqueAtStop = 5;
/// How near to a hook, in screen pixels, a click hangs the carried block there.
constexpr int hookReachPixels = 15;
/// Blocks grow with the cube root of their weight: so many design pixels of half edge for a cube root of 1.
constexpr double sizeFactor = 650;
/// The points that one help step costs.
constexpr int mostHelp = 9;
constexpr int helpCost = 10 / mostHelp;
/// Formula lines: the form's scene font, and the three labels' design places.
constexpr double sceneFontSize = 11;
constexpr int formulaLines = 3;

struct Geometry {
    double spacing;
    double pivotX;
};

Geometry geometryOf(int positions) {
    switch (positions) {
        case 4:
            return {100, 408};
        case 6:
            return {72, 364};
        default:
            return {150, 376};
    }
}

int rounded(double value) {
    return base::toInt(base::roundHalfEven(value));
}

runtime::TaskLayout layoutOf(const Parameters& parameters) {
    return {.form = {.place = "form2",
                     .pointSize = 14.25,
                     .continueBounds = parameters.formula() ? runtime::DesignRect{480, 430, 80, 30}
                                                            : runtime::DesignRect{480, 420, 80, 30}},
            .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = 12, .practiceSeparator = " "},
            .sounds = runtime::AnswerSounds::None};
}

/// The beam on its pivot, the store at the left, and the blocks carried between them. A left click picks a block up
/// and hangs it; any other button puts a carried block back or takes a hung one off.
class BalanceForm : public runtime::TaskForm {
public:
    BalanceForm(runtime::Session& session, const Parameters& parameters, bool helpEnabled)
        : TaskForm(session, layoutOf(parameters)), parameters_(parameters), helpEnabled_(helpEnabled) {
        const Geometry geometry = geometryOf(parameters.positions());
        positions_ = parameters.positions();
        pivot_ = pivotOf(positions_);
        spacingPixels_ = scale().scaleX(geometry.spacing);
        const PointF pivot = sketch().at({geometry.pivotX, 136});
        pivotXPixel_ = rounded(pivot.x);
        pivotYPixel_ = rounded(pivot.y);
        const PointF store = sketch().at({28, 136});
        storeXPixel_ = rounded(store.x);
        storeYPixel_ = rounded(store.y);
        bigXPixel_ = rounded(sketch().at({70, 0}).x);
        bigYPixel_ = rounded(storeYPixel_ + scale().scaleY(180));
        hookPixels_ = scale().scaleY(6);
        stringPixels_ = scale().scaleY(80);
        for (const Kind kind : storeKinds) {
            const double edge = base::roundHalfEven(sizeFactor * edgeThousandths(weightOf(kind)) / 1000.0);
            halfPixels_[index(kind)] = rounded(scale().scaleMin(edge));
        }
        okButton_.onClick = [this] { confirm(); };
        helpButton_.onClick = [this] { help(); };
        runtime::acceptDigits(typed_, session, [this] {
            typed_.setEnabled(false);
            checkTask();
        });
        typed_.setMaxLength(3);
        if (parameters.formula()) {
            feedback_.setBounds(designRect({150, 430, 300, 25}));
            okButton_.setLook(scaled({.bounds = {450, 386, 70, 30}, .text = "OK", .font = {.pointSize = 10}}));
            okButton_.hide();
        } else {
            feedback_.setBounds(designRect({0, 365, 640, 25}));
            feedbackLine_.setBounds(designRect({0, 390, 640, 25}));
            feedbackLine_.setFont(scale().font(11));
        }
        for (int line = 0; line < formulaLines; ++line) {
            formula_[line].setBounds(designRect({144, 48 + 16 * (line + 1), 400, 18}));
        }
    }

private:
    static int index(Kind kind) { return static_cast<int>(kind); }
    int halfPixels(Kind kind) const { return halfPixels_[index(kind)]; }
    platform::Colour background() const { return colour(Slot::Background); }
    platform::Colour kindColour(Kind kind) const {
        return kind == Kind::Unknown ? colour(Slot::UnknownBlock)
                                     : colour(static_cast<int>(Slot::FirstBlock) - 1 + index(kind));
    }
    platform::Rect designRect(runtime::DesignRect design) const { return scaled({.bounds = design}).bounds; }
    const std::string& text(Text index) const { return parameters_.text(index); }
    bool formula() const { return parameters_.formula(); }
    platform::Font sceneFont() const { return scale().font(sceneFontSize); }

    // Drawing

    void block(PointF at, Kind kind, bool marked = false) {
        const int h = halfPixels(kind);
        canvas().fillBox({at.x - h, at.y - h}, {at.x + h, at.y + h}, kindColour(kind));
        if (!marked) return;
        const int c = halfPixels(Kind::One);
        const platform::Colour mark = colour(Slot::PresetMark);
        canvas().line({at.x - c, at.y - c}, {at.x + c, at.y + c}, mark);
        canvas().line({at.x - c, at.y + c}, {at.x + c, at.y - c}, mark);
        canvas().point({at.x + c, at.y + c}, mark);
        canvas().point({at.x + c, at.y - c}, mark);
    }

    PointF storePlace(Kind kind, int row) const {
        if (kind == Kind::Twenty) return {static_cast<double>(bigXPixel_), static_cast<double>(bigYPixel_)};
        return {static_cast<double>(rounded(storeXPixel_ + scale().scaleX(40) * (index(kind) - 1))),
                static_cast<double>(rounded(storeYPixel_ + scale().scaleY(30) * (row - 1)))};
    }

    void clearAbove() {
        canvas().fillBox(sketch().at({0, 25}), {sketch().at({639, 0}).x, pivotYPixel_ - scale().scaleY(81)},
                         background());
    }
    void clearBelow() {
        canvas().fillBox({sketch().at({0, 0}).x, pivotYPixel_ + scale().scaleY(221)}, sketch().at({639, 479}),
                         background());
    }

    void clearBeam() {
        canvas().fillBox({sketch().at({131, 0}).x, pivotYPixel_ - scale().scaleY(79)},
                         {clearRightPixel_, pivotYPixel_ + scale().scaleY(200)}, background());
        const platform::Colour beam = colour(Slot::Beam);
        const PointF pivot(pivotXPixel_, pivotYPixel_);
        const runtime::Scale& s = scale();
        canvas().polygon({pivot + s.stepPixels({5, 17}), pivot + s.stepPixels({0, 3}), pivot + s.stepPixels({-5, 17})},
                         beam, beam);
    }

    double armPixels(int distances) const { return distances * spacingPixels_ + 10; }

    PointF hookPoint(int position) const {
        const double arm = beam_.distance(position) * spacingPixels_;
        return {arm * std::cos(angle_) + pivotXPixel_, arm * std::sin(angle_) + pivotYPixel_};
    }

    /// The beam and everything hanging from it, at the current torque.
    void drawBeam() {
        const int torque = beam_.torque();
        angle_ = parameters_.options.has(Option::ProportionalTilt)
                     ? torque * maxAngle / torqueAtStop
                     : (torque > 0 ? maxAngle : (torque < 0 ? -maxAngle : 0));
        angle_ = std::clamp(angle_, -maxAngle, maxAngle);
        if (redrawBeam_ || angle_ != previousAngle_) clearBeam();

        const platform::Pen beam(colour(Slot::Beam), scale().pixelSize() + 1);
        const platform::Pen stand(colour(Slot::Stand), scale().pixelSize());
        const double right = armPixels(positions_ - pivot_);
        const double left = armPixels(pivot_ - 1);
        const PointF pivot(pivotXPixel_, pivotYPixel_);
        canvas().line(pivot, {pivotXPixel_ + right * std::cos(angle_), pivotYPixel_ + right * std::sin(angle_)}, beam);
        canvas().line(pivot, {pivotXPixel_ - left * std::cos(angle_), pivotYPixel_ - left * std::sin(angle_)}, beam);

        for (int position = 1; position <= positions_; ++position) {
            if (position == pivot_) continue;
            const PointF hook = hookPoint(position);
            const Beam::Stack& stack = beam_.stack(position);
            if (stack.hold == Beam::Hold::Unknown) {
                const int h = halfPixels(Kind::Unknown);
                canvas().line(hook, {hook.x, hook.y + stringPixels_}, stand);
                const PointF centre{hook.x, hook.y + stringPixels_ + h};
                block(centre, Kind::Unknown);
                canvas().drawText(centre + scale().stepPixels({-4, -8}), "?", sceneFont(), platform::colours::white);
                continue;
            }
            double yPixel = hook.y;
            canvas().line({hook.x, yPixel}, {hook.x, yPixel + hookPixels_}, stand);
            yPixel += hookPixels_;
            for (int level = 1; level <= stack.count; ++level) {
                const Kind kind = stack.levels[level - 1];
                const int h = halfPixels(kind);
                yPixel += h;
                block({hook.x, yPixel}, kind, level == 1 && stack.hold == Beam::Hold::Preset);
                yPixel += h;
                if (level < mostLevels) canvas().line({hook.x, yPixel}, {hook.x, yPixel + hookPixels_}, stand);
                yPixel += hookPixels_;
            }
        }
        previousAngle_ = angle_;
    }

    /// The frame, the stops, the store's labels and the arm distances: drawn once for each run.
    void drawScene() {
        wipe();
        const platform::Colour stand = colour(Slot::Stand);
        const platform::Colour ink = colour(Slot::Text);
        const double topPixel = pivotYPixel_ - scale().scaleY(80);
        const double bottomPixel = pivotYPixel_ + scale().scaleY(220);
        canvas().box({sketch().at({4, 0}).x, topPixel}, {sketch().at({634, 0}).x, bottomPixel}, stand);
        const double storeEdgePixel = sketch().at({130, 0}).x;
        canvas().line({storeEdgePixel, topPixel}, {storeEdgePixel, bottomPixel}, stand);

        const double reach = positions_ - pivot_;
        standXPixel_ =
            pivotXPixel_ + scale().scaleX(15) + std::cos(maxAngle) * (reach * spacingPixels_ + scale().scaleX(10));
        stopTopYPixel_ = pivotYPixel_ - std::sin(maxAngle) * (reach * spacingPixels_ + scale().scaleY(10));
        stopBottomYPixel_ = 2.0 * pivotYPixel_ - stopTopYPixel_;
        // The stop's bracket and its arrow, drawn about the stand's places on the screen.
        const runtime::Scale& s = scale();
        const PointF stopTop(standXPixel_, stopTopYPixel_);
        const PointF stopBottom(standXPixel_, stopBottomYPixel_);
        const PointF stopMiddle(standXPixel_, pivotYPixel_);
        canvas().line(stopTop + s.stepPixels({0, -2}), stopTop + s.stepPixels({8, -2}), ink);
        canvas().line(stopTop + s.stepPixels({8, -2}), stopBottom + s.stepPixels({8, 2}), ink);
        canvas().line(stopBottom + s.stepPixels({8, 2}), stopBottom + s.stepPixels({0, 2}), ink);
        canvas().polygon(
            {stopMiddle + s.stepPixels({8, -2}), stopMiddle + s.stepPixels({4, 0}), stopMiddle + s.stepPixels({8, 2})},
            ink, ink);
        clearRightPixel_ = standXPixel_ - 1;

        const platform::Font font = sceneFont();
        const std::string& title = text(Text::StoreTitle);
        // The scene's texts stand in design columns, at heights counted from the pivot on the screen.
        const auto sceneText = [&](double designX, double yPixel, std::string_view text) {
            canvas().drawText({sketch().at({designX, 0}).x, yPixel}, text, font, stand);
        };
        canvas().drawText(
            {sketch().at({8, 0}).x + platform::textWidth(font, title) / 2, pivotYPixel_ - scale().scaleY(72)}, title,
            font, stand);
        const double weightsYPixel = pivotYPixel_ - scale().scaleY(40);
        sceneText(24, weightsYPixel, "5");
        sceneText(65, weightsYPixel, "2");
        sceneText(105, weightsYPixel, "1");
        sceneText(64, pivotYPixel_ + scale().scaleY(136), "20");

        if (positions_ > 3) {
            const double yPixel = pivotYPixel_ + scale().scaleY(200);
            const std::string& label = text(Text::DistanceLabel);
            canvas().drawText({pivotXPixel_ - platform::textWidth(font, label) / 2.0, yPixel}, label, font, stand);
            const auto distance = [&](int steps, const char* number) {
                canvas().drawText({pivotXPixel_ + steps * spacingPixels_, yPixel}, number, font, stand);
            };
            distance(-1, "1");
            distance(1, "1");
            distance(-2, "2");
            if (positions_ == 6) {
                distance(2, "2");
                distance(3, "3");
            }
        }
    }

    // The task

    void presentTask() override {
        if (session().phase.taskNo == 1) drawScene();
        typed_.hide();
        for (platform::Label* label : {&hint1_, &hint2_, &hint3_}) label->hide();
        for (platform::Label& line : formula_) line.hide();
        instruction_.show();
        helpThisTask_ = 0;
        formulaShown_ = false;
        clearAbove();
        clearBelow();
        for (const Kind kind : storeKinds) {
            const int rows = kind == Kind::Twenty ? 1 : storeRows;
            for (int row = 1; row <= rows; ++row) block(storePlace(kind, row), kind);
        }

        beam_ = makeTask(parameters_.mode(), positions_, session().random);
        initialCount_ = beam_.hung();
        if (!formula()) minCount_ = minCount(beam_.torque(), positions_);
        const double edge = base::roundHalfEven(sizeFactor * edgeThousandths(beam_.unknownWeight()) / 1000.0);
        halfPixels_[index(Kind::Unknown)] = rounded(scale().scaleX(edge));
        redrawBeam_ = true;
        drawBeam();
        feedback_.hide();
        feedbackLine_.hide();

        if (formula()) {
            instruction_.setBounds(designRect({200, 380, 200, 33}));
            runtime::setFittedText(instruction_, text(Text::FormulaInstruction), scale().font(12));
            showHint(hint2_, text(Text::HowToHang));
            showHint(hint3_, text(Text::FormulaPrompt));
        } else {
            instruction_.setBounds(designRect({0, 365, 640, 33}));
            runtime::setFittedText(instruction_, text(Text::BalanceInstruction), scale().font(14));
            secondLine_.setBounds(designRect({0, 390, 640, 25}));
            runtime::setFittedText(secondLine_, text(Text::HowToHang), scale().font(12));
            secondLine_.show();
            okButton_.show();
            if (helpEnabled_) {
                helpButton_.setEnabled(true);
                helpButton_.show();
            } else {
                okButton_.moveTo(designRect({280, 430, 85, 28}).topLeft());
            }
        }
        instruction_.show();

        for (auto& column : storeFilled_) column.fill(true);
        carried_ = Kind::Empty;
        corrections_ = 0;
        dragEnabled_ = true;
        startAnswer();
    }

    void showHint(platform::Label& label, const std::string& line) {
        runtime::setFittedText(label, line, hintFont());
        label.show();
    }
    platform::Font hintFont() const {
        platform::Font font = scale().font(9.75);
        font.bold = true;
        return font;
    }

    // The mouse

    Point clicked(const platform::MouseEvent& mouse) const {
        return {rounded(mouse.position.x), rounded(mouse.position.y)};
    }

    void onPointerMove(const platform::MouseEvent& mouse) override {
        if (!dragEnabled_ || carried_ == Kind::Empty) return;
        // The centre keeps the half edge of the largest block from the play area's edges, whatever is carried.
        const int margin = halfPixels(Kind::Twenty);
        const PointF firstPixel = sketch().at({0, 0});
        const PointF lastPixel = sketch().at({639, 479});
        const Point first{rounded(firstPixel.x), rounded(firstPixel.y)};
        const Point last{rounded(lastPixel.x), rounded(lastPixel.y)};
        const Point at{
            std::clamp(rounded(mouse.position.x), first.x + margin, std::max(last.x - margin, first.x + margin)),
            std::clamp(rounded(mouse.position.y), first.y + margin, std::max(last.y - margin, first.y + margin))};
        if (at == last_) return;
        under_.restore(canvas());
        carryTo(at);
    }

    platform::Rect carriedBox(Point at) const {
        const int h = halfPixels(carried_);
        return {at.x - h, at.y - h, 2 * h + 1, 2 * h + 1};
    }

    /// Only pixels: the texts under the block stay as they are, as under_ keeps them.
    void carryTo(Point at) {
        last_ = at;
        const platform::Rect box = carriedBox(at).intersected(canvas().bounds());
        under_.save(canvas(), box);
        const std::uint32_t pixel = kindColour(carried_).pixel();
        std::uint32_t* pixels = canvas().editPixels(box);
        for (int y = box.y; y < box.bottom(); ++y) {
            std::fill_n(pixels + static_cast<std::ptrdiff_t>(y) * canvas().width() + box.x, box.width, pixel);
        }
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (!dragEnabled_) return;
        const Point at = clicked(mouse);
        const bool left = mouse.button == MouseButton::Left;
        if (left && carried_ == Kind::Empty) return pickUp(at);
        if (left) return hangCarried(at);
        if (carried_ != Kind::Empty) {
            putBack();
            ++corrections_;
            return;
        }
        takeOff(at);
    }

    void pickUp(Point at) {
        const auto hits = [&](PointF place, Kind kind) {
            return std::abs(at.x - place.x) < halfPixels(kind) && std::abs(at.y - place.y) < halfPixels(kind);
        };
        for (const Kind kind : storeKinds) {
            const int rows = kind == Kind::Twenty ? 1 : storeRows;
            for (int row = 1; row <= rows; ++row) {
                const PointF place = storePlace(kind, row);
                if (!hits(place, kind) || !storeFilled(kind, row)) continue;
                storeFilled(kind, row) = false;
                carried_ = kind;
                carriedRow_ = row;
                // The block leaves its place empty once it moves: what lies under it is the background.
                const Point centre = place.rounded();
                canvas().fillRect(carriedBox(centre), background());
                carryTo(centre);
                return;
            }
        }
    }

    bool& storeFilled(Kind kind, int row) { return storeFilled_[index(kind) - 1][row - 1]; }

    struct Hit {
        int position = 0;
        int level = 0;
    };

    /// The hook near the click for a block to hang, or the block under it for one to take off.
    std::optional<Hit> beamHit(Point at, bool hanging) const {
        for (int position = 1; position <= positions_; ++position) {
            if (position == pivot_ || beam_.stack(position).hold == Beam::Hold::Unknown) continue;
            const PointF hook = hookPoint(position);
            const int hookX = rounded(hook.x);
            int hookY = rounded(hook.y + hookPixels_);
            if (hanging) {
                // At any height: the stacks differ in length.
                if (std::abs(at.x - hookX) < hookReachPixels) return Hit{position, 0};
                continue;
            }
            const Beam::Stack& stack = beam_.stack(position);
            for (int level = 1; level <= stack.count; ++level) {
                const int h = halfPixels(stack.levels[level - 1]);
                if (std::abs(at.y - (hookY + h - 1)) <= h && std::abs(at.x - hookX) <= h) return Hit{position, level};
                hookY = rounded(hookY + 2 * h + hookPixels_);
            }
        }
        return std::nullopt;
    }

    void hangCarried(Point at) {
        const auto hit = beamHit(at, true);
        if (!hit) return;
        if (!beam_.takes(hit->position)) {
            runtime::playWarn(session());
            return;
        }
        if (formulaShown_) clearFormula();
        under_.restore(canvas());
        under_ = {};
        beam_.hang(hit->position, carried_);
        carried_ = Kind::Empty;
        redrawBeam_ = false;
        drawBeam();
        if (formula() && beam_.torque() == 0) equalized();
    }

    void putBack() {
        under_.restore(canvas());
        under_ = {};
        const int row = carried_ == Kind::Twenty ? 1 : carriedRow_;
        block(storePlace(carried_, row), carried_);
        storeFilled(carried_, row) = true;
        carried_ = Kind::Empty;
    }

    void takeOff(Point at) {
        const auto hit = beamHit(at, false);
        if (!hit) return;
        if (!beam_.removable(hit->position, hit->level)) {
            runtime::playWarn(session());
            return;
        }
        ++corrections_;
        if (formulaShown_) clearFormula();
        const Kind kind = beam_.takeOff(hit->position, hit->level);
        const int rows = kind == Kind::Twenty ? 1 : storeRows;
        for (int row = 1; row <= rows; ++row) {
            if (storeFilled(kind, row)) continue;
            block(storePlace(kind, row), kind);
            storeFilled(kind, row) = true;
            break;
        }
        redrawBeam_ = true;
        drawBeam();
        if (formula() && beam_.torque() == 0) equalized();
    }

    /// Formula mode: the beam is level, and the unknown weight's value is asked for.
    void equalized() {
        dragEnabled_ = false;
        showHint(hint2_, text(Text::LevelPrompt));
        showHint(hint3_, text(Text::TypePrompt));
        instruction_.setBounds(designRect({170, 390, 150, 33}));
        runtime::setFittedText(instruction_, text(Text::TypeInstruction), scale().font(12));
        typed_.moveTo(designRect({320, 385, 80, 30}).topLeft());
        typed_.setText("");
        typed_.show();
        typed_.setEnabled(true);
        typed_.setFocus();
        okButton_.show();
    }

    // Help

    void help() {
        if (!helpEnabled_) return;
        if (helpThisTask_ >= mostHelp) {
            helpButton_.setEnabled(false);
            runtime::playWarn(session());
            return;
        }
        if (formulaShown_) return;
        ++helpThisTask_;
        runtime::noteOfferTaken(session(), formats::RunState::Help);
        if (helpThisTask_ == mostHelp) helpButton_.setEnabled(false);
        if (helpThisTask_ == 1) {
            showHint(hint1_, text(Text::FirstHint));
            showHint(hint2_, text(Text::SecondHint));
        } else if (helpThisTask_ == 2) {
            showHint(hint3_, minCount_ == 1 ? text(Text::OneBlockNeeded)
                                            : runtime::fillIn(text(Text::BlocksNeeded), base::str(minCount_)));
        } else {
            showFormulas();
            formulaShown_ = true;
            helpButton_.setEnabled(false);
        }
    }

    void showFormulas() {
        const Formulas sides = formulas(beam_);
        const platform::Font measure = sceneFont();
        const int width = formula_[0].bounds().width;
        std::string leftPrefix = text(Text::LeftPrefix);
        std::string rightPrefix = text(Text::RightPrefix);
        if (platform::textWidth(measure, leftPrefix + sides.left) >= width ||
            platform::textWidth(measure, rightPrefix + sides.right) >= width) {
            leftPrefix = base::left(leftPrefix, 1) + " ";
            rightPrefix = base::left(rightPrefix, 1) + " ";
        }
        formula_[0].setText(leftPrefix + sides.left);
        const std::string right = rightPrefix + sides.right;
        if (platform::textWidth(measure, right) > width) {
            const size_t equals = right.find('=');
            formula_[1].setText(right.substr(0, equals));
            formula_[2].setText(right.substr(equals));
            formula_[2].show();
        } else {
            formula_[1].setText(right);
        }
        formula_[0].show();
        formula_[1].show();
    }

    void clearFormula() {
        for (platform::Label& line : formula_) line.hide();
        formulaShown_ = false;
        helpButton_.setEnabled(true);
    }

    // The evaluation

    void confirm() {
        dragEnabled_ = false;
        if (formula()) typed_.setEnabled(false);
        checkTask();
    }

    void checkTask() {
        okButton_.hide();
        formula() ? checkFormula() : checkBalance();
    }

    void checkFormula() {
        const int weight = beam_.unknownWeight();
        const int typedError = std::abs(base::toInt16(base::val(typed_.text()) - weight));
        const bool right = typedError == 0;
        std::string line;
        if (right) {
            runtime::playSuccessIfWanted(session());
            if (session().has(formats::Feedback::Praise)) line = session().texts.praiseLine;
        } else {
            runtime::playWarnIfWanted(session());
            if (session().has(formats::Feedback::ErrorText)) line = session().texts.errorLine;
            if (session().has(formats::Feedback::Solution)) {
                line += (line.empty() ? "" : " ") + base::trim(session().texts.rightAnswerLead) + " " +
                        base::numberText(weight);
            }
        }
        // The list keeps the right value, not the typed one.
        answer({.right = right,
                .item = weight,
                .points = formulaPoints * (right ? 2 : 1),
                .counts = {{extraCount, static_cast<double>(typedError)},
                           {correctionsCount, static_cast<double>(corrections_)}}});
        if (!line.empty()) {
            runtime::setFittedText(feedback_, line, scale().font(14));
            feedback_.show();
        }
        hint2_.hide();
        hint3_.hide();
    }

    void checkBalance() {
        helpButton_.hide();
        instruction_.hide();
        secondLine_.hide();
        const bool level = beam_.torque() == 0;
        const int extra = level ? beam_.hung() - initialCount_ - minCount_ : 0;
        const bool right = level && extra == 0;
        std::string line;
        if (!level) {
            line = session().texts.errorLine;
        } else if (extra != 0) {
            if (session().settings.feedbackFlags.hasAny({formats::Feedback::ErrorText, formats::Feedback::Solution})) {
                line = text(Text::ExtraLead) + " " +
                       (extra == 1 ? text(Text::OneExtra)
                                   : runtime::fillIn(text(Text::ExtraBlocks), base::trim(base::str(extra))));
            }
            runtime::playWarnIfWanted(session());
        } else {
            if (session().has(formats::Feedback::Praise)) line = text(Text::Praise);
            runtime::playSuccessIfWanted(session());
        }
        const bool notMinimal = level && extra != 0;
        const double seconds = answer({.right = right,
                                       .item = level ? extra : -1,
                                       .points = right ? minimalPoints : (notMinimal ? levelPoints : 0),
                                       .helps = helpThisTask_ * helpCost,
                                       .counts = {{extraCount, static_cast<double>(extra)},
                                                  {notMinimalCount, notMinimal ? 1.0 : 0.0},
                                                  {correctionsCount, static_cast<double>(corrections_)},
                                                  {helpStepsCount, static_cast<double>(helpThisTask_)}},
                                       .helpMark = runtime::digitChar(helpThisTask_, true)});
        if (!line.empty()) {
            runtime::setFittedText(feedback_, line, scale().font(14));
            feedback_.show();
        }
        runtime::setFittedText(feedbackLine_, resultLine(static_cast<float>(seconds)), scale().font(11));
        feedbackLine_.show();
    }

    /// The task's seconds and the score so far, and the helps, as far as the settings ask for them.
    std::string resultLine(float seconds) const {
        const formats::PrbTexts& texts = session().texts;
        std::string time;
        if (session().has(formats::Feedback::AnswerTime)) {
            time = base::trim(texts.timeLead) + secondsText(seconds, 2) + base::trim(texts.timeUnit);
        }
        std::string score;
        if (session().has(formats::Feedback::Score)) {
            const double points = runtime::runningScore(session(), tally().all());
            score = base::trim(texts.scoreLead) + base::str(base::ROUNDX(points, 2)) + ".";
        }
        std::string line = time + " " + score;
        if (session().has(formats::Feedback::HelpCount) && helpEnabled_) {
            line += " " + base::trim(texts.helpCountLead) +
                    base::str(static_cast<int>(tally().all().counts[helpStepsCount]));
        }
        return line;
    }

    const Parameters& parameters_;
    const bool helpEnabled_;
    int positions_ = 3;
    int pivot_ = 2;
    double spacingPixels_ = 0;
    int pivotXPixel_ = 0;
    int pivotYPixel_ = 0;
    int storeXPixel_ = 0;
    int storeYPixel_ = 0;
    int bigXPixel_ = 0;
    int bigYPixel_ = 0;
    double hookPixels_ = 0;
    double stringPixels_ = 0;
    std::array<int, 10> halfPixels_{};
    double standXPixel_ = 0;
    double stopTopYPixel_ = 0;
    double stopBottomYPixel_ = 0;
    double clearRightPixel_ = 0;
    double angle_ = 0;
    double previousAngle_ = 0;
    bool redrawBeam_ = true;

    Beam beam_{3};
    int initialCount_ = 0;
    int minCount_ = 0;
    std::array<std::array<bool, storeRows>, 4> storeFilled_{};
    Kind carried_ = Kind::Empty;
    int carriedRow_ = 0;
    Point last_;
    runtime::SavedPixels under_;
    int corrections_ = 0;
    int helpThisTask_ = 0;
    bool formulaShown_ = false;
    bool dragEnabled_ = false;

    platform::Colour ink() const { return colour(Slot::Text); }
    platform::Look textLook(runtime::DesignRect bounds, double points, bool bold = false, bool visible = false) const {
        platform::Look look = scaled({.bounds = bounds,
                                      .font = {.pointSize = points},
                                      .textColour = ink(),
                                      .align = Alignment::Centre,
                                      .visible = visible});
        look.font.bold = bold;
        return look;
    }

    platform::Label hint1_{*this, textLook({70, 0, 500, 18}, 9.75, true)};
    platform::Label hint2_{*this, textLook({70, 18, 500, 18}, 9.75, true)};
    platform::Label hint3_{*this, textLook({70, 36, 500, 18}, 9.75, true)};
    std::array<platform::Label, formulaLines> formula_{platform::Label{*this, textLook({144, 64, 400, 18}, 9.75)},
                                                       platform::Label{*this, textLook({144, 80, 400, 18}, 9.75)},
                                                       platform::Label{*this, textLook({144, 96, 400, 18}, 9.75)}};
    platform::Label instruction_{*this, textLook({220, 420, 200, 33}, 14.25, false, true)};
    platform::Label secondLine_{*this, textLook({0, 390, 640, 25}, 12)};
    platform::Label feedback_{*this, textLook({0, 430, 640, 25}, 14)};
    platform::Label feedbackLine_{*this, textLook({0, 440, 640, 25}, 14)};
    platform::TextBox typed_{*this, scaled({.bounds = {350, 400, 80, 30}, .visible = false})};
    platform::Button okButton_{
        *this, scaled({.bounds = {220, 430, 85, 28}, .text = "OK", .font = {.pointSize = 9.75}, .visible = false})};
    platform::Button helpButton_{*this, scaled({.bounds = {340, 430, 85, 28},
                                                .text = session().texts.helpCaption,
                                                .font = {.pointSize = 9.75},
                                                .visible = false})};
    runtime::ButtonKey helpKey_{*this, helpButton_, platform::key::f1};
};

}  // namespace

runtime::Tally playTasks(runtime::Session& session, const Parameters& parameters, bool helpEnabled) {
    return BalanceForm(session, parameters, helpEnabled).play();
}

}  // namespace balance
