// One knowledge question a screen: a list to choose from, or a box for a typed text or number.

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6trivia/form_parts.h"
#include "exercises/6trivia/question_form.h"
#include "runtime/form/buttons.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/parts/choice_list.h"
#include "runtime/parts/countdown.h"
#include "runtime/parts/list_or_box.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace trivia {
namespace {

/// The keys that a number answer takes.
constexpr std::string_view numberKeys = "0oO123456789-,.";

runtime::TaskLayout layout(const Parameters& parameters) {
    return {.form = {.place = "Form2: newTask",
                     .pointSize = 14.25,
                     .continueBounds = {280, 420, 80, 30},
                     .answerKeyContinues = true},
            .taskNumber = {.bounds = {560, 2, 48, 17}, .pointSize = 9.75},
            .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{parameters.helpOn ? 210 : 270, 420, 110, 32},
                                         .pointSize = 13},
            .sounds = runtime::AnswerSounds::None,
            .after = parameters.autoPause > 0 ? runtime::AfterAnswer::Stay : runtime::AfterAnswer::OfferContinue};
}

platform::Font timesFont(platform::Font font) {
    font.family = "Times New Roman";
    return font;
}

class QuestionForm : public runtime::TaskForm {
public:
    QuestionForm(runtime::Session& session, const Parameters& parameters, const std::vector<int>& block,
                 runtime::ItemLog& log, ListCounts& lists, std::function<void()> showText)
        : TaskForm(session, layout(parameters)),
          parameters_(parameters),
          block_(block),
          log_(log),
          lists_(lists),
          showText_(std::move(showText)) {
        okButton().onClick = [this] { takeAnswer(); };
        helpButton_.onClick = [this] { showHelp(); };
        timeLeft_.onTimeOut = [this] { takeAnswer(); };
        runtime::acceptOnly(
            box_, session,
            [this](char32_t c) {
                if (c < ' ') return false;
                return item_.kind != AnswerKind::Number ||
                       (c < 128 && numberKeys.find(static_cast<char>(c)) != numberKeys.npos);
            },
            [this] { takeAnswer(); });
        list_.onlyWhile([this] { return answering(); });
    }

private:
    void presentTask() override {
        const runtime::Phase& phase = session().phase;
        std::optional<Item> next = taskItem(phase, log_, parameters_.items, block_, readItem);
        if (!next) return close();
        item_ = std::move(*next);
        for (platform::Label* label : {&verdict_, &score_, &helpText_, &pleaseWait_}) label->hide();
        wipe();
        sketch().line({0, 20}, {640, 20}, colour(Slot::Text));
        taskHelps_ = 0;
        taskPoints_ = 0;

        const platform::Font questionFont = timesFont(scale().font(18));
        const double lineHeight = scale().unscaleY(platform::textHeight(questionFont));
        const std::vector<std::string> lines = base::split(item_.questionText(), '\n');
        const bool isList = item_.kind == AnswerKind::List;
        const double top = isList ? 40 : 50;
        for (size_t i = 0; i < lines.size(); ++i) {
            printCentred({320, top + i * lineHeight}, lines[i], colour(Slot::Text), questionFont);
        }
        double below = top + lines.size() * lineHeight + (isList ? 5 : 30) + 10;

        if (isList) {
            box_.hide();
            if (parameters_.shuffle) shuffleEntries(item_, session().random);
            if (phase.counted()) {
                ++lists_.tasks;
                lists_.entries += static_cast<int>(item_.answers.size());
            }
            const platform::Font entryFont = scale().font(14);
            const double rowHeight = scale().unscaleY(platform::textHeight(entryFont));
            std::vector<std::string> entries;
            for (const std::string& answer : item_.answers) {
                entries.push_back(item_.leftAligned ? " " + answer : answer + " ");
            }
            list_.preselect(0);
            list_.open(entries, {.left = 320,
                                 .centred = true,
                                 .fit = runtime::ChoiceLayout::Fit{.font = entryFont, .atMost = 620},
                                 .top = below,
                                 .rowHeight = rowHeight,
                                 .highlight = runtime::ChoiceLayout::Highlight{.font = entryFont,
                                                                               .leftAligned = item_.leftAligned}});
            below += item_.answers.size() * rowHeight;
        } else {
            placeBox(below);
            below += 30;
        }
        verdict_.setBounds(scaled({.bounds = {0, static_cast<int>(below + 10), 640, 30}}).bounds);
        score_.setBounds(scaled({.bounds = {0, static_cast<int>(below + 40), 640, 50}}).bounds);

        helpButton_.setVisible(parameters_.helpOn);
        helpButton_.setEnabled(true);
        startAnswer();
        timeLeft_.start(parameters_.taskTimeLimit);
    }

    void placeBox(double top) {
        const platform::Font boxFont = scale().font(14);
        double widest = 0;
        size_t longest = 0;
        for (const std::string& answer : item_.answers) {
            widest = std::max<double>(widest, sketch().textWidth(answer, boxFont));
            longest = std::max<size_t>(longest, base::length(answer));
        }
        // At least wide enough for a few more characters than the longest answer.
        const int width = static_cast<int>(std::clamp(widest + 40, 100.0, 600.0));
        box_.setBounds(scaled({.bounds = {320 - width / 2, static_cast<int>(top), width, 30}}).bounds);
        box_.setMaxLength(static_cast<int>(longest) + 3);
        box_.setText("");
        box_.setEnabled(true);
        box_.show();
        box_.setFocus();
    }

