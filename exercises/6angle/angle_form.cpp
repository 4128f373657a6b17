#include "exercises/6angle/angle_form.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "platform/clock.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/parts/countdown.h"
#include "runtime/run/feedback.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace angle {
namespace {

/// The vertex of every angle, in design pixels; the figure keeps above the answer area at 380.
constexpr runtime::DesignPoint vertex{320, 190};
constexpr int mostHelpTexts = 3;
/// The last seconds of a time limit are counted down.
constexpr int countedSeconds = 20;

runtime::TaskLayout layout(const Parameters& parameters) {
    return {.form = {.place = "form2", .continueBounds = {577, 445, 60, 33}},
            .taskNumber = {.bounds = {560, 0, 50, 15}, .slot = static_cast<int>(Slot::TaskNumber)},
            .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{470, 445, 60, 30}, .pointSize = 12},
            // A key cuts the pause after the feedback short.
            .input = {.onlyWhileAnswering = false},
            .sounds = runtime::AnswerSounds::SuccessOnly,
            .after = parameters.pauseSeconds > 0 ? runtime::AfterAnswer::Stay : runtime::AfterAnswer::OfferContinue};
}

class AngleForm : public runtime::TaskForm {
public:
    AngleForm(runtime::Session& session, const Parameters& parameters)
        : TaskForm(session, layout(parameters)),
          parameters_(parameters),
          helpAllowed_(session.has(formats::RunMode::HelpOnRequest)) {
        okButton().onClick = [this] { takeAnswer(); };
        helpButton_.onClick = [this] { nextHelp(); };
        limitTimer_.onTick = [this] { countDown(); };
        pauseTimer_.onTick = [this] { pauseTick(); };
        const std::string allowed = parameters.radians ? "0123456789.," : "0123456789";
        runtime::acceptOnly(
            box_, session,
            [allowed](char32_t c) { return c < 128 && allowed.find(static_cast<char>(c)) != allowed.npos; },
            [this] {
                if (answering()) takeAnswer();
            });
        box_.setMaxLength(parameters.radians ? 7 : 3);
    }

private:
    void presentTask() override {
        wipe();
        for (platform::Label* label : {&feedback_, &help_[0], &help_[1], &help_[2], &pause_, &wait_}) label->hide();
        helpUsed_ = 0;
        angle_ = drawAngle(parameters_, session().random);
        drawFigure();
        helpButton_.setTextColour(platform::colours::black);
        platform::Font instructionFont = scale().font(parameters_.has(Style::SmallInstruction) ? 16 : 20);
        instructionFont.bold = true;
        runtime::setFittedText(instruction_, parameters_.text(Text::Instruction), instructionFont);
        box_.setText("");
        box_.setEnabled(true);
        box_.setFocus();
        helpButton_.setVisible(helpAllowed_);
        startAnswer();
        if (parameters_.timeLimit > 0) {
            lastSeconds_.start(parameters_.timeLimit, platform::now());
            pause_.setText("");
            pause_.show();
            limitTimer_.start(1000);
            countDown();
        }
    }

    /// The angle is built in screen pixels around the vertex, so that it stands on the screen at the size the client
    /// is asked for, whatever the screen's proportions.
    void drawFigure() {
        const double first = degreesToRadians(angle_.firstDirection);
        const double second = degreesToRadians(angle_.secondDirection());
        const platform::PointF centrePixel = sketch().at(vertex);
        const platform::Pen ray(colour(Slot::Ray), scale().pixelSize());
        for (const double direction : {first, second}) {
            const double lengthPixels = rayPixels(direction);
            canvas().line(centrePixel,
                          {centrePixel.x + lengthPixels * std::cos(direction),
                           centrePixel.y - lengthPixels * std::sin(direction)},
                          ray);
        }
        const double radiusPixels = scale().scaleX(60);
        canvas().arc({centrePixel, radiusPixels, radiusPixels}, first, second,
                     platform::Pen(colour(Slot::Arc), scale().pixelSize()));
        const platform::Pen frame(colour(Slot::Frame));
        sketch().polyline(std::vector<runtime::DesignPoint>{{1, 380}, {638, 380}, {638, 478}, {1, 478}, {1, 380}},
                          frame);
    }

    /// From the vertex to the edge of the figure's part of the play area, in screen pixels. It keeps clear of the
    /// task number and the cancel button above it.
    double rayPixels(double direction) const {
        double across = scale().scaleX(640);
        double up = scale().scaleY(640);
        if (std::sin(direction) != 0) across = std::abs(scale().scaleY(vertex.y - 20) / std::sin(direction));
        if (std::cos(direction) != 0) up = std::abs(scale().scaleX(320) / std::cos(direction));
        return std::min(across, up);
    }

    void countDown() {
        if (const std::optional<int> left = lastSeconds_.tick(platform::now()))
            pause_.setText(base::str(*left) + " sec ");
        if (lastSeconds_.over()) {
            pause_.setText("");
            limitTimer_.stop();
            takeAnswer();
        }
    }

