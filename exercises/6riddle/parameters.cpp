#include "exercises/6riddle/parameters.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace riddle {
namespace {

constexpr int mostStatementLines = 4;

bool startsSection(std::string_view line) {
    return line.starts_with('*');
}

/// The list's head: its count and, for word guessing, the practice entry.
void readHead(runtime::Session& session, Alternative& alternative, const std::string& listName) {
    Parameters& parameters = alternative.parameters;
    if (!listName.empty()) {
        const std::string path = session.textFile(listName);
        alternative.list = runtime::openTextFile(session, path);
        session.whereabouts.file = path;
        parameters.listCount = base::toInt(base::val(alternative.list.line()));
    } else if (parameters.questionnaire) {
        parameters.listCount = alternative.list.integer();
        const int sections = alternative.list.integer();
        for (int passed = 0; passed < sections; ++passed) runtime::lweg(alternative.list, 3);
    } else {
        parameters.listCount = alternative.list.integer();
    }
    if (!parameters.questionnaire) {
        parameters.practice.word = alternative.list.text();
        parameters.practice.clue = alternative.list.text();
        // An empty word would be solved before any letter was typed, and its letters per hit could not be reckoned.
        runtime::require(!parameters.practice.word.empty(), "the practice word is empty");
    }
}

}  // namespace

Alternative readAlternative(runtime::Session& session, const std::function<void(const Parameters&)>& described) {
    auto [texts, fields] = runtime::openExerciseFile(session);
    Alternative alternative{.parameters = {.questionnaire = session.commandLine.exerciseNumber == questionnaireNumber,
                                           .texts = std::move(texts)},
                            .list = std::move(fields)};
    Parameters& parameters = alternative.parameters;
    base::FieldReader& line = alternative.list;
    parameters.optionWord = formats::fntonum(line.text());
    if (!parameters.questionnaire) {
        line.text();  // a number that has no use
        parameters.letterTimeLimit = line.integer();
        runtime::require(parameters.letterTimeLimit > 0, "the seconds per letter must be above 0");
    }
    const std::string listName = base::trim(line.text());
    session.palette.useIndexes(parameters.texts.fromEnd(0));
    described(parameters);
    readHead(session, alternative, listName);
    return alternative;
}

std::vector<Entry> readEntries(base::FieldReader& list, int skip, int count) {
    list.skipLines(skip);
    std::vector<Entry> entries;
    for (int index = 0; index < count; ++index) {
        Entry entry;
        entry.word = list.text();
        entry.clue = list.text();
        runtime::require(!entry.word.empty(), "a word of the list is empty");
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Statement> readStatements(base::FieldReader& list, int skip, int count) {
    for (int passed = 0; passed < skip; ++passed) runtime::lweg(list, 1);
    std::vector<Statement> statements;
    for (int index = 0; index < count; ++index) {
        Statement lines;
        for (std::string line = list.line(); !startsSection(line); line = list.line()) {
            if (static_cast<int>(lines.size()) < mostStatementLines) lines.push_back(std::move(line));
        }
        statements.push_back(std::move(lines));
    }
    return statements;
}

}  // namespace riddle
