// One question a screen: a list to choose from, or a box for a typed text, number or Morse pattern.

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6quiz/forms.h"
#include "platform/sound.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/form/timed_steps.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/choice_list.h"
#include "runtime/parts/countdown.h"
#include "runtime/parts/list_or_box.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"
#include "runtime/run/level_window.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace quiz {
namespace {

using formats::Feedback;

/// What the slots of the palette are used for.
enum class Slot { Background = 0, Text = 1, Note = 2, Answer = 3, Praise = 4, Error = 5, Help = 6 };

constexpr std::string_view numberKeys = "0oO123456789-";
constexpr std::string_view morseKeys = "-. ";

/// The characters that Alt and a letter append, for names from other languages.
constexpr std::pair<int, std::string_view> altLetters[] = {{'A', "å"}, {'E', "ë"}, {'I', "ï"},
                                                           {'N', "ñ"}, {'C', "ç"}, {222, "æ"}};

int okTop(const Parameters& parameters) {
    if (!parameters.listMode()) return 410;
    return parameters.head.answerIsRest ? 440 : 420;
}

runtime::TaskLayout layout(const Pass& pass) {
    const Parameters& parameters = pass.parameters;
    const int top = okTop(parameters);
    return {.form = {.place = "Form2: newTask",
                     .pointSize = 14.25,
                     .continueBounds = {270, top, 100, 30},
                     .answerKeyContinues = true},
            .taskNumber = {.bounds = {560, 2, 48, 17}, .pointSize = 9.75},
            .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{pass.helpOn ? 210 : 270, top, 100, 30},
                                         .pointSize = 12},
            .sounds = runtime::AnswerSounds::None,
            .after = parameters.pauseSeconds > 0 ? runtime::AfterAnswer::Stay : runtime::AfterAnswer::OfferContinue};
}

platform::Font times(double points, bool bold = false) {
    return {.family = "Times New Roman", .pointSize = points, .bold = bold};
}

class QuizForm : public runtime::TaskForm {
public:
    QuizForm(runtime::Session& session, Pass& pass)
        : TaskForm(session, layout(pass)),
          pass_(pass),
          parameters_(pass.parameters),
          picker_(static_cast<int>(pass.questions.size()), session.random) {
        const int length = static_cast<int>(std::clamp(parameters_.scaleFactor, 3.0, 8.0));
        listLength_ = length;
        okButton().onClick = [this] { takeAnswer(); };
        help_.onClick = [this] { showHelp(); };
        timeLeft_.onTimeOut = [this] { takeAnswer(); };
        box_.onKeyDown = [this](platform::KeyEvent& key) { boxKey(key); };
        box_.onChar = [this](platform::CharEvent& typed) { boxCharacter(typed); };
        list_.onlyWhile([this] { return answering(); });
        for (const Question& question : pass.questions) pool_.push_back(itemText(question));
    }

private:
    /// The text of a question's columns that a list offers, or the answer it asks for.
    std::string itemText(const Question& question) const {
        std::string text;
        const base::Flags<Column> columns = parameters_.answerColumns;
        if (columns.has(Column::Question)) text += question.question + " ";
        if (columns.has(Column::Answer)) text += question.answer + " ";
        if (columns.has(Column::Extra)) text += question.extra + " ";
        return base::trim(text);
    }

    bool repeatPass() const { return session().phase.repeatPass > 0; }

