#include "ddraw/tally/alternative.h"

#include "base/text.h"
#include "formats/variant_file.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"

namespace tally {

Alternative ReadExerciseFile(runtime::Session& session) {
    constexpr int mostPieceTypes = 100;
    const std::string path = ddraw::exerciseFilePath(session);
    runtime::ExerciseFile file = ddraw::openExerciseFile(
        session, {.capacity = 19, .overlong = runtime::Overlong::Refused, .firstIndex = 1, .trimmed = true});
    formats::Tokens fields = runtime::parameterLine(file);
    Alternative alternative;
    alternative.options = base::Flags<Option>(runtime::fntonumReporting(fields.text()));
    if (alternative.options.has(Option::Refused)) return alternative;

    BeltSettings& belt = alternative.belt;
    belt.defectPercent = static_cast<float>(fields.number());
    fields.skip(2);
    belt.speedBase = static_cast<float>(fields.number()) / session.speedFactor;
    belt.speedStep = static_cast<float>(fields.number()) / session.speedFactor;
    alternative.variantRows = fields.integer();
    belt.pieceTypes = fields.integer();
    fields.skip(2);
    alternative.bitmapPath = session.settings.file(formats::Path::Bitmaps, base::upper(base::trim(fields.text())));
    alternative.palette = runtime::readColourTable(session.settings);
    alternative.palette.useIndexes(file.texts.fromEnd(fields.integer()), path);
    alternative.texts = {.headline = file.texts[1],
                         .secondLine = file.texts[2],
                         .speed = file.texts[3],
                         .reject = file.texts[4],
                         .end = file.texts[5],
                         .statistics = {file.texts[6], file.texts[7], file.texts[8], file.texts[9], file.texts[10]},
                         .duration = file.texts[11]};

    if (!(belt.speedAt(BeltSettings::startLevel) > 0)) throw runtime::badFile(path, "the belt does not move");
    if (alternative.variantRows < 1 || alternative.variantRows > formats::maxVariants || belt.pieceTypes < 1 ||
        belt.pieceTypes > mostPieceTypes) {
        throw runtime::badFile(path, "the bitmap needs 1 to 26 rows and 1 to 100 columns");
    }
    return alternative;
}

}  // namespace tally
