// Search and reaction: symbols and pictures to find, symbols to count, keys and clicks to give in time.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exercises/6seek/forms.h"
#include "exercises/6seek/parameters.h"
#include "exercises/6seek/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/profile.h"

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
    // The level digits of an adaptive run end the line without a comma. The record is preset once the settings are
    // read, so a cancel for missing settings names no variant.
    .results = {.layout = {.lists = {.level = {.atEnd = ""}}}, .variantLetterWithSettings = true},
    .start = {.keySigns = true, .titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 220, .pointSize = 18, .continueBounds = {270, 380, 100, 33}},
    .dialect = vec::dialects::arithmetic,
    // All the pictures of a range, without a random draw for each.
    .loader = {.capacity = 101, .drawsPerPicture = false},
};

struct SymbolRun {
    fonts::StrokeFont font;
    SymbolParameters parameters;
    char lastTarget = 0;
};

void runSymbolSearch(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    runtime::runTable(
        session,
        runtime::ExerciseTable<SymbolRun, runtime::Tally>{
            .plan = symbolPlan,
            .read =
                [&](runtime::Session& session) {
                    return SymbolRun{.font = loadStrokeFont(session, common),
                                     .parameters = readSymbolParameters(session, common, fields)};
                },
            .facts =
                [&](const SymbolRun& run) {
                    return runtime::RunFacts{.modeWord = common.optionBits,
                                             .secondsPerPoint = run.parameters.secondsPerPoint};
                },
            .start =
                [](runtime::Session& session, const SymbolRun& run) {
                    return runtime::StartScreen{.extraLines =
                                                    runtime::scoreRuleLines(session, run.parameters.secondsPerPoint)};
                },
            .play = [](runtime::Session& session,
                       SymbolRun& run) { return playSymbolSearch(session, run.parameters, run.font, run.lastTarget); },
            .end =
                [](runtime::Session& session, const SymbolRun& run, const runtime::Tally& tally) {
                    return runtime::Ending{.tally = &tally, .legend = [&session, &run](runtime::Legend& legend) {
                                               storeSymbolLegend(legend, run.parameters, run.lastTarget,
                                                                 session.codePage());
                                           }};
                },
        });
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

struct ReactionRun {
    /// The start form's sample draws with it too.
    std::unique_ptr<fonts::StrokeFont> font;
    ReactionParameters parameters;
    bool adaptive = false;
    Reaction outcome;
};

void runKeyReaction(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    runtime::runTable(
        session,
        runtime::ExerciseTable<ReactionRun, runtime::Tally>{
            .plan = keyReactionPlan,
            .read =
                [&](runtime::Session& session) {
                    return ReactionRun{.font = std::make_unique<fonts::StrokeFont>(loadStrokeFont(session, common)),
                                       .parameters = readReactionParameters(session, common, fields),
                                       .adaptive = session.has(formats::RunMode::Adaptive)};
                },
            .facts =
                [&](const ReactionRun& run) {
                    return runtime::RunFacts{.modeWord = common.optionBits,
                                             .feedback = reactionFeedback(run.parameters),
                                             .adaptive = run.adaptive};
                },
            .start =
                [](runtime::Session&, const ReactionRun& run) {
                    return runtime::StartScreen{.sample = [&run](runtime::ExerciseForm& form) {
                        drawTargetSample(form, run.parameters, *run.font);
                    }};
                },
            .play = [](runtime::Session& session,
                       ReactionRun& run) { return playKeyReaction(session, run.parameters, *run.font, run.outcome); },
            .end =
                [](runtime::Session& session, const ReactionRun& run, const runtime::Tally& tally) {
                    return runtime::Ending{
                        .tally = &tally, .legend = [&session, &run](runtime::Legend& legend) {
                            run.outcome.account.storeIn(legend, session.phase.taskCount, run.parameters.penaltySeconds);
                            legend.setHalfTimes(run.parameters.baseSeconds, run.parameters.variableSeconds);
                            if (run.adaptive) legend.setLevel(run.outcome.level.level());
                        }};
                },
        });
}

struct CountRun {
    CountParameters parameters;
    std::optional<CountRules> rules;
    std::vector<double> deviations;
};

void runCount(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    runtime::runTable(
        session,
        runtime::ExerciseTable<CountRun, runtime::Tally>{
            .plan = countPlan,
            .read =
                [&](runtime::Session& session) {
                    // Every alternative loads the stroke font, whether its task writes with it or not.
                    loadStrokeFont(session, common);
                    return CountRun{.parameters = readCountParameters(session, common, fields)};
                },
            .facts = [](const CountRun& run) { return runtime::RunFacts{.modeWord = run.parameters.options.word()}; },
            .chosen = [](runtime::Session& session, CountRun& run,
                         const runtime::StartChoice&) { run.rules.emplace(run.parameters, session.random); },
            .play = [](runtime::Session& session,
                       CountRun& run) { return playCount(session, run.parameters, *run.rules, run.deviations); },
            // The result keeps no tally, only the deviations of the counts.
            .end =
                [](runtime::Session&, const CountRun& run, const runtime::Tally&) {
                    return runtime::Ending{.legend = [&run](runtime::Legend& legend) {
                        storeCountLegend(legend, run.parameters, run.deviations);
                    }};
                },
        });
}

struct ArrowRun {
    KeyTaskParameters parameters;
    int lastItem = 1;
    PenaltyAccount account;
};

void runArrowKeys(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    runtime::runTable(
        session,
        runtime::ExerciseTable<ArrowRun, runtime::Tally>{
            .plan = keyTaskPlan,
            .read =
                [&](runtime::Session& session) {
                    loadStrokeFont(session, common);
                    return ArrowRun{.parameters = readKeyTaskParameters(session, common, fields)};
                },
            // The second list of items is noted as variant D.
            .facts =
                [&](const ArrowRun& run) {
                    return runtime::RunFacts{
                        .modeWord = common.optionBits,
                        .variantLetter = run.parameters.secondList ? std::optional<std::string>("D") : std::nullopt};
                },
            .play = [](runtime::Session& session,
                       ArrowRun& run) { return playArrowKeys(session, run.parameters, run.lastItem, run.account); },
            .end =
                [](runtime::Session& session, const ArrowRun& run, const runtime::Tally& tally) {
                    return runtime::Ending{.tally = &tally, .legend = [&session, &run](runtime::Legend& legend) {
                                               run.account.storeIn(legend, session.phase.taskCount,
                                                                   run.parameters.penaltySeconds);
                                               legend.setHalfTimes(formats::notMeasuredReal, formats::notMeasuredReal);
                                           }};
                },
        });
}

struct MouseGridRun {
    MouseGridParameters parameters;
    PenaltyAccount account;
    Cell lastCell;
};

void runMouseGrid(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    runtime::runTable(
        session,
        runtime::ExerciseTable<MouseGridRun, runtime::Tally>{
            .plan = mouseGridPlan,
            .read =
                [&](runtime::Session& session) {
                    loadStrokeFont(session, common);
                    return MouseGridRun{.parameters = readMouseGridParameters(session, common, fields)};
                },
            .facts = [&](const MouseGridRun&) { return runtime::RunFacts{.modeWord = common.optionBits}; },
            .play = [](runtime::Session& session,
                       MouseGridRun& run) { return playMouseGrid(session, run.parameters, run.lastCell, run.account); },
            .end =
                [](runtime::Session& session, const MouseGridRun& run, const runtime::Tally& tally) {
                    return runtime::Ending{.tally = &tally, .legend = [&session, &run](runtime::Legend& legend) {
                                               const MouseGridParameters& parameters = run.parameters;
                                               run.account.storeIn(legend, session.phase.taskCount,
                                                                   parameters.penaltySeconds);
                                               legend.setHalfTimes(formats::notMeasuredReal, formats::notMeasuredReal);
                                               legend.set(gridCells, parameters.columns * parameters.rows);
                                               legend.set(timeLimit, parameters.limitSeconds);
                                               legend.set(feedbackSeconds, parameters.feedbackSeconds);
                                           }};
                },
        });
}

struct PictureRun {
    PictureParameters parameters;
    /// Loaded as the task form first loads, for the practice or the counted tasks.
    std::optional<Pictures> pictures;
    PictureOutcome outcome;
};

void runPictureSearch(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    runtime::runTable(session,
                      runtime::ExerciseTable<PictureRun, runtime::Tally>{
                          .plan = picturePlan,
                          .read =
                              [&](runtime::Session& session) {
                                  loadStrokeFont(session, common);
                                  return PictureRun{.parameters = readPictureParameters(session, common, fields)};
                              },
                          .facts =
                              [&](const PictureRun& run) {
                                  return runtime::RunFacts{.modeWord = common.optionBits,
                                                           .adaptive = run.parameters.has(PictureOption::AdaptiveTime),
                                                           .secondsPerPoint = run.parameters.secondsPerPoint};
                              },
                          .start =
                              [](runtime::Session& session, const PictureRun& run) {
                                  return runtime::StartScreen{
                                      .extraLines = runtime::scoreRuleLines(session, run.parameters.secondsPerPoint)};
                              },
                          .play =
                              [](runtime::Session& session, PictureRun& run) {
                                  if (!run.pictures) run.pictures = loadSearchPictures(session, run.parameters);
                                  return playPictureSearch(session, run.parameters, *run.pictures, run.outcome);
                              },
                          .end =
                              [](runtime::Session&, const PictureRun& run, const runtime::Tally& tally) {
                                  return runtime::Ending{
                                      .tally = &tally, .legend = [&run](runtime::Legend& legend) {
                                          const PictureParameters& parameters = run.parameters;
                                          legend.set(pictureSpan, parameters.lastPicture - parameters.firstPicture);
                                          legend.setHalfTimes(parameters.shift, parameters.pause);
                                          legend.set(smallestScale, parameters.smallestScale);
                                          legend.set(largestScale, parameters.largestScale);
                                          if (parameters.has(PictureOption::AdaptiveTime))
                                              legend.setLevel(run.outcome.level.level());
                                      }};
                              },
                      });
}

struct ShrinkRun {
    KeyTaskParameters parameters;
    /// Loaded as the task form first loads, for the practice or the counted tasks.
    std::optional<Pictures> pictures;
    ShrinkState state;
    PenaltyAccount account;
};

void runShrinking(runtime::Session& session, const Common& common, base::FieldReader& fields) {
    runtime::runTable(
        session, runtime::ExerciseTable<ShrinkRun, runtime::Tally>{
                     .plan = shrinkPlan,
                     .read =
                         [&](runtime::Session& session) {
                             loadStrokeFont(session, common);
                             return ShrinkRun{.parameters = readKeyTaskParameters(session, common, fields)};
                         },
                     .facts = [&](const ShrinkRun&) { return runtime::RunFacts{.modeWord = common.optionBits}; },
                     .play =
                         [](runtime::Session& session, ShrinkRun& run) {
                             if (!run.pictures) run.pictures = loadShrinkPictures(session, run.parameters);
                             return playShrinking(session, run.parameters, *run.pictures, run.state, run.account);
                         },
                     .end =
                         [](runtime::Session& session, const ShrinkRun& run, const runtime::Tally& tally) {
                             return runtime::Ending{
                                 .tally = &tally, .legend = [&session, &run, &tally](runtime::Legend& legend) {
                                     run.account.storeIn(legend, session.phase.taskCount,
                                                         run.parameters.penaltySeconds);
                                     legend.setCounts(tally.all().right,
                                                      static_cast<int>(std::min<long long>(run.account.errors, 32767)));
                                     legend.setHalfTimes(formats::notMeasuredReal, formats::notMeasuredReal);
                                 }};
                         },
                 });
}

/// The alternative's kind of task decides the plan of the result, the parameters read and the forms played: each kind
/// runs a table of its own once the alternative is opened.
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