    void presentTask() override {
        readTask();
        for (platform::Label* label : {&feedback1_, &feedback2_, &feedback3_, &help1_, &help2_, &pleaseWait_}) {
            label->setText("");
            label->hide();
        }
        wipe();
        sketch().line({0, 20}, {640, 20}, colour(Slot::Text));
        fileLabel_.setText(parameters_.listFile + repetitionText_);
        taskHelps_ = 0;
        helpStep_ = 0;

        const bool threeLines = parameters_.head.answerIsRest;
        const bool isList = parameters_.listMode();
        std::string asked = question_;
        if (parameters_.has(Mode::FirstPartOnly) && (isList || !parameters_.numbers())) {
            asked = base::trim(asked);
            if (const size_t at = asked.find(partSeparator); at != std::string::npos) asked = asked.substr(0, at);
        }
        const QuestionLines lines =
            questionLines(parameters_.text(Text::Lead), asked,
                          {.heardMorse = parameters_.heardMorse(),
                           .answerIsRest = threeLines,
                           .hashS = parameters_.head.hashS,
                           .hintLine = parameters_.columns() && parameters_.answerColumns.has(Column::HintLine)});
        asked_ = asked;
        const int firstTop = isList ? 40 : threeLines ? 50 : 80;
        const int secondTop = isList ? (threeLines ? 120 : 90) : 140;
        place(question1_, firstTop, 60, lines.first, times(18));
        place(question2_, secondTop, 40, lines.second, times(18));
        place(question3_, isList ? 80 : 90, 40, lines.third, lines.thirdInFirstFont ? times(18) : times(12, true));
        question3_.setVisible(threeLines);

        double bottom = 0;
        if (isList) {
            box_.hide();
            if (repeatPass()) {
                choices_ = readChoiceRecord(logged_.at(4), listLength_);
            } else {
                choices_ = drawChoices(answer_, pool_, listLength_, session().random);
            }
            const platform::Font entryFont = scale().font(14.25);
            const double rowHeight = scale().unscaleY(platform::textHeight(entryFont));
            list_.preselect(0);
            list_.open(choices_.entries,
                       {.left = 320,
                        .centred = true,
                        .fit = runtime::ChoiceLayout::Fit{.font = entryFont, .atMost = 620},
                        .top = 160,
                        .rowHeight = rowHeight,
                        .highlight = runtime::ChoiceLayout::Highlight{.font = entryFont, .leftAligned = true}});
            bottom = 160 + (choices_.entries.size() + 1) * rowHeight;
        } else {
            box_.hide();
            bottom = 230;
        }
        placeFeedback(bottom);
        // A heard question is played before the answer can be typed.
        if (!isList && parameters_.heardMorse()) {
            okButton().hide();
            help_.hide();
            return playMorse(question_);
        }
        awaitAnswer();
    }

    /// Where the feedback and help lines stand below the list or the box, whose lower edge is at design `bottom`.
    void placeFeedback(double bottom) {
        const bool threeLines = parameters_.head.answerIsRest;
        const bool isList = parameters_.listMode();
        const int b = static_cast<int>(bottom);
        feedback1_.setBounds(scaled({.bounds = {0, b + 10, 640, threeLines ? 20 : 40}}).bounds);
        feedback2_.setBounds(scaled({.bounds = {0, b + (isList ? 45 : 90), 640, 40}}).bounds);
        feedback3_.setBounds(scaled({.bounds = {0, b + (isList ? 80 : 45), 640, 35}}).bounds);
        if (!isList) {
            help1_.setBounds(scaled({.bounds = {0, b + 130, 640, 20}}).bounds);
            help2_.setBounds(scaled({.bounds = {0, b + (helpText_.second.empty() ? 170 : 150), 640, 20}}).bounds);
        }
    }

    void awaitAnswer() {
        if (!parameters_.listMode()) placeBox();
        help_.setVisible(pass_.helpOn);
        help_.setEnabled(true);
        startAnswer();
        byListOrBox_.refocus();
        timeLeft_.start(parameters_.answerSeconds);
    }

