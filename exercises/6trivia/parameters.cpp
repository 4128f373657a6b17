#include "exercises/6trivia/parameters.h"

#include <algorithm>
#include <optional>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/session.h"
#include "runtime/run/texts.h"

namespace trivia {

using runtime::require;

namespace {

constexpr int mostTextLines = 559;

template <class Read>
auto readCounted(base::FieldReader& source, int count, Read read) {
    std::vector<decltype(read(source))> items;
    for (int i = 0; i < count; ++i) items.push_back(read(source));
    return items;
}

/// Items that follow the alternative's line: as many as there are tasks, or fewer when the next alternative or the end
/// of the file comes first.
template <class Read>
auto readInline(base::FieldReader& source, int most, Read read) {
    std::vector<decltype(read(source))> items;
    while (static_cast<int>(items.size()) < most && !source.atEnd()) {
        base::FieldReader ahead = source;
        const std::string next = ahead.line();
        if (runtime::isSectionLine(next, 3) || (base::trim(next).empty() && ahead.atEnd())) break;
        items.push_back(read(source));
    }
    return items;
}

/// The head that reading and poem variants share: help steps, times (a reading text has one of its own), the item
/// file and the colour line.
void readTextHead(Parameters& parameters, base::FieldReader& fields) {
    parameters.helpSteps = base::toInt16(fields.number());
    fields.skipFields(3);
    if (parameters.kind == Kind::Reading) parameters.readingTimeLimit = fields.number();
    parameters.taskTimeLimit = fields.number();
    parameters.autoPause = fields.number();
    parameters.secondsPerPoint = fields.integer();
    parameters.itemFile = base::trim(fields.text());
    fields.skipFields(1);
    const int paletteOffset = fields.integer();
    parameters.colours = parameters.texts.fromEnd(paletteOffset);
    require(parameters.secondsPerPoint != 0, "The seconds per point must not be 0");
}

/// A reading variant: help steps, times, the file with the text and its questions, and the colour line.
Parameters readReading(runtime::Session& session, Parameters parameters, base::FieldReader& fields) {
    parameters.kind = Kind::Reading;
    readTextHead(parameters, fields);
    parameters.shuffle = parameters.has(Option::ShuffleReadingEntries);
    parameters.formulas = base::lower(parameters.itemFile).find("potenz") != std::string::npos;

    const runtime::Place place(session, "Form1: sles");
    // The text and its questions stand in a file of their own behind a line with the count of questions, or follow
    // the alternative's line.
    std::optional<base::FieldReader> file;
    if (!parameters.itemFile.empty()) {
        file = runtime::openTextFile(session, session.textFile(parameters.itemFile));
        const int questions = base::toInt(base::val(file->line()));
        session.phase.taskCount = std::min(session.phase.taskCount, questions);
    }
    base::FieldReader& source = file ? *file : fields;
    std::vector<std::string> fileLines;
    for (;;) {
        require(!source.atEnd(), "A reading text ends with a line \"*\"");
        std::string line = source.line();
        if (line.starts_with('*')) break;
        if (line.starts_with("...")) ++parameters.pageCount;
        fileLines.push_back(std::move(line));
        require(fileLines.size() <= mostTextLines, "A reading text has at most 559 lines");
    }
    parameters.textLines = shownTextLines(fileLines);
    parameters.items = file ? readCounted(*file, session.phase.taskCount, readItem)
                            : readInline(fields, session.phase.taskCount, readItem);
    return parameters;
}

/// A poem variant: help steps, times, the poem file and the colour line.
Parameters readPoems(runtime::Session& session, Parameters parameters, base::FieldReader& fields) {
    parameters.kind = Kind::Poems;
    readTextHead(parameters, fields);
    parameters.shuffle = parameters.has(Option::ShufflePoemChoices);

    const runtime::Place place(session, "Form1: sged");
    // Poems in a file of their own have a head line with their count, the question and its font; poems that follow
    // the alternative's line have neither question nor count.
    if (parameters.itemFile.empty()) {
        parameters.poems = readInline(fields, session.phase.taskCount, readPoem);
        return parameters;
    }
    base::FieldReader file = runtime::openTextFile(session, session.textFile(parameters.itemFile));
    parameters.poemHead = readPoemFileHead(file.line());
    parameters.poems = readCounted(file, parameters.poemHead.count, readPoem);
    return parameters;
}

}  // namespace

std::vector<std::string> shownTextLines(const std::vector<std::string>& fileLines) {
    const std::string blanks(59, ' ');
    size_t first = 0;
    while (first < fileLines.size() && fileLines[first].find(blanks) != std::string::npos) ++first;
    std::vector<std::string> lines;
    for (size_t i = first + 1; i < fileLines.size(); ++i) {
        std::string line = fileLines[i];
        const size_t size = line.size();
        if ((size >= 8 && line.compare(size - 8, 4, "page") == 0) || line.find("pág") != std::string::npos) {
            line = base::trim(line.substr(0, size >= 8 ? size - 8 : 0)) + std::string(20, ' ');
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41, .overlong = runtime::Overlong::Refused});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    const int exercise = session.commandLine.exerciseNumber;
    require(exercise == 5 || exercise == 6 || exercise == 8,
            "Knowledge questions are exercise 5; poems 6 and reading texts 8");
    if (exercise == 8 || exercise == 6) {
        parameters = exercise == 8 ? readReading(session, std::move(parameters), fields)
                                   : readPoems(session, std::move(parameters), fields);
        require(parameters.itemCount() > 0, "The alternative has no questions");
        session.phase.taskCount = std::min(session.phase.taskCount, parameters.itemCount());
        parameters.helpOn = session.has(formats::RunMode::HelpOnRequest) && parameters.helpSteps != 0;
        return parameters;
    }
    fields.skipFields(1);
    int itemCount = fields.integer();
    parameters.helpSteps = base::toInt16(fields.number());
    parameters.taskTimeLimit = fields.number();
    parameters.autoPause = fields.number();
    parameters.secondsPerPoint = fields.integer();
    fields.skipFields(4);
    parameters.itemFile = base::trim(fields.text());
    fields.skipFields(1);
    const int paletteOffset = fields.integer();
    parameters.colours = parameters.texts.fromEnd(paletteOffset);
    // The score divides by it.
    require(parameters.secondsPerPoint != 0, "The seconds per point must not be 0");

    if (!parameters.itemFile.empty()) {
        const runtime::Place place(session, "Form1: swis");
        base::FieldReader file = runtime::openTextFile(session, session.textFile(parameters.itemFile));
        const int inFile = base::toInt(base::val(file.line()));
        if (itemCount < 1) itemCount = inFile;
        itemCount = std::min(itemCount, inFile);
        for (int i = 0; i < itemCount; ++i) parameters.items.push_back(readItem(file));
    } else {
        for (int i = 0; i < itemCount; ++i) parameters.items.push_back(readItem(fields));
    }
    require(!parameters.items.empty(), "The alternative has no questions");
    parameters.shuffle = parameters.has(Option::ShuffleEntries);
    // Fewer questions than tasks make one shorter variant.
    session.phase.taskCount = std::min(session.phase.taskCount, static_cast<int>(parameters.items.size()));
    require(session.phase.taskCount > 0, "The run has no tasks");
    parameters.helpOn = session.has(formats::RunMode::HelpOnRequest) && parameters.helpSteps != 0;
    return parameters;
}

std::vector<int> variantBlock(int itemCount, int taskCount, int variant) {
    const int variants = std::clamp(itemCount / taskCount, 1, mostVariants);
    const int first = (variant - 1) * (itemCount / variants);
    std::vector<int> block;
    for (int i = 0; i < taskCount && first + i < itemCount; ++i) block.push_back(first + i);
    return block;
}

}  // namespace trivia
