#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/flags.h"
#include "runtime/run/session.h"
#include "runtime/run/text_block.h"

/// Question-and-answer drills from a list: what an alternative says and the questions it loads. No windows here.
namespace quiz {

/// The bits of an alternative's mode word.
enum class Mode {
    FirstPass = 0,
    Study = 1,
    SecondPass = 2,
    Numbers = 3,
    /// Typed numbers: the question is cut at two blanks. In list mode the same for the question.
    FirstPartOnly = 4,
    /// Points (text) or the mean deviation (numbers) in place of the per cent.
    Points = 5,
    Offer = 6,
    /// The offer swaps questions and answers.
    SwapOffer = 7,
    /// With numbers: the offer multiplies the answers. Without: Morse, typed or (with bit 7) heard.
    FactorOrMorse = 8,
    /// Answers hold alternatives, separated by two blanks.
    Alternatives = 9,
    StudyEndButton = 11,
    /// Questions and answers are put together from three columns.
    Columns = 12,
    /// The level walks from 1 to 9 by the code digits of the questions.
    Levels = 13,
    /// The list is cut into lettered variants.
    Variants = 14,
};

/// The bits of the three column words.
enum class Column { Question = 0, Answer = 1, Extra = 2, Words = 3, List = 4, HintLine = 5 };

/// The texts an alternative names by number.
enum class Text { Lead = 0, LeadAfterOffer = 1, OfferQuestion = 2, IgnoredWords = 3 };

inline constexpr int mostQuestions = 560;
inline constexpr int mostAnswerLines = 3;
inline constexpr int mostVariants = 26;
/// Where one answer's alternatives, or a question's parts, are divided.
inline constexpr std::string_view partSeparator = "  ";

struct Question {
    std::string code;
    std::string question;
    std::string answer;
    std::string extra;
    std::string lines[mostAnswerLines];
    /// From 1, in the list as it stands in its file, counting the questions left out.
    int position = 0;
};

/// A list's head line.
struct ListHead {
    int total = 0;
    /// "|2": the answer is the rest of the line, commas and all, and a question has two parts "part|part".
    bool answerIsRest = false;
    /// "\s": the fields are divided by backslashes.
    bool backslashFields = false;
    /// "#s": a "#" breaks a part of a question or a column into two lines.
    bool hashS = false;
    /// "@n": the study list's single column starts at n eightieths of the width.
    int atNumber = 0;
};

ListHead readListHead(std::string_view line);

struct Parameters {
    runtime::TextBlock texts;
    base::Flags<Mode> mode;
    /// The lines of help after each question; below 0 the first and last letter (or, for heard Morse, the pattern).
    int answerLineCount = 0;
    double studySeconds = 0;
    double answerSeconds = 0;
    double pauseSeconds = 0;
    double tolerance = 0;
    double scaleFactor = 1;
    std::string excludeCodes;
    std::string listFile;
    int fromQuestion = 0;
    int toQuestion = -1;
    /// The texts of the alternative, empty where it names none.
    std::string selected[4];
    base::Flags<Column> studyColumns;
    base::Flags<Column> questionColumns;
    base::Flags<Column> answerColumns;

    ListHead head;
    /// The lines of the list behind its head, up to a line "***" or the end of its file.
    std::vector<std::string> listLines;

    bool has(Mode bit) const { return mode.has(bit); }
    const std::string& text(Text which) const { return selected[static_cast<int>(which)]; }
    bool numbers() const { return has(Mode::Numbers); }
    bool columns() const { return has(Mode::Columns); }
    bool listMode() const { return columns() && answerColumns.has(Column::List); }
    bool wordRuns() const { return columns() && answerColumns.has(Column::Words); }
    bool demoOnly() const { return has(Mode::Study) && !has(Mode::FirstPass) && !has(Mode::SecondPass); }
    bool heardMorse() const { return !numbers() && has(Mode::FactorOrMorse) && has(Mode::SwapOffer); }
    bool typedMorse() const { return !numbers() && has(Mode::FactorOrMorse) && !has(Mode::SwapOffer); }
    bool factorOffer() const { return numbers() && has(Mode::FactorOrMorse); }
    int helpLines() const { return heardMorse() ? -1 : answerLineCount; }
};

/// Reads the alternative and the head and lines of its question list; sets the session's palette.
/// Calls `described` once the alternative's parameters are read, before the question list.
Parameters readParameters(runtime::Session& session, const std::function<void(const Parameters&)>& described);

/// The questions from `first` (from 0) on, at most `most` of them, with those whose code holds an excluded character
/// left out. A list that ends within a record is a fault of its file.
std::vector<Question> loadQuestions(const Parameters& parameters, int first, int most);

/// The variants of a list cut into blocks of the task count; none when it is not cut, as in a run whose level walks.
int variantCount(const Parameters& parameters, int taskCount, bool levelsWalk);

}  // namespace quiz