    /// The question of this task: drawn from the list, or the next one of the log in a repeat pass.
    void readTask() {
        if (repeatPass()) {
            base::FieldReader& log = pass_.log->earlier();
            logged_.clear();
            const int lines = parameters_.listMode() ? 5 : 4;
            for (int i = 0; i < lines; ++i) {
                runtime::require(!log.atEnd(), "The item log ends within a question");
                logged_.push_back(log.line());
            }
            question_ = logged_[0];
            answer_ = base::trim(logged_[1]);
            current_ = Question{.question = question_, .answer = answer_, .lines = {logged_[2], logged_[3]}};
            position_ = 0;
        } else {
            const int index = picker_.pick(pass_.levelDigits, level_.level());
            current_ = pass_.questions.at(index);
            position_ = current_.position;
            question_ = current_.question;
            answer_ = base::trim(current_.answer);
        }
        helpText_ = helpLines(parameters_, current_, session().texts.firstLetterLead, session().texts.lastLetterLead);
        if (!repeatPass() && parameters_.columns()) {
            std::string asked;
            const base::Flags<Column> columns = parameters_.questionColumns;
            if (columns.has(Column::Question)) asked += current_.question;
            for (const auto& [column, text] :
                 {std::pair{Column::Answer, &current_.answer}, std::pair{Column::Extra, &current_.extra}}) {
                if (!columns.has(column)) continue;
                if (!asked.empty()) asked += ": ";
                asked += *text;
            }
            question_ = asked;
            answer_ = itemText(current_);
        }
    }

    /// A question line that is wider than the screen is set smaller.
    void place(platform::Label& label, int top, int height, const std::string& text, const platform::Font& usual) {
        const platform::Look look = scaled({.bounds = {0, top, 640, height}, .font = usual});
        label.setBounds(look.bounds);
        if (text.find('\n') != std::string::npos) {
            label.setFont(look.font);
            label.setText(text);
        } else {
            runtime::setFittedText(label, text, look.font);
        }
        label.show();
    }

    void placeBox() {
        int length = 0;
        if (parameters_.numbers()) {
            length = 5;
            for (const Question& question : pass_.questions) {
                length = std::max(length, base::length(parameters_.columns() ? question.question : question.answer));
            }
            allowed_ = numberKeys;
        } else {
            int longest = 0;
            if (parameters_.has(Mode::Alternatives)) {
                for (const std::string& part : base::split(base::replace(answer_, "  ", "\x1f"), '\x1f')) {
                    longest = std::max(longest, base::length(base::trim(part)));
                }
            } else {
                for (const Question& question : pass_.questions) {
                    longest = std::max(longest, base::length(base::trim(question.answer)));
                }
                longest = std::max(longest, base::length(answer_));
            }
            length = longest + 2;
            allowed_ = parameters_.typedMorse() ? morseKeys : std::string_view{};
        }
        const platform::Font boxFont = scale().font(14);
        const double width = std::min(629.0, sketch().textWidth(std::string(length + 1, 'm'), boxFont));
        const int left = std::max(5, static_cast<int>(629 - width) / 2);
        box_.setBounds(scaled({.bounds = {left, 200, static_cast<int>(width), 30}}).bounds);
        box_.setMaxLength(length + 1);
        box_.setText("");
        box_.setEnabled(true);
        box_.show();
    }

    /// Plays the pattern as short and long tones: a blank pauses, anything else but dots and dashes is silent. The
    /// answer is awaited once the last tone has had its time.
    void playMorse(const std::string& pattern) {
        constexpr double unit = 1.1;
        double before = 1.5;
        for (const char32_t c : base::codePoints(pattern)) {
            const bool dash = c == '-' || c == '_' || c == 22;
            if (dash || c == '.') {
                morse_.then(before, [this, dash] {
                    platform::playSound(session().settings.sharedSound(dash ? "morsl.wav" : "morsk.wav"));
                });
                before = 0;
            } else if (c == ' ') {
                before += unit * 0.5;
            }
            before += unit * 0.6;
        }
        morse_
            .then(before,
                  [this] {
                      okButton().show();
                      awaitAnswer();
                  })
            .start();
    }

    void boxKey(platform::KeyEvent& key) {
        if (key.code == platform::key::enter && key.repeat) return key.swallow();
        if (!key.held.alt) return;
        for (const auto& [code, letter] : altLetters) {
            if (key.code != code) continue;
            key.swallow();
            box_.setText(box_.text() + std::string(letter));
            box_.setCaret(base::length(box_.text()));
        }
    }

