#include <functional>

#include "formats/catalogue.h"
#include "formats/charset_file.h"
#include "formats/command_line.h"
#include "formats/delay_file.h"
#include "formats/gxx.h"
#include "formats/palette_file.h"
#include "formats/person.h"
#include "formats/prb.h"
#include "formats/variant_file.h"
#include "fuzz/fuzz.h"

// The small files that programs hand each other or that a user edits: the first byte picks the reader, the rest is
// the file.
void fuzz::read(std::string_view bytes) {
    if (bytes.empty()) return;
    const auto page = base::CodePage::Oem850;
    const std::string_view file = bytes.substr(1);
    const std::array<std::function<void()>, 11> readers{
        [&] { formats::ReadCharset("side", file.size() % 2 ? "D" : "USA"); },
        [&] { formats::ReadDelay("side"); },
        [&] { formats::readGXX("side", formats::CodeList::Coins).chosen(formats::CodeList::Coins); },
        [&] { formats::readpal64("side"); },
        [&] { formats::readColourTable("side", 16, formats::ColourRange::Checked); },
        [&] { formats::ReadPDat("side", page); },
        [&] { formats::ReadMDat("side", page); },
        [&] {
            formats::prbinput("side", page, file.size() % 2 ? formats::PrbReading::Lines : formats::PrbReading::Fields);
        },
        [&] {
            const int position = file.empty() ? 1 : static_cast<unsigned char>(file[0]) * 5 - 20;
            formats::VariantCheck check{.warn = [](const std::string&) {}};
            formats::chooseVariant("side", position, formats::VariantMode(file.size() % 5), 4, &check);
            formats::storeVariant("side", position, 3, &check);
        },
        [&] { formats::ExerciseCommandLine::parse(file); },
        [&] { formats::readThemes("side", page); },
    };
    putFile("side", file);
    readers[static_cast<unsigned char>(bytes[0]) % readers.size()]();
}
