// Question-and-answer drills from a list: passes of tasks around a study list, then repeats of the wrong ones.

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6quiz/forms.h"
#include "exercises/6quiz/score.h"
#include "platform/clock.h"
#include "runtime/forms/exercise.h"
#include "runtime/forms/notices.h"
#include "runtime/forms/start_form.h"
#include "runtime/run/item_log.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace quiz {
namespace {

constexpr runtime::Profile profile{
    .logId = "Speller",
    .offer = runtime::Offer::Demonstration,
    .errors = {.errorLine = formats::LogLineForm::MonthFirst,
               .settingsChecked = false,
               .form = runtime::spacedFormPlaces,
               .reading = {.texts = "module1:prbinput", .palette = "Modul1: readPal64"}},
    // The help text ends the line; the comma and the level text come only where the level list is kept.
    .results = {.layout = {.lists = {.help = {.between = ",", .atEnd = ""},
                                     .level = {.atEnd = "", .onlyWith = formats::ListFlag::LevelText}}},
                .appendResults = true},
    .start = {.continueBounds = {270, 420, 100, 30}},
};

Scoring scoringOf(const Parameters& parameters) {
    if (!parameters.has(Mode::Points)) return Scoring::Percent;
    return parameters.numbers() ? Scoring::Deviation : Scoring::Points;
}

const runtime::ResultPlan& planOf(Scoring scoring) {
    switch (scoring) {
        case Scoring::Points:
            return pointsPlan;
        case Scoring::Deviation:
            return deviationPlan;
        case Scoring::Percent:
            break;
    }
    return percentPlan;
}

/// The result record's definition of a deviation depends on what the numbers are: single items or calendar days.
int deviationDefinition(const runtime::Session& session) {
    const std::string file = base::upper(base::trim(session.commandLine.exerciseFile));
    if (file == "EINER") return 22;
    if (file == "KALEN") return 25;
    return deviationPlan.definition;
}

/// The first digit 1 to 9 of each question's code, "0" where it has none.
std::string codeDigits(const std::vector<Question>& questions) {
    std::string digits;
    for (const Question& question : questions) {
        const auto digit = std::ranges::find_if(question.code, [](char c) { return c >= '1' && c <= '9'; });
        digits += digit == question.code.end() ? '0' : *digit;
    }
    return digits;
}

std::vector<std::string> startLines(const runtime::Session& session, const Parameters& parameters, Scoring scoring,
                                    bool helpOn) {
    std::vector<std::string> lines;
    if (scoring == Scoring::Points && !parameters.demoOnly()) {
        lines = runtime::scoreRuleLines(session, secondsPerPoint);
    }
    if (helpOn) {
        lines.push_back(" " + session.texts.helpHint);
        lines.push_back(" " + session.texts.helpCostLead + base::str(10 / std::abs(parameters.helpLines())) +
                        session.texts.scoreUnitFor(10 / std::abs(parameters.helpLines())) + ".");
    }
    return lines;
}

struct Run {
    runtime::Session& session;
    Parameters parameters;
    std::vector<Question> questions;
    Scoring scoring = Scoring::Percent;
    bool helpOn = false;
    bool levelsWalk = false;
    bool factor = false;
    std::string digits;
    runtime::ItemLog log;
    /// Value 15 and 28: set once the study list has been shown.
    double studied = 0;
    double studyLimitValue = -99999;

    void writeResult(const runtime::Tally& tally, const Pass& pass) {
        runtime::endRun(session,
                        {.tally = &tally, .legend = [&](runtime::Legend& legend) { legendValues(legend, pass); }});
    }

