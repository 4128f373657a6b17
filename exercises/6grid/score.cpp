#include "exercises/6grid/score.h"

namespace grid {

bool showsResult(const runtime::Session& session) {
    return session.settings.feedbackFlags.hasAny(onScreenResult);
}

runtime::ResultPlan resultPlan(const runtime::Session& session, const Parameters& parameters) {
    using formats::Feedback;
    using formats::ResultLine;
    const bool blocks = parameters.blockCount() > 1;
    runtime::ResultPlan plan{
        .definition = 16,
        .lists = {formats::ListFlag::Values, formats::ListFlag::Times},
        .feedback =
            blocks ? base::Flags<Feedback>{Feedback::SuccessSound}
                   : base::Flags<Feedback>{Feedback::SuccessSound, Feedback::FinalResult, Feedback::FinalComparison},
        .lines = blocks ? base::Flags<ResultLine>{ResultLine::Heading}
                        : base::Flags<ResultLine>{ResultLine::Heading, ResultLine::NameOfMeasure, ResultLine::Praise,
                                                  ResultLine::WrongCounts, ResultLine::Score, ResultLine::Comparison},
        .seconds = runtime::StoredSeconds::Single,
    };
    // Any of the on-screen kinds switches all four on.
    if (showsResult(session)) plan.feedbackAlways = onScreenResult;
    return plan;
}

}  // namespace grid
