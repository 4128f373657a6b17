#include "main/results/feedback.h"

#include <algorithm>

#include "base/file.h"
#include "base/text.h"
#include "formats/result_file.h"
#include "main/results/definitions.h"
#include "main/state/messages.h"

namespace hub {

namespace {

using formats::notMeasured;
using formats::ResultLine;
using Lines = std::vector<std::string>;

std::string withCount(const std::string& text, long long count, std::string_view mark = "/") {
    return base::replace(text, mark, ' ' + std::to_string(count));
}

std::string capitalised(const std::string& text) {
    return base::upper(base::left(text, 1)) + base::mid(text, 1);
}

/// In these exercises one task can have several right and wrong answers.
bool countsTasksDone(const Alternative& alternative) {
    return alternative.exercise() == 17 || alternative.exercise() == 18;
}

void addCounts(const ProgramState& state, Lines& lines) {
    const formats::GeneralResultRecord& general = state.run.general;
    const Texts& texts = state.texts;
    const auto add = [&](ResultLine line, const std::string& text) {
        if (general.resultState.has(line)) lines.push_back(text);
    };
    // Each count may fill its field of the result file, and their sum must still be right.
    const long long total = countsTasksDone(state.alternative)
                                ? state.run.apl()
                                : static_cast<long long>(general.rightCount) + general.wrongCount;
    const auto rightOfTotal = [&](MenuText id) {
        return withCount(withCount(texts[id], total), general.rightCount, "\\");
    };

    add(ResultLine::RightOfTotal, rightOfTotal(MenuText::tasksRight));
    add(ResultLine::RightCount, rightOfTotal(MenuText::answersRight));
    add(ResultLine::MeanTime, base::replace(texts[MenuText::meanTime], "/", base::format(" %.3f ", general.meanTime)));
    if (general.helpCount != notMeasured) {
        add(ResultLine::HelpCount, withCount(texts[MenuText::helpCount], general.helpCount));
        add(ResultLine::HelpCountOtherWording, withCount(texts[MenuText::extraLookCount], general.helpCount));
    }
    std::string errors = withCount(texts[MenuText::errorCount], general.wrongCount);
    if (general.firstHalfWrongCount != notMeasured) {
        errors += withCount(texts[MenuText::firstHalfErrorCount], general.firstHalfWrongCount);
    }
    add(ResultLine::WrongCounts, errors + '.');
}

void addFeedbackFile(ProgramState& state, Lines& lines) {
    try {
        const Lines own = base::readLines(state.settings.exchangeFile(formats::feedbackFileName), state.codePage());
        lines.insert(lines.end(), own.begin(), own.end());
    } catch (const base::Error& error) {
        reportError(state, couldNotOpen(error));
    }
}

std::string levelLine(const ProgramState& state) {
    std::string text = state.texts[MenuText::levelReached];
    if (state.alternative.optionBits.has(formats::AlternativeBit::LevelPerTask)) {
        text = base::replace(base::replace(text, "1", "0"), "9", std::to_string(state.alternative.taskCount));
    }
    return withCount(text, state.run.general.level);
}

MenuText verdict(const formats::GeneralResultRecord& general) {
    if (general.secondHalfScore == general.firstHalfScore) return MenuText::verdictEqual;
    const bool fell = general.secondHalfScore < general.firstHalfScore;
    return fell == lowerIsBetter(general.definitionRecord) ? MenuText::verdictBetter : MenuText::verdictWorse;
}

void addScores(ProgramState& state, Lines& lines) {
    const formats::GeneralResultRecord& general = state.run.general;
    const std::string measure = general.resultState.has(ResultLine::NameOfMeasure)
                                    ? capitalised(ReadGwDefinition(state, general.definitionRecord).text) + ' '
                                    : general.scoreLabel;
    const auto score = [&](MenuText label, double value) {
        return measure + state.texts[label] + base::format(" %9.4f ", value);
    };
    if (general.resultState.has(ResultLine::Score)) lines.push_back(score(MenuText::feedbackValue, general.score));
    if (general.resultState.has(ResultLine::Comparison) &&
        state.settings.feedbackFlags.has(formats::Feedback::FinalComparison)) {
        lines.insert(lines.end(),
                     {"", score(MenuText::firstHalf, general.firstHalfScore),
                      score(MenuText::secondHalf, general.secondHalfScore), "", state.texts[verdict(general)]});
    }
}

}  // namespace

bool FeedbackPage::empty() const {
    return heading.empty() && question.empty() && std::ranges::all_of(lines, &std::string::empty);
}

FeedbackPage buildFeedback(ProgramState& state) {
    FeedbackPage page;
    if (state.settings.runModeFlags.has(formats::RunMode::AskToCompare)) {
        page.question = state.texts[MenuText::compareQuestion];
    }
    if (!state.settings.feedbackFlags.has(formats::Feedback::FinalResult)) return page;

    const formats::GeneralResultRecord& general = state.run.general;
    if (general.resultState.has(ResultLine::Praise)) page.heading = state.texts[MenuText::feedbackHeading];
    addCounts(state, page.lines);
    if (general.resultState.has(ResultLine::FeedbackFile)) addFeedbackFile(state, page.lines);
    page.lines.emplace_back();
    if (general.level != notMeasured) {
        page.lines.push_back(levelLine(state));
    } else {
        addScores(state, page.lines);
    }
    return page;
}

}  // namespace hub
