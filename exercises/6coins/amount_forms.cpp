// The tasks about amounts: type the total of the pieces, lay an amount, lay the change from a purse.

#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6coins/forms.h"
#include "exercises/6coins/money_form.h"
#include "platform/message_box.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/feedback.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace coins {
namespace {

constexpr int longestAnswer = 6;

runtime::TaskLayout withOk(runtime::TaskLayout layout, runtime::DesignRect ok) {
    layout.ok = runtime::OkButtonStyle{.bounds = ok};
    return layout;
}

/// What a typed amount is in the smallest unit: the number it begins with, a comma read as a point.
long typedAmount(std::string_view typed, int decimals) {
    const double number = base::val(base::replace(typed, ",", "."));
    return static_cast<long>(base::roundHalfEven(number * std::pow(10, decimals)));
}

class SumForm : public MoneyForm {
public:
    SumForm(runtime::Session& session, const Parameters& parameters, Money& money)
        : MoneyForm(session, parameters, money, withOk(moneyLayout("Summe", {430, 420, 100, 33}), {450, 410, 81, 33}),
                    {}) {
        typed_.setMaxLength(longestAnswer);
        runtime::acceptOnly(
            typed_, session, [](char32_t c) { return (c >= '0' && c <= '9') || c == ',' || c == '.'; },
            [this] { check(); });
        okButton().onClick = [this] { check(); };
    }

private:
    void presentTask() override {
        beginTask();
        feedback_.hide();
        typed_.setText("");
        typed_.setEnabled(true);
        const Pieces pieces = sumTask(parameters_, money_, session().random);
        instruction_.setText(runtime::fillIn(texts(Text::SumInstruction), parameters_.currency.text));
        instruction_.show();
        layPieces(pieces);
        typed_.show();
        typed_.setFocus();
        startAnswer();
    }

    void check() {
        if (!answering()) return;
        if (base::trim(typed_.text()).empty()) typed_.setText("0");
        const long given = typedAmount(typed_.text(), parameters_.currency.decimals);
        typed_.setEnabled(false);
        const long shown = area_.shownSum();
        const bool right = given == shown;
        std::string said = right ? taskPraise() : taskError();
        if (!right) {
            if (session().has(formats::Feedback::Solution)) {
                said = runtime::fillIn(texts(given < shown ? Text::TooLittleBy : Text::TooMuchBy),
                                       amount(std::labs(given - shown)));
            }
        }
        feedback_.setText(said);
        feedback_.show();
        book(right, false, std::labs(given - shown));
    }

    platform::Label instruction_{*this, text({30, 380, 215, 33})};
    platform::TextBox typed_{*this, scaled({.bounds = {250, 380, 145, 33}, .visible = false})};
    platform::Label feedback_{*this, text({30, 420, 395, 33}, Slot::Feedback)};
};

/// A task that the offer cannot solve ends the run, as a cancel.
template <typename Task>
Task drawn(Task (*draw)(const Parameters&, Money&, base::Random&), const Parameters& parameters, Money& money,
           base::Random& random) {
    try {
        return draw(parameters, money, random);
    } catch (const MissingPiece& missing) {
        throw runtime::boxOnly(missing.what());
    }
}

/// The hint of the fewest-pieces variants, or nothing.
std::string fewestHint(const Parameters& parameters) {
    if (parameters.has(Option::Low)) return parameters.texts[Text::GreedyHint];
    if (parameters.has(Option::Variant)) return parameters.texts[Text::ExactSearchHint];
    return {};
}

/// The layout of the forms where the client lays pieces onto the counter and confirms: Hinlegen and Rausgeben.
runtime::TaskLayout layingLayout(std::string_view place, runtime::DesignRect ok) {
    return withOk(moneyLayout(place, {430, 420, 100, 33}, runtime::AnswerSounds::None), ok);
}

class LayForm : public MoneyForm {
public:
    LayForm(runtime::Session& session, const Parameters& parameters, Money& money)
        : MoneyForm(session, parameters, money, layingLayout("Hinlegen", {450, 420, 81, 33}), {.counterBox = true}) {
        okButton().onClick = [this] { check(); };
    }

private:
    void presentTask() override {
        beginTask();
        for (platform::Label* label : {&instruction_, &hint_, &feedback_}) label->hide();
        const LayTask task = drawn(layTask, parameters_, money_, session().random);
        target_ = {task.amount, task.solutionCount};
        layPieces(task.pieces);
        instruction_.setText(runtime::fillIn(texts(Text::LayInstruction), amount(target_.amount, 1)));
        instruction_.show();
        hint_.setText(fewestHint(parameters_));
        hint_.setVisible(parameters_.fewest());
        startAnswer();
    }

