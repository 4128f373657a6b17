#include "exercises/6coins/money_form.h"

#include "runtime/feedback.h"

namespace coins {

runtime::TaskLayout moneyLayout(std::string_view place, platform::Rect continueBounds, runtime::AnswerSounds sounds) {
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

void MoneyForm::onMousePress(const platform::MouseEvent& mouse) {
    if (answering()) area_.click(mouse.position);
}

platform::Look MoneyForm::text(platform::Rect bounds, Slot slot, std::string caption) const {
    return scaled({.bounds = bounds, .text = std::move(caption), .textColour = colour(slot), .visible = false});
}

std::string MoneyForm::taskPraise() const {
    return runtime::praiseIfWanted(session());
}

std::string MoneyForm::taskError() const {
    return runtime::errorLineIfWanted(session());
}

}  // namespace coins
