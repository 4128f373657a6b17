#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"

namespace formats {

inline constexpr std::string_view prbFileName = "prb";

/// "prb" in the language folder: the texts that all exercises share. The numbers are positions in the file.
struct PrbTexts {
    std::string practiceTitle;            ///< 1: its first letter marks the task numbers of a practice run
    std::string practiceQuestion;         ///< 2
    std::string yesWord;                  ///< 3
    std::string noWord;                   ///< 4
    std::string practiceEndText;          ///< 5
    std::string praiseLine;               ///< 6
    std::string errorLine;                ///< 7
    std::string solutionLead;             ///< 8: before the right answer
    std::string timeLead;                 ///< 11: "Time:" 2.5 " sec"
    std::string timeUnit;                 ///< 12
    std::string scoreLead;                ///< 13: "Score:" 110 " points"
    std::string scoreUnit;                ///< 14
    std::string scoringLine1;             ///< 15: two lines below the instruction,
    std::string scoringLine2;             ///< 16
    std::string timeCostLead;             ///< 17: and a third around the seconds that cost a point
    std::string timeCostTail;             ///< 18: its form for 1, "|", its plural (base::formForCount)
    std::string tallyLead;                ///< 19: "Of" 20 "answers" 15 "were right"
    std::string tallyMiddle;              ///< 20
    std::string tallyTail;                ///< 21
    std::string totalScoreLead;           ///< 23
    std::string variantQuestion;          ///< 25
    std::string badCharsLead;             ///< 28: around typed characters that do not belong in an answer
    std::string badCharsTail;             ///< 29
    std::string waitText;                 ///< 30: while the next task comes by itself
    std::string helpHint;                 ///< 31
    std::string helpCostLead;             ///< 32: before the points that a help costs
    std::string scoreUnitOne;             ///< 33: the score unit after the number 1
    std::string helpCountLead;            ///< 36
    std::string demoDurationLead;         ///< 37: before the seconds that a demonstration ran
    std::string repeatLead;               ///< 38: "Of" 10 "tasks" 3 "were not solved."
    std::string repeatMiddle;             ///< 39
    std::string repeatTail;               ///< 40
    std::string repeatNote;               ///< 41
    std::string repeatQuestion;           ///< 42: without its question mark
    std::string deviationLead;            ///< 45
    std::string meanDeviationLead;        ///< 46
    std::string clockLead;                ///< 47: around seconds, both those passed and those left
    std::string clockTail;                ///< 48
    std::string longAnswerLead;           ///< 49
    std::string firstLetterLead;          ///< 50
    std::string lastLetterLead;           ///< 51
    std::string finalPercentLead;         ///< 52
    std::string interimPercentLead;       ///< 53
    std::string rightAnswerLead;          ///< 54
    std::string demoOfferLine1;           ///< 55: " /" stands for the minutes
    std::string demoOfferLine2;           ///< 56
    std::string demoQuestion;             ///< 57
    std::string demoEndText;              ///< 58
    std::string okCaption;                ///< 59
    std::string helpCaption;              ///< 60
    std::string cancelCaption;            ///< 61
    std::string closeCaption;             ///< 62
    std::string pageForwardCaption;       ///< 68: the first letters of these five are their keys
    std::string pageBackCaption;          ///< 69
    std::string endDemoCaption;           ///< 70
    std::string nextCaption;              ///< 71
    std::string backCaption;              ///< 72
    std::string continueCaption;          ///< 73
    std::string continueKeys;             ///< 74: key codes, separated by commas
    std::string secondsLeftText;          ///< 75: "/" stands for the seconds
    std::string instructionAgainCaption;  ///< 77
    std::string startExerciseCaption;     ///< 78

    /// The upper-case first letters of the two words; 0 for an empty word.
    char32_t yesKey() const;
    char32_t noKey() const;
    /// The praise and error lines without their exclamation marks.
    std::string praiseText() const;
    std::string errorText() const;
    bool isContinueKey(int keyCode) const;
    /// The score unit that reads right after the number: the singular for 1, where the file has one.
    const std::string& scoreUnitFor(int count) const;
};

/// The forms-based programs read fields behind line 10 and need 74; the full-screen programs read all 78 as lines.
enum class PrbReading { Fields, Lines };

/// Throws base::Error with the path as its detail: InputPastEnd for a short file.
PrbTexts prbinput(std::string_view path, base::CodePage page, PrbReading reading = PrbReading::Fields);

}  // namespace formats
