#include "exercises/6bearing/score.h"

#include <algorithm>

#include "runtime/results.h"

namespace bearing {

void describeRun(runtime::Session& session, const Parameters& parameters) {
    using enum formats::Feedback;
    constexpr int meanDeviationInDegrees = 28;
    constexpr base::Flags asSet{SuccessSound, FinalResult, FinalComparison};
    constexpr base::Flags alwaysGiven{Praise, ErrorText, Solution, Spare};

    formats::GeneralResultRecord& general = session.results.general;
    general.definitionRecord = meanDeviationInDegrees;
    general.modeWord = parameters.options.word();
    runtime::noteFeedback(session, asSet);
    general.feedbackWord |= alwaysGiven.word();
    general.listFlags = {formats::ListFlag::Values, formats::ListFlag::Times};
    general.stateWord1.set(formats::RunState::MouseOrKeys);
}

void writeResult(runtime::Session& session, const Parameters& parameters, const runtime::Tally& tally) {
    using enum formats::ResultLine;
    formats::GeneralResultRecord& general = session.results.general;
    tally.store(general);
    general.firstHalfTime = std::min(general.firstHalfTime, runtime::longestStoredTime);
    general.secondHalfTime = std::min(general.secondHalfTime, runtime::longestStoredTime);
    tally.storeMeanPoints(general);

    if (parameters.has(Option::ReadTask)) {
        general[chanceOfGuessing] = 1.0 / directionCount;
    } else {
        general[stepDegrees] = parameters.stepDegrees;
    }
    general.resultState = {Heading, NameOfMeasure, Praise, RightOfTotal, MeanTime, Score, Comparison};
    runtime::writeRdatOk(session);
}

}  // namespace bearing
