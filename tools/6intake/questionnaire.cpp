#include "tools/6intake/questionnaire.h"

#include <array>
#include <optional>

#include "base/field_reader.h"
#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "tools/6intake/medication_lists.h"

namespace intake {
namespace {

constexpr int unusedHeadNumbers = 17;
constexpr int headTextCount = 17;
enum HeadText {
    Title = 0,
    TextRefusal,
    NumberRefusal,
    ListCaption = 11,
    CancelCaption = 13,
    BackCaption,
    FinishCaption
};

Questionnaire IntakeFirstLines(base::FieldReader& reader) {
    for (int i = 0; i < unusedHeadNumbers; ++i) reader.number();
    std::array<std::string, headTextCount> texts;
    for (std::string& text : texts) text = reader.line();
    return {.title = texts[Title],
            .textRefusal = texts[TextRefusal],
            .numberRefusal = texts[NumberRefusal],
            .listCaption = texts[ListCaption],
            .cancelCaption = texts[CancelCaption],
            .backCaption = texts[BackCaption],
            .finishCaption = texts[FinishCaption],
            .freeValue = reader.integer()};
}

AnswerType typeOf(std::string_view letter) {
    if (letter == "m") return AnswerType::Choice;
    if (letter == "n") return AnswerType::Number;
    if (letter == "s") return AnswerType::Text;
    return letter == "t" ? AnswerType::TextWithList : AnswerType::None;
}

std::vector<Option> readOptions(base::FieldReader& reader) {
    std::vector<Option> options;
    for (std::string text; (text = reader.text()) != "*";) options.push_back({base::trim(text), reader.integer()});
    return options;
}

void readMedicationList(base::FieldReader& reader, Question& question) {
    question.medications = readEntries(reader);
    if (question.medications.empty() || !question.medications.front().starts_with('@')) return;
    question.medFileSpec = base::trim(question.medications.front().substr(1));
    question.medications.clear();
}

/// Nothing at the end line.
std::optional<Question> einlesen(base::FieldReader& reader, const FixedAnswers& inherited) {
    const std::string condition = reader.text();
    if (condition.starts_with("***")) return std::nullopt;
    Question question{.conditionValue = base::toInt(base::val(condition)), .number = reader.integer()};
    if (question.number < 0 || question.number > questionNo::highest) {
        throw base::Error(base::ErrorCode::SubscriptOutOfRange);
    }
    const std::string letter = base::lower(reader.text());
    question.type = typeOf(letter);
    question.maxLength = base::toInt16(reader.number());
    question.maxValue = reader.integer();
    question.fixed = base::contains("ts", letter) ? FixedAnswers{reader.text(), reader.text(),
                                                                 base::trim(reader.text()), base::trim(reader.text())}
                                                  : inherited;
    for (std::string line; (line = reader.line()) != "*";) question.lines.push_back(base::trim(line));
    if (question.type == AnswerType::Choice) question.options = readOptions(reader);
    if (question.type == AnswerType::TextWithList) readMedicationList(reader, question);
    return question;
}

}  // namespace

Questionnaire readQuestionnaire(runtime::Session& session, const std::string& modeWord) {
    const std::string path = session.textFile(modeWord + (session.has(formats::General::Logbook) ? "J" : ""));
    auto reader = base::FieldReader::open(path, session.codePage());
    Questionnaire questionnaire = IntakeFirstLines(reader);

    const runtime::Place place(session, "form1:einlesen", path);
    FixedAnswers inherited;
    while (std::optional<Question> question = einlesen(reader, inherited)) {
        inherited = question->fixed;
        questionnaire.questions.push_back(std::move(*question));
    }
    runtime::require(!questionnaire.questions.empty(), "No questions");
    return questionnaire;
}

}  // namespace intake
