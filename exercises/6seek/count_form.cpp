// Counting a symbol in a field, or guessing the share of the field that it fills.

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6seek/forms.h"
#include "exercises/6seek/glyphs.h"
#include "platform/application.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace seek {
namespace {

enum class Slot {
    Background = 0,
    Question = 2,
    Refusal = 3,
    Symbol = 4,
    Frame = 6,
    Feedback = 7,
    Heading = 9,
};

constexpr double questionTop = 350;
constexpr double lineHeight = 30;
constexpr double boxWidth = 75;
constexpr double messageTop = 384;
constexpr platform::Size cell{8, 16};
constexpr double refusalSeconds = 1.4;

/// "12o4" is 12, and a lone "o" is 0: a number is read up to its first other character.
double numberOf(const std::string& typed) {
    return base::val(base::replace(typed.empty() ? "0" : typed, ",", "."));
}

std::string rounded(double value, int decimals) {
    return base::trim(base::str(base::ROUNDX(value, decimals)));
}

class CountForm : public runtime::TaskForm {
public:
    CountForm(runtime::Session& session, const CountParameters& parameters, CountRules& rules,
              std::vector<double>& deviations)
        // This form has always shown its cancel field, whatever the settings say.
        : TaskForm(session, {.form = {.place = "sanz",
                                      .pointSize = 9.75,
                                      .alwaysCancelButton = true,
                                      .continueBounds = {270, 440, 100, 30}},
                             .taskNumber = {.bounds = {435, 2, 180, 20}, .slot = static_cast<int>(Slot::Heading)},
                             .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{270, 440, 100, 30},
                                                          .pointSize = 9.75,
                                                          .caption = runtime::OkButtonStyle::Caption::FromTexts},
                             .input = {.onlyWhileAnswering = true},
                             .sounds = runtime::AnswerSounds::SuccessOnly,
                             .firstHalf = runtime::FirstHalf::RoundedDown}),
          parameters_(parameters),
          rules_(rules),
          deviations_(deviations),
          glyphs_(session.scale, nullptr, {}),
          percent_(parameters.has(CountOption::Percentage)),
          showTimer_([this] {
              showTimer_.stop();
              wipe();
              ask();
          }),
          refusalTimer_([this] {
              refusalTimer_.stop();
              endRefusal();
          }) {
        deviations_.clear();
        okButton().onClick = [this] { confirm(); };
        std::u32string allowed = U"oO0123456789";
        if (parameters.decimals) allowed += U",.";
        runtime::acceptOnly(
            box_, session, [allowed](char32_t typed) { return allowed.find(typed) != std::u32string::npos; },
            [this] { confirm(); });
        if (parameters.decimals) box_.onChange = [this] { limitDecimals(); };
        box_.setMaxLength(6);
    }

private:
    void presentTask() override {
        box_.hide();
        question_.hide();
        wipe();
        task_ = rules_.next();
        placeField();
        drawField();
        platform::beep();
        if (parameters_.erases()) {
            showTimer_.startOnce(std::max(1.0, parameters_.showSeconds * 1000));
        } else {
            ask();
        }
    }

    int rows() const { return static_cast<int>(task_.rows.size()); }
    int columns() const { return static_cast<int>(task_.rows.front().size()); }

    /// In cells of the line font: centred in the play area below the heading, or anywhere in it.
    void placeField() {
        int top = base::toInt((18 - rows()) / 2.0 + 3);
        int left = base::toInt((78 - columns()) / 2.0 + 2);
        if (!percent_ && parameters_.has(CountOption::RandomPlace)) {
            top = base::toInt(session().random.unit() * (18 - rows()) + 3);
            left = base::toInt(session().random.unit() * (78 - columns()) + 2);
        }
        field_ = {left * cell.width, top * cell.height, columns() * cell.width, rows() * cell.height};
    }

    void drawField() {
        if (percent_) {
            sketch().fillBox({field_.x - 10.0, field_.y - 10.0},
                             {field_.x + field_.width + 10.0, field_.y + field_.height + 10.0}, colour(Slot::Frame));
        }
        sketch().fillBox({static_cast<double>(field_.x), static_cast<double>(field_.y)},
                         {static_cast<double>(field_.x + field_.width), static_cast<double>(field_.y + field_.height)},
                         colour(Slot::Background));
        for (int row = 0; row < rows(); ++row) {
            for (int column = 0; column < columns(); ++column) {
                const char code = task_.rows[row][column];
                if (code == ' ') continue;
                glyphs_.draw(sketch(),
                             {static_cast<double>(field_.x + column * cell.width),
                              static_cast<double>(field_.y + row * cell.height)},
                             code, colour(Slot::Symbol));
            }
        }
    }

    std::string targetText() const { return base::decode(std::string(1, rules_.target()), session().codePage()); }

    void ask() {
        const platform::Font font = scale().font(14);
        platform::Font bold = font;
        bold.bold = true;
        const std::string question = runtime::fillIn(parameters_.question, targetText());
        const double width = sketch().textWidth(question, bold);
        const double left = 320 - (width + boxWidth + 20) / 2;
        if (percent_) {
            printWithBlocks(left + width / 2, font);
        } else {
            question_.setBounds(sketch().area({base::toInt(left), static_cast<int>(questionTop), base::toInt(width) + 1,
                                               static_cast<int>(lineHeight)}));
            question_.setText(question);
            question_.show();
        }
        box_.setBounds(sketch().area({base::toInt(left + width + 20), static_cast<int>(questionTop),
                                      static_cast<int>(boxWidth), static_cast<int>(lineHeight)}));
        box_.setText("");
        box_.setEnabled(true);
        box_.show();
        box_.setFocus();
        startAnswer();
    }

