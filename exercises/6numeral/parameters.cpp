#include "exercises/6numeral/parameters.h"

#include "base/number.h"
#include "base/text.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"

namespace numeral {
namespace {

using runtime::require;

/// A title line, one number a line, and "***".
std::vector<long> readList(const runtime::Session& session, const std::string& name) {
    base::FieldReader file = runtime::openTextFile(session, session.textFile(name));
    file.line();
    std::vector<long> numbers;
    for (std::string line = file.line(); !line.starts_with("***"); line = file.line()) {
        require(numbers.size() < longestList, "A number list holds at most 40 numbers");
        numbers.push_back(static_cast<long>(base::roundHalfEven(base::val(line))));
    }
    return numbers;
}

}  // namespace

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41});
    Parameters parameters{.texts = std::move(texts),
                          .modes = runtime::readOptions<Mode>(fields),
                          .modes2 = runtime::readOptions<Mode2>(fields)};
    session.palette.useIndexes(parameters.texts.fromEnd(0));
    if (parameters.has(Mode2::Explorer)) return parameters;

    parameters.numberMin = static_cast<long>(fields.number());
    parameters.numberMax = static_cast<long>(fields.number());
    parameters.helpSteps = base::toInt16(fields.number());
    parameters.timeLimit = fields.number();
    parameters.continueDelay = fields.number();
    parameters.timeDivisor = fields.number();
    parameters.listFile = base::trim(fields.text());
    parameters.question = fields.text();
    require(parameters.helpSteps >= 0 && parameters.helpSteps <= mostHelpTexts + 1, "At most 4 help texts");
    for (int i = 0; i < parameters.helpSteps; ++i) parameters.helpTexts.push_back(fields.line());

    parameters.adaptive = session.has(formats::RunMode::Adaptive);
    parameters.mouseAnswers = parameters.has(Mode::YesNo) && session.commandLine.mousePresent;
    parameters.helpAllowed = session.has(formats::RunMode::HelpOnRequest) && parameters.helpSteps > 0;
    if (parameters.helpAllowed)
        parameters.helpWeight = static_cast<int>(base::roundHalfEven(10.0 / parameters.helpSteps));

    // The score divides by it, and a draw from an empty range never ends.
    require(parameters.timeDivisor != 0, "The seconds per point must not be 0");
    require(parameters.numberMin >= 0 && parameters.numberMin <= parameters.numberMax, "The number range is empty");
    return parameters;
}

void readNumberList(const runtime::Session& session, Parameters& parameters) {
    if (!parameters.listFile.empty()) parameters.list = readList(session, parameters.listFile);
}

std::string numberSource(const runtime::Session& session, const Parameters& parameters) {
    if (session.phase.practice) return session.texts.practiceTitle;
    return parameters.listFile.empty() ? "random" : parameters.listFile;
}

runtime::DesignLook numberSourceLook(const runtime::Session& session, platform::Colour colour) {
    return {.bounds = {10, 2, 100, 17},
            .font = {.pointSize = 9.75, .bold = true},
            .textColour = colour,
            .visible = session.has(formats::RunMode::ShowTaskNumber)};
}

}  // namespace numeral
