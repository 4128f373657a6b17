#include "ddraw/tally/alternative.h"

#include "base/text.h"
#include "ddraw/framework/exercise_file.h"
#include "formats/variant_file.h"
#include "runtime/errors.h"

namespace tally {

Alternative ReadExerciseFile(const ddraw::Session& session) {
    constexpr int mostPieceTypes = 100;
    const ddraw::ExerciseFile file(session, {.firstIndex = 1, .mostLines = 19, .trimmed = true});
    formats::Tokens fields = file.parameters();
    Alternative alternative;
    alternative.options = base::Flags<Option>(ddraw::fntonum(fields.text()));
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
    alternative.palette.useIndexes(file.colourLine(fields.integer()), file.path());
    alternative.texts = {.headline = file.text(1),
                         .secondLine = file.text(2),
                         .speed = file.text(3),
                         .reject = file.text(4),
                         .end = file.text(5),
                         .statistics = {file.text(6), file.text(7), file.text(8), file.text(9), file.text(10)},
                         .duration = file.text(11)};

    if (!(belt.speedAt(BeltSettings::startLevel) > 0)) throw runtime::badFile(file.path(), "the belt does not move");
    if (alternative.variantRows < 1 || alternative.variantRows > formats::maxVariants || belt.pieceTypes < 1 ||
        belt.pieceTypes > mostPieceTypes) {
        throw runtime::badFile(file.path(), "the bitmap needs 1 to 26 rows and 1 to 100 columns");
    }
    return alternative;
}

}  // namespace tally
