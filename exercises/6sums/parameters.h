#pragma once

#include <string>
#include <vector>

#include "base/field_reader.h"
#include "base/flags.h"

namespace sums {

/// In the order of their symbols and of the lowest bits of the mode word.
enum class Operation { Add, Subtract, Multiply, Divide, PercentValue, PercentRate };

/// The other bits of an alternative's first option word.
enum class Mode {
    Fractions = 6,
    Chain = 7,
    TaskList = 8,
    ExplainedList = 9,
    SecondTry = 10,
    OfferExplanation = 11,
    AllowNegative = 12,
    ListHasLevels = 13,
};

/// The bits of its second option word.
enum class Option {
    OneLineTasks = 0,  ///< set by the program, for the result
    PromptSound = 1,
    ContinueLabel = 2,
    CapitalPraise1 = 3,
    CapitalPraise2 = 4,
    DecimalComma = 5,
    AllowZero = 8,
    LargerFirst = 9,
    NoTensCrossing = 10,
    NeedTensCrossing = 11,
    AllowRepeat = 12,
};

/// The fixed texts of the exercise file.
enum class Text {
    FeedbackSecondTries = 0,  ///< "/" stands for all of them, "\" for those of the first half
    SecondTryRule = 1,
    ExplanationRule1 = 2,
    ExplanationRule2 = 3,
    AnswerPrompt = 4,
    SecondTryHint = 5,
    ExplanationQuestion = 7,
    PercentValue = 8,  ///< "/" stands for the rate, "\" for the base
    PercentRate = 9,   ///< "/" stands for the part, "\" for the base
    Symbols = 10,
};

/// What the slots of the palette are used for. Those from 10 up are free for pictures.
enum class Slot {
    Background = 0,
    Text = 1,
    Task = 2,
    Answer = 3,
    Right = 4,
    ExplanationText = 5,
    ExplanationBack = 6,
    Solution = 6,  ///< one-line tasks have no explanations
    Status = 7,
    Wrong = 8,
    Picture = 8,
    Header = 9,
};

enum class Source { Generated, TaskList, ExplainedList };

/// One alternative's parameters, in the order of the file.
struct Parameters {
    base::Flags<Mode> modeWord;
    base::Flags<Option> modeWord2;
    /// The entries of a list, or the numbers of a chain.
    int entryCount = 0;
    int secondsPerPoint = 0;
    int operandDecimals = 0;
    /// Seconds until the next task comes by itself; 0 waits for the client.
    double pauseLength = 0;
    /// The characters that the answer box takes; 0 is no limit.
    int answerLength = 0;
    std::string pictureFile;
    /// Without one, a list follows the parameters.
    std::string listFile;
    /// Counted from the end of the texts.
    int paletteLineIndex = 0;

    bool has(Mode mode) const { return modeWord.has(mode); }
    bool has(Option option) const { return modeWord2.has(option); }
    bool allows(Operation operation) const { return base::isBitSet(modeWord.word(), static_cast<int>(operation)); }
    std::vector<Operation> operations() const;

    Source source() const;
    int operandCount() const { return has(Mode::Chain) ? entryCount : 2; }
    /// A product has the decimals of both its factors.
    int resultDecimals() const;
    bool showsContinueLabel() const { return has(Option::ContinueLabel) || pauseLength < 1; }
};

/// Throws unless tasks can be made and scored with what it reads.
Parameters readParameters(base::FieldReader& fields);

}  // namespace sums