    void boxCharacter(platform::CharEvent& typed) {
        const char32_t c = typed.character;
        if (c == platform::key::enter) {
            typed.swallow();
            if (okButton().usable()) takeAnswer();
            return;
        }
        if (c == platform::key::backspace || allowed_.empty()) return;
        if (c < 128 && allowed_.find(static_cast<char>(c)) != std::string_view::npos) return;
        runtime::playWarn(session());
        // An underscore is the dash that a Morse pattern or a minus sign wants.
        if (c == '_' && allowed_.find('-') != std::string_view::npos) {
            typed.character = '-';
            return;
        }
        typed.swallow();
    }

    void showHelp() {
        if (!help_.usable() || !answering()) return;
        const int lines = std::abs(parameters_.helpLines());
        ++taskHelps_;
        ++pass_.helpPresses;
        feedback3_.hide();
        help1_.setText(helpText_.first);
        help2_.setText(helpText_.second);
        if (lines == 1) {
            help1_.show();
            help_.setEnabled(false);
        } else if (lines == 2) {
            help1_.show();
            help2_.setVisible(helpStep_ >= 1);
            if (helpStep_ >= 1) help_.setEnabled(false);
        }
        ++helpStep_;
        byListOrBox_.refocus();
    }

    /// OK, Enter or the end of the time: the list's framed entry, or what is typed.
    void takeAnswer() {
        if (answering()) byListOrBox_.take([this] { judge(-1); });
    }

    void judge(int chosen) {
        const runtime::Place place(session(), "Form2: feedback");
        byListOrBox_.stop();
        okButton().hide();
        feedback3_.setText("");
        const runtime::Session& run = session();
        std::string first;
        std::string second;
        std::string third;
        bool right = false;
        int verdict = 0;
        double deviation = 0;
        bool log = false;

        if (parameters_.listMode()) {
            right = chosen == choices_.right;
            if (!right) list_.pointFromRight(choices_.right, platform::colours::black);
            if (right && run.has(Feedback::Praise)) first = run.texts.praiseLine;
            if (!right && run.has(Feedback::ErrorText)) first = run.texts.errorLine;
            log = !right;
        } else if (!parameters_.numbers()) {
            const TextRule rule = parameters_.wordRuns()                ? TextRule::WordRun
                                  : parameters_.has(Mode::Alternatives) ? TextRule::Alternatives
                                                                        : TextRule::Default;
            right = typedTextRight(rule, answer_, box_.text(), parameters_.text(Text::IgnoredWords));
            if (right) {
                first = runtime::praiseIfWanted(run);
            } else if (rule == TextRule::Default) {
                first = wrongAnswerText();
            } else if (run.has(Feedback::ErrorText)) {
                first = run.texts.errorText() + ".";
            }
            if (run.has(Feedback::Solution)) {
                if (rule == TextRule::WordRun) {
                    third = run.texts.rightAnswerLead + answer_;
                } else if (rule == TextRule::Alternatives) {
                    if (answer_.find(partSeparator) != std::string::npos) {
                        third = longAnswerText(answer_, run.texts.longAnswerLead);
                    } else if (!right) {
                        third = run.texts.rightAnswerLead + answer_;
                    }
                }
            }
            log = !right;
        } else {
            const std::optional<long> typed = typedNumber(box_.text());
            const double value = answerNumber(answer_);
            right = typed && value == static_cast<double>(*typed);
            if (pass_.scoring == Scoring::Deviation) {
                // Nothing typed is wrong, and never closer than one.
                deviation = typed ? std::abs(value - static_cast<double>(*typed)) : std::max(std::abs(value), 1.0);
                if (right) {
                    first = runtime::praiseIfWanted(run);
                } else if (run.has(Feedback::Solution)) {
                    first = run.texts.rightAnswerLead + base::trim(base::str(value));
                }
                log = deviation > parameters_.tolerance;
                verdict = static_cast<int>(base::roundHalfEven(std::min(deviation, 999999.0)));
            } else {
                first = right ? runtime::praiseIfWanted(run) : wrongAnswerText();
                log = !right;
            }
        }
        if (right) {
            runtime::playSuccessIfWanted(run);
        } else {
            runtime::playWarnIfWanted(run);
        }
        if (pass_.scoring != Scoring::Deviation) verdict = right ? 1 : 0;
        if (log) logTask();

        std::string levelMark;
        if (!pass_.levelDigits.empty() && !repeatPass()) {
            // Under the deviation the level walks by right and wrong, not by the digits of the deviation.
            level_.note(right);
            levelMark = base::str(level_.level()).substr(1);
        }
        pass_.level = level_.level();
        const double seconds = answer({.right = right,
                                       .value = verdict,
                                       .item = position_,
                                       .helps = taskHelps_,
                                       .helpMark = runtime::digitChar(taskHelps_, pass_.helpOn),
                                       .levelMark = levelMark});
        pass_.score.add(right, deviation);
        // A task answered without help, where the settings give help or the right answer after the answer, counts as
        // help after the answer, offered and used.
        if (taskHelps_ == 0 && (run.has(formats::RunMode::HelpAfterAnswer) || run.has(Feedback::Solution)) &&
            !parameters_.texts[1].empty()) {
            runtime::noteOffer(session(), formats::RunState::HelpAfterAnswer);
            runtime::noteOfferTaken(session(), formats::RunState::HelpAfterAnswer);
        }
        second = scoreText(seconds, deviation);

        show(feedback1_, first, colour(right ? Slot::Praise : Slot::Error));
        show(feedback2_, second, colour(Slot::Text));
        show(feedback3_, third, colour(Slot::Error));
        if (parameters_.pauseSeconds > 0) {
            pleaseWait_.show();
            continueAfter(parameters_.pauseSeconds);
        }
    }

