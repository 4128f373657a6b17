#pragma once

#include <string>
#include <vector>

#include "base/flags.h"
#include "exercises/6coins/currency.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace coins {

/// The bits of an alternative's option word. Bits 0 and 1 mean something else in each task form.
enum class Option {
    /// hiLoCoin and Sortieren: the lowest piece, ascending order; ReichtsPassend: is it enough; Hinlegen and
    /// Rausgeben: the fewest pieces, counted greedily.
    Low = 0,
    /// hiLoCoin: no help after a wrong click; StimmtsRückgeld: selects it; Hinlegen: one piece is offered split too;
    /// Hinlegen and Rausgeben: the fewest pieces, counted by an exact search.
    Variant = 1,
    Upright = 2,
    Judge = 3,
    Sum = 4,
    Lay = 5,
    Give = 6,
    Sort = 8,
    HighLow = 9,
    StepsOf5 = 11,
    StepsOf10 = 12,
    StepsOf50 = 13,
};

/// The seven task forms; the exact variant of ReichtsPassend has an entry of its own.
enum class Form { HighLow, Sort, Change, Enough, Exact, Sum, Lay, Give };

/// The texts of the exercise file.
enum class Text {
    ChangePrice = 1,
    ChangePaid = 2,
    ChangeQuestion = 3,
    TooLittle = 4,
    ChangeRight = 5,
    TooMuch = 6,
    EnoughPrice = 8,
    EnoughQuestion = 9,
    WrongYes = 10,
    WrongNo = 11,
    ExactQuestion = 12,
    Highest = 13,
    Lowest = 14,
    SumInstruction = 15,
    LayInstruction = 16,
    ExactSearchHint = 17,
    GreedyHint = 18,
    FewestLead = 19,
    Fewest = 20,
    NotFewest = 21,
    GivePrice = 22,
    GivePaid = 23,
    FeedbackLine = 24,
    SortInstruction = 25,
    Descending = 26,
    Ascending = 27,
    SortSolution = 28,
    StartAgain = 30,
    TooLittleBy = 31,
    TooMuchBy = 32,
};

/// What the slots of the palette are for.
enum class Slot { Background = 0, Counter = 10, TaskNumber = 12, Feedback = 13, Instruction = 14, Pieces = 15 };

/// The most pieces a task may offer: the piece limit's last index is at most this. The task lists hold 30 pieces, and
/// a task may add one to its limit.
inline constexpr int highestPieceIndex = 28;

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    Form form = Form::HighLow;
    double secondsPerPoint = 1;
    int maxKind = -1;
    int maxPieceIndex = 0;
    double minFactor = 0;
    double maxFactor = 0;
    std::string moneyFile;
    int paletteRef = 0;
    /// The currency's code among the client's, or "q".
    std::string countryCode = "q";
    std::string variantLetter = "q";
    bool adaptive = false;
    bool mousePresent = false;
    Currency currency;

    bool has(Option option) const { return options.has(option); }
    /// Hinlegen and Rausgeben ask for the fewest pieces.
    bool fewest() const { return has(Option::Low) || has(Option::Variant); }
    /// The four forms that are answered by clicking pieces.
    bool byMouse() const {
        return form == Form::HighLow || form == Form::Sort || form == Form::Lay || form == Form::Give;
    }
    /// The forms that measure how far a wrong amount was off.
    bool measuresDeviation() const { return form == Form::Sum || form == Form::Lay || form == Form::Give; }
};

/// The form that an option word selects, the first of hiLoCoin, Sortieren, StimmtsRückgeld, ReichtsPassend, Summe,
/// Hinlegen and Rausgeben; none for a word without a form bit.
std::optional<Form> selectForm(base::Flags<Option> options);

/// The code of the currency for a money file and the client's coin codes; the file's name changes with a code taken
/// for "X.VEC" (the first) or "Y.VEC" (one of the others, at random). Throws the box "Error 111" when there is none.
std::string chooseCurrency(std::string& moneyFile, const std::vector<std::string>& codes, base::Random& random);

/// Reads the exercise file, "GXX" and the money file, and sets the session's palette.
Parameters readParameters(runtime::Session& session);

}  // namespace coins
