#include "exercises/6angle/parameters.h"

#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"

namespace angle {

const std::string& Parameters::text(Text degrees) const {
    constexpr int radianShift = static_cast<int>(Text::Instruction) - static_cast<int>(Text::RadianInstruction);
    return texts[static_cast<int>(degrees) - (radians ? radianShift : 0)];
}

std::vector<std::string> Parameters::helpTexts() const {
    const int first = static_cast<int>(radians ? Text::RadianHelp : Text::Help);
    return {texts[first], texts[first + 1], texts[first + 2]};
}

void deriveFromOptions(Parameters& parameters) {
    const int word = parameters.options.word();
    const auto bit = [word](int first, int offset) { return (word >> (first + offset) & 1) != 0; };
    parameters.radians = parameters.has(Option::Radians);
    for (int direction = 0; direction < 5; ++direction) {
        if (bit(static_cast<int>(Option::FirstDirection), direction))
            parameters.firstDirections.push_back(direction * 45);
    }
    constexpr int raises[] = {1, 2, 10};
    constexpr int lowerings[] = {1, 90, 180};
    for (int step = 0; step < 3; ++step) {
        if (bit(static_cast<int>(Option::RaiseMinimum), step)) parameters.minAngle += raises[step];
        if (bit(static_cast<int>(Option::LowerMaximum), step)) parameters.maxAngle -= lowerings[step];
    }
}

Parameters readParameters(runtime::Session& session) {
    // One item stands between the "**" line and the texts.
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41, .skippedFields = 1});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.style = runtime::readOptions<Style>(fields);
    parameters.helpSteps = base::toInt16(fields.number());
    parameters.timeLimit = fields.number();
    parameters.pauseSeconds = fields.number();
    const int colourLineOffset = base::toInt16(fields.number());

    deriveFromOptions(parameters);
    session.palette.useIndexes(parameters.texts.fromEnd(colourLineOffset));
    return parameters;
}

}  // namespace angle
