#include "exercises/6coins/money_form.h"

#include <cstdlib>

#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace coins {

runtime::TaskLayout moneyLayout(std::string_view place, runtime::DesignRect continueBounds,
                                runtime::AnswerSounds sounds) {
    return {.form = {.place = place, .pointSize = 14.25, .continueBounds = continueBounds},
            .taskNumber = {.bounds = {550, 2, 60, 33}, .pointSize = 12, .slot = static_cast<int>(Slot::TaskNumber)},
            .sounds = sounds};
}

MoneyForm::MoneyForm(runtime::Session& session, const Parameters& parameters, Money& money, runtime::TaskLayout layout,
                     const CoinArea::Style& area)
    : TaskForm(session, layout), parameters_(parameters), money_(money), area_(*this, parameters, area) {
    money_.runInit();
    if (area.counterBox) taskNumberLabel().setBackColour(colour(Slot::Counter));
}

void MoneyForm::beginTask() {
    wipe();
    area_.drawCounter();
}

void MoneyForm::layPieces(const Pieces& pieces) {
    const runtime::Place place(session(), "module1:münzVorgabe");
    area_.lay(pieces);
}

double MoneyForm::book(bool right, bool notFewest, long offBy) {
    const runtime::Place place(session(), "module1:taskAbrechnung");
    return answer({.right = right,
                   .points = notFewest ? 1.0 : 0.0,
                   .counts = {{deviation, static_cast<double>(offBy)}},
                   .levelMark = money_.noteAnswer(right)});
}

std::string MoneyForm::judgeLaid(const LaidTarget& target) {
    const long laid = area_.laidSum();
    std::string said;
    bool right = false;
    bool notFewest = false;
    if (laid != target.amount) {
        runtime::playWarnIfWanted(session());
        said = taskError();
        if (session().has(formats::Feedback::Solution)) {
            said = runtime::fillIn(texts(laid < target.amount ? Text::TooLittleBy : Text::TooMuchBy),
                                   amount(std::labs(laid - target.amount)));
        }
    } else if (parameters_.fewest()) {
        right = area_.laidCount() == target.solutionCount;
        notFewest = !right;
        if (right) runtime::playSuccessIfWanted(session());
        if (runtime::showsFeedback(session())) {
            said = texts(Text::FewestLead) + " " + texts(right ? Text::Fewest : Text::NotFewest);
        }
    } else {
        right = true;
        runtime::playSuccessIfWanted(session());
        said = taskPraise();
    }
    book(right, notFewest, std::labs(laid - target.amount));
    return said;
}

void MoneyForm::onMousePress(const platform::MouseEvent& mouse) {
    if (answering()) area_.click(mouse.position);
}

platform::Look MoneyForm::text(runtime::DesignRect bounds, Slot slot, std::string caption) const {
    return scaled({.bounds = bounds, .text = std::move(caption), .textColour = colour(slot), .visible = false});
}

std::string MoneyForm::taskPraise() const {
    return runtime::praiseIfWanted(session());
}

std::string MoneyForm::taskError() const {
    return runtime::errorLineIfWanted(session());
}

}  // namespace coins
