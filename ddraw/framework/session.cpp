#include "ddraw/framework/session.h"

#include "platform/application.h"
#include "platform/sound.h"
#include "runtime/run/errors.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace ddraw {

runtime::Profile sessionProfile(std::string_view logId, runtime::ResultStyle results) {
    results.layout.sixDecimals = true;
    results.noVariantLetterYet = true;
    return {.logId = logId,
            .startUp = {.seeding = runtime::Seeding::WholePart,
                        .textReading = formats::PrbReading::Lines,
                        .readsSpeedFactor = true},
            .errors = {.errorLine = formats::LogLineForm::DayFirst,
                       .logCodePage = formats::LogCodePage::Window,
                       .errorTitle = "",
                       .missingFiles = runtime::MissingFiles::NotOpened},
            .results = results,
            .drawsWithSession = false};
}

int taskCount(const runtime::Session& session) {
    return session.phase.practice ? session.commandLine.alternativeOption : session.commandLine.taskCount;
}

bool isContinueKey(const runtime::Session& session, const platform::KeyEvent& key) {
    return !key.repeat && session.texts.isContinueKey(key.code);
}

std::string exerciseFilePath(const runtime::Session& session) {
    return session.textFile(session.commandLine.exerciseFile);
}

runtime::ExerciseFile openExerciseFile(runtime::Session& session, runtime::TextBlockLayout layout) {
    layout.byLine = true;
    return runtime::openExerciseFile(session, layout);
}

void play(const runtime::Session& session, std::string_view sound) {
    platform::playSound(session.settings.sharedSound(sound));
}

void writeRdatOk(runtime::Session& session, const formats::TaskCountRecord& tasks, int taskNo,
                 const runtime::LegendValues& legend) {
    runtime::noteProgress(session, tasks);
    runtime::endRun(session, {.legend = legend, .tasksDone = tasks.tasksDone, .taskNo = taskNo});
    platform::endProgram();
}

void writerdatcancel(runtime::Session& session, const formats::TaskCountRecord& tasksSoFar) {
    runtime::noteProgress(session, tasksSoFar);
    runtime::writerdatcancel(session);
}

}  // namespace ddraw