    std::string wrongAnswerText() const {
        const runtime::Session& run = session();
        if (run.has(Feedback::Solution)) return run.texts.solutionLead + " " + answer_;
        if (run.has(Feedback::ErrorText)) return run.texts.errorText();
        return {};
    }

    std::string scoreText(double seconds, double deviation) const {
        const runtime::Session& run = session();
        const formats::PrbTexts& texts = run.texts;
        const PassScore& score = pass_.score;
        switch (pass_.scoring) {
            case Scoring::Percent:
                if (!run.has(Feedback::Score)) return {};
                return texts.praiseText() + " " +
                       (session().phase.lastTask() ? texts.finalPercentLead : texts.interimPercentLead) +
                       base::str(base::ROUNDX(score.value1, 0)) + "%";
            case Scoring::Points: {
                std::string text;
                if (run.has(Feedback::AnswerTime)) {
                    // The rounded seconds stand between blanks.
                    text = base::trim(texts.timeLead) + " " + runtime::roundText(seconds, 2) + " " +
                           base::trim(texts.timeUnit);
                }
                if (run.has(Feedback::Score)) {
                    const std::string score = base::str(base::ROUNDX(runtime::runningScore(run, tally()), 2));
                    text += "\n" + base::trim(texts.scoreLead) + score +
                            texts.scoreUnitFor(base::readsAsOne(score) ? 1 : 0) + ".";
                }
                return text;
            }
            case Scoring::Deviation:
                if (!run.has(Feedback::Score)) return {};
                return texts.deviationLead + base::str(base::ROUNDX(deviation, 0)) + "\n" + texts.meanDeviationLead +
                       base::str(base::ROUNDX(score.value1, 1));
        }
        return {};
    }

    void show(platform::Label& label, const std::string& text, platform::Colour textColour) {
        label.setText(text);
        label.setTextColour(textColour);
        label.setVisible(!text.empty());
    }

    void logTask() {
        if (!pass_.log) return;
        std::vector<std::string> record{asked_, answer_, current_.lines[0], current_.lines[1]};
        if (parameters_.listMode()) record.push_back(choiceRecord(choices_));
        pass_.log->addRecord(record);
        ++pass_.logged;
    }

