#include "ddraw/framework/exercise.h"

#include "ddraw/framework/decorations.h"
#include "ddraw/framework/instruction_window.h"
#include "platform/application.h"
#include "runtime/run/errors.h"

namespace ddraw {

int runExercise(int argc, char** argv, const Profile& profile, Exercise (*load)(runtime::Session&)) {
    // Until the settings are known, the log lies in the working folder. A display that cannot be set up is told by its
    // boxes alone: no log line, no record, exit code 0.
    const runtime::ErrorReport start{
        .caption = std::string(profile.caption), .exchangeFolder = "", .displayFailureLogged = false};
    return runtime::runReportingErrors(start, [&](runtime::ErrorReport& report) {
        const auto command = formats::ExerciseCommandLine::parse(formats::argumentText(argc, argv));
        const auto settings = formats::ReadVvor(command.vvorDirectory, formats::VvorExtent::ForExercises);
        report.logWith(settings);

        const runtime::Profile programProfile = sessionProfile(profile.caption, profile.results);
        runtime::Session session(programProfile, command, settings);
        const Exercise exercise = load(session);
        platform::setProgramIcon(dxicon());
        std::unique_ptr<PlayWindow> playWindow;
        InstructionWindow instructions(session, profile, exercise, [&](int variant) {
            playWindow = exercise.OpenPlayWindow(variant);
            playWindow->setTitle(std::string(profile.caption));
            playWindow->show();
        });
        instructions.show();
        platform::serveForms();
    });
}

}  // namespace ddraw
