#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exercises/6jumble/parameters.h"
#include "platform/controls.h"
#include "runtime/run/tally.h"

namespace runtime {
struct Session;
struct Answer;
class Legend;
struct ResultPlan;
}  // namespace runtime

namespace jumble {

/// What the values without a usual meaning hold in this program's result.
inline constexpr formats::DefinedValue firstHalfPercent = formats::value10;
inline constexpr formats::DefinedValue secondHalfPercent = formats::value11;

/// The single-character and field tasks, and the field task that notes its lists and mark only once its form loads.
extern const runtime::ResultPlan characterPlan;
extern const runtime::ResultPlan fieldPlan;
/// The text task.
extern const runtime::ResultPlan textPlan;

/// Shows the time and score lines that the single-character and field tasks give after an answer, each in its label
/// at the given font; a line the settings ask for none of stays hidden.
void showCharacterResultLines(const runtime::Session& session, double seconds, const runtime::Tally& tally,
                              platform::Label& time, platform::Label& score, const platform::Font& font);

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
