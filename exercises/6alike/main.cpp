// Same or different: two figures or two texts side by side are judged the same or not, within a time limit.

#include "exercises/6alike/forms.h"
#include "exercises/6alike/parameters.h"
#include "exercises/6alike/score.h"
#include "exercises/6alike/sound_pictures.h"
#include "platform/message_box.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"
#include "runtime/run/session.h"

namespace alike {
namespace {

constexpr runtime::Profile profile{
    .logId = "Alike",
    .offer = runtime::Offer::Practice,
    // The colour table is read once the alternative and its items are, without a look for it.
    .startUp = {.readsColourTable = false, .colourTableChecked = false},
    // Only the bitmaps and sounds of the tasks are looked for before they are read; any other missing file is a
    // fault of the step that reads it.
    .errors = {.missingFiles = runtime::MissingFiles::OwnChecks,
               .reading = {.texts = "module1:prbinput",
                           .palette = "module1:readpal64",
                           .pictureFile = "module1:fngrafin"}},
    // Values 10 to 12 and 27 that a run does not measure read as the real values do. The level digits end the list
    // line without a comma.
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.lists = {.level = {.atEnd = ""}}},
                .variantLetterAtStart = "V"},
    .start = {.continueOnRelease = true, .answerOnRelease = true, .titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 210,
                    .pointSize = 14.25,
                    .continueBounds = {430, 420, 100, 33},
                    .continueOnRelease = true},
};

bool adaptive(const runtime::Session& session, const Parameters& parameters) {
    if (!session.has(formats::RunMode::Adaptive)) return false;
    return parameters.form() == Form::Figures || parameters.has(Option::LevelTexts);
}

/// The lists that a run names. The sounds write their items too, behind the times, but their record has always named
/// only values and times, and readers of it rely on that.
base::Flags<formats::ListFlag> lists(const Parameters& parameters) {
    base::Flags<formats::ListFlag> listed;
    if (parameters.form() == Form::Texts) listed.set(formats::ListFlag::Items);
    return listed;
}

struct Setup {
    explicit Setup(runtime::Session& session)
        : rgbColours(session.palette),
          parameters(readParameters(session)),
          adaptive(alike::adaptive(session, parameters)),
          mouse(session.commandLine.mousePresent) {}
    Setup(const Setup&) = delete;

    /// The colours of an "@RGB" line, which the sound comparison's form uses; set once the colour table is read.
    runtime::Palette rgbColours;
    const Parameters parameters;
    const bool adaptive;
    const bool mouse;
    SoundPictures pictures;
};

runtime::RunFacts facts(const Setup& setup) {
    const Parameters& parameters = setup.parameters;
    runtime::RunFacts run{.modeWord = parameters.modeWord(), .variantLetter = "V", .adaptive = setup.adaptive};
    run.lists = lists(parameters);
    run.feedback.set(formats::Feedback::SuccessSound, parameters.has(Option::SuccessSound));
    run.feedback.set(formats::Feedback::WarningSound, parameters.has(Option::ErrorSound));
    if (setup.mouse) run.offered.set(formats::RunState::MouseOrKeys);
    return run;
}

const runtime::ExerciseTable<Setup, Outcome> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts = facts,
    .load =
        [](runtime::Session& session, Setup& setup) {
            // Longer waits are refused with their own message.
            const char* tooLong = setup.parameters.answerSeconds > longestSeconds  ? "error edatei: ta>60  max=60"
                                  : setup.parameters.pauseSeconds > longestSeconds ? "error edatei: tp>60  max=60"
                                                                                   : nullptr;
            if (tooLong != nullptr) {
                throw runtime::boxOnly(tooLong, "6alike");
            }
            // The option word and the lists are the record's from here on: the refusals above come before them, a
            // missing sound item file after them.
            runtime::reachStep(session, runtime::RecordStep::Loaded);
            if (!setup.parameters.missingSoundItems.empty()) {
                throw runtime::boxOnly("file " + setup.parameters.missingSoundItems + " not found", "6alike");
            }
            // The colours come next: the sound pictures' own start from them.
            runtime::readColourTable(session);
            setup.rgbColours = session.palette;
            useColourLine(session, setup.parameters, setup.rgbColours);
            if (setup.parameters.form() == Form::Sounds) setup.pictures = loadSoundPictures(session, setup.parameters);
        },
    .start = [](runtime::Session& session,
                const Setup&) { return runtime::StartScreen{.offer = session.has(formats::RunMode::OfferPractice)}; },
    .play =
        [](runtime::Session& session, Setup& setup) {
            switch (setup.parameters.form()) {
                case Form::Figures:
                    return playFigures(session, setup.parameters);
                case Form::Texts:
                    return playTexts(session, setup.parameters);
                case Form::Sounds:
                    break;
            }
            return playSounds(session, setup.parameters, setup.rgbColours, setup.pictures);
        },
    .end =
        [](runtime::Session&, const Setup& setup, const Outcome& outcome) {
            return runtime::Ending{.tally = &outcome.tally, .legend = [&](runtime::Legend& legend) {
                                       storeLegend(legend, setup.parameters, outcome, setup.adaptive);
                                   }};
        },
};

}  // namespace
}  // namespace alike

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, alike::profile, alike::table);
}