    void legendValues(runtime::Legend& legend, const Pass& pass) {
        double value1 = pass.score.value1;
        double value2 = pass.score.value2;
        double value3 = pass.score.value3;
        base::Flags<formats::ResultLine> lines = planOf(scoring).lines;
        if (scoring == Scoring::Deviation) {
            for (double* value : {&value1, &value2, &value3}) {
                if (*value == -999) continue;
                // A multiplied answer is scored in the units of the list.
                if (factor && parameters.scaleFactor != 0) *value /= parameters.scaleFactor;
                *value = std::min(*value, 9999.0);
            }
            // A deviation has no right and wrong answers to count.
            legend.setCounts(formats::notMeasured, formats::notMeasured);
            legend.setFirstHalfWrong(formats::notMeasured);
            legend.setTimePerRight(formats::notMeasured);
        }
        // Points are the plan's; per cent and deviation are the program's own measures.
        if (scoring != Scoring::Points) {
            legend.setScore(value1);
            legend.setHalfScores(value2, value3);
        }
        if (helpOn) {
            legend.setHelpCount(pass.helpPresses);
            legend.use(formats::RunState::Help, pass.helpPresses > 0);
        }
        if (parameters.listMode()) legend.set(listEntries, std::clamp(static_cast<int>(parameters.scaleFactor), 3, 8));
        legend.set(studySeconds, studied);
        legend.set(studyLimit, studyLimitValue);
        if (levelsWalk) legend.setLevel(pass.level);
        if (pass.logged > 0) lines = {formats::ResultLine::Heading};
        legend.setLines(lines);
    }

    Pass makePass(bool logs) {
        Pass pass{.parameters = parameters,
                  .questions = questions,
                  .log = logs && session.has(formats::RunMode::OfferRepeat) ? &log : nullptr,
                  .scoring = scoring,
                  .helpOn = helpOn,
                  .levelDigits = levelsWalk ? digits : std::string()};
        const int tasks = session.phase.taskCount;
        pass.score = PassScore(scoring, runtime::halfTask(tasks));
        return pass;
    }

