#include "exercises/6region/parameters.h"

#include "base/number.h"
#include "formats/text_file.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace region {
namespace {

constexpr runtime::TextBlockLayout textLayout{.capacity = 17};

}  // namespace

Parameters readParameters(runtime::Session& session) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Parameters p{.texts = std::move(texts)};
    p.modeWord = formats::fntonum(fields.text());
    p.sprayRadius = fields.number();
    p.testStep = fields.number();
    fields.skipFields(3);
    p.helpLimit = base::toInt16(fields.number());
    const int colourLine = base::toInt16(fields.number());
    // The parameter line has set the mode word that a fault in the colours or the values read from it names.
    runtime::noteModeWord(session, p.modeWord);
    for (int count = 2; count <= 7; ++count) {
        if (p.modeWord & (1 << count)) p.counts.push_back(count);
    }
    // Either would leave a task that never ends.
    runtime::require(!p.counts.empty(), "the mode word allows no number of districts (bits 2 to 7)");
    runtime::require(p.testStep > 0 && p.testStep <= 100, "the test step must be above 0");
    runtime::require(p.sprayRadius > 0 && p.sprayRadius <= 100, "the spray radius must be above 0");
    p.helps = session.has(formats::RunMode::HelpOnRequest) && p.helpLimit >= 1;
    session.palette.useIndexes(p.texts.fromEnd(colourLine));
    return p;
}

}  // namespace region
