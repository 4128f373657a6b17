#include "exercises/6halt/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"

namespace halt {
namespace {

constexpr runtime::TextBlockLayout textLayout{.capacity = 21};
/// Longer waits are cut to this.
constexpr double longestSeconds = 65;

}  // namespace

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    // The option word and the first state word's input bit stand in the record before the parameter line is read, so
    // that a fault in that line leaves a cancel record that names them.
    runtime::noteModeWord(session, parameters.options.word());
    runtime::noteOffer(session, formats::RunState::MouseOrKeys);
    // Without a task form the start screen would lead nowhere, and with both the line could be neither.
    runtime::require(parameters.has(Option::Digital) != parameters.has(Option::Analog),
                     "the option word must choose either the digital or the analog clock");

    parameters.stopKey = base::toInt16(fields.number());
    if (parameters.digital()) {
        parameters.decimals = base::toInt16(fields.number());
        runtime::require(parameters.decimals >= 0, "the number of decimals cannot be negative");
    } else {
        parameters.minTarget = base::toInt16(fields.number());
        parameters.maxTarget = base::toInt16(fields.number());
        parameters.stepSeconds = std::min(longestSeconds, fields.number());
    }
    parameters.continueDelay = std::min(longestSeconds, fields.number());
    const int colourLineOffset = base::toInt16(fields.number());
    // Read whole, the line gives the list and the analog dial its letter before the error words are looked at.
    runtime::noteLists(session, {formats::ListFlag::Times});
    if (!parameters.digital()) runtime::noteVariantLetter(session, "V");

    if (parameters.digital()) {
        const std::string& words = parameters.texts[Text::ErrorWords];
        const size_t slash = words.find('/');
        runtime::require(slash != std::string::npos, "the error words need a \"/\" where the error stands");
        parameters.errorPrefix = base::trim(words.substr(0, slash));
        parameters.errorSuffix = base::trim(words.substr(slash + 1));
    }
    session.palette.useIndexes(parameters.texts.fromEnd(colourLineOffset));
    return parameters;
}

}  // namespace halt
