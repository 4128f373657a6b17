#include "exercises/6dates/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace dates {
namespace {

/// Line 0, 7 weekdays, 12 months, 5 day words, 6 phrases, 5 demonstration texts and 9 hints, then lines 1 to 35.
constexpr int fixedTexts = 45;
constexpr runtime::TextBlockLayout textLayout{.capacity = fixedTexts + 45};

void copyTexts(const runtime::TextBlock& texts, int first, std::vector<std::string>& into, int from) {
    for (size_t i = static_cast<size_t>(from); i < into.size(); ++i)
        into[i] = texts[first + static_cast<int>(i) - from];
}

int wordCount(std::string_view text) {
    int count = 0;
    bool inWord = false;
    for (const char c : text) {
        if (c != ' ' && !inWord) ++count;
        inWord = c != ' ';
    }
    return count;
}

}  // namespace

Parameters readParameters(runtime::Session& session, const std::function<void(const Parameters&)>& described) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Parameters p;
    copyTexts(texts, 1, p.weekdays, 0);
    copyTexts(texts, 8, p.months, 1);
    copyTexts(texts, 20, p.dayWords, 1);
    copyTexts(texts, 25, p.phrases, 1);
    copyTexts(texts, 31, p.demoTexts, 0);
    copyTexts(texts, 36, p.hints, 0);
    copyTexts(texts, fixedTexts, p.lines, 1);
    // The second page of the demonstration heads its columns with these three words.
    runtime::require(wordCount(p.demoTexts[1]) >= 3, "the column heads must be three words");

    p.modes = runtime::readOptions<Mode>(fields);
    p.rowsPerTask = std::min(10, base::toInt16(fields.number()));
    runtime::require(p.rowsPerTask >= 1, "a task needs at least one row");
    p.windowStep = std::clamp(base::toInt16(fields.number()), 0, p.rowsPerTask);
    const std::string format = fields.text();
    std::string pad = fields.text();
    p.format = base::setDateFormat(format, std::move(pad), base::SeparatorAt::Searched);
    p.changeChance = fields.number();
    p.repeatPercent = fields.number() * 100;
    p.demoSeconds = fields.number();
    p.timeLimit = fields.number();
    fields.number();  // the palette line: the last line of the block is the one in force
    p.adaptive = p.windowStep == 0 || session.has(formats::RunMode::Adaptive);
    if (p.adaptive) p.windowStep = 0;

    const formats::ExerciseCommandLine& command = session.commandLine;
    runtime::require(command.taskCount * p.rowsPerTask <= formats::maxStoredTasks,
                     "tasks times rows must not exceed " + std::to_string(formats::maxStoredTasks));
    if (session.has(formats::RunMode::OfferPractice) && command.alternativeOption != 0)
        runtime::require(command.alternativeOption * p.rowsPerTask <= formats::maxStoredTasks,
                         "the offered tasks times rows must not exceed " + std::to_string(formats::maxStoredTasks));
    // The palette numbers are taken once the file is closed and the alternative is in the record: a bad one names
    // no file.
    described(p);
    const runtime::Place place(session, session.whereabouts.place);
    session.palette.useIndexes(texts.fromEnd(0));
    return p;
}

}  // namespace dates