    void showHelp() {
        const int before = penalty_;
        penalty_ = base::toInt(penalty_ + 10.0 / std::abs(parameters_.helpSteps));
        taskPoints_ -= penalty_ - before;
        ++taskHelps_;
        if (showText_) {
            // The text again, on the clock of the first reading; the task's time limit runs on meanwhile.
            showText_();
            helpButton_.setEnabled(taskHelps_ < std::abs(parameters_.helpSteps));
        } else {
            helpText_.setText(item_.helpText());
            helpText_.show();
            helpButton_.setEnabled(false);
        }
        byListOrBox_.refocus();
    }

    /// OK, Enter, a double click or the end of the time: the list's highlighted entry, or what is typed.
    void takeAnswer() {
        if (answering()) byListOrBox_.take([this] { judge(-1); });
    }

    void judge(int chosen) {
        const runtime::Place place(session(), "Form2: feedback");
        byListOrBox_.stop();
        const bool isList = item_.kind == AnswerKind::List;
        const bool right = isList ? chosen == item_.right : typedAnswerRight(item_, box_.text());
        const double seconds = answer({.right = right,
                                       .points = static_cast<double>(taskPoints_),
                                       .helps = taskHelps_,
                                       .helpMark = runtime::digitChar(taskHelps_, parameters_.helpOn)});
        std::string verdict;
        if (right) {
            runtime::playSuccessIfWanted(session());
            verdict = runtime::praiseIfWanted(session());
        } else if (isList) {
            runtime::playWarnIfWanted(session());
            verdict = runtime::errorLineIfWanted(session());
            list_.pointFromRight(item_.right, platform::colours::black);
        } else if (session().has(formats::Feedback::Solution)) {
            // A wrong typed answer is told only with its solution.
            runtime::playWarnIfWanted(session());
            verdict = runtime::correctionIfWanted(session(), item_.answers.front());
        }
        verdict_.setText(verdict);
        verdict_.setTextColour(colour(right ? Slot::Praise : Slot::Error));
        verdict_.setVisible(!verdict.empty());
        if (!right && session().has(formats::RunMode::OfferRepeat)) log_.addRecord(item_.record());

        // A reading run is scored only at its end, reading time and all.
        const std::string timeScore =
            parameters_.kind == Kind::Reading
                ? std::string()
                : runtime::timeScoreText(session(), seconds, runtime::runningScore(session(), tally().all()), 2,
                                         runtime::SecondsText::Rounded);
        score_.setText(timeScore);
        score_.setVisible(!timeScore.empty());
        if (parameters_.autoPause > 0) {
            pleaseWait_.show();
            continueAfter(parameters_.autoPause);
        }
    }

    platform::Look line(double pointSize, Slot slot, bool bold = false) const {
        return scaled({.bounds = {0, 0, 640, 30},
                       .font = {.pointSize = pointSize, .bold = bold},
                       .textColour = colour(slot),
                       .align = platform::Alignment::Centre,
                       .visible = false});
    }

    const Parameters& parameters_;
    const std::vector<int>& block_;
    runtime::ItemLog& log_;
    ListCounts& lists_;
    const std::function<void()> showText_;
    Item item_;
    int taskHelps_ = 0;
    int taskPoints_ = 0;
    /// The help's points of the pass, each new total rounded.
    int penalty_ = 0;

    runtime::ChoiceList list_{*this, [this](int row) { judge(row); }};
    platform::TextBox box_{*this, scaled({.bounds = {100, 180, 440, 30}, .font = {.pointSize = 14}, .visible = false})};
    platform::Label verdict_{*this, line(18, Slot::Praise)};
    platform::Label score_{*this, line(12, Slot::Text, true)};
    platform::Label helpText_{*this, scaled({.bounds = {0, 380, 640, 20},
                                             .font = {.pointSize = 9.75, .bold = true},
                                             .textColour = colour(Slot::Help),
                                             .align = platform::Alignment::Centre,
                                             .visible = false})};
    platform::Label pleaseWait_{*this, pleaseWaitLook(*this)};
    runtime::LabelButton helpButton_{*this, scaled({.bounds = {330, 420, 110, 32},
                                                    .text = session().texts.helpCaption,
                                                    .font = {.pointSize = 13},
                                                    .visible = false})};
    runtime::ButtonKey helpKey_{*this, helpButton_, platform::key::f1};
    runtime::Countdown timeLeft_{*this, timeLeftLook(*this, 453), countdownRule()};
    const runtime::ListOrBox byListOrBox_{list_, box_, timeLeft_, helpButton_};
};

}  // namespace

runtime::Tally playQuestions(runtime::Session& session, const Parameters& parameters, const std::vector<int>& block,
                             runtime::ItemLog& log, ListCounts& lists, std::function<void()> showText) {
    const runtime::Place place(session, "Form2: Form_Load");
    return QuestionForm(session, parameters, block, log, lists, std::move(showText)).play();
}

}  // namespace trivia
