#pragma once

#include "base/flags.h"

/// The option words of the settings file. Each enumerator is a bit number.
namespace formats {

/// Flag word 1.
enum class General {
    ToolOption = 2,  ///< only handed on to the table tools
    MenuHelpLine = 3,
    MaskPersonCode = 4,
    LockTables = 5,  ///< for shared installations; here a table is always locked while it is written
    QuitAfterRun = 6,
    Logbook = 9,
    CancelButton = 11,
    StartWithoutMenu = 12,
    AskMedication = 13,
};

/// Flag word 3.
enum class RunMode2 {
    ChoiceAfterPractice = 0,  ///< no program in use acts on it
};

/// Flag word 4.
enum class RunMode {
    HelpOnRequest = 0,
    HelpAfterAnswer = 1,
    OfferRepeat = 2,
    Adaptive = 3,
    OfferPractice = 4,
    OfferDemonstration = 5,
    SeedFromClock = 6,
    ShowTaskNumber = 7,
    AskToCompare = 8,        ///< the feedback window offers a comparison:
    CompareWithHistory = 9,  ///< with earlier values instead of the norms,
    OwnHistory = 12,         ///< and those the person's own
    QuarterFewerTasks = 10,
    HalfFewerTasks = 11,
    PreferCurrentProgram = 13,
    AllowFullScreenPrograms = 14,
};

/// Flag word 5.
enum class Output {
    CommonHistory = 0,
    GwRecord = 1,
    EwRecord = 2,
    SwRecords = 3,
    ReportLists = 4,
    ReportNorms = 5,
    ReportFormFeed = 6,
    Report = 7,
    ToolOption = 8,  ///< only handed on to the table tools
    EwRecordWhenCancelled = 9,
    ReportDetails = 11,
    PersonalHistory = 12,
    CodeInsteadOfName = 13,
};

/// Flag word 8.
enum class Feedback {
    SuccessSound = 0,
    WarningSound = 1,
    Praise = 2,
    ErrorText = 3,
    Solution = 4,
    AnswerTime = 5,
    Score = 6,
    HelpCount = 7,
    Spare = 8,  ///< has a check box, but no program tests it
    FinalResult = 9,
    FinalComparison = 10,
    WarnOfDefaultPerson = 12,
};

/// A set bit starts the current version of a tool, whose name begins with "6".
enum class Tool {
    Intake = 0,
    Browser = 1,
    Charter = 2,
    Admin = 3,
    Porter = 4,
    Chooser = 5,
};

/// Value 9 of line 1. Files may hold any other number, which counts as First.
enum class VariantMode {
    InTurn = 1,
    PersonChooses = 2,
    First = 3,
    Second = 4,
};

/// What the "Standard" buttons set.
inline constexpr base::Flags<RunMode> standardRunMode(0x3F3);
inline constexpr base::Flags<Output> standardOutput(0x1AFF);
inline constexpr base::Flags<Feedback> standardFeedback(0x7FD);

}  // namespace formats
