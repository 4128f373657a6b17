#include "runtime/forms/exercise.h"

#include "platform/application.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace runtime {

int runExercise(int argc, char** argv, const Profile& profile, const Exercise& exercise) {
    return platform::runProgram([&] {
        Session session(profile, formats::argumentText(argc, argv));
        try {
            startUp(session);
            exercise(session);
        } catch (const std::exception& error) {
            // The record comes first: it must be there even if nobody ever closes the message.
            const bool written = tryWriteCancelRecord(session);
            if (profile.results.bangOnCancel) playBang(session);
            reportError(session, error);
            platform::endProgram(written ? 0 : 1);
        }
        platform::endProgram();
    });
}

}  // namespace runtime
