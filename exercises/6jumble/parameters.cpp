#include "exercises/6jumble/parameters.h"

#include "base/code_page.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace jumble {
namespace {

/// The shapes and shades that stand for a field whose alternative offers too few characters of its own.
constexpr char defaultFieldChars[] = {'\xDF', '\xDB', '\x03', '\xB1', '\0'};
constexpr int fewestFieldChars = 4;

}  // namespace

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 30, .firstIndex = 1});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.kind = parameters.has(Option::TextLines)  ? Kind::TextLines
                      : parameters.has(Option::Rotation) ? Kind::SingleCharacter
                                                         : Kind::CharacterField;
    parameters.secondsPerPoint = fields.number();
    // Time would cost no points, or infinitely many.
    runtime::require(parameters.secondsPerPoint > 0, "the seconds per point must be above 0");
    parameters.keys = fields.text();
    if (parameters.keys.size() != keyCount) {
        parameters.keys = "ABCDEF";
        parameters.keysDefaulted = true;
    }
    switch (parameters.kind) {
        case Kind::SingleCharacter: {
            fields.text();
            const int first = fields.integer();
            const int last = fields.integer();
            parameters.letterRange = last - first;
            runtime::require(parameters.letterRange >= 0 && parameters.letterRange < 26,
                             "the letters must lie between A and Z");
            break;
        }
        case Kind::CharacterField:
            parameters.fieldChars = base::encode(fields.text(), session.codePage());
            parameters.firstRandomTask = fields.integer();
            if (parameters.fieldChars.size() < fewestFieldChars) parameters.fieldChars = defaultFieldChars;
            break;
        case Kind::TextLines:
            fields.skipFields(4);
            parameters.lineSizeFactor = fields.number();
            parameters.listName = fields.text();
            runtime::require(parameters.lineSizeFactor > 0, "the line size factor must be above 0");
            break;
    }
    return parameters;
}

}  // namespace jumble
