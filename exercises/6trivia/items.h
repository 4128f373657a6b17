#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_reader.h"
#include "base/random.h"

/// Knowledge questions: how an item is stored, and how its answer is judged. No windows here.
namespace trivia {

/// How a question is answered.
enum class AnswerKind { List, Text, Number };

inline constexpr int mostQuestionLines = 19;
inline constexpr int mostHelpLines = 9;
inline constexpr int mostListEntries = 16;

/// One question: a header line "kind,right,alignment", then the question, the answers and the help, each closed by a
/// line that begins with "*".
struct Item {
    AnswerKind kind = AnswerKind::List;
    /// From 0, for a list.
    int right = 0;
    /// List entries stand left-aligned rather than right-aligned.
    bool leftAligned = false;
    /// The header's numbers as they stand: the kind keeps its sign in the item log.
    int kindCode = 0;
    int alignment = 0;
    std::vector<std::string> question;
    /// The list's entries, or every accepted typed answer.
    std::vector<std::string> answers;
    std::vector<std::string> help;
    /// The line that closes the answers, as it stands: the item log copies it.
    std::string answersEnd = "*";

    std::string questionText() const;
    std::string helpText() const;
    /// The item again in its own format, with the entries in their present order, each with the blank that the list
    /// gives it: what the item log keeps of a wrong answer, so that a repeat pass reads the same question back.
    std::vector<std::string> record() const;
};

/// Reads one item where the reader stands. An item that breaks the limits of the format, or a source that ends within
/// it, is refused: a question over 19 lines would otherwise run into its answers.
Item readItem(base::FieldReader& source);

/// Swaps each entry with one drawn from the whole list, and follows the right one.
void shuffleEntries(Item& item, base::Random& random);

/// Shuffles a list of entries, each changing places with one drawn at random in turn; `right` follows its entry.
void shuffleKeepingRight(std::vector<std::string>& entries, int& right, base::Random& random);

/// What the client typed, as a number: a decimal comma reads as a point, the letter O as 0. Nothing typed is no number.
std::optional<double> typedNumber(std::string_view typed);

/// Any of the stored answers is right: texts compared in capitals without the blanks around them, numbers by value.
/// An empty answer is never right.
bool typedAnswerRight(const Item& item, std::string_view typed);

}  // namespace trivia
