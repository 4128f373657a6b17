#include "ddraw/framework/session.h"

#include "base/text.h"
#include "formats/charset_file.h"
#include "formats/delay_file.h"
#include "formats/gxx.h"
#include "platform/application.h"
#include "platform/sound.h"
#include "runtime/errors.h"
#include "runtime/keys.h"

namespace ddraw {
namespace {

[[noreturn]] void endWith(const formats::ResultWriter& result, const formats::VvorSettings& settings) {
    runtime::createFile(
        [&] { result.replaceFile(settings.exchangeFile(formats::resultFileName), settings.codePage()); });
    platform::endProgram();
}

}  // namespace

Session::Session(formats::ExerciseCommandLine commandLine, formats::VvorSettings vvor)
    : command(std::move(commandLine)),
      settings(std::move(vvor)),
      random(static_cast<std::int64_t>(settings.runSeed)),
      scale(platform::screenSize(), {settings.screenWidth, settings.screenHeight}) {
    // The fonts hold every alphabet, so only the presence of the table matters.
    formats::ReadCharset(settings.file(formats::Path::Programs, formats::charsetFileName), settings.languageCode);
    prb = prbinput(settings.textDir().append(formats::prbFileName), settings.codePage(), formats::PrbReading::Lines);
    speedFactor = static_cast<float>(formats::ReadDelay(settings.exchangeFile(formats::delayFileName)));
    record.variantLetter.clear();
}

int Session::feedbackAmong(base::Flags<formats::Feedback> applying) const {
    applying.set(formats::Feedback::FinalResult);
    applying.set(formats::Feedback::FinalComparison);
    return settings.feedbackFlags.word() & applying.word();
}

bool Session::isCancelKey(const platform::KeyEvent& key) const {
    return runtime::isCancelKey(settings, key);
}

runtime::ExerciseFile Session::openExerciseFile(runtime::TextBlockLayout layout) const {
    layout.byLine = true;
    return runtime::openExerciseFile(exerciseFilePath(), settings.codePage(), command.alternativeNumber, layout);
}

void Session::play(std::string_view sound) const {
    platform::playSound(settings.sharedSound(sound));
}

void Session::writeRdatOk(const formats::TaskCountRecord& tasks) const {
    endWith(formats::ResultWriter(resultLayout).add(record).add(tasks), settings);
}

void Session::writerdatcancel(const formats::TaskCountRecord& tasksSoFar) const {
    const auto cancel = formats::CancelRecord::of(record, practiceRun ? 0 : tasksSoFar.tasksDone, tasksSoFar.lists);
    endWith(formats::ResultWriter(resultLayout).add(cancel), settings);
}

base::Flags<formats::ResultLine> resultLines(base::Flags<formats::ResultLine> further) {
    using enum formats::ResultLine;
    for (const formats::ResultLine line : {Heading, NameOfMeasure, Praise, Score, Comparison}) further.set(line);
    return further;
}

ResolvedBitmap ResolveBitmapName(const formats::VvorSettings& settings, std::string_view bitmapName) {
    const std::string name = base::upper(base::trim(bitmapName));
    if (name.starts_with("_X.")) return {name};
    constexpr auto pictureSets = formats::CodeList::PictureSets;
    const std::string code = readGXX(settings.exchangeFile(formats::gxxFileName), pictureSets).chosen(pictureSets);
    return {base::replace(base::replace(name, "_X.", "_" + code + "."), "TRF", "BMP"), code, base::left(code, 1)};
}

}  // namespace ddraw
