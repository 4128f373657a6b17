#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"
#include "runtime/run/text_block.h"

namespace runtime {
struct Session;
}

namespace reason {

/// The three exercises of the program, by their numbers.
enum class Exercise { Concepts = 2, Sayings = 7, Logic = 24 };

/// The bits of an alternative's option word.
enum class Option {
    /// Logic: the answer is a typed letter or digit, not a choice from the list of five.
    TypedAnswer = 0,
    /// Sayings: the demonstration goes on by the continue label.
    ContinueLabel = 1,
    /// Sayings: any key or click also goes on in a timed demonstration.
    KeyOrClick = 2,
    /// Sayings: the sayings are browsed by category, without tasks.
    Browser = 14,
};

/// The texts of the exercise file.
enum class Text {
    /// Concepts: the question.
    Question = 1,
    /// Logic: the five answers of the list, from here on.
    FirstAnswer = 1,
    /// Logic: the heading above the statements.
    LogicHeading = 6,
    /// Sayings: the stand-ins for a matching text that stands twice among the choices, from here on.
    FirstStandIn = 1,
    SayingQuestion = 4,
    BrowserHeading = 5,
};

/// What the palette's slots are used for.
enum class Slot { Background = 0, Text = 1, Statement = 2, Correction = 3, Highlight = 4, Box = 5 };

inline constexpr int logicAnswerCount = 5;
inline constexpr int sayingChoiceCount = 8;
/// The further sayings read behind a run's, from which every task draws its other choices.
inline constexpr int sayingDistractors = 16;
/// The tables of a run have room for so many rows.
inline constexpr int mostRows = 40;
inline constexpr int mostCategories = 11;
inline constexpr int mostChoices = 10;
inline constexpr int mostStatements = 9;

struct ConceptTask {
    /// From 0 for the first choice.
    int solution = 0;
    std::vector<std::string> choices;
    std::string explanation;
};

struct LogicTask {
    std::vector<std::string> statements;
    std::string solution;
};

struct Saying {
    std::string match;
    std::string firstPart;
    std::string secondPart;
};

/// An alternative of one of the three exercises.
struct Parameters {
    Exercise exercise = Exercise::Concepts;
    runtime::TextBlock texts;
    base::Flags<Option> options;
    int choiceCount = 0;
    int statementCount = 0;
    int questionField = 0;
    /// 0 for none.
    double timeLimit = 0;
    /// 0 to wait for the continue label.
    double feedbackPause = 0;
    double scoreDivisor = 1;
    double demoSeconds = 0;
    /// The file of the records; empty where they follow in the exercise file.
    std::string recordFile;
    /// The colour line, taken into the palette once the steps of the exercise's header are in the record.
    std::string colours;
    int fileTaskCount = 0;
    /// The browser's categories.
    std::vector<std::string> categories;

    bool has(Option option) const { return options.has(option); }
    bool browser() const { return exercise == Exercise::Sayings && has(Option::Browser); }
};

/// The alternative, and the reader that stands at its first record.
struct Alternative {
    Parameters parameters;
    base::FieldReader records;
};

/// Reads the alternative that the command line names; an exercise number that is none of the program's is refused.
/// Its records are those of the exercise file until `openRecords`.
Alternative readAlternative(runtime::Session& session);

/// Opens the file of records that the alternative names, if it names one, and reads how many it holds. The run
/// calls it once it is described: a cancel record after a missing file holds what the alternative has set by then.
void openRecords(runtime::Session& session, Alternative& alternative);

/// The example (row 0) and the tasks of the variant, from 1 for "A".
std::vector<ConceptTask> readConceptTasks(base::FieldReader& records, const Parameters& parameters, int taskCount,
                                          int variants, int variant);
/// The practice tasks first, then the counted ones.
std::vector<LogicTask> readLogicTasks(base::FieldReader& records, const Parameters& parameters, int rows);

/// The sayings of the variant, and the distractors behind them.
std::vector<Saying> readSayings(base::FieldReader& records, int count, int taskCount, int variants, int variant);
/// The next saying of a category, from 1; none at the end of the file or at a record numbered -1.
std::optional<Saying> nextSayingOf(base::FieldReader& records, int category);

}  // namespace reason
