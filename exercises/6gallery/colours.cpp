#include "exercises/6gallery/colours.h"

#include "runtime/patterns/tile_pattern.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"
#include "runtime/run/texts.h"
#include "vector/header_colours.h"

namespace gallery {
namespace {

constexpr int greySlot = 12;

/// The header is "-,sets,indexes per set,fewest colours," and the sets, each beginning with its background.
Slots setOrbitColours(runtime::Session& session, std::string_view header) {
    runtime::CommaList fields(header);
    fields.text();
    const int sets = fields.integer();
    const int setLength = fields.integer();
    const int fewest = fields.integer();
    runtime::require(setLength > 0 && fewest >= 0 && setLength <= fields.remaining(), "The colour sets are wrong");
    const int setsSkipped = session.random.below(sets);
    const int colours = fewest + 1 + session.random.below(setLength - fewest - 1);

    for (int set = 0; set < setsSkipped; ++set) {
        for (int index = 0; index < setLength; ++index) fields.text();
    }
    runtime::Palette& palette = session.palette;
    for (int slot = 0; slot <= colours; ++slot) palette.set(slot, palette.tableEntry(fields.integer()));
    runtime::useCaptionColours(palette);
    return {.ink = 1, .caption = 1, .counter = greySlot, .orbitColours = colours};
}

/// The counter is grey, or black on a grey background.
int counterSlot(const vec::HeaderColours& colours) {
    constexpr int black = 0, grey = 7;
    const int wanted = colours.indexes[0] == grey ? black : grey;
    for (int slot = 15; slot >= 0; --slot) {
        if (colours.indexes[slot] == wanted) return slot;
    }
    return 15;
}

Slots setvecpal(runtime::Palette& palette, int paletteLine, const runtime::TextBlock& texts, std::string_view header) {
    vec::HeaderColours colours;
    if (paletteLine <= 0) {
        palette.useIndexes(texts.fromEnd(paletteLine));
        runtime::CommaList fields(texts.fromEnd(paletteLine));
        for (int& index : colours.indexes) index = fields.integer();
    } else if (vec::hasColours(header)) {
        palette.useHeader(header);
        colours = vec::readHeaderColours(header);
    }
    return {.ink = 1, .caption = 1, .counter = counterSlot(colours)};
}

}  // namespace

Slots setUpColours(runtime::Session& session, const Parameters& parameters, const runtime::TextBlock& texts,
                   std::string_view header) {
    runtime::Palette& palette = session.palette;
    switch (parameters.kind) {
        case Kind::Orbits:
            return setOrbitColours(session, header);
        case Kind::Vectors:
            return setvecpal(palette, parameters.paletteLine, texts, header);
        case Kind::Bitmaps:
            runtime::GetEdateiColors(session, texts.fromEnd(parameters.paletteLine));
            return {.caption = 1};
        case Kind::Blocks:
            runtime::setupNextItem(session, header, 0);
            palette.set(runtime::Palette::background, palette.tableEntry(0));
            return {.counter = greySlot};
        case Kind::Words:
        case Kind::Nothing:
            break;
    }
    palette.useIndexes(texts.fromEnd(parameters.paletteLine));
    return parameters.kind == Kind::Words ? Slots{.ink = 4, .caption = 4, .counter = 9} : Slots{.counter = 13};
}

}  // namespace gallery
