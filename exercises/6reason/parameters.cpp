#include "exercises/6reason/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"

namespace reason {
namespace {

constexpr runtime::TextBlockLayout textLayout{.capacity = 21, .overlong = runtime::Overlong::Refused};

void readConceptHeader(Parameters& parameters, base::FieldReader& file) {
    parameters.choiceCount = base::toInt16(file.number());
    file.skipFields(1);
    parameters.timeLimit = base::ROUNDX(file.number(), 0);
    parameters.feedbackPause = file.number();
    parameters.scoreDivisor = file.number();
    parameters.recordFile = base::trim(file.text());
    const int paletteOffset = base::toInt16(file.number());
    if (parameters.recordFile.empty()) parameters.fileTaskCount = base::toInt16(file.number());
    parameters.colours = parameters.texts.fromEnd(paletteOffset);
    runtime::require(parameters.choiceCount >= 2 && parameters.choiceCount <= mostChoices,
                     "a concept task has 2 to 10 choices");
}

void readLogicHeader(Parameters& parameters, base::FieldReader& file) {
    parameters.statementCount = base::toInt16(file.number());
    parameters.questionField = base::toInt16(file.number());
    parameters.timeLimit = file.number();
    parameters.feedbackPause = file.number();
    parameters.scoreDivisor = file.number();
    parameters.recordFile = base::trim(file.text());
    parameters.fileTaskCount = base::toInt16(file.number());
    file.skipFields(1);
    const int paletteOffset = base::toInt16(file.number());
    parameters.colours = parameters.texts.fromEnd(paletteOffset);
    parameters.choiceCount = logicAnswerCount;
    runtime::require(parameters.statementCount >= 1 && parameters.statementCount <= mostStatements,
                     "a logic task has 1 to 9 statements");
    runtime::require(parameters.questionField >= 0 && parameters.questionField <= parameters.texts.lastIndex(),
                     "the question of the logic tasks is no text of the file");
}

void readSayingHeader(runtime::Session& session, Parameters& parameters, base::FieldReader& file) {
    parameters.demoSeconds = file.number();
    parameters.recordFile = base::trim(file.text());
    const int paletteOffset = base::toInt16(file.number());
    parameters.colours = parameters.texts.fromEnd(paletteOffset);
    // The browser reads nothing more before its colours.
    if (parameters.browser()) session.palette.useIndexes(parameters.colours);
    parameters.choiceCount = sayingChoiceCount;
    if (parameters.browser()) {
        while (!file.atEnd()) {
            const std::string line = file.line();
            if (line.starts_with('*')) break;
            if (static_cast<int>(parameters.categories.size()) < mostCategories) parameters.categories.push_back(line);
        }
    }
    runtime::require(!parameters.recordFile.empty(), "the alternative names no file of sayings");
}

}  // namespace

Alternative readAlternative(runtime::Session& session) {
    const int number = session.commandLine.exerciseNumber;
    runtime::require(number == static_cast<int>(Exercise::Concepts) || number == static_cast<int>(Exercise::Sayings) ||
                         number == static_cast<int>(Exercise::Logic),
                     "this program has no exercise of that number");
    auto [texts, file] = runtime::openExerciseFile(session, textLayout);
    Parameters parameters{.exercise = static_cast<Exercise>(number),
                          .texts = std::move(texts),
                          .options = runtime::readOptions<Option>(file)};
    const int taskCount = session.commandLine.taskCount;
    switch (parameters.exercise) {
        case Exercise::Concepts:
            readConceptHeader(parameters, file);
            runtime::require(taskCount >= 1 && taskCount <= mostRows, "a run has 1 to 40 tasks");
            runtime::require(parameters.scoreDivisor > 0, "the seconds that cost a point must be more than 0");
            break;
        case Exercise::Logic:
            readLogicHeader(parameters, file);
            runtime::require(taskCount >= 1, "a run has at least one task");
            runtime::require(parameters.scoreDivisor > 0, "the seconds that cost a point must be more than 0");
            break;
        case Exercise::Sayings:
            readSayingHeader(session, parameters, file);
            if (!parameters.browser()) {
                runtime::require(taskCount >= 1 && taskCount + sayingDistractors <= mostRows,
                                 "a run of sayings has 1 to 24 tasks");
            }
            break;
    }
    return {std::move(parameters), std::move(file)};
}

void openRecords(runtime::Session& session, Alternative& alternative) {
    Parameters& parameters = alternative.parameters;
    if (parameters.recordFile.empty()) return;
    const std::string path = session.textFile(parameters.recordFile);
    if (parameters.exercise == Exercise::Sayings) {
        // A missing file of sayings is a fault of the step that reads it, not one that is looked for.
        const runtime::Place place(session, "Form1: swei", path);
        alternative.records = base::FieldReader::open(path, session.codePage());
        parameters.fileTaskCount = base::toInt16(alternative.records.number());
        return;
    }
    const auto place = parameters.exercise == Exercise::Concepts ? "Form1: sbeg" : "Form1: slog";
    alternative.records = runtime::openTextFile(session, path, place);
    parameters.fileTaskCount = base::toInt16(base::val(alternative.records.line()));
}

namespace {

ConceptTask readConceptTask(base::FieldReader& records, int choiceCount) {
    ConceptTask task;
    const std::string letter = base::trim(records.text());
    runtime::require(letter.size() == 1, "a concept task's solution is one letter");
    task.solution = std::tolower(static_cast<unsigned char>(letter[0])) - 'a';
    runtime::require(task.solution >= 0 && task.solution < choiceCount, "a concept task's solution is no choice");
    for (int choice = 0; choice < choiceCount; ++choice) task.choices.push_back(records.text());
    task.explanation = base::trim(records.line());
    return task;
}

}  // namespace

std::vector<ConceptTask> readConceptTasks(base::FieldReader& records, const Parameters& parameters, int taskCount,
                                          int variants, int variant) {
    std::vector<ConceptTask> tasks{readConceptTask(records, parameters.choiceCount)};
    records.skipLines(3 * (parameters.fileTaskCount / variants) * (variant - 1));
    for (int row = 1; row <= taskCount; ++row) tasks.push_back(readConceptTask(records, parameters.choiceCount));
    return tasks;
}

std::vector<LogicTask> readLogicTasks(base::FieldReader& records, const Parameters& parameters, int rows) {
    runtime::require(rows <= mostRows, "a logic run and its practice have at most 40 tasks");
    std::vector<LogicTask> tasks;
    for (int row = 0; row < rows; ++row) {
        LogicTask task;
        for (int statement = 0; statement < parameters.statementCount; ++statement) {
            task.statements.push_back(records.text());
        }
        task.solution = base::trim(records.text());
        tasks.push_back(std::move(task));
    }
    return tasks;
}

namespace {

Saying readSaying(base::FieldReader& records) {
    Saying saying;
    saying.match = base::trim(records.line());
    saying.firstPart = base::trim(records.line());
    saying.secondPart = base::trim(records.line());
    return saying;
}

}  // namespace

std::vector<Saying> readSayings(base::FieldReader& records, int count, int taskCount, int variants, int variant) {
    records.skipLines(4 * (count / variants) * (variant - 1));
    std::vector<Saying> sayings;
    for (int row = 0; row < taskCount + sayingDistractors; ++row) {
        records.skipLines(1);
        sayings.push_back(readSaying(records));
    }
    return sayings;
}

std::optional<Saying> nextSayingOf(base::FieldReader& records, int category) {
    while (!records.atEnd()) {
        const int number = base::toInt16(base::val(records.line()));
        if (number == -1 || records.atEnd()) return std::nullopt;
        Saying saying = readSaying(records);
        // A record that nothing follows, not even the closing -1, is not shown.
        if (records.atEnd()) return std::nullopt;
        if (number == category) return saying;
    }
    return std::nullopt;
}

}  // namespace reason
