#include "exercises/6seek/reaction.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "runtime/run/ending.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"
#include "runtime/run/tally.h"

namespace seek {

double ReactionParameters::targetChance() const {
    constexpr std::pair<ReactionOption, double> parts[] = {{ReactionOption::Chance025, 0.025},
                                                           {ReactionOption::Chance05, 0.05},
                                                           {ReactionOption::Chance1, 0.1},
                                                           {ReactionOption::Chance2, 0.2},
                                                           {ReactionOption::Chance4, 0.4}};
    double chance = 0;
    for (const auto& [option, part] : parts) {
        if (has(option)) chance += part;
    }
    return chance == 0 ? static_cast<float>(1.0 / static_cast<double>(items.size())) : chance;
}

ReactionParameters readReactionParameters(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    ReactionParameters parameters{.options = base::Flags<ReactionOption>(common.optionBits)};
    parameters.penaltySeconds = base::toInt16(fields.number());
    parameters.reactionKeys = base::replace(base::upper(fields.text()), "ENTER", "\r");
    parameters.baseSeconds = fields.number();
    parameters.variableSeconds = fields.number();
    const int paletteLineOffset = base::toInt16(fields.number());
    for (const std::string& line : readTextLines(fields)) {
        parameters.items.push_back(base::encode(line, session.codePage()));
    }
    parameters.errorText = common.texts[1];
    // With one item the stream could never draw a different one.
    runtime::require(parameters.items.size() >= 2, "the reaction needs the target and at least one other item");
    runtime::require(!parameters.reactionKeys.empty(), "no reaction key is named");
    runtime::require(parameters.baseSeconds > 0 || parameters.variableSeconds != 0,
                     "the display time must be more than 0");
    usePalette(session, common, paletteLineOffset);
    return parameters;
}

int ItemStream::next() {
    int item = shown_;
    const int others = static_cast<int>(parameters_.items.size()) - 1;
    const double chance = parameters_.targetChance();
    while (item == shown_) item = random_.unit() <= chance ? 0 : 1 + random_.below(others);
    return shown_ = item;
}

double ItemStream::displaySeconds(int targetsBefore, const ReactionLevel* level) {
    double extra = 0;
    if (level) {
        extra = level->extraSeconds(parameters_.baseSeconds);
    } else if (parameters_.variableSeconds < 0) {
        extra = -parameters_.variableSeconds / (targetsBefore + 1);
    } else {
        extra = parameters_.variableSeconds * random_.unit();
    }
    return parameters_.baseSeconds + extra;
}

void PenaltyAccount::noteHalf(int targetsDrawn, int taskCount) {
    if (static_cast<float>(taskCount) / 2 >= static_cast<float>(targetsDrawn)) {
        halfSeconds = seconds;
        halfErrors = errors;
    }
}

void PenaltyAccount::storeIn(runtime::Legend& legend, int taskCount, int penaltySeconds) const {
    if (taskCount <= 0) return;
    const double n = taskCount;
    // Each half's mean is over the tasks it holds: the middle task of an odd count is the second half's.
    const double firstTasks = taskCount / 2;
    const double secondTasks = taskCount - taskCount / 2;
    const double penalty = penaltySeconds;
    legend.setMeanTime(std::min(seconds / n, runtime::longestStoredTime));
    const double withPenalty = std::min((errors * penalty + seconds) / n, runtime::longestStoredTime);
    legend.setTimePerRight(withPenalty);
    legend.setScore(withPenalty);
    // A first half in which nothing happened counts as one without errors or time.
    const double firstSeconds = halfSeconds.value_or(0);
    const long long firstErrors = halfErrors.value_or(0);
    legend.setHalfScores(halfErrors ? (firstErrors * penalty + firstSeconds) / firstTasks : formats::notMeasured,
                         ((errors - firstErrors) * penalty + seconds - firstSeconds) / secondTasks);
    legend.setCounts(formats::notMeasured, static_cast<int>(std::min<long long>(errors, 32767)));
    legend.setFirstHalfWrong(halfErrors ? static_cast<int>(std::min<long long>(*halfErrors, 32767))
                                        : formats::notMeasured);
}

}  // namespace seek
