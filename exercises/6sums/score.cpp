#include "exercises/6sums/score.h"

#include <cmath>

#include "base/text.h"
#include "runtime/keys.h"
#include "runtime/results.h"
#include "runtime/texts.h"

namespace sums {
namespace {

using formats::GeneralResultRecord;
using formats::RunState;

constexpr double startingPoints = 100;
constexpr std::string_view explanationEvent = "1";
/// This program's own bit of value 22: at least half of the tasks were explained.
constexpr auto mostlyExplained = static_cast<RunState>(11);

double pointsOf(const runtime::Totals& totals, const Parameters& parameters) {
    return 20 * totals.right - 10 * totals.helps - std::floor(totals.seconds / parameters.secondsPerPoint);
}

/// Each half pays for its own whole steps of time, so the total may be a point above the running score.
void storeScores(GeneralResultRecord& general, const Parameters& parameters, const runtime::Tally& tally) {
    general.score = runningScore(tally, parameters);
    if (const auto halves = tally.halves()) {
        general.firstHalfScore = startingPoints / 2 + pointsOf(halves->first, parameters);
        general.secondHalfScore = startingPoints / 2 + pointsOf(halves->second, parameters);
        general.score = general.firstHalfScore + general.secondHalfScore;
    }
}

void reportSecondTries(runtime::Session& session, const Lesson& lesson, const Outcome& outcome) {
    GeneralResultRecord& general = session.results.general;
    general.wrongCount += outcome.secondTries;
    const auto halves = outcome.tally.halves();
    if (halves) {
        general[firstHalfSecondTries] = halves->first.helps;
        general[secondHalfSecondTries] = halves->second.helps;
    }
    if (const int helps = outcome.tally.all().helps; helps > 0) {
        const std::string line = runtime::fillIn(lesson.texts[Text::FeedbackSecondTries], std::to_string(helps),
                                                 std::to_string(halves ? halves->first.helps : 0));
        runtime::writeFeedbackFile(session, {line});
        general.resultState.set(formats::ResultLine::FeedbackFile);
    }
}

void reportExplanations(runtime::Session& session, int yesCount) {
    GeneralResultRecord& general = session.results.general;
    const int taskCount = session.phase.taskCount;
    general[explanationsAsked] = yesCount;
    general.stateWord2.set(RunState::HelpAfterAnswer, yesCount > 0);
    general.stateWord2.set(mostlyExplained, 2 * yesCount >= taskCount);
    runtime::addTaskLine(session, explanationEvent, runtime::answerLetter(session, yesCount > 0),
                         yesCount * 100 / taskCount);
}

base::Flags<formats::Feedback> feedbackNoted(const Parameters& parameters) {
    using enum formats::Feedback;
    base::Flags noted{SuccessSound, WarningSound, Praise, ErrorText, Solution, AnswerTime, Score, FinalComparison};
    noted.set(FinalResult, parameters.source() == Source::Generated);
    return noted;
}

}  // namespace

double runningScore(const runtime::Tally& tally, const Parameters& parameters) {
    return startingPoints + pointsOf(tally.all(), parameters);
}

void describeRun(runtime::Session& session, const Lesson& lesson) {
    using formats::ListFlag;
    GeneralResultRecord& general = session.results.general;
    general.modeWord = lesson.parameters.modeWord.word();
    general[secondOptionWord] = lesson.parameters.modeWord2.word();
    runtime::noteFeedback(session, feedbackNoted(lesson.parameters));
    general.listFlags = {ListFlag::Values, ListFlag::Times, ListFlag::Items};
    general.stateWord1.set(RunState::HelpAfterAnswer, lesson.questionMode);
    if (lesson.adaptive()) runtime::noteAdaptive(session);
}

void endAccounting(runtime::Session& session, const Lesson& lesson, const Outcome& outcome) {
    using enum formats::ResultLine;
    GeneralResultRecord& general = session.results.general;
    general.resultState = {Heading, NameOfMeasure, Praise, RightOfTotal, MeanTime, Score, Comparison};
    outcome.tally.store(general);
    storeScores(general, lesson.parameters, outcome.tally);
    if (lesson.parameters.has(Mode::SecondTry)) reportSecondTries(session, lesson, outcome);
    if (lesson.questionMode) reportExplanations(session, outcome.explanationsWanted);
    runtime::writeRdatOk(session);
}

}  // namespace sums