    void countedPass(int taskCount, bool logs) {
        runtime::clearTasks(session);
        session.phase = {.taskCount = taskCount};
        Pass pass = makePass(logs);
        const runtime::Tally tally = playPass(session, pass);
        writeResult(tally, pass);
    }
};

void swapQuestions(std::vector<Question>& questions) {
    for (Question& question : questions) std::swap(question.question, question.answer);
}

void multiplyAnswers(std::vector<Question>& questions, double factor) {
    for (Question& question : questions) {
        question.answer = base::trim(base::str(std::floor(base::val(question.answer) * factor)));
    }
}

/// Notes what the record holds once the alternative is read: the question list is read after it.
void describe(Run& quiz, const Parameters& parameters) {
    runtime::Session& session = quiz.session;
    quiz.scoring = scoringOf(parameters);
    quiz.levelsWalk = parameters.has(Mode::Levels) && session.has(formats::RunMode::Adaptive);
    quiz.helpOn = !parameters.demoOnly() && session.has(formats::RunMode::HelpOnRequest) && parameters.helpLines() != 0;
    const int taskCount = session.phase.taskCount;
    runtime::require(taskCount > 0, "The run has tasks");

    runtime::RunFacts facts{.modeWord = parameters.mode.word(), .helpText = true};
    if (quiz.scoring == Scoring::Points) {
        facts.secondsPerPoint = secondsPerPoint;
        // A help press costs 10 points shared among the help lines, in whole points.
        facts.pointsPerHelp = 10 / std::max(std::abs(parameters.helpLines()), 1);
    }
    if (quiz.scoring == Scoring::Deviation) facts.definition = deviationDefinition(session);
    facts.lists = {formats::ListFlag::Values, formats::ListFlag::Times, formats::ListFlag::Items,
                   formats::ListFlag::HelpText};
    facts.adaptive = quiz.levelsWalk;
    facts.offered.set(formats::RunState::Help, quiz.helpOn);
    if (quiz.levelsWalk) {
        facts.offered.set(formats::RunState::Adaptive);
        facts.used.set(formats::RunState::Adaptive);
    }
    runtime::describeRun(session, planOf(quiz.scoring), facts);
}

/// The program keeps its own order: a pass of tasks may stand before the study list and another after it, each writes
/// its own result, and the tasks that went wrong may be repeated after that; a run that only shows the study list
/// begins without the start form. The exercise table would have to leave its start form out, and play passes that
/// each end in a stored result around a study list, where it has one practice and one counted phase.
void run(runtime::Session& session) {
    Run quiz{.session = session, .log = {session, "FormWiederholen: CommandJa_Click", runtime::ItemLog::FirstFile::XX}};
    quiz.parameters = readParameters(session, [&](const Parameters& read) { describe(quiz, read); });
    Parameters& parameters = quiz.parameters;
    const int taskCount = session.phase.taskCount;
    const bool offerMade = parameters.has(Mode::Offer);

    const int variants = variantCount(parameters, taskCount, quiz.levelsWalk);
    const double startTime = platform::now();
    // Without variants the list is read as the start form loads; a variant's block only once it is chosen.
    const auto readQuestions = [&](int first) {
        const runtime::Place place(session, "Form1: Form_Load");
        quiz.questions = loadQuestions(parameters, first, variants > 0 ? taskCount : mostQuestions);
        runtime::require(!quiz.questions.empty(), "The alternative has questions");
    };
    if (variants == 0) readQuestions(std::max(parameters.fromQuestion, 0));
    runtime::StartChoice choice;
    // A run that only shows the study list and asks nothing begins at once.
    if (!(parameters.demoOnly() && !offerMade && variants == 0)) {
        choice = runtime::showStartForm(
            session, {.extraLines = startLines(session, parameters, quiz.scoring, quiz.helpOn),
                      .offer = offerMade,
                      .offerQuestion = parameters.text(Text::OfferQuestion) + "?",
                      .ownOffer = true,
                      .variants = variants > 0 ? std::optional<int>(variants) : std::nullopt,
                      .cancelRecord = parameters.demoOnly()
                                          ? std::function<void()>([&] { writeStudyOnlyResult(session, startTime); })
                                          : std::function<void()>()});
    }
    if (variants > 0) readQuestions((parameters.head.total / variants) * (choice.variant - 1));
    const bool taken = !offerMade || choice.offerAccepted;
    // Without the offer question the swap and the factor always apply.
    const bool swapped = parameters.has(Mode::SwapOffer) && taken;
    quiz.factor = parameters.factorOffer() && taken;
    if (swapped || quiz.factor)
        parameters.selected[static_cast<int>(Text::Lead)] = parameters.text(Text::LeadAfterOffer);
    if (swapped) {
        swapQuestions(quiz.questions);
        // The swapped list is the second variant of the alternative's list, the multiplied answers are noted "J".
        runtime::noteVariant(session, 2);
    }
    if (quiz.factor) {
        parameters.tolerance *= parameters.scaleFactor;
        multiplyAnswers(quiz.questions, parameters.scaleFactor);
        runtime::noteVariant(session, 10);
    }
    quiz.digits = codeDigits(quiz.questions);

    if (parameters.has(Mode::FirstPass)) quiz.countedPass(taskCount, !parameters.has(Mode::SecondPass));
    if (parameters.has(Mode::Study)) {
        runtime::noteOffer(session, formats::RunState::Demonstration);
        runtime::noteOfferTaken(session, formats::RunState::Demonstration);
        quiz.studied = showStudyList(session, parameters, quiz.questions, swapped, startTime);
        quiz.studyLimitValue = parameters.studySeconds > 0 ? parameters.studySeconds : -1;
    }
    if (parameters.has(Mode::SecondPass)) quiz.countedPass(taskCount, true);
    if (parameters.demoOnly()) return writeStudyOnlyResult(session, startTime);
    runtime::offerRepeats(
        session, [&] { return quiz.log.taskCount(); },
        [&] {
            quiz.log.startRepeat();
            Pass pass = quiz.makePass(true);
            playPass(session, pass);
        },
        {.style = runtime::serifRepeatStyle, .onlyWhenAsked = true});
}

}  // namespace
}  // namespace quiz

int main(int argc, char** argv) {
    return runtime::runExercise(argc, argv, quiz::profile, quiz::run);
}