    /// The percentage question shows a block for each "/", as wide as a letter, in place of the symbol.
    void printWithBlocks(double middle, const platform::Font& font) {
        const std::string& text = parameters_.question;
        const double blockWidth = platform::textWidth(font, "b");
        const double height = platform::textHeight(font);
        // The text and its blocks are laid out in screen pixels, centred on the line's middle.
        const platform::PointF middlePixel = sketch().at({middle, questionTop + lineHeight / 2});
        double x = middlePixel.x - platform::textWidth(font, text) / 2.0;
        const double y = middlePixel.y - height / 2;
        const std::vector<std::string> pieces = base::split(text, '/');
        for (size_t index = 0; index < pieces.size(); ++index) {
            if (index > 0) {
                canvas().fillBox({x, y}, {x + blockWidth, y + height}, colour(Slot::Question));
                x += blockWidth;
            }
            if (pieces[index].empty()) continue;
            canvas().drawText({x, y}, pieces[index], font, colour(Slot::Question));
            x += platform::textWidth(font, pieces[index]);
        }
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::escape && box_.visible()) box_.setText("");
    }

    void confirm() {
        if (!answering() || !box_.enabled()) return;
        const double given = numberOf(box_.text());
        box_.setEnabled(false);
        if (parameters_.decimals && (given < 0 || given > 100)) return refuse();
        judge(given);
    }

    void refuse() {
        box_.setText("");
        okButton().hide();
        printCentred({319, messageTop + 34}, "hm?", colour(Slot::Refusal), scale().font(12));
        runtime::playWarn(session());
        refusalTimer_.startOnce(refusalSeconds * 1000);
    }

    void endRefusal() {
        sketch().fillBox({259, messageTop + 34}, {379, messageTop + 74}, colour(Slot::Background));
        box_.setEnabled(true);
        box_.setFocus();
        okButton().show();
    }

    void judge(double given) {
        const double deviation = std::abs(task_.rightValue - given);
        const double signedDeviation = std::clamp(task_.rightValue - given, -99999.0, 999999.0);
        answer({.right = deviation == 0, .value = base::toInt(signedDeviation), .points = deviation});
        deviations_.push_back(deviation);
        const int decimals = parameters_.decimals ? 2 : 0;
        double sum = 0;
        for (const double each : deviations_) sum += each;

        const platform::Font font = scale().font(12);
        double top = messageTop + 5;
        if (runtime::showsFeedback(session())) {
            const std::string line = runtime::fillIn(parameters_.rightValueText, rounded(task_.rightValue, decimals)) +
                                     ". " + runtime::fillIn(parameters_.deviationText, rounded(deviation, decimals));
            printCentred({319, top}, line, colour(Slot::Feedback), font);
            top += 25;
        }
        if (session().has(formats::Feedback::Score)) {
            const std::string mean = rounded(sum / static_cast<double>(deviations_.size()), decimals);
            printCentred({319, top}, runtime::fillIn(parameters_.meanText, mean), colour(Slot::Feedback), font);
        }
        if (parameters_.erases()) {
            printAt({1, 2}, parameters_.fieldHeading, colour(Slot::Heading));
            drawField();
        }
    }

    void onContinue() override {
        box_.setText("");
        TaskForm::onContinue();
    }

    /// One decimal separator, and two places behind it.
    void limitDecimals() {
        const std::string text = box_.text();
        int separators = 0;
        for (size_t index = 0; index < text.size(); ++index) {
            if (text[index] != ',' && text[index] != '.') continue;
            if (++separators > 1) {
                box_.setText(text.substr(0, index) + text.substr(index + 1));
                box_.setCaret(static_cast<int>(index));
                runtime::playWarn(session());
                return;
            }
        }
        if (separators == 0) return;
        const size_t separator = text.find_first_of(",.");
        if (text.size() - separator > 3) {
            box_.setText(text.substr(0, text.size() - 1));
            box_.setCaret(static_cast<int>(text.size()) - 1);
            runtime::playWarn(session());
        }
    }

    const CountParameters& parameters_;
    CountRules& rules_;
    std::vector<double>& deviations_;
    GlyphCache glyphs_;
    const bool percent_;
    CountTask task_;
    /// In design pixels.
    platform::Rect field_;
    platform::Timer showTimer_;
    platform::Timer refusalTimer_;
    platform::Label question_{*this, scaled({.bounds = {0, 350, 560, 30},
                                             .font = {.pointSize = 14, .bold = true},
                                             .textColour = colour(Slot::Question),
                                             .align = platform::Alignment::Right,
                                             .visible = false})};
    platform::TextBox box_{
        *this, scaled({.bounds = {570, 350, 75, 30}, .font = {.pointSize = 14.25, .bold = true}, .visible = false})};
};

}  // namespace

runtime::Tally playCount(runtime::Session& session, const CountParameters& parameters, CountRules& rules,
                         std::vector<double>& deviations) {
    return CountForm(session, parameters, rules, deviations).play();
}

}  // namespace seek
