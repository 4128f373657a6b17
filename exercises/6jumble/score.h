#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exercises/6jumble/parameters.h"
#include "platform/controls.h"
#include "runtime/result_plan.h"
#include "runtime/tally.h"
#include "runtime/task_form.h"

namespace jumble {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue firstHalfPercent = formats::value10;
inline constexpr formats::DefinedValue secondHalfPercent = formats::value11;

/// The feedback that the tasks can give.
inline constexpr base::Flags<formats::Feedback> givenFeedback{
    formats::Feedback::SuccessSound, formats::Feedback::WarningSound, formats::Feedback::Praise,
    formats::Feedback::ErrorText,    formats::Feedback::Solution,     formats::Feedback::AnswerTime,
    formats::Feedback::Score,        formats::Feedback::FinalResult,  formats::Feedback::FinalComparison};

/// Each half starts with 50 points and gains 20 for a task fully right; every `secondsPerPoint` seconds cost one, and
/// so does each help step's price. The run's score is the sum of the halves'.
inline constexpr runtime::PointsRule characterPoints{
    .start = 100, .perPoint = 0.2, .perHelp = 2, .halves = runtime::PointsRule::Halves::Sum};
inline constexpr runtime::PointsRule textPoints{
    .start = 100, .perRight = 20, .perHelp = 1, .halves = runtime::PointsRule::Halves::Sum};

/// Shows the time and score lines that the single-character and field tasks give after an answer, each in its label
/// at the given font; a line the settings ask for none of stays hidden.
void showCharacterResultLines(const runtime::Session& session, double seconds, const runtime::Tally& tally,
                              platform::Label& time, platform::Label& score, const platform::Font& font);

/// The single-character and field tasks: the tally's points are the per cent of a task right, its helps the F1 steps.
inline constexpr runtime::ResultPlan characterPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::HelpText},
    .feedback = givenFeedback,
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::HelpCountOtherWording, formats::ResultLine::Score,
              formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points = characterPoints,
    .shortRunIsSecondHalf = true,
};

/// The field task notes its lists and its mark in the option word only once its form loads.
inline constexpr runtime::ResultPlan fieldPlan = [] {
    runtime::ResultPlan plan = characterPlan;
    plan.noted = {.lists = runtime::RecordStep::TaskForm, .modeWord = runtime::RecordStep::TaskForm};
    return plan;
}();

/// The text task: a task is right when its whole order is; its helps are the clicks beyond the number of lines.
inline constexpr runtime::ResultPlan textPlan{
    .lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items},
    .feedback = givenFeedback,
    .feedbackAlways = {formats::Feedback::Solution},
    .offered = {formats::RunState::Mouse},
    .used = {formats::RunState::Mouse},
    .lines = {formats::ResultLine::Heading, formats::ResultLine::NameOfMeasure, formats::ResultLine::Praise,
              formats::ResultLine::MeanTime, formats::ResultLine::Score, formats::ResultLine::Comparison},
    .seconds = runtime::StoredSeconds::Single,
    .points = textPoints,
    .shortRunIsSecondHalf = true,
    // The text task joins its entries to the list as strings, without the blank of a number's text.
    .listLine = formats::ListLine{.values = formats::ItemForm::Joined,
                                  .times = formats::ItemForm::Joined,
                                  .items = formats::ItemForm::Joined},
};

/// What a run counts beyond the tally.
struct Counts {
    /// Key presses, label clicks and OK presses.
    int actions = 0;
    int firstHalfActions = 0;
    bool helpEnabled = false;
};

/// Books a single-character or field task that is `percent` right, through the form's `answer`, with the sounds the
/// settings ask for; the actions up to the middle task are the first half's. Returns the task's seconds.
double bookCharacterTask(runtime::Session& session, Counts& counts, double percent, int helpUses,
                         const std::function<double(const runtime::Answer&)>& answer);

/// The values that the halves of the run give, over the usual ones.
void storeCharacterLegend(runtime::Legend& legend, const runtime::Tally& tally, const Counts& counts);
void storeTextLegend(runtime::Legend& legend, const runtime::Tally& tally);

/// The feedback file's lines: the mean per cent (or per cent of right tasks) in text 19, and in the text task the
/// surplus clicks in text 20.
std::vector<std::string> feedbackLines(const Parameters& parameters, const runtime::Tally& tally);

}  // namespace jumble
