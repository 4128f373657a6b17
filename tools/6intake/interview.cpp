#include "tools/6intake/interview.h"

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/person_files.h"

namespace intake {
namespace {

bool isCodeCharacter(char32_t character) {
    return (character >= '@' && character <= 'Z') || base::isDigit(character) ||
           base::contains("-_$#", base::toUtf8(character));
}

}  // namespace

Interview::Interview(Questionnaire questionnaire, const Arguments& arguments, formats::VvorSettings settings)
    : questionnaire_(std::move(questionnaire)),
      newPerson_(arguments.entersNewPerson()),
      settings_(std::move(settings)),
      vvorDirectory_(arguments.vvorDirectory) {
    answers_.texts[questionNo::code] = arguments.personCode;
}

std::optional<std::string> Interview::answer(const Input& input) {
    inputs_[question().number] = input;
    if (auto refusal = WerteHolen(input)) return refusal;
    const std::vector<Question>& questions = questionnaire_.questions;
    size_t next = history_.back() + 1;
    while (next < questions.size() && !isAsked(questions[next])) skip(questions[next++]);
    finished_ = next == questions.size();
    if (!finished_) history_.push_back(next);
    return std::nullopt;
}

void Interview::goBack() {
    if (canGoBack()) history_.pop_back();
}

std::optional<std::string> Interview::WerteHolen(const Input& input) {
    const Question& asked = question();
    int& number = answers_.numbers[asked.number];
    std::string& text = answers_.texts[asked.number];
    switch (asked.type) {
        case AnswerType::Choice:
            number = input.row < 0 || asked.options.empty() ? 0 : base::at(asked.options, input.row).code;
            break;
        case AnswerType::Number: {
            const double value = base::roundHalfEven(base::val(input.text));
            const bool inRange = value > 0 && value <= asked.maxValue;
            if (!inRange && value != questionnaire_.freeValue) return questionnaire_.numberRefusal;
            number = base::toInt(value);
            break;
        }
        case AnswerType::Text:
            text = input.text.empty() ? asked.fixed.defaultText : input.text;
            if (!acceptsText(text)) return questionnaire_.textRefusal;
            if (auto refusal = leftFilesRefusal(text)) return refusal;
            break;
        case AnswerType::TextWithList:
            text = input.text;
            break;
        case AnswerType::None:
            break;
    }
    return std::nullopt;
}

bool Interview::acceptsText(const std::string& text) const {
    if (text == question().fixed.forbiddenText) return false;
    if (question().number != questionNo::code) return true;
    if (!formats::isSafePersonCode(text)) return false;
    const bool known = base::fileExists(settings_.file(formats::Path::PersonCodes, text));
    // A new person is handed nobody else's series, value histories or report, now or later: in a data folder with
    // codes of its own, a code of the installation's persons is in use where the two share these folders.
    if (!newPerson_) return known;
    return !known && formats::installationPersonSharingFiles(settings_, vvorDirectory_, text).empty();
}

std::optional<std::string> Interview::leftFilesRefusal(const std::string& code) const {
    if (!newPerson_ || question().number != questionNo::code) return std::nullopt;
    // Files that a deletion left, or that a person of the same code elsewhere has, would become the new person's.
    // They are named, since no person has the code and the user has to find them.
    const std::vector<std::string> files = formats::personalFilesOf(settings_, vvorDirectory_, code);
    if (files.empty()) return std::nullopt;
    return formats::leftFilesRefusal(code, files, settings_.languageCode == "D");
}

bool Interview::isAsked(const Question& question) const {
    const int condition = question.conditionValue;
    return condition == 0 ||
           (condition > 0 && question.number > 1 && answers_.numbers[question.number - 1] == condition);
}

void Interview::skip(const Question& question) {
    if (question.number < questionNo::medicationText) {
        answers_.numbers[question.number] = question.conditionValue;
        return;
    }
    const bool noMedication = question.number == questionNo::medicationText && question.conditionValue > 0;
    answers_.texts[question.number] = noMedication ? question.fixed.skipText10 : question.fixed.skipText;
    // It may have been answered before a step back changed the way.
    answers_.numbers[question.number] = formats::PersonData::unanswered;
}

std::optional<std::u32string> filterCharacter(const Question& question, char32_t typed, bool boxIsEmpty,
                                              base::CodePage page) {
    const auto onlyIf = [](bool accepted, std::u32string entered) {
        return accepted ? std::optional(std::move(entered)) : std::nullopt;
    };
    if (typed < ' ') return std::u32string(1, typed);
    if (question.type == AnswerType::Number)
        return onlyIf(base::isDigit(typed) || (typed == '-' && boxIsEmpty), std::u32string(1, typed));
    if (typed == ',') typed = '.';
    if (question.maxValue != 0) typed = base::upper(typed);
    // A character without a stored form of its own would be stored as a question mark.
    if (!base::hasStoredForm(typed, page)) return std::nullopt;
    std::u32string entered = base::codePoints(base::storedForm(typed, page));
    if (question.maxValue != 0)
        std::ranges::transform(entered, entered.begin(), [](char32_t c) { return base::upper(c); });
    if (question.number == questionNo::code) return onlyIf(std::ranges::all_of(entered, isCodeCharacter), entered);
    // A typographic quote is stored as the plain one, which the answer files use to enclose texts.
    return onlyIf(entered.find(U'"') == std::u32string::npos, entered);
}

}  // namespace intake
