#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/run/session.h"

namespace intake {

/// Questions with a fixed meaning. Numbers 1 to 9 are the nine values of a person file.
namespace questionNo {
constexpr int medication = 9;
constexpr int medicationText = 10;
constexpr int name = 11;
constexpr int code = 12;
constexpr int highest = 54;
}  // namespace questionNo

enum class AnswerType { Choice, Number, Text, TextWithList, None };

struct Option {
    std::string text;
    int code = 0;
};

/// The answers that a questionnaire gives by itself. A question that is not typed as text inherits those before it.
struct FixedAnswers {
    std::string skipText;
    /// For the medication text when its condition is not met.
    std::string skipText10;
    std::string defaultText;
    std::string forbiddenText;
};

struct Question {
    /// 0: always asked. Above 0: asked when it is the answer to the question numbered one less. Below 0: never asked.
    int conditionValue = 0;
    int number = 0;
    AnswerType type = AnswerType::None;
    int maxLength = 0;
    /// The largest number; for a text, anything but 0 asks for capitals.
    int maxValue = 0;
    FixedAnswers fixed;
    std::vector<std::string> lines;
    std::vector<Option> options;
    /// The list of a TextWithList question: a file in the text base, where "*" is the chosen code, or its own entries.
    std::string medFileSpec;
    std::vector<std::string> medications;
};

struct Questionnaire {
    std::string title;
    std::string textRefusal;
    std::string numberRefusal;
    std::string listCaption;
    std::string cancelCaption;
    std::string backCaption;
    std::string finishCaption;
    /// Accepted for any number, whatever its range.
    int freeValue = 0;
    /// At least one.
    std::vector<Question> questions;
};

/// Reads the questionnaire of a mode from the language folder: the longer one when the logbook is kept.
Questionnaire readQuestionnaire(runtime::Session& session, const std::string& modeWord);

}  // namespace intake
