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
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "Modul1: prbinput", .palette = "Form1: Paint"}},
    .start = {.titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 220, .pointSize = 18, .continueBounds = {270, 380, 100, 33}},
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
                                  storeSymbolLegend(legend, parameters, tally, lastTarget, session.codePage());
                              }});
}

void run(runtime::Session& session) {
    Opened opened = openAlternative(session);
    switch (opened.common.kind) {
        default:
            return runSymbolSearch(session, opened.common, opened.fields);
    }
}

}  // namespace
}  // namespace seek

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, seek::profile, seek::run);
}
