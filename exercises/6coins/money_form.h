#pragma once

#include <string>

#include "exercises/6coins/coin_area.h"
#include "exercises/6coins/money.h"
#include "exercises/6coins/parameters.h"
#include "runtime/forms/task_form.h"

namespace coins {

/// An amount that the client lays onto the counter, and how many pieces it takes at the fewest.
struct LaidTarget {
    long amount = 0;
    int solutionCount = 0;
};

/// The eight task forms of the exercise share more than a task form offers: each shows the pieces on the same coin
/// area, reads and books the same money model (its level marks and the deviation count), and colours its labels from
/// the exercise's slots. Each form starts the phase afresh.
class MoneyForm : public runtime::TaskForm {
protected:
    MoneyForm(runtime::Session& session, const Parameters& parameters, Money& money, runtime::TaskLayout layout,
              const CoinArea::Style& area);

    /// Clears the drawing and draws the counter box, if the form has one.
    void beginTask();
    /// Lays the task's pieces out on the coin area.
    void layPieces(const Pieces& pieces);
    /// Books the judged task; a right amount with too many pieces earns points without counting as right. `offBy` is
    /// how far a given or laid amount was off.
    double book(bool right, bool notFewest = false, long offBy = 0);
    /// Judges and books the pieces laid on the counter against the target, sounding as the settings ask; a right
    /// amount may have to be laid with the fewest pieces. Returns what the feedback label says.
    std::string judgeLaid(const LaidTarget& target);

    void onMousePress(const platform::MouseEvent& mouse) override;

    /// A label in the instruction colour, or another slot, on the design grid.
    platform::Look text(runtime::DesignRect bounds, Slot slot = Slot::Instruction, std::string caption = {}) const;
    /// A label on the counter, opaque in its colour.
    const std::string& texts(Text index) const { return parameters_.texts[index]; }
    std::string amount(long value, int pad = 0) const { return amountText(parameters_.currency, value, pad); }
    /// The praise and error texts that the settings ask for.
    std::string taskPraise() const;
    std::string taskError() const;

    const Parameters& parameters_;
    Money& money_;
    CoinArea area_;
};

/// The usual layout of a money form: continue label, task number and cancel button where the forms have them.
runtime::TaskLayout moneyLayout(std::string_view place, runtime::DesignRect continueBounds,
                                runtime::AnswerSounds sounds = runtime::AnswerSounds::SuccessAndWarning);

}  // namespace coins
