#include "platform/application.h"
#include "runtime/run/errors.h"
#include "runtime/run/profile.h"
#include "tools/6intake/entry_form.h"
#include "tools/6intake/saving.h"

namespace {

constexpr runtime::Profile profile{.logId = "6intake", .errors = {.form = {.load = "Intake:load"}}};

/// Nothing if the entry is cancelled.
std::optional<intake::Answers> askQuestions(runtime::Session& session, const intake::Arguments& arguments) {
    session.settings = formats::ReadVvor(arguments.vvorDirectory, formats::VvorExtent::ForExercises);
    intake::presetCancel(session, arguments);
    runtime::checkCharset(session);
    runtime::measureScreen(session);
    intake::checkArguments(arguments);

    intake::Interview interview(intake::readQuestionnaire(session, arguments.modeWord), arguments, session.settings);
    intake::EntryForm form(session, interview);
    form.showModal();
    return interview.finished() ? std::optional(interview.answers()) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    return platform::runProgram([&] {
        const auto arguments = intake::Arguments::parse(formats::argumentText(argc, argv));
        runtime::runReportingTo(profile, [&](runtime::Session& session) {
            if (const auto answers = askQuestions(session, arguments)) intake::speichern(session, arguments, *answers);
        });
    });
}
