// Picture puzzles: a picture cut into a grid of shuffled cells, made whole again by swapping cells.

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "exercises/6jigsaw/forms.h"
#include "exercises/6jigsaw/score.h"
#include "runtime/forms/exercise.h"
#include "runtime/run/exercise_file.h"
#include "runtime/run/profile.h"
#include "runtime/run/require.h"
#include "runtime/run/results.h"

namespace jigsaw {
namespace {

constexpr runtime::Profile profile{
    .logId = "WhoOrWhat",
    .offer = runtime::Offer::Practice,
    // Every colour comes from the alternative's "@RGB" line: the colour table is never read.
    .startUp = {.readsColourTable = false},
    // The file check names the program as "WhoOrWhat", as stored logs of it do; run-time errors name it by itself.
    .errors = {.source = "6jigsaw",
               .missingFiles = runtime::MissingFiles::NotOpenedAtLoad,
               .settingsChecked = false,
               .colourLineHeading = "6jigsaw"},
    .results = {.countSentinel = formats::notMeasuredReal,
                .layout = {.emptyLineAfterLists = true, .lists = {.help = {.atEnd = ""}}},
                .cancelReplaces = true,
                .noVariantLetterYet = true},
    .start = {.titleLimits = {.top = -10, .right = 640}},
    .practiceEnd = {.textTop = 200, .pointSize = 14.25, .continueBounds = {430, 420, 120, 33}},
};

struct Setup {
    explicit Setup(runtime::Session& session) : parameters(readParameters(session)) {}
    Setup(const Setup&) = delete;

    const Parameters parameters;
    bool helpAllowed = false;
    /// In list mode: the lines after the count, and the pictures they announce.
    std::vector<std::string> listLines;
    int pictureCount = 0;
    std::vector<Picture> pictures;
};

int practiceTasks(const runtime::Session& session) {
    return std::max(0, session.commandLine.alternativeOption);
}

void readPictures(runtime::Session& session, Setup& setup) {
    const Parameters& parameters = setup.parameters;
    if (parameters.folderMode()) {
        const std::string pattern = base::upper(parameters.pictureSource);
        const std::string folder = session.file(formats::Path::Bitmaps, base::folderOf(pattern));
        setup.pictures = folderPictures(base::listFiles(base::resolvePath(folder), base::fileNameOf(pattern)), pattern);
        return;
    }
    if (parameters.pictureSource.empty()) {
        setup.pictureCount = parameters.ownCount;
        setup.listLines = parameters.ownLines;
    } else {
        base::FieldReader list =
            runtime::openTextFile(session, session.textFile(parameters.pictureSource), "form1:load");
        runtime::require(!list.atEnd(), "the picture list is empty");
        setup.pictureCount = base::toInt16(base::val(list.line()));
        while (!list.atEnd()) setup.listLines.push_back(list.line());
    }
    setup.pictureCount = usableCount(setup.pictureCount, parameters.pictureSource);
    const int block = session.phase.taskCount + practiceTasks(session);
    runtime::require(setup.pictureCount >= block,
                     "the picture list announces " + std::to_string(setup.pictureCount) +
                         std::string(base::formForCount(setup.pictureCount, " picture", " pictures")) + " for " +
                         std::to_string(block) + std::string(base::formForCount(block, " task", " tasks")));
}

int variantsOf(const runtime::Session& session, const Setup& setup) {
    return runtime::countVariants(session, setup.pictureCount, practiceTasks(session));
}

const runtime::ExerciseTable<Setup, runtime::Tally> table{
    .plan = resultPlan,
    .read = [](runtime::Session& session) { return Setup(session); },
    .facts =
        [](const Setup& setup) {
            runtime::RunFacts facts{.modeWord = setup.parameters.options.word(), .helpText = true};
            if (setup.parameters.folderMode()) facts.variantLetter = "r";
            return facts;
        },
    .load =
        [](runtime::Session& session, Setup& setup) {
            runtime::GetEdateiColors(session, setup.parameters.texts.fromEnd(setup.parameters.colourLine));
            setup.helpAllowed =
                (session.has(formats::RunMode::HelpOnRequest) || setup.parameters.options.has(Option::Help)) &&
                setup.parameters.helpLimit > 0;
            readPictures(session, setup);
        },
    .start =
        [](runtime::Session& session, const Setup& setup) {
            runtime::StartScreen screen{.offer = runtime::offerAllowed(session)};
            if (!setup.parameters.folderMode()) screen.variants = variantsOf(session, setup);
            return screen;
        },
    .chosen =
        [](runtime::Session& session, Setup& setup, const runtime::StartChoice& choice) {
            const int counted = session.commandLine.taskCount;
            if (setup.parameters.folderMode()) {
                shuffleFirst(setup.pictures, static_cast<int>(setup.pictures.size()), session.random);
                return;
            }
            const runtime::Place place(session, "form1:readRestOfList");
            const int skip = setup.pictureCount / variantsOf(session, setup) * (choice.variant - 1);
            setup.pictures = takePictures(setup.listLines, skip, counted + practiceTasks(session));
            // The practice pictures keep their order.
            shuffleFirst(setup.pictures, counted, session.random);
        },
    .play =
        [](runtime::Session& session, Setup& setup) {
            // The help is on offer from the task form on: a cancel on the start form does not name it.
            if (setup.helpAllowed) runtime::noteOffer(session, formats::RunState::Help);
            return playPuzzles(session, {.parameters = setup.parameters,
                                         .pictures = setup.pictures,
                                         .countedTasks = session.commandLine.taskCount,
                                         .helpAllowed = setup.helpAllowed});
        },
    .end =
        [](runtime::Session&, const Setup& setup, const runtime::Tally& tally) {
            return runtime::Ending{.tally = &tally, .legend = [&](runtime::Legend& legend) {
                                       const Parameters& parameters = setup.parameters;
                                       const Scoring scoring{.timeUnit = parameters.timeUnit,
                                                             .helpLimit = setup.helpAllowed ? parameters.helpLimit : 0};
                                       const runtime::Totals& all = tally.all();
                                       double first = formats::notMeasured;
                                       runtime::Totals second = all;
                                       if (const auto halves = tally.halves()) {
                                           first = scoring.score(halves->first, 50);
                                           second = halves->second;
                                           legend.set(firstHalfHelps, halves->first.helps);
                                       }
                                       const double secondScore = scoring.score(second, 50);
                                       // A run too short for a first half has its score from the second alone.
                                       legend.setHalfScores(first, secondScore);
                                       legend.setScore((tally.halves() ? first : 50) + secondScore);
                                       if (setup.helpAllowed) {
                                           legend.setHelpCount(all.helps);
                                           legend.set(secondHalfHelps, second.helps);
                                           legend.set(helpsAllowed, parameters.helpLimit);
                                           if (all.helps > 0) legend.use(formats::RunState::Help);
                                       }
                                   }};
        },
};

}  // namespace
}  // namespace jigsaw

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, jigsaw::profile, jigsaw::table);
}
