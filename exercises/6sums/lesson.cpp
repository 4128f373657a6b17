#include "exercises/6sums/lesson.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/media_files.h"
#include "runtime/run/palette.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace sums {
namespace {

Notation notationOf(const runtime::TextBlock& texts) {
    // Older files have the multiplication dot where the code page has a diaeresis sign.
    const auto withDots = [&](Text text) { return base::replace(texts[text], "¨", "·"); };
    return {.operatorSymbols = base::trim(withDots(Text::Symbols)),
            .percentValue = runtime::upperCaseOem(withDots(Text::PercentValue)),
            .percentRate = runtime::upperCaseOem(withDots(Text::PercentRate))};
}

/// An adaptive run of a list draws its tasks by their levels.
bool drawsByLevel(const runtime::Session& session, const Parameters& parameters) {
    return parameters.source() != Source::ExplainedList && session.has(formats::RunMode::Adaptive) &&
           parameters.has(Mode::ListHasLevels);
}

}  // namespace

std::string Lesson::title() const {
    if (!parameters.listFile.empty()) return parameters.listFile;
    std::string operationsText;
    for (const Operation operation : parameters.operations()) {
        operationsText += base::mid(notation.operatorSymbols + "%%", static_cast<int>(operation), 1);
    }
    if (parameters.has(Mode::Fractions)) operationsText += " fractions";
    return operationsText.empty() ? "" : "random " + operationsText;
}

Lesson readLesson(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.skippedFields = 1});
    Lesson lesson{.texts = texts, .parameters = readParameters(fields), .notation = notationOf(texts)};
    const Parameters& parameters = lesson.parameters;
    runtime::require(session.commandLine.taskCount > 0, "the run has no tasks");
    lesson.questionMode = parameters.has(Mode::OfferExplanation) && session.has(formats::RunMode::HelpAfterAnswer);

    if (parameters.source() == Source::Generated) {
        lesson.ranges = readRanges(fields);
        if (session.has(formats::RunMode::Adaptive)) lesson.rangeSteps = computeRangeSteps(parameters, lesson.ranges);
    } else {
        if (drawsByLevel(session, parameters)) lesson.rangeSteps = RangeSteps{};
        // The tasks follow the parameters unless a list file holds them.
        lesson.unreadList = std::move(fields);
    }
    return lesson;
}

void loadTasks(runtime::Session& session, Lesson& lesson) {
    Parameters& parameters = lesson.parameters;
    // The offer of explanations is noted before the list is read; the other state bits after it.
    if (lesson.questionMode) runtime::noteOffer(session, formats::RunState::HelpAfterAnswer);
    if (parameters.source() != Source::Generated) {
        base::FieldReader list = std::move(*lesson.unreadList);
        lesson.unreadList.reset();
        if (!parameters.listFile.empty()) {
            const std::string path = session.textFile(parameters.listFile);
            list = runtime::openTextFile(session, path);
            session.whereabouts.file = path;
            parameters.entryCount = base::toInt16(base::val(list.line()));
        }
        if (parameters.source() == Source::ExplainedList) {
            lesson.explainedTasks = readExplainedList(list, parameters.entryCount);
        } else if (lesson.adaptive()) {
            lesson.levelledTasks = readLevelledList(list, session.codePage());
        } else {
            lesson.unreadList = std::move(list);
        }
    }
}

void loadPicturesAndColours(runtime::Session& session, const Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    // No picture of this file is drawn, but loading it draws random numbers, and so belongs to what a seed means.
    if (parameters.source() != Source::ExplainedList) {
        runtime::loadPictures(session, session.file(formats::Path::VectorPictures, parameters.pictureFile));
    }
    session.palette.useIndexes(lesson.texts.fromEnd(parameters.paletteLineIndex));
}

}  // namespace sums
