#include "exercises/6sums/score.h"

#include "runtime/run/result_plan.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace sums {
namespace {

using formats::RunState;

constexpr std::string_view explanationEvent = "1";
/// This program's own bit of value 22: at least half of the tasks were explained.
constexpr auto mostlyExplained = static_cast<RunState>(11);

std::vector<std::string> secondTryLines(const Lesson& lesson, const runtime::Tally& tally) {
    const int helps = tally.all().helps;
    if (helps == 0) return {};
    const auto halves = tally.halves();
    return {runtime::fillIn(lesson.texts[Text::FeedbackSecondTries], std::to_string(helps),
                            std::to_string(halves ? halves->first.helps : 0))};
}

void storeSecondTries(runtime::Legend& legend, const Outcome& outcome) {
    legend.addWrong(static_cast<int>(outcome.tally.all().counts[secondTries]));
    if (const auto halves = outcome.tally.halves()) {
        legend.set(firstHalfSecondTries, halves->first.helps);
        legend.set(secondHalfSecondTries, halves->second.helps);
    } else if (outcome.tally.halfTask() == 0 && outcome.tally.all().tasks > 0) {
        // Without a half-time task the first half holds no task and the second all of them.
        legend.set(secondHalfSecondTries, outcome.tally.all().helps);
    }
}

void storeExplanations(runtime::Legend& legend, int yesCount, int taskCount) {
    legend.set(explanationsAsked, yesCount);
    legend.use(RunState::HelpAfterAnswer, yesCount > 0);
    legend.use(mostlyExplained, 2 * yesCount >= taskCount);
}

}  // namespace

runtime::RunFacts runFacts(const Lesson& lesson) {
    const Parameters& parameters = lesson.parameters;
    runtime::RunFacts facts{.modeWord = parameters.modeWord.word(),
                            .adaptive = lesson.adaptive(),
                            .secondsPerPoint = static_cast<double>(parameters.secondsPerPoint)};
    facts.feedback.set(formats::Feedback::FinalResult, parameters.source() == Source::Generated);
    facts.offered.set(RunState::HelpAfterAnswer, lesson.questionMode);
    return facts;
}

runtime::Ending ending(runtime::Session& session, const Lesson& lesson, const Outcome& outcome) {
    const Parameters& parameters = lesson.parameters;
    const int taskCount = session.phase.taskCount;
    if (lesson.questionMode) {
        const int yesCount = outcome.explanationsWanted;
        runtime::noteOfferAnswer(session, explanationEvent, yesCount > 0, yesCount * 100 / taskCount);
    }
    const bool withSecondTries = parameters.has(Mode::SecondTry);
    return {.tally = &outcome.tally,
            .legend =
                [&parameters, &lesson, &outcome, withSecondTries, taskCount](runtime::Legend& legend) {
                    legend.set(secondOptionWord, parameters.modeWord2.word());
                    if (outcome.level) legend.setLevel(*outcome.level);
                    if (withSecondTries) storeSecondTries(legend, outcome);
                    if (lesson.questionMode) storeExplanations(legend, outcome.explanationsWanted, taskCount);
                },
            .feedbackLines = withSecondTries ? secondTryLines(lesson, outcome.tally) : std::vector<std::string>{}};
}

}  // namespace sums
