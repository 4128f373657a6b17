#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "formats/result_records.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}  // namespace runtime

namespace riddle {

/// The exercise number of the opinion questionnaire; every other number is word guessing.
inline constexpr int questionnaireNumber = 12;

/// Option bits of a word-guessing alternative.
enum class Option {
    LowerCase = 0,
    /// Letters are taken as typed; it overrules LowerCase.
    AsTyped = 1,
    OtherCharacters = 2,
    Space = 3,
    Hyphen = 4,
    ClickSound = 6,
    Compact = 7,
};

/// Option bits of a questionnaire alternative.
enum class OpinionOption {
    /// The client first answers each statement with yes or no, which is added to the counts.
    OwnAnswer = 0,
};

/// The texts of a word-guessing exercise file.
enum class Text {
    Heading = 1,
    Line2 = 2,
    Line3 = 3,
    ManyPresses1 = 5,
    ManyPresses2 = 6,
    Always = 7,
    LettersLead = 8,
    LettersTail = 9,
    NoMiss = 10,
    HitsLead = 11,
    Slow = 12,
    NotSlow = 13,
    SecondsPerLetter = 14,
    /// Fields 15 to 19 begin the lines of the feedback file.
    FeedbackFile = 15,
};

/// The texts of a questionnaire exercise file.
enum class OpinionText {
    HeadingBefore = 1,
    HeadingAfter = 2,
    YesNoQuestion = 3,
    NumberQuestion = 4,
    OutOfRange = 5,
    ShareLead = 6,
    DeviationLead = 7,
    MeanDeviationLead = 8,
};

struct Entry {
    std::string word;
    std::string clue;
};

/// An opinion statement of up to four lines.
using Statement = std::vector<std::string>;

struct Parameters {
    bool questionnaire = false;
    runtime::TextBlock texts;
    int optionWord = 0;
    /// Seconds per letter above which slow typing costs letters; word guessing only.
    int letterTimeLimit = formats::notMeasuredCount;
    /// Entries of the list, the practice entry not counted.
    int listCount = 0;
    Entry practice;

    bool has(Option bit) const { return base::Flags<Option>(optionWord).has(bit); }
    bool has(OpinionOption bit) const { return base::Flags<OpinionOption>(optionWord).has(bit); }
    const std::string& text(auto index) const { return texts[index]; }
};

/// The exercise file read as far as the list's entries, which come from `list`.
struct Alternative {
    Parameters parameters;
    base::FieldReader list;
};

/// Calls `described` once the alternative's line is read, before the list's head.
Alternative readAlternative(runtime::Session& session, const std::function<void(const Parameters&)>& described);

/// The entries of one variant: `skip` entries after the practice entry, then `count`.
std::vector<Entry> readEntries(base::FieldReader& list, int skip, int count);
/// The statements of one variant: `skip` statements, then `count`. Lines beyond the fourth are dropped.
std::vector<Statement> readStatements(base::FieldReader& list, int skip, int count);

}  // namespace riddle
