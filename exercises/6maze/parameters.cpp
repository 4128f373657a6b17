#include "exercises/6maze/parameters.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "formats/text_file.h"
#include "platform/input.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/person.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace maze {
namespace {

constexpr runtime::TextBlockLayout textLayout{.capacity = 30, .firstIndex = 1};

}  // namespace

Parameters readParameters(runtime::Session& session, const Describe& describe) {
    auto [texts, fields] = runtime::openExerciseFile(session, textLayout);
    Parameters p{.texts = std::move(texts), .mode = runtime::readOptions<Mode>(fields)};
    p.columns = base::toInt16(fields.number());
    p.rows = base::toInt16(fields.number());
    p.secondsPerPoint = fields.number();
    p.helpLimit = std::min(9, base::toInt16(fields.number()));
    p.helpSeconds = fields.number();
    p.helpPenalty = base::toInt(fields.number());
    const int colourLine = base::toInt16(fields.number());
    if (p.has(Mode::FromFile)) p.mazeFile = session.textFile(base::trim(fields.text()));
    runtime::noteModeWord(session, p.mode.word());
    runtime::require(formats::MazeGrid::fits(p.columns, p.rows),
                     "a maze is 2 to 45 columns wide and 2 to 32 rows high");
    // The score takes a point for each so many seconds.
    runtime::require(p.secondsPerPoint > 0, "the seconds that cost a point must be more than 0");
    runtime::require(p.helpSeconds >= 0 && p.helpSeconds <= 60, "a help shows for 0 to 60 seconds");

    p.mouse = session.commandLine.mousePresent;
    p.helps = (p.has(Mode::Help) || (session.has(formats::RunMode::HelpOnRequest) && p.has(Mode::HelpOnRequest))) &&
              p.helpLimit >= 1;
    p.levels = (session.has(formats::RunMode::Adaptive) || p.has(Mode::Levels)) && !p.has(Mode::FromFile);
    // The letter and the first state word stand before the person is read for the log; the list flags and the
    // level come after it, and the colours last.
    describe(p, false);
    if (p.logged()) {
        const runtime::Place place(session, "form1:ReadPdat");
        p.person = runtime::readPerson(session);
    }
    describe(p, true);

    const std::string& colours = p.texts.fromEnd(colourLine);
    session.palette.useIndexes(colours);
    const std::vector<std::string> entries = base::split(formats::unquoted(colours), ',');
    for (const int slot : {0, 2, 3, 1, 4}) {
        p.logPalette.push_back(base::toInt16(base::val(base::at(entries, slot))));
    }

    // The right arrow steers the disc, so it never continues.
    std::vector<std::string> keys;
    for (const std::string& key : base::split(session.texts.continueKeys, ',')) {
        if (base::val(key) != platform::key::right) keys.push_back(key);
    }
    session.texts.continueKeys = base::join(keys, ",");
    return p;
}

}  // namespace maze
