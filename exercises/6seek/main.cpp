// Search and reaction: symbols and pictures to find, symbols to count, keys and clicks to give in time.

#include "exercises/6seek/forms.h"
#include "exercises/6seek/parameters.h"
#include "exercises/6seek/score.h"
#include "runtime/exercise.h"
#include "runtime/phases.h"
#include "runtime/profile.h"
#include "runtime/start_form.h"

namespace seek {
namespace {

constexpr runtime::Profile profile{
    .logId = "Numeral",
    .offer = runtime::Offer::Practice,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .missingFileLine = formats::LogLineForm::MonthFirst,
               .pictureFilesChecked = false,
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "Modul1: prbinput", .textsCheck = "Modul1: prbinput", .palette = "Form1: Paint"}},
    .start = {.keySigns = true, .titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 220, .pointSize = 18, .continueBounds = {270, 380, 100, 33}},
    .dialect = vec::dialects::arithmetic,
    // All the pictures of a range, without a random draw for each.
    .loader = {.capacity = 101, .drawsPerPicture = false},
};

void runSymbolSearch(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    fonts::StrokeFont font = loadStrokeFont(session, common);
    const SymbolParameters parameters = readSymbolParameters(session, common, fields);
    runtime::describeRun(session, symbolPlan,
                         {.modeWord = common.optionBits, .secondsPerPoint = parameters.secondsPerPoint});
    runtime::showStartForm(session, {.extraLines = runtime::scoreRuleLines(session, parameters.secondsPerPoint)});
    char lastTarget = 0;
    const runtime::Tally tally =
        runtime::runPhases(session, [&] { return playSymbolSearch(session, parameters, font, lastTarget); });
    runtime::endRun(session, {.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                  storeSymbolLegend(legend, parameters, lastTarget, session.codePage());
                              }});
}

/// The feedback that the option word asks for; the settings decide which of it is noted.
base::Flags<formats::Feedback> reactionFeedback(const ReactionParameters& parameters) {
    using enum formats::Feedback;
    base::Flags<formats::Feedback> feedback;
    feedback.set(SuccessSound, parameters.has(ReactionOption::HitSound));
    feedback.set(WarningSound, parameters.has(ReactionOption::ErrorSound));
    feedback.set(Praise, parameters.has(ReactionOption::OkWordOnly) || parameters.has(ReactionOption::HitText));
    feedback.set(ErrorText, parameters.has(ReactionOption::ErrorText));
    return feedback;
}

void runKeyReaction(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    fonts::StrokeFont font = loadStrokeFont(session, common);
    const ReactionParameters parameters = readReactionParameters(session, common, fields);
    const bool adaptive = session.has(formats::RunMode::Adaptive);
    runtime::describeRun(
        session, keyReactionPlan,
        {.modeWord = common.optionBits, .feedback = reactionFeedback(parameters), .adaptive = adaptive});
    runtime::showStartForm(session,
                           {.sample = [&](runtime::ExerciseForm& form) { drawTargetSample(form, parameters, font); }});
    Reaction outcome;
    const runtime::Tally tally =
        runtime::runPhases(session, [&] { return playKeyReaction(session, parameters, font, outcome); });
    runtime::endRun(session, {.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                  outcome.account.storeIn(legend, session.phase.taskCount, parameters.penaltySeconds);
                                  legend.setHalfTimes(parameters.baseSeconds, parameters.variableSeconds);
                                  if (adaptive) legend.setLevel(outcome.level.level());
                              }});
}

void runCount(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    // Every alternative loads the stroke font, whether its task writes with it or not.
    loadStrokeFont(session, common);
    const CountParameters parameters = readCountParameters(session, common, fields);
    runtime::describeRun(session, countPlan, {.modeWord = parameters.options.word()});
    runtime::showStartForm(session);
    CountRules rules(parameters, session.random);
    std::vector<double> deviations;
    runtime::runPhases(session, [&] { return playCount(session, parameters, rules, deviations); });
    runtime::endRun(session,
                    {.legend = [&](runtime::Legend& legend) { storeCountLegend(legend, parameters, deviations); }});
}

void runArrowKeys(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    loadStrokeFont(session, common);
    const KeyTaskParameters parameters = readKeyTaskParameters(session, common, fields);
    // The second list of items is noted as variant D.
    runtime::describeRun(session, keyTaskPlan,
                         {.modeWord = common.optionBits,
                          .variantLetter = parameters.secondList ? std::optional<std::string>("D") : std::nullopt});
    runtime::showStartForm(session);
    int lastItem = 1;
    PenaltyAccount account;
    const runtime::Tally tally =
        runtime::runPhases(session, [&] { return playArrowKeys(session, parameters, lastItem, account); });
    runtime::endRun(session, {.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                  account.storeIn(legend, session.phase.taskCount, parameters.penaltySeconds);
                                  legend.setHalfTimes(formats::notMeasuredReal, formats::notMeasuredReal);
                              }});
}

