#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "exercises/6quiz/parameters.h"

namespace quiz {

/// Capitals with the umlauts and accented letters of the code page; the sharp s stays.
std::string upper(std::string_view text);

/// The answer's words for the word rule: divided at each blank, a "(" before and a ")" behind a word dropped. Two
/// blanks in a row give an empty word.
std::vector<std::string> answerWords(std::string_view answer);

/// How a typed text is judged.
enum class TextRule {
    /// The text before a "(", the whole answer, or any one of its words, after the ignored words.
    Default,
    /// One of the answer's alternatives or a run of its words; "to ," as the ignored words puts "to " before a verb.
    Alternatives,
    /// A run of whole words of the answer.
    WordRun,
};

/// Whether the typed text is right. An empty answer never is.
bool typedTextRight(TextRule rule, std::string_view answer, std::string_view typed, std::string_view ignoredWords);

/// A typed number: "O" read as 0, a comma as the decimal point, rounded to a whole number (halves to even). Nothing
/// typed is no number.
std::optional<long> typedNumber(std::string_view typed);
/// The leading number of a stored answer, 0 when it has none.
double answerNumber(std::string_view answer);

/// Draws the questions of a pass: none twice while others are left (of the level, when it walks), never the one
/// before by a draw. With a single question the same one comes again.
class QuestionPicker {
public:
    QuestionPicker(int questionCount, base::Random& random) : used_(questionCount, false), random_(random) {}
    /// `digits` holds each question's code digit, or is empty when the level does not walk.
    int pick(std::string_view digits = {}, int level = 0);

private:
    std::vector<bool> used_;
    base::Random& random_;
    int last_ = -1;
};

/// The entries of a choice list: the right one at a random place, the others drawn from `pool` until each differs
/// from those before. When the pool has too few different texts the list is shorter. `right` is from 0.
struct ChoiceEntries {
    std::vector<std::string> entries;
    int right = 0;
};
ChoiceEntries drawChoices(const std::string& answer, const std::vector<std::string>& pool, int length,
                          base::Random& random);

/// The item log's line of a choice list: "␣3}" and then each entry with its "}".
std::string choiceRecord(const ChoiceEntries& choices);
ChoiceEntries readChoiceRecord(std::string_view record, int length);

/// The help lines of a task: those that follow the question, or with a negative count the first and the last letter
/// of the answer (of its first alternative, with alternatives), or, for heard Morse, the written pattern.
struct HelpLines {
    std::string first;
    std::string second;
};
HelpLines helpLines(const Parameters& parameters, const Question& question, std::string_view firstLetterLead,
                    std::string_view lastLetterLead);

/// The three question lines of a task: the lead text of the alternative and the question, with the signs of the list.
struct QuestionLines {
    std::string first;
    std::string second;
    std::string third;
    /// The third line takes the first's font.
    bool thirdInFirstFont = false;
};
struct LayoutModes {
    bool heardMorse = false;
    bool answerIsRest = false;
    bool hashS = false;
    bool hintLine = false;
};
QuestionLines questionLines(std::string_view lead, std::string_view question, const LayoutModes& modes);

/// The right answer of many alternatives on two lines of at most 79 characters: the first alternatives after the
/// label, then the rest.
std::string longAnswerText(std::string_view answer, std::string_view label);

/// How the pass is scored.
enum class Scoring { Percent, Points, Deviation };

/// The score of a pass by per cent or by deviation as it grows, task by task: the run's value and those of its halves.
/// Points are the plan's points rule.
class PassScore {
public:
    PassScore(Scoring scoring, int halfTask) : scoring_(scoring), half_(halfTask) {}
    /// `deviation` only for that scoring.
    void add(bool right, double deviation = 0);

    double value1 = -999;
    double value2 = -999;
    double value3 = -999;
    int rightCount = 0;

private:
    Scoring scoring_;
    int half_;
    int task_ = 0;
    int firstHalfRights_ = 0;
    long deviationSum_ = 0;
    long secondHalfDeviationSum_ = 0;
};

}  // namespace quiz
