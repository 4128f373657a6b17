// Flying objects: a disc crosses the screen from the edge of one quadrant, and the client catches it by touching it
// with the pointer before it leaves the field.

#include <optional>

#include "base/file.h"
#include "base/text.h"
#include "exercises/6saucer/forms.h"
#include "exercises/6saucer/score.h"
#include "formats/flight_files.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/errors.h"
#include "runtime/run/person.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace saucer {
namespace {

constexpr runtime::Profile profile{
    .logId = "6saucer",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst},
    // The digits of the levels end the list line.
    .results = {.layout = {.lists = {.level = {.atEnd = ""}}}, .variantLetterAtStart = "V"},
};

struct Setup {
    explicit Setup(runtime::Session& session)
        : parameters(readParameters(session)),
          adaptive(session.has(formats::RunMode::Adaptive) || parameters.has(Option::Adaptive)) {}

    const Parameters parameters;
    const bool adaptive;
    /// What the practice ended with.
    std::optional<TaskSettings> practiceEnd;
};

runtime::RunFacts runFacts(const Setup& setup) {
    runtime::RunFacts facts{
        .modeWord = setup.parameters.options.word(), .variantLetter = "V", .adaptive = setup.adaptive};
    if (setup.parameters.has(Option::HitSound)) facts.feedbackAlways.set(formats::Feedback::SuccessSound);
    return facts;
}

formats::FlightRunHeading headingOf(const runtime::Session& session, const formats::PersonData& person) {
    return {.name = person.name,
            .personNumber1 = person.values[0],
            .personNumber2 = person.values[1],
            .date = runtime::fndt(),
            .time = runtime::currentDateTime().timeText(),
            .taskCount = session.commandLine.taskCount,
            .alternative = session.commandLine.alternativeNumber,
            .variantLetter = runtime::recordSoFar(session).variantLetter};
}

/// Appends the run to the person's flight record and quadrant report, as the alternative asks. A person file that
/// cannot be read ends the run; a side file that cannot be written is reported, and the result is still stored.
void writeSideFiles(runtime::Session& session, const Parameters& parameters, const Rules& rules) {
    const bool record = parameters.has(Option::FlightRecord);
    const bool report = parameters.has(Option::QuadrantReport);
    if (!record && !report) return;
    formats::PersonData person;
    {
        const runtime::Place place(session, "form1:ReadPdat");
        person = runtime::readPerson(session);
    }
    const runtime::Place place(session, "formufo:LabelEnd_Click");
    std::string folder;
    try {
        folder = runtime::fnpersonalpfad(session, person);
    } catch (const base::Error& error) {
        return runtime::reportError(session, error);
    }
    const formats::FlightRunHeading heading = headingOf(session, person);
    const auto append = [&](std::string_view name, const std::string& text) {
        try {
            base::appendFile(folder + std::string(name), base::encode(text + "\r\n", session.codePage()));
        } catch (const base::Error& error) {
            runtime::reportError(session, error);
        }
    };
    if (record) {
        const std::array<int, 16>& colours = parameters.colourIndexes;
        append(formats::flightFileName, formats::flightRecordText({.heading = heading,
                                                                   .stepSeconds = rules.settings().stepSeconds,
                                                                   .size = rules.settings().size,
                                                                   .colours = {colours[0], colours[1], colours[5]},
                                                                   .flights = rules.flights()}));
    }
    if (report) {
        append(formats::quadrantReportName,
               formats::quadrantReportText(heading, parameters.options.word(), rules.figures().quadrants));
    }
}

runtime::Ending ending(runtime::Session& session, const Setup& setup, const Rules& rules) {
    writeSideFiles(session, setup.parameters, rules);
    return {.legend =
                [&](runtime::Legend& legend) {
                    const RunFigures& figures = rules.figures();
                    if (figures.mean) {
                        legend.setScore(*figures.mean);
                        legend.setMeanTime(*figures.mean);
                    }
                    legend.setHalfScores(figures.firstHalfMean.value_or(formats::notMeasured),
                                         rules.secondHalfMean().value_or(formats::notMeasured));
                    legend.setCounts(figures.hits, figures.misses);
                    legend.setFirstHalfWrong(figures.firstHalfMisses);
                    legend.set(objectSize, rules.settings().size);
                    legend.set(largestStep, setup.parameters.largestStep);
                    legend.set(smallestStep, setup.parameters.smallestStep);
                    legend.set(stepSeconds, rules.settings().stepSeconds);
                    legend.setLevel(setup.adaptive ? rules.level() : formats::notMeasured);
                },
            .tasksDone = rules.blocks(),
            .taskNo = rules.taskCount() + 1};
}

const runtime::ExerciseTable<Setup, Rules> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts = runFacts,
    .play =
        [](runtime::Session& session, Setup& setup) {
            Rules rules(setup.parameters, session.random, setup.adaptive, session.phase.taskCount);
            if (setup.practiceEnd) rules.continueFrom(*setup.practiceEnd);
            playFlights(session, setup.parameters, rules);
            if (session.phase.practice) setup.practiceEnd = rules.settings();
            return rules;
        },
    .end = ending,
    // The practice ends on the screen of the flights.
    .practiceEnd = runtime::PracticeEnd::OwnScreen,
};

}  // namespace
}  // namespace saucer

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, saucer::profile, saucer::table);
}