void runMouseGrid(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    loadStrokeFont(session, common);
    const MouseGridParameters parameters = readMouseGridParameters(session, common, fields);
    runtime::describeRun(session, mouseGridPlan, {.modeWord = common.optionBits});
    runtime::showStartForm(session);
    PenaltyAccount account;
    Cell lastCell;
    const runtime::Tally tally =
        runtime::runPhases(session, [&] { return playMouseGrid(session, parameters, lastCell, account); });
    runtime::endRun(session, {.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                  account.storeIn(legend, session.phase.taskCount, parameters.penaltySeconds);
                                  legend.setHalfTimes(formats::notMeasuredReal, formats::notMeasuredReal);
                                  legend.set(gridCells, parameters.columns * parameters.rows);
                                  legend.set(timeLimit, parameters.limitSeconds);
                                  legend.set(feedbackSeconds, parameters.feedbackSeconds);
                              }});
}

void runPictureSearch(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    loadStrokeFont(session, common);
    const PictureParameters parameters = readPictureParameters(session, common, fields);
    runtime::describeRun(session, picturePlan,
                         {.modeWord = common.optionBits,
                          .adaptive = parameters.has(PictureOption::AdaptiveTime),
                          .secondsPerPoint = parameters.secondsPerPoint});
    const Pictures pictures = loadSearchPictures(session, parameters);
    runtime::showStartForm(session, {.extraLines = runtime::scoreRuleLines(session, parameters.secondsPerPoint)});
    PictureOutcome outcome;
    const runtime::Tally tally =
        runtime::runPhases(session, [&] { return playPictureSearch(session, parameters, pictures, outcome); });
    runtime::endRun(session, {.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                  legend.set(pictureSpan, parameters.lastPicture - parameters.firstPicture);
                                  legend.setHalfTimes(parameters.shift, parameters.pause);
                                  legend.set(smallestScale, parameters.smallestScale);
                                  legend.set(largestScale, parameters.largestScale);
                                  if (parameters.has(PictureOption::AdaptiveTime))
                                      legend.setLevel(outcome.level.level());
                              }});
}

void runShrinking(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    loadStrokeFont(session, common);
    const KeyTaskParameters parameters = readKeyTaskParameters(session, common, fields);
    runtime::describeRun(session, shrinkPlan, {.modeWord = common.optionBits});
    const Pictures pictures = loadShrinkPictures(session, parameters);
    runtime::showStartForm(session);
    ShrinkState state;
    PenaltyAccount account;
    const runtime::Tally tally =
        runtime::runPhases(session, [&] { return playShrinking(session, parameters, pictures, state, account); });
    runtime::endRun(session, {.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                  account.storeIn(legend, session.phase.taskCount, parameters.penaltySeconds);
                                  legend.setCounts(tally.all().right,
                                                   static_cast<int>(std::min<long long>(account.errors, 32767)));
                                  legend.setHalfTimes(formats::notMeasuredReal, formats::notMeasuredReal);
                              }});
}

/// The alternative's kind of task decides the plan of the result, the parameters read and the forms played: each kind
/// reads a setup of its own type from the opened alternative, where the exercise table has one setup type. The table
/// would have to choose a table of its own for each kind once the alternative is opened; each kind runs in the usual
/// order through describeRun and endRun.
void run(runtime::Session& session) {
    Opened opened = openAlternative(session);
    switch (opened.common.kind) {
        case TaskKind::Count:
            return runCount(session, opened.common, opened.fields);
        case TaskKind::ShrinkingPicture:
            return runShrinking(session, opened.common, opened.fields);
        case TaskKind::ArrowKeys:
            return runArrowKeys(session, opened.common, opened.fields);
        case TaskKind::MouseGrid:
            return runMouseGrid(session, opened.common, opened.fields);
        case TaskKind::PictureSearch:
            return runPictureSearch(session, opened.common, opened.fields);
        case TaskKind::KeyReaction:
            return runKeyReaction(session, opened.common, opened.fields);
        default:
            return runSymbolSearch(session, opened.common, opened.fields);
    }
}

}  // namespace
}  // namespace seek

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, seek::profile, seek::run);
}
