#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "base/random.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace bills {

/// The bits of an alternative's option word.
enum class Option {
    /// Three buttons judge a shown amount against the total, in place of typing the total.
    Choice = 11,
};

/// The texts in front of the header texts: the first 33 are not this program's.
enum class Text {
    Question = 33,
    /// The correction; each "/" becomes the right total.
    Solution = 34,
    /// Before the amount on the first and on the third button.
    LessPrefix = 35,
    MorePrefix = 36,
};

/// The texts in front of the header texts, of which the colour lines are the last.
inline constexpr int leadingTexts = 37;
inline constexpr int mostHeaderTexts = 20;
inline constexpr int mostListEntries = 20;
inline constexpr int mostCodes = 31;

/// One kind of note or coin of the money list.
struct Note {
    std::string picture;
    int value = 0;
};

/// The money list: where the fan of notes starts and how it steps, in design pixels, and the kinds in ascending value.
struct MoneyList {
    int startX = 0;
    int startY = 0;
    int stepX = 0;
    int stepY = 0;
    int longestAnswer = 0;
    std::vector<Note> notes;
};

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Option> options;
    double secondsPerPoint = 1;
    int minNotes = 1;
    int maxNotes = 1;
    /// Seconds from one note to the next.
    double noteInterval = 1;
    /// A right answer faster than this may raise the level.
    double levelUpTime = 0;
    std::string listFile;
    /// The currency's code among the client's, or "q".
    std::string listCode = "q";
    std::string variantLetter = "q";
    MoneyList money;
    bool adaptive = false;
    bool mousePresent = false;

    bool choice() const { return options.has(Option::Choice); }
    const std::string& text(Text index) const { return texts[index]; }
};

/// The code that names the money list among the client's codes, and the list's name with it: "X.LST" takes the first
/// code, "Y.LST" one of the others at random, and a name holding "_" code "." names its code without changing.
/// Throws "Error 111" when the codes are too few.
std::string chooseCode(std::string& listFile, const std::vector<std::string>& codes, base::Random& random);

/// The variant letter that a code gives.
std::string variantLetterOf(const std::string& code);

/// Reads a money list; throws for one with no entry or more than 20.
MoneyList readMoneyList(base::FieldReader& file);

/// Reads the exercise file, "GXX" and the money list, and sets the session's palette.
/// All but the money list, which is read once the run is described.
Parameters readParameters(runtime::Session& session);
MoneyList loadMoneyList(runtime::Session& session, const Parameters& parameters);

}  // namespace bills
