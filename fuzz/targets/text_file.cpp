#include "formats/text_file.h"

#include "base/text.h"
#include "formats/legend.h"
#include "fuzz/fuzz.h"
#include "runtime/forms/frames.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/palette.h"

// The conventions of every text file: an exercise file opened with each way of reading its texts, its sections, its
// option words, field lines, colour lines and frames, the description that the legend takes from it, and the colour
// table. The first byte picks the layout and the alternative.
void fuzz::read(std::string_view bytes) {
    if (bytes.empty()) return;
    constexpr auto page = base::CodePage::Oem850;
    const int choice = static_cast<unsigned char>(bytes[0]);
    const std::string_view file = bytes.substr(1);
    putFile("text", file);
    const std::string text = base::decode(file, page);

    const runtime::TextBlockLayout layout{.capacity = choice % 5 * 8,
                                          .overlong = runtime::Overlong(choice / 5 % 4),
                                          .skippedFields = choice / 20 % 2,
                                          .firstIndex = choice / 40 % 2,
                                          .byLine = (choice & 0x40) != 0,
                                          .trimmed = (choice & 0x80) != 0,
                                          .lastIndexWhenFull = choice % 3,
                                          .secondStarLine = choice % 2 == 1};
    try {
        runtime::ExerciseFile exercise = runtime::openExerciseFile("text", page, choice % 4 + 1, layout);
        for (const int index : {-1, 0, 1, 30, 31, 40}) {
            try {
                exercise.texts[index];
                exercise.texts.fromEnd(-index);
            } catch (const base::Error&) {
            }
        }
        formats::fntonum(exercise.fields.text());
        runtime::parameterLine(exercise).all();
        runtime::readSection(exercise.fields);
        runtime::lweg(exercise.fields, choice % 3 + 1);
        base::Random random(1);
        runtime::readFrames(exercise.fields, choice % 4, choice % 5, random);
    } catch (const std::runtime_error&) {
    }

    base::FieldReader reader(text);
    for (int line = 0; line < 200 && !reader.atEnd(); ++line) {
        formats::SkipToStarLine(reader, line % 4 + 1);
        if (reader.atEnd()) break;
        formats::Tokens tokens(formats::ReadCsvLine(reader));
        while (!tokens.atEnd()) {
            const std::string token = tokens.text();
            formats::parseBitLiteral(token);
            formats::unquoted(token);
            formats::makeFullPath(token, "ll/USA/");
            try {
                formats::fntonum(token);
            } catch (const base::Error&) {
            }
        }
    }

    const std::vector<std::string> lines = base::splitLines(text);
    formats::legendDescription(lines, {.lineAfterFinalMark = true});
    for (const runtime::ColourReading reading : {runtime::ColourReading::Strict, runtime::ColourReading::Lenient}) {
        runtime::Palette palette({.fileEntries = 16, .slots = 16, .reading = reading});
        try {
            palette.readTable("text");
        } catch (const base::Error&) {
        }
        for (size_t i = 0; i < lines.size() && i < 50; ++i) {
            try {
                if (!palette.useRgbLine(lines[i], "text")) palette.useIndexes(lines[i], "text");
            } catch (const std::runtime_error&) {
            }
        }
    }
}
