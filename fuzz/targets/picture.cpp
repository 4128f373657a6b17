#include "fuzz/fuzz.h"
#include "vector/header_colours.h"
#include "vector/interpreter.h"
#include "vector/vec_file.h"

// The length chooses the loader and the dialect, each of those that some program reads or draws with.
void fuzz::read(std::string_view bytes) {
    constexpr std::array loaders{vec::loaders::standard,       vec::loaders::arithmetic,  vec::loaders::memorise,
                                 vec::loaders::archive,        vec::loaders::colourWords, vec::loaders::sequence,
                                 vec::loaders::countedInOrder, vec::loaders::viewer};
    constexpr std::array dialects{vec::dialects::standard, vec::dialects::arithmetic, vec::dialects::colourWords,
                                  vec::dialects::memorise, vec::dialects::map,        vec::dialects::compass,
                                  vec::dialects::numeral,  vec::dialects::archive,    vec::dialects::pictureEditor,
                                  vec::dialects::money};
    base::Random random(1);
    base::FieldReader lines(base::decode(bytes, base::CodePage::Oem850));
    const vec::VecFile file = vec::fngrafin(lines, random, {}, loaders[bytes.size() % loaders.size()]);

    std::array<platform::Colour, 64> table;
    std::array<platform::Colour, 17> palette;
    palette.back() = palette[1] = platform::colours::white;
    if (vec::hasColours(file.header)) vec::readHeaderColours(file.header).apply(table, palette);

    platform::Canvas canvas(120, 120);
    vec::Interpreter interpreter(dialects[bytes.size() / loaders.size() % dialects.size()], random);
    for (const vec::VecObject& object : file.objects) {
        interpreter.zpaint(canvas, object.picture, palette, {.at = {60, 60}});
    }
}
