#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/flags.h"

/// The records of "R.DAT", in which an exercise hands its outcome to the main program. See result_file.h.
namespace formats {

/// What a value holds that the run did not measure.
inline constexpr int notMeasured = -999;
inline constexpr int notMeasuredCount = -30000;
inline constexpr int notMeasuredReal = -99999;

/// The main program stores the lists of at most this many tasks.
inline constexpr int maxStoredTasks = 40;

/// Value 17: which lists the reader takes from the list line. The main program adds the bits from 5 up.
enum class ListFlag {
    Values = 0,
    Times = 1,
    Items = 2,
    HelpText = 3,
    LevelText = 4,
    CurrentProgram = 5,
    CodeInsteadOfName = 7,
    FixedParameters = 8,
    OpenSeries = 9,
    Cancelled = 11,
};

/// Value 19: the lines of the feedback window.
enum class ResultLine {
    Heading = 0,
    NameOfMeasure = 1,
    Praise = 2,
    RightOfTotal = 3,
    RightCount = 4,
    MeanTime = 5,
    HelpCount = 6,
    HelpCountOtherWording = 7,
    WrongCounts = 8,
    Score = 9,
    Comparison = 10,
    FeedbackFile = 11,
};

/// Bits of values 21 (what was on offer) and 22 (what was used). Exercises give the others their own meaning.
enum class RunState {
    Help = 0,
    HelpAfterAnswer = 1,
    Repeat = 2,
    Adaptive = 3,
    Practice = 4,
    Demonstration = 5,
    Variants = 6,
    MouseOrKeys = 7,
    Mouse = 8,
};

struct GeneralResultRecord;

/// One of the values that have no usual meaning: each result definition says what it holds. An exercise names those
/// it fills for its own definition, `constexpr formats::DefinedValue stepDegrees = formats::value11;`, and addresses
/// them as `general[stepDegrees]`.
template <typename T>
struct DefinedValue {
    T GeneralResultRecord::*field;
};

/// Record "g". The names give the usual meaning; an exercise's legend tells where it departs from them.
struct GeneralResultRecord {
    double score = notMeasured;               ///< 1
    double firstHalfScore = notMeasured;      ///< 2
    double secondHalfScore = notMeasured;     ///< 3
    double meanTime = notMeasured;            ///< 4
    double timePerRight = notMeasured;        ///< 5
    int rightCount = notMeasured;             ///< 6
    int wrongCount = notMeasured;             ///< 7
    int firstHalfWrongCount = notMeasured;    ///< 8
    int helpCount = notMeasured;              ///< 9
    int count1 = notMeasuredCount;            ///< 10
    int count2 = notMeasuredCount;            ///< 11
    int count3 = notMeasuredCount;            ///< 12
    double firstHalfTime = notMeasuredReal;   ///< 13
    double secondHalfTime = notMeasuredReal;  ///< 14
    double real3 = notMeasuredReal;           ///< 15
    int taskNo = 0;                           ///< 16: one more than the tasks done
    base::Flags<ListFlag> listFlags{};        ///< 17
    std::string variantLetter = "A";          ///< 18
    base::Flags<ResultLine> resultState{};    ///< 19
    std::string scoreLabel{};                 ///< 20: must hold no comma
    base::Flags<RunState> stateWord1{};       ///< 21
    base::Flags<RunState> stateWord2{};       ///< 22
    int feedbackWord = 0;                     ///< 23: the feedback options that applied
    int modeWord = 0;                         ///< 24: the alternative's option word
    int definitionRecord = 1;                 ///< 25: the record of the table that explains the score
    int level = notMeasured;                  ///< 26: reached by an adaptive run
    int count4 = notMeasuredCount;            ///< 27
    double real4 = notMeasuredReal;           ///< 28
    /// Where set, value 14 is this text, written in quotes in place of its number: for a program that keeps a text of
    /// its exercise file there. Readers leave it empty and read the number.
    std::optional<std::string> secondHalfTimeText{};

    template <typename T>
    T& operator[](DefinedValue<T> value) {
        return this->*value.field;
    }
    template <typename T>
    const T& operator[](DefinedValue<T> value) const {
        return this->*value.field;
    }

    friend bool operator==(const GeneralResultRecord&, const GeneralResultRecord&) = default;
};

inline constexpr DefinedValue<int> value10{&GeneralResultRecord::count1};
inline constexpr DefinedValue<int> value11{&GeneralResultRecord::count2};
inline constexpr DefinedValue<int> value12{&GeneralResultRecord::count3};
inline constexpr DefinedValue<double> value15{&GeneralResultRecord::real3};
inline constexpr DefinedValue<int> value27{&GeneralResultRecord::count4};
inline constexpr DefinedValue<double> value28{&GeneralResultRecord::real4};

/// The list line: one entry for each task, and two texts with one character for each.
struct TaskLists {
    std::vector<int> values{};    ///< "vl", usually 1 for right and 0 for wrong
    std::vector<double> times{};  ///< "t"
    std::vector<int> items{};     ///< "a"
    std::optional<std::string> helpText{};
    std::optional<std::string> levelText{};
    /// For each of the first values, whether it is written without the blank that stands before a number. Readers
    /// leave it empty.
    std::vector<bool> valueWithoutBlank{};
    /// For each of the first times, whether it is written at the full precision of a double rather than as a single.
    /// Readers leave it empty.
    std::vector<bool> timeInFull{};
    /// Text that ends the line after the lists, such as an answer to an offer that a program keeps there rather than
    /// as an event line. Readers leave it empty.
    std::string trailer{};

    friend bool operator==(const TaskLists&, const TaskLists&) = default;
};

/// Why the lists of a record could not be read.
enum class ListFault { None, TooManyTasks, ValuesEndEarly, TimesEndEarly, ItemsEndEarly };

/// Record "e" with its list line.
struct TaskCountRecord {
    int tasksDone = 0;
    TaskLists lists{};
    ListFault fault = ListFault::None;
};

/// Record "c" with its list line.
struct CancelRecord {
    int tasksDone = 0;
    base::Flags<ListFlag> listFlags{};
    std::string variantLetter = "A";
    int modeWord = 0;
    base::Flags<RunState> stateWord1{};
    base::Flags<RunState> stateWord2{};
    TaskLists lists{};
    ListFault fault = ListFault::None;

    /// The cancel record of a run whose values so far are `general`.
    static CancelRecord of(const GeneralResultRecord& general, int tasksDone, TaskLists lists = {});
};

/// An "s" line of 27 columns: something that happened during a run.
struct SwEntry {
    std::string line;

    /// `code` and `text` are one character each.
    static SwEntry make(std::string_view code, std::string_view text, int number, const base::DateTime& when);
    std::string code() const;
    std::string text() const;
    int number() const;
    base::DateTime when() const;
};

/// Record "i": only a demonstration was shown.
struct DemoOnlyRecord {};

}  // namespace formats