    void onKey(platform::KeyEvent& key) override {
        if (pauseTimer_.running()) {
            if (key.code == platform::key::escape || key.code == platform::key::f1) return;
            pauseTimer_.stop();
            return nextTask();
        }
        if (key.code == platform::key::escape && answering()) box_.setText("");
    }

    void nextHelp() {
        if (!helpAllowed_ || !answering()) return;
        if (helpUsed_ >= std::abs(parameters_.helpSteps)) return runtime::playWarn(session());
        if (helpUsed_ < mostHelpTexts) {
            runtime::setFittedText(help_[helpUsed_], parameters_.helpTexts()[helpUsed_], help_[helpUsed_].font());
            help_[helpUsed_].show();
        }
        ++helpUsed_;
        runtime::noteOfferTaken(session(), formats::RunState::Help);
        if (helpUsed_ >= std::abs(parameters_.helpSteps)) helpButton_.setTextColour(colour(Slot::HelpUsedUp));
        box_.setFocus();
    }

    void takeAnswer() {
        if (!answering()) return;
        pause_.setText("");
        limitTimer_.stop();
        const double value = typedValue(box_.text());
        if (refused(parameters_, value)) return runtime::playWarn(session());
        box_.setEnabled(false);
        helpButton_.hide();
        const Judged judged = judge(parameters_, value, angle_.size);
        answer({.right = judged.right,
                .value = judged.error,
                .item = angle_.size,
                .points = static_cast<double>(std::abs(judged.error)),
                .helps = helpUsed_,
                .helpMark = runtime::digitChar(helpUsed_, helpAllowed_)});
        showFeedback(judged);
        if (parameters_.pauseSeconds > 0) {
            pauseStart_ = platform::now();
            pauseTimer_.start(1000);
            wait_.setText(session().texts.waitText);
            wait_.show();
        }
    }

    void showFeedback(const Judged& judged) {
        using formats::Feedback;
        double points = parameters_.has(Style::SmallFeedback) ? 16 : 20;
        std::string text;
        Slot slot = Slot::Praise;
        if (judged.right && session().has(Feedback::Praise)) {
            text = session().texts.praiseText();
        } else if (!judged.right && (session().has(Feedback::ErrorText) || session().has(Feedback::Solution))) {
            text = runtime::fillIn(base::formForCount(parameters_.text(Text::Error), judged.rightValue),
                                   judged.rightValue, judged.deviation);
            slot = Slot::Error;
            if (parameters_.has(Style::SmallErrorText)) points = 12;
        }
        if (text.empty()) return;
        feedback_.setTextColour(colour(slot));
        runtime::setFittedText(feedback_, text, scale().font(points));
        feedback_.show();
    }

    void pauseTick() {
        if (platform::now() - pauseStart_ < parameters_.pauseSeconds) return;
        pauseTimer_.stop();
        nextTask();
    }

    platform::Look helpLook(int top) const {
        return scaled({.bounds = {420, top, 216, 20},
                       .font = {.pointSize = 12},
                       .textColour = colour(Slot::Help),
                       .align = platform::Alignment::Centre,
                       .visible = false});
    }

    const Parameters& parameters_;
    const bool helpAllowed_;
    Angle angle_;
    int helpUsed_ = 0;
    runtime::LastSeconds lastSeconds_{countedSeconds};
    double pauseStart_ = 0;

    platform::Label instruction_{*this, scaled({.bounds = {10, 385, 275, 33},
                                                .font = {.pointSize = 20, .bold = true},
                                                .textColour = colour(Slot::Instruction),
                                                .middle = true})};
    platform::TextBox box_{
        *this, scaled({.bounds = {290, 385, parameters_.radians ? 90 : 60, 33}, .font = {.pointSize = 15.75}})};
    platform::Label help_[mostHelpTexts] = {platform::Label(*this, helpLook(381)),
                                            platform::Label(*this, helpLook(401)),
                                            platform::Label(*this, helpLook(421))};
    platform::Label feedback_{*this, scaled({.bounds = {10, 445, 385, 33}, .middle = true, .visible = false})};
    platform::Label helpButton_{*this, scaled({.bounds = {530, 445, 100, 30},
                                               .text = parameters_.texts[Text::HelpCaption] + " <F1>",
                                               .font = {.pointSize = 12},
                                               .align = platform::Alignment::Centre,
                                               .middle = true,
                                               .border = true,
                                               .visible = false})};
    runtime::ButtonKey helpKey_{*this, helpButton_, platform::key::f1};
    platform::Label pause_{*this, scaled({.bounds = {398, 450, 70, 20},
                                          .font = {.pointSize = 12},
                                          .textColour = colour(Slot::Frame),
                                          .align = platform::Alignment::Centre,
                                          .visible = false})};
    /// Where OK and the hint button stood before the answer.
    platform::Label wait_{*this, scaled({.bounds = {470, 450, 165, 20},
                                         .font = {.pointSize = 12},
                                         .textColour = colour(Slot::Frame),
                                         .align = platform::Alignment::Centre,
                                         .visible = false})};
    platform::Timer limitTimer_;
    platform::Timer pauseTimer_;
};

}  // namespace

runtime::Tally playAngles(runtime::Session& session, const Parameters& parameters) {
    return AngleForm(session, parameters).play();
}

}  // namespace angle
