#include "exercises/6trivia/score.h"

#include <cmath>
#include <optional>

#include "runtime/run/result_plan.h"

namespace trivia {
namespace {

/// The plan of a run. A reading run has one score, reckoned at its end from the whole time since the reading began;
/// the others get 100 points, 20 more for each right answer, a point less for each whole stretch of the alternative's
/// seconds, and the help's points (the tally's points are the negative help points). Each half starts with 50 and pays
/// for its own stretches; the run's score is their sum, and a run of one task is all second half.
/// Only the knowledge questions note the feedback of the answer time and the running score.
constexpr runtime::ResultPlan triviaPlan(bool reading, bool knowledge) {
    using formats::Feedback;
    return {
        .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
        .feedback = knowledge ? base::Flags<Feedback>{Feedback::SuccessSound, Feedback::WarningSound, Feedback::Praise,
                                                      Feedback::ErrorText, Feedback::Solution, Feedback::AnswerTime,
                                                      Feedback::Score, Feedback::FinalResult}
                              : base::Flags<Feedback>{Feedback::SuccessSound, Feedback::WarningSound, Feedback::Praise,
                                                      Feedback::ErrorText, Feedback::Solution, Feedback::FinalResult},
        .input = runtime::Input::MouseOrKeys,
        .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
                  formats::ResultLine::RightCount, formats::ResultLine::MeanTime,
                  formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score},
        // Built in place rather than reset in a copy, which clang 14 cannot evaluate at compile time.
        .points = reading ? std::optional<runtime::PointsRule>()
                          : std::optional<runtime::PointsRule>(
                                runtime::PointsRule{.perRight = 20,
                                                    .perPoint = 1,
                                                    .wholeTimePoints = true,
                                                    .halves = runtime::PointsRule::Halves::Sum}),
        .shortRunIsSecondHalf = !reading,
        .noted = {.lists = runtime::RecordStep::Start},
    };
}

}  // namespace

constexpr runtime::ResultPlan resultPlan = triviaPlan(false, true);
constexpr runtime::ResultPlan poemPlan = triviaPlan(false, false);
constexpr runtime::ResultPlan readingPlan = triviaPlan(true, false);

double readingScore(int right, double seconds, int secondsPerPoint, double helpPoints) {
    return 100 + 20 * right - std::floor(seconds / secondsPerPoint) + helpPoints;
}

}  // namespace trivia
