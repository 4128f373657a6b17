#include "exercises/6quiz/parameters.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace quiz {

using runtime::require;

namespace {

constexpr int textCapacity = 41;

/// The field before the next separator, and the line behind it. A missing separator is a fault of the list.
std::string cut(std::string& line, std::string_view separator, bool trimmed = true) {
    const size_t at = line.find(separator);
    require(at != std::string::npos, "A question line has a code and a question and an answer");
    std::string field = line.substr(0, at);
    line.erase(0, at + separator.size());
    return trimmed ? base::trim(field) : field;
}

}  // namespace

ListHead readListHead(std::string_view line) {
    ListHead head{.total = base::toInt(base::val(std::string(line))),
                  .answerIsRest = line.find("|2") != line.npos,
                  .backslashFields = line.find("\\s") != line.npos,
                  .hashS = line.find("#s") != line.npos};
    if (const size_t at = line.find('@'); at != line.npos) {
        head.atNumber = base::toInt(base::val(std::string(line.substr(at + 1))));
    }
    return head;
}

Parameters readParameters(runtime::Session& session, const std::function<void(const Parameters&)>& described) {
    // The start form reads the exercise file and the question list without a check of its own: a missing one is an
    // error of the load like any other fault in them.
    const std::string path = session.textFile(session.commandLine.exerciseFile);
    const runtime::Place place(session, session.whereabouts.place, path);
    auto [texts, fields] =
        runtime::openExerciseFile(path, session.codePage(), session.commandLine.alternativeNumber,
                                  {.capacity = textCapacity, .overlong = runtime::Overlong::Refused});
    Parameters parameters{.texts = std::move(texts)};
    parameters.mode = base::Flags<Mode>(formats::fntonum(fields.text()));
    parameters.answerLineCount = fields.integer();
    parameters.studySeconds = fields.number();
    parameters.answerSeconds = fields.number();
    parameters.pauseSeconds = fields.number();
    parameters.tolerance = fields.number();
    parameters.scaleFactor = fields.number();
    parameters.excludeCodes = fields.text();
    parameters.listFile = base::trim(fields.text());
    parameters.fromQuestion = fields.integer();
    parameters.toQuestion = fields.integer();
    require(std::abs(parameters.answerLineCount) <= mostAnswerLines, "A question has at most three answer lines");
    for (std::string& text : parameters.selected) {
        const int number = fields.integer();
        require(number >= 0 && number < textCapacity, "A text number lies between 0 and 40");
        if (number > 0) text = parameters.texts[number];
    }
    if (parameters.columns()) {
        parameters.studyColumns = base::Flags<Column>(formats::fntonum(fields.text()));
        parameters.questionColumns = base::Flags<Column>(formats::fntonum(fields.text()));
        parameters.answerColumns = base::Flags<Column>(formats::fntonum(fields.text()));
    }
    // The option word is read before the palette line, the rest of the record's words after it.
    runtime::noteModeWord(session, parameters.mode.word());
    session.palette.useIndexes(parameters.texts.fromEnd(0));
    described(parameters);

    std::optional<base::FieldReader> file;
    std::optional<runtime::Place> listPlace;
    if (!parameters.listFile.empty()) {
        const std::string listPath = session.textFile(parameters.listFile);
        listPlace.emplace(session, session.whereabouts.place, listPath);
        file = base::FieldReader::open(listPath, session.codePage());
    }
    base::FieldReader& list = file ? *file : fields;
    require(!list.atEnd(), "The alternative has a question list");
    parameters.head = readListHead(list.line());
    while (!list.atEnd()) {
        std::string line = list.line();
        if (runtime::isSectionLine(line, 3)) break;
        parameters.listLines.push_back(std::move(line));
    }
    return parameters;
}

std::vector<Question> loadQuestions(const Parameters& parameters, int first, int most) {
    const std::vector<std::string>& lines = parameters.listLines;
    const size_t recordLines = std::max(parameters.answerLineCount, 0) + 1;
    const std::string_view separator = parameters.head.backslashFields ? "\\" : ",";
    const bool answerIsRest = parameters.head.answerIsRest && !parameters.columns();
    std::vector<Question> questions;
    size_t at = recordLines * static_cast<size_t>(std::max(first, 0));
    int position = first + 1;
    while (at < lines.size() && static_cast<int>(questions.size()) < std::min(most, mostQuestions)) {
        require(at + recordLines <= lines.size(), "The question list ends within a question's answer lines");
        Question question;
        std::string line = lines[at] + std::string(separator);
        for (size_t i = 1; i < recordLines; ++i) question.lines[i - 1] = lines[at + i];
        at += recordLines;
        question.code = cut(line, separator);
        question.question = cut(line, separator);
        if (answerIsRest) {
            question.answer = line.substr(0, line.size() - separator.size());
        } else {
            question.answer = cut(line, separator);
            if (parameters.columns()) question.extra = line.substr(0, line.size() - separator.size());
        }
        const bool excluded = !question.code.empty() && !base::trim(parameters.excludeCodes).empty() &&
                              question.code.find_first_of(parameters.excludeCodes) != std::string::npos;
        if (!excluded) {
            question.position = position;
            questions.push_back(std::move(question));
        }
        ++position;
        if (position == parameters.toQuestion + 2) break;
    }
    return questions;
}

int variantCount(const Parameters& parameters, int taskCount, bool levelsWalk) {
    if (!parameters.has(Mode::Variants) || levelsWalk) return 0;
    require(taskCount > 0 && parameters.head.total >= taskCount, "A variant list holds at least the task count");
    return std::min(parameters.head.total / taskCount, mostVariants);
}

}  // namespace quiz
