#include "ddraw/ticker/alternative.h"

#include "ddraw/framework/viewport.h"
#include "runtime/run/errors.h"
#include "runtime/run/exercise_file.h"

namespace ticker {

Alternative ReadExerciseFile(runtime::Session& session) {
    // The colours come from the exercise file, but an installation without the table is a broken one.
    runtime::readColourTable(session.settings);
    const std::string path = ddraw::exerciseFilePath(session);
    runtime::ExerciseFile file = ddraw::openExerciseFile(session, {.capacity = 51, .overlong = runtime::Overlong::Cut});
    formats::Tokens fields = runtime::parameterLine(file);
    Alternative alternative;
    alternative.options = base::Flags<Option>(runtime::fntonumReporting(fields.text()));
    if (alternative.options.has(Option::NeedsPictures)) {
        // The refusal is no failure of the program.
        runtime::WordedError refusal = runtime::boxOnly("istif=TRUE, but Program does not handle Bitmaps", "error");
        refusal.exitCode = 0;
        throw refusal;
    }
    fields.skip(2);
    alternative.charSeconds = static_cast<float>(fields.number());
    fields.skip(2);
    alternative.maxTries = fields.integer();
    alternative.minPrefix = fields.integer();
    alternative.itemFilePath = formats::makeFullPath(fields.text(), session.settings.textDir());
    alternative.items = {fields.integer(), fields.integer(), session.commandLine.taskCount};

    runtime::Palette colours(runtime::fullScreenPalette);
    if (!colours.useRgbLine(file.texts.fromEnd(fields.integer()), path)) {
        throw runtime::WordedError("Farbzeile in Edatei falsch");
    }
    alternative.colours = {colours[0], colours[1], colours[2], colours[3], colours[4]};
    alternative.texts = {.running = file.texts[1],
                         .result = file.texts[2],
                         .answer = file.texts[3],
                         .steering = {file.texts[13], file.texts[14], file.texts[15]},
                         .speed = file.texts[16]};

    if (alternative.options.has(Option::ScrollMode)) {
        alternative.textHeight = fields.integer();
        alternative.scrollSpeed = static_cast<float>(fields.number());
        const bool moves = alternative.scrollSpeed > 0 && alternative.scrollSpeed <= ddraw::designWidth;
        if (!moves || alternative.textHeight < 0 || alternative.textHeight > ddraw::designHeight) {
            throw runtime::badFile(path, "the text needs a height and a speed");
        }
    }
    return alternative;
}

}  // namespace ticker
