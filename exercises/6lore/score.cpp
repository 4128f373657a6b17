#include "exercises/6lore/score.h"

#include <algorithm>

#include "base/number.h"
#include "runtime/results.h"
#include "runtime/texts.h"

namespace lore {
namespace {

using formats::GeneralResultRecord;

double demoSecondsOf(const GeneralResultRecord& general) {
    return std::max(general[demoSecondsSpent], 0.0);
}

/// A solved task earns 20 points.
double pointsOf(const runtime::Totals& totals, const Parameters& parameters) {
    return totals.points / 5 - totals.seconds / parameters.refTime;
}

/// Everyone starts with 100 points. Those and the cost of the demonstration are shared between the halves.
void storeScores(GeneralResultRecord& general, const Parameters& parameters, const runtime::Tally& tally) {
    const double start = 100 - demoSecondsOf(general) / 60;
    general.score = start + pointsOf(tally.all(), parameters);
    if (const auto halves = tally.halves()) {
        general.firstHalfScore = start / 2 + pointsOf(halves->first, parameters);
        general.secondHalfScore = general.score - general.firstHalfScore;
    }
}

void storeCounts(GeneralResultRecord& general, const Parameters& parameters, const runtime::Tally& tally) {
    const bool everyCellCounts = parameters.mode == Mode::Sorting || parameters.mode == Mode::Marking;
    tally.store(general, everyCellCounts ? parameters.cellCount() : 1);

    const int cellsShown = parameters.cellCount() * tally.all().tasks;
    if (parameters.mode != Mode::Marking) {
        general[boxesShown] = cellsShown;
        return;
    }
    general[picturesShown] = cellsShown;
    general[furtherTotal] = 0;
    if (const auto halves = tally.halves()) {
        general[firstHalfFurtherTotal] = 0;
        general[firstHalfRightPictures] = halves->first.right;
    }
}

std::vector<std::string> feedbackLines(const runtime::Session& session, const Lesson& lesson,
                                       const runtime::Totals& totals) {
    const double percent = base::ROUNDX(totals.points / totals.tasks, 2);
    std::vector lines{runtime::fillIn(lesson.texts[Text::FeedbackPercent], base::numberText(percent))};
    if (const double seconds = demoSecondsOf(session.results.general); seconds > 0) {
        lines.push_back(lesson.texts[Text::FeedbackDemoTime] + base::str(base::ROUNDX(seconds, 2)) +
                        session.texts.timeUnit);
    }
    return lines;
}

}  // namespace

void describeRun(runtime::Session& session, const Parameters& parameters) {
    using formats::Feedback;
    using formats::ListFlag;
    constexpr base::Flags feedbackNoted{Feedback::SuccessSound, Feedback::FinalResult};
    const bool mouseOnly = parameters.mode != Mode::Sorting;

    GeneralResultRecord& general = session.results.general;
    general.modeWord = parameters.options.word();
    runtime::noteFeedback(session, feedbackNoted);
    general.stateWord1.set(formats::RunState::MouseOrKeys);
    general.stateWord1.set(formats::RunState::Mouse, mouseOnly);
    general.listFlags = {ListFlag::Values, ListFlag::Times};
    general.listFlags.set(ListFlag::Items, mouseOnly);
}

void noteDemonstration(runtime::Session& session, double limit, double seconds) {
    session.results.general[demoSecondsSpent] = seconds;
    session.results.general[demoSecondsAllowed] = limit;
}

void writeResult(runtime::Session& session, const Lesson& lesson, const runtime::Tally& tally, Ending ending) {
    using enum formats::ResultLine;
    GeneralResultRecord& general = session.results.general;
    storeScores(general, lesson.parameters, tally);
    storeCounts(general, lesson.parameters, tally);
    general.resultState = {Heading};
    if (ending == Ending::Final) {
        runtime::writeFeedbackFile(session, feedbackLines(session, lesson, tally.all()));
        general.resultState = {Heading, NameOfMeasure, Praise, MeanTime, Score, FeedbackFile};
    }
    runtime::writeRdatOk(session);
}

}  // namespace lore
