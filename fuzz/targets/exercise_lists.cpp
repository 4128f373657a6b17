#include <functional>

#include "ddraw/framework/bitmap_colours.h"
#include "ddraw/ticker/items.h"
#include "exercises/6bills/parameters.h"
#include "exercises/6coins/currency.h"
#include "exercises/6dictate/item.h"
#include "exercises/6dictate/parameters.h"
#include "exercises/6gallery/parameters.h"
#include "exercises/6grid/parameters.h"
#include "exercises/6lore/parameters.h"
#include "exercises/6pinup/task_list.h"
#include "exercises/6rates/parameters.h"
#include "exercises/6riddle/parameters.h"
#include "exercises/6saucer/parameters.h"
#include "exercises/6starfall/parameters.h"
#include "exercises/6sums/difficulty.h"
#include "exercises/6sums/explained_list.h"
#include "exercises/6sums/parameters.h"
#include "exercises/6sums/task_list.h"
#include "exercises/6tap/picture_list.h"
#include "fuzz/fuzz.h"
#include "runtime/run/exercise_file.h"

// The parameters of an alternative and the item lists that exercises read from their own files, and the colours of a
// full-screen exercise's bitmap. The first byte picks
// the reader and the alternative; the rest is the file. A std::runtime_error is the exercise's refusal of its data,
// which it reports; a std::logic_error is a fault.
void fuzz::read(std::string_view bytes) {
    if (bytes.empty()) return;
    constexpr auto page = base::CodePage::Oem850;
    const int choice = static_cast<unsigned char>(bytes[0]);
    const int alternative = choice / 32 % 3 + 1;
    const int count = choice % 7 + 1;
    putFile("list", bytes.substr(1));
    base::Random random(1);
    // As the exercise opens its file, on to the alternative's parameters.
    const auto parameters = [&](runtime::TextBlockLayout layout = {}) {
        return runtime::openExerciseFile("list", page, alternative, layout);
    };
    const auto list = [&] { return base::FieldReader::open("list", page); };
    const std::array<std::function<void()>, 17> readers{
        [&] {
            runtime::ExerciseFile file = parameters();
            grid::readParameters(file.fields);
        },
        [&] {
            runtime::ExerciseFile file = parameters();
            lore::readParameters(file.fields);
        },
        [&] {
            runtime::ExerciseFile file = parameters();
            starfall::readParameters(file.fields);
        },
        [&] {
            runtime::ExerciseFile file = parameters();
            saucer::readParameters(file.fields);
        },
        [&] {
            runtime::ExerciseFile file = parameters({.skippedFields = 1});
            sums::readParameters(file.fields);
            sums::readRanges(file.fields);
        },
        [&] {
            base::FieldReader file = list();
            sums::readExplainedList(file, count);
        },
        [&] {
            base::FieldReader file = list();
            sums::readLevelledList(file, page);
            sums::readRestOfList(list(), page, count - 1, count);
        },
        [&] {
            runtime::ExerciseFile file = parameters();
            dictate::readParameters(file.fields);
            for (int i = 0; i < 20 && !file.fields.atEnd(); ++i) dictate::readItem(file.fields, i % 3 - 1);
        },
        [&] {
            runtime::ExerciseFile file = parameters();
            gallery::readParameters(file.fields, random);
        },
        [&] {
            base::FieldReader file = list();
            const tap::PictureList pictures = tap::readPictureList(file);
            tap::readBlock(pictures, {.startOffset = count - 2, .skip = count % 3, .toRead = count, .lastLine = 4});
            for (const std::string& line : pictures.lines) {
                try {
                    tap::parseItem(line);
                } catch (const std::runtime_error&) {
                }
            }
        },
        [&] {
            base::FieldReader file = list();
            pinup::readTaskLines(file);
        },
        [&] {
            base::FieldReader file = list();
            bills::readMoneyList(file);
        },
        [&] {
            base::FieldReader file = list();
            rates::readCurrencyList(file);
        },
        [&] {
            base::FieldReader file = list();
            coins::readCurrency(file, random, count * 4);
        },
        [&] {
            base::FieldReader entries = list();
            riddle::readEntries(entries, count - 1, count);
            base::FieldReader statements = list();
            riddle::readStatements(statements, count - 1, count);
        },
        [&] {
            const ticker::ItemFile file(list(), {.skipCount = count - 3, .maxItems = count % 4, .taskCount = count},
                                        random);
            for (int variant = 1; variant <= file.variantCount() && variant < 10; ++variant) {
                file.ReadItems(variant, variant % 2 == 0, random);
            }
        },
        [&] { ddraw::PaletteFromBitmap("list"); },
    };
    try {
        readers[choice % readers.size()]();
    } catch (const std::runtime_error&) {
    }
}