    void onContinue() override {
        helpStep_ = 0;
        TaskForm::onContinue();
    }

    platform::Look line(int top, int height, double points, bool bold, Slot slot) const {
        return scaled({.bounds = {0, top, 640, height},
                       .font = {.pointSize = points, .bold = bold},
                       .textColour = colour(slot),
                       .align = platform::Alignment::Centre,
                       .visible = false});
    }

    platform::Look questionLine(int top, int height, platform::Font font) const {
        return scaled({.bounds = {0, top, 640, height},
                       .font = font,
                       .textColour = colour(Slot::Text),
                       .align = platform::Alignment::Centre,
                       .visible = false});
    }

    Pass& pass_;
    const Parameters& parameters_;
    QuestionPicker picker_;
    /// The level of a run whose level walks: it starts as if a wrong and a right answer had just been given.
    runtime::LevelWindow level_{"01"};
    std::vector<std::string> pool_;
    int listLength_ = 4;
    std::string repetitionText_ = session().phase.repeatPass > 0 ? " Repetition" + base::str(session().phase.repeatPass)
                                                                 : "";

    Question current_;
    std::vector<std::string> logged_;
    std::string question_;
    std::string asked_;
    std::string answer_;
    int position_ = 0;
    HelpLines helpText_;
    ChoiceEntries choices_;
    std::string_view allowed_;
    int taskHelps_ = 0;
    int helpStep_ = 0;

    platform::Label fileLabel_{*this, scaled({.bounds = {10, 2, 300, 17},
                                              .font = {.pointSize = 9.75, .bold = true},
                                              .textColour = colour(Slot::Text)})};
    platform::Label question1_{*this, questionLine(60, 60, times(18))};
    platform::Label question2_{*this, questionLine(90, 40, times(18))};
    platform::Label question3_{*this, questionLine(90, 40, times(12, true))};
    runtime::ChoiceList list_{*this, [this](int row) { judge(row); }};
    platform::TextBox box_{*this, scaled({.bounds = {230, 200, 180, 30},
                                          .font = {.pointSize = 14},
                                          .textColour = colour(Slot::Answer),
                                          .visible = false})};
    platform::Label feedback1_{*this, line(250, 40, 12, true, Slot::Praise)};
    platform::Label feedback2_{*this, line(290, 40, 9.75, true, Slot::Text)};
    platform::Label feedback3_{*this, line(350, 35, 9.75, true, Slot::Note)};
    platform::Label help1_{*this, line(340, 20, 9.75, true, Slot::Help)};
    platform::Label help2_{*this, line(360, 20, 9.75, true, Slot::Help)};
    platform::Label pleaseWait_{*this, scaled({.bounds = {220, 450, 200, 25},
                                               .text = session().texts.waitText,
                                               .font = {.pointSize = 12},
                                               .textColour = colour(Slot::Note),
                                               .align = platform::Alignment::Centre,
                                               .visible = false})};
    runtime::LabelButton help_{*this, scaled({.bounds = {330, okTop(parameters_), 100, 30},
                                              .text = session().texts.helpCaption,
                                              .font = {.pointSize = 10},
                                              .visible = false})};
    runtime::ButtonKey helpKey_{*this, help_, platform::key::f1};
    runtime::Countdown timeLeft_{*this,
                                 scaled({.bounds = {220, 450, 200, 25},
                                         .text = session().texts.secondsLeftText,
                                         .font = {.pointSize = 12},
                                         .textColour = colour(Slot::Text),
                                         .align = platform::Alignment::Centre}),
                                 {.hiddenPart = 1 / 3.333, .end = runtime::CountdownRule::End::AtTick, .earlyBy = 0}};
    const runtime::ListOrBox byListOrBox_{list_, box_, timeLeft_, help_};
    runtime::TimedSteps morse_;
};

}  // namespace

runtime::Tally playPass(runtime::Session& session, Pass& pass) {
    const runtime::Place place(session, "Form2: Form_Load");
    return QuizForm(session, pass).play();
}

}  // namespace quiz
