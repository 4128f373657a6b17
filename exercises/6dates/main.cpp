// Calendar: statements and questions about today and the days, months and years around it, judged yes or no, set
// with arrows or typed.

#include <algorithm>
#include <optional>

#include "exercises/6dates/forms.h"
#include "platform/clock.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"
#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"
#include "runtime/run/session.h"

namespace dates {
namespace {

constexpr runtime::Profile profile{
    .logId = "Kalender",
    .offer = runtime::Offer::Practice,
    .errors = {.missingFileLine = formats::LogLineForm::MonthFirstJoined,
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "Modul1: prbinput",
                           .textsCheck = "Modul1: prbinput",
                           .palette = "Modul1: readPal64"}},
    // The variant letter is set with the other values of the alternative. Until the settings are read, the folder
    // that holds them is the exchange folder.
    .results = {.layout = {.lists = {.help = {.atEnd = ""}, .level = {.atEnd = ""}}},
                .cancelReplaces = true,
                .noVariantLetterYet = true,
                .recordInCommandLineFolder = true},
    // The title after a yes is empty: its climb up to just above the screen is a pause of about three seconds.
    .start = {.titleLimits = {.top = -10, .right = 640}},
};

/// The score is the mean per cent of right rows; the lists hold each row's right flag and candidate, and a letter
/// per task for the demonstration before it. The counts and times are of rows. State word 1 notes the mouse only
/// where the command line says that there is one.
constexpr runtime::ResultPlan resultPlan{
    .definition = 5,
    .lists = {formats::ListFlag::Values, formats::ListFlag::Items, formats::ListFlag::HelpText},
    .feedback = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison},
    .feedbackAlways = {formats::Feedback::Praise, formats::Feedback::ErrorText, formats::Feedback::Spare},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::RightCount, formats::ResultLine::MeanTime, formats::ResultLine::Score},
    .meanPoints = true,
    .shortRunIsSecondHalf = true,
};

base::Flags<formats::RunState> mouseState(const runtime::Session& session) {
    if (!session.commandLine.mousePresent) return {};
    return {formats::RunState::MouseOrKeys};
}

/// The alternative, and the run of tasks that the start form's answer decides.
struct Lesson {
    Parameters parameters;
    std::optional<Run> run;
};

const runtime::ExerciseTable<Lesson, runtime::Tally> table{
    .plan = resultPlan,
    // The run is described while the alternative is still being read, so that a bad value found later leaves a
    // record that names it.
    .read =
        [](runtime::Session& session) {
            return Lesson{.parameters = readParameters(session, [&](const Parameters& read) {
                              runtime::describeRun(session, resultPlan,
                                                   {.modeWord = read.modes.word(),
                                                    .offered = mouseState(session),
                                                    .variantLetter = "V",
                                                    .adaptive = read.adaptive,
                                                    .answersPerTask = std::max(1, read.rowsPerTask)});
                          })};
        },
    .describedByRead = true,
    .prepare =
        [](runtime::Session& session, Lesson&) {
            const AnswerWords words = answerWords(session.texts.yesWord, session.texts.noWord);
            session.texts.yesWord = words.yes;
            session.texts.noWord = words.no;
        },
    // The offer stands without a question: the instruction says what a yes starts.
    .start = [](runtime::Session&,
                const Lesson&) { return runtime::StartScreen{.offerQuestion = " ", .practiceTitle = std::string()}; },
    // A yes to the offer makes a recorded run of the offered number of tasks, not a practice.
    .chosen =
        [](runtime::Session& session, Lesson& lesson, const runtime::StartChoice& choice) {
            const Parameters& parameters = lesson.parameters;
            int taskCount = session.commandLine.taskCount;
            if (choice.offerAccepted) taskCount = session.commandLine.alternativeOption;
            session.phase = {.taskCount = taskCount};
            Run& run = lesson.run.emplace(
                Run{.parameters = parameters,
                    .calendar = Calendar::of(parameters.format, base::DateTime::from(platform::localTime())),
                    .account = Account(parameters, taskCount)});
            run.demonstrationNext = parameters.has(Mode::DemoFirst);
            run.offerAccepted = choice.offerAccepted;
        },
    .play = [](runtime::Session& session, Lesson& lesson) { return playTasks(session, *lesson.run); },
    .end =
        [](runtime::Session&, const Lesson& lesson, const runtime::Tally& tally) {
            const Run& run = *lesson.run;
            return runtime::Ending{
                .tally = &tally,
                .legend = [&run, &tally](runtime::Legend& legend) { run.account.legend(legend, tally); },
                .tasksDone = run.account.rowsDone()};
        },
};

}  // namespace
}  // namespace dates

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, dates::profile, dates::table);
}
