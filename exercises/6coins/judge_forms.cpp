// The tasks answered by a button: is the change right, is the money enough, can it pay the price exactly.

#include <array>
#include <cctype>

#include "base/text.h"
#include "exercises/6coins/forms.h"
#include "exercises/6coins/money_form.h"
#include "runtime/form/buttons.h"
#include "runtime/form/pointer_arrow.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace coins {
namespace {

/// The key of an answer button: the character after its first "<", or its number.
int hotKey(std::string_view caption, int number) {
    const size_t mark = caption.find('<');
    if (mark != std::string_view::npos && mark + 1 < caption.size()) {
        return static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(caption[mark + 1])));
    }
    return '0' + number;
}

/// The caption up to its key mark.
std::string answerName(std::string_view caption) {
    return base::trim(caption.substr(0, caption.find('<')));
}

class ChangeForm : public MoneyForm {
public:
    ChangeForm(runtime::Session& session, const Parameters& parameters, Money& money)
        : MoneyForm(session, parameters, money, moneyLayout("StimmtsRückgeld", {365, 440, 95, 33}), {}) {
        for (int i = 0; i < 3; ++i) {
            buttons_[static_cast<size_t>(i)].onClick = [this, i] { choose(i + 1); };
        }
    }

private:
    static constexpr std::array<Text, 3> captions{Text::TooLittle, Text::ChangeRight, Text::TooMuch};

    platform::Look buttonAt(int top, Text caption) const {
        return scaled({.bounds = {470, top, 130, 30}, .text = texts(caption), .font = {.pointSize = 11.25}});
    }

    void presentTask() override {
        beginTask();
        for (platform::Label* label : {&price_, &paid_, &feedback_}) label->hide();
        for (runtime::LabelButton& button : buttons_) button.setEnabled(true);
        task_ = changeTask(parameters_, money_, session().random);
        layPieces(task_.pieces);
        price_.setText(amount(task_.price));
        paid_.setText(amount(task_.paid));
        for (platform::Label* label : {&question_, &priceLead_, &paidLead_, &price_, &paid_}) label->show();
        startAnswer();
    }

    void onKey(platform::KeyEvent& key) override {
        if (!buttons_[0].usable()) return;
        for (int i = 0; i < 3; ++i) {
            if (key.code == hotKey(texts(captions[static_cast<size_t>(i)]), i + 1)) {
                key.swallow();
                return buttons_[static_cast<size_t>(i)].click();
            }
        }
        runtime::playWarn(session());
    }

    void choose(int answer) {
        const platform::Rect button = buttons_[static_cast<size_t>(answer - 1)].bounds();
        runtime::MausCursor(canvas(), {button.right() + 10, button.y + 8}, platform::colours::black);
        for (runtime::LabelButton& each : buttons_) each.setEnabled(false);
        const bool right = answer == task_.rightAnswer;
        std::string said = right ? taskPraise() : taskError();
        if (!right && session().has(formats::Feedback::Solution)) {
            said = base::trim(session().texts.rightAnswerLead) + " \"" +
                   answerName(texts(captions[static_cast<size_t>(task_.rightAnswer - 1)])) + "\"";
        }
        feedback_.setText(said);
        feedback_.show();
        book(right);
    }

    ChangeTask task_;
    platform::Label question_{*this, scaled({.bounds = {120, 16, 400, 33},
                                             .text = texts(Text::ChangeQuestion),
                                             .textColour = colour(Slot::Instruction),
                                             .align = platform::Alignment::Centre,
                                             .visible = false})};
    platform::Label priceLead_{*this, text({30, 380, 215, 30}, Slot::Instruction, texts(Text::ChangePrice))};
    platform::Label paidLead_{*this, text({30, 410, 215, 30}, Slot::Instruction, texts(Text::ChangePaid))};
    platform::Label price_{*this, text({250, 380, 200, 30})};
    platform::Label paid_{*this, text({250, 410, 200, 30})};
    platform::Label feedback_{*this, text({30, 440, 330, 33}, Slot::Feedback)};
    std::array<runtime::LabelButton, 3> buttons_{runtime::LabelButton{*this, buttonAt(361, Text::TooLittle)},
                                                 runtime::LabelButton{*this, buttonAt(397, Text::ChangeRight)},
                                                 runtime::LabelButton{*this, buttonAt(433, Text::TooMuch)}};
};

/// Is the money enough, or (without option bit 0) can it pay the price exactly.
class EnoughForm : public MoneyForm {
public:
    EnoughForm(runtime::Session& session, const Parameters& parameters, Money& money)
        : MoneyForm(session, parameters, money, moneyLayout("ReichtsPassend", {360, 440, 85, 30}), {}) {
        yes_.onClick = [this] { choose(true); };
        no_.onClick = [this] { choose(false); };
    }

private:
    bool enough() const { return parameters_.form == coins::Form::Enough; }

    platform::Look buttonAt(int top, const std::string& caption) const {
        return scaled({.bounds = {450, top, 81, 33}, .text = caption, .font = {.pointSize = 12}});
    }

    void presentTask() override {
        beginTask();
        for (platform::Label* label : {&feedback_, &instruction_, &question_}) label->hide();
        yes_.setEnabled(true);
        no_.setEnabled(true);
        base::Random& random = session().random;
        task_ = enough() ? enoughTask(parameters_, money_, random) : exactTask(parameters_, money_, random);
        instruction_.setText(runtime::fillIn(texts(Text::EnoughPrice), amount(task_.price, 1)));
        question_.setText(texts(enough() ? Text::EnoughQuestion : Text::ExactQuestion));
        layPieces(task_.pieces);
        instruction_.show();
        question_.show();
        startAnswer();
    }

    void choose(bool yes) {
        runtime::MausCursor(canvas(), sketch().at({540, yes ? 390.0 : 430.0}).rounded(), platform::colours::black);
        yes_.setEnabled(false);
        no_.setEnabled(false);
        const bool right = yes == task_.yes;
        std::string said = right ? taskPraise() : taskError();
        if (!right && enough() && session().has(formats::Feedback::Solution)) {
            said = runtime::fillIn(texts(yes ? Text::WrongYes : Text::WrongNo), amount(area_.shownSum()));
        }
        feedback_.setText(said);
        feedback_.show();
        book(right);
    }

    YesNoTask task_;
    platform::Label instruction_{*this, text({30, 380, 410, 30})};
    platform::Label question_{*this, text({30, 410, 410, 30})};
    platform::Label feedback_{*this, text({30, 440, 325, 33}, Slot::Feedback)};
    runtime::LabelButton yes_{*this, buttonAt(380, session().texts.yesWord)};
    runtime::LabelButton no_{*this, buttonAt(420, session().texts.noWord)};
    runtime::CaptionKey yesKey_{*this, yes_};
    runtime::CaptionKey noKey_{*this, no_};
};

}  // namespace

runtime::Tally playChange(runtime::Session& session, const Parameters& parameters, Money& money) {
    return ChangeForm(session, parameters, money).play();
}

runtime::Tally playEnough(runtime::Session& session, const Parameters& parameters, Money& money) {
    return EnoughForm(session, parameters, money).play();
}

}  // namespace coins