    void check() {
        const std::string said = judgeLaid(target_);
        feedback_.setText(said);
        feedback_.show();
    }

    LaidTarget target_;
    platform::Label feedback_{*this, text({30, 440, 390, 33}, Slot::Feedback)};
    platform::Label instruction_{*this, text({30, 380, 500, 30})};
    platform::Label hint_{*this, text({30, 410, 400, 30})};
};

class GiveForm : public MoneyForm {
public:
    GiveForm(runtime::Session& session, const Parameters& parameters, Money& money)
        : MoneyForm(session, parameters, money, layingLayout("Rausgeben", {450, 410, 81, 33}), {.counterBox = true}) {
        okButton().onClick = [this] { check(); };
    }

private:
    void presentTask() override {
        beginTask();
        for (platform::Label* label : {&priceLead_, &paidLead_, &price_, &paid_, &hint_, &feedback_}) label->hide();
        const GiveTask task = drawn(giveTask, parameters_, money_, session().random);
        target_ = {task.change, task.solutionCount};
        layPieces(task.purse);
        price_.setText(amount(task.price));
        paid_.setText(amount(task.paid));
        hint_.setText(fewestHint(parameters_));
        for (platform::Label* label : {&priceLead_, &paidLead_, &price_, &paid_, &hint_}) label->show();
        startAnswer();
    }

    void check() {
        const std::string said = judgeLaid(target_);
        hint_.hide();
        feedback_.setText(said);
        feedback_.show();
    }

    LaidTarget target_;
    platform::Label feedback_{*this, text({30, 440, 390, 33}, Slot::Feedback)};
    platform::Label priceLead_{*this, text({30, 380, 215, 30}, Slot::Instruction, texts(Text::GivePrice))};
    platform::Label paidLead_{*this, text({30, 410, 215, 30}, Slot::Instruction, texts(Text::GivePaid))};
    platform::Label price_{*this, [this] {
                               platform::Look look = text({250, 380, 120, 30});
                               look.align = platform::Alignment::Right;
                               return look;
                           }()};
    platform::Label paid_{*this, [this] {
                              platform::Look look = text({250, 410, 120, 30});
                              look.align = platform::Alignment::Right;
                              return look;
                          }()};
    platform::Label hint_{*this, text({30, 440, 400, 30})};
};

}  // namespace

runtime::Tally playSum(runtime::Session& session, const Parameters& parameters, Money& money) {
    return SumForm(session, parameters, money).play();
}

runtime::Tally playLay(runtime::Session& session, const Parameters& parameters, Money& money) {
    return LayForm(session, parameters, money).play();
}

runtime::Tally playGive(runtime::Session& session, const Parameters& parameters, Money& money) {
    return GiveForm(session, parameters, money).play();
}

runtime::Tally playMoney(runtime::Session& session, const Parameters& parameters, Money& money) {
    switch (parameters.form) {
        case Form::HighLow:
            return playHighLow(session, parameters, money);
        case Form::Sort:
            return playSort(session, parameters, money);
        case Form::Change:
            return playChange(session, parameters, money);
        case Form::Enough:
        case Form::Exact:
            return playEnough(session, parameters, money);
        case Form::Sum:
            return playSum(session, parameters, money);
        case Form::Lay:
            return playLay(session, parameters, money);
        case Form::Give:
            return playGive(session, parameters, money);
    }
    return runtime::Tally(0);
}

}  // namespace coins
