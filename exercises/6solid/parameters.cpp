#include "exercises/6solid/parameters.h"

#include "base/error.h"
#include "base/file.h"
#include "base/number.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace solid {

int Parameters::asked() const {
    int count = 0;
    for (const Option bit : {Option::AskFaces, Option::AskEdges, Option::AskVertices, Option::AskName})
        count += has(bit) ? 1 : 0;
    return count;
}

Parameters readParameters(runtime::Session& session) {
    // One item stands between the "**" line and the texts.
    auto [texts, fields] = runtime::openExerciseFile(session, {.capacity = 41, .skippedFields = 1});
    Parameters parameters{.texts = std::move(texts), .options = runtime::readOptions<Option>(fields)};
    parameters.display = runtime::readOptions<Display>(fields);
    parameters.timeDivisor = fields.number();
    parameters.answerSeconds = fields.number();
    parameters.pauseSeconds = fields.number();
    parameters.demoSecondsPerTask = fields.number();
    parameters.spinSteps = base::toInt16(fields.number());
    parameters.delayCount = base::toInt(fields.number());
    parameters.solidsFile = fields.text();
    parameters.namesFile = fields.text();
    parameters.firstSolid = base::toInt16(fields.number());
    parameters.lastSolid = base::toInt16(fields.number());
    const int colourLineOffset = base::toInt16(fields.number());
    if (parameters.timeDivisor == 0) throw base::Error(base::ErrorCode::DivisionByZero, "time divisor 0");
    if (parameters.asked() == 0) throw base::Error(base::ErrorCode::DivisionByZero, "no question asked");
    // The colour list is taken once the file is closed and the option word read: a bad index names no file.
    runtime::noteModeWord(session, parameters.options.word());
    const runtime::Place place(session, session.whereabouts.place);
    session.palette.useIndexes(parameters.texts.fromEnd(colourLineOffset));
    return parameters;
}

SolidList readSolids(runtime::Session& session, const Parameters& parameters) {
    // Both files are checked as they are opened, the names file once the solids are read.
    constexpr std::string_view place = "module:fndollar";
    const std::string solidsPath = session.file(formats::Path::VectorPictures, parameters.solidsFile);
    runtime::checkFile(session, solidsPath, place);
    const std::string solids = base::readText(solidsPath, base::CodePage::Oem850);
    const std::string namesPath = session.textFile(parameters.namesFile);
    runtime::checkFile(session, namesPath, place);
    const std::string names = base::readText(namesPath, base::CodePage::Oem850);
    return readSolidRange(solids, names, parameters.firstSolid, parameters.lastSolid, session.random);
}

}  // namespace solid
