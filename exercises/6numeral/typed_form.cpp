// A number in one notation; the client types it in another.

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6numeral/notation.h"
#include "exercises/6numeral/time_left.h"
#include "exercises/6numeral/typed_form.h"
#include "exercises/6numeral/words.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/parts/countdown.h"
#include "runtime/run/ending.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace numeral {
namespace {

constexpr runtime::TaskLayout layout(bool helpShown) {
    return {.form = {.place = "Form2: newTask", .pointSize = 12, .continueBounds = {280, 400, 80, 30}},
            .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{helpShown ? 210 : 270, 400, 100, 30},
                                         .pointSize = 8.25,
                                         .enterPresses = true},
            .firstHalf = runtime::FirstHalf::RoundedDown};
}

/// How the question or the answer is written.
struct Notation {
    enum class Kind { Decimal, Roman, Binary, Octal, Hex, Words } kind = Kind::Decimal;
    char language = 'd';
};

Notation notationOf(const Parameters& parameters, bool answer) {
    const int word = parameters.modes.word();
    const int first = answer ? static_cast<int>(Mode::DigitAnswer) : static_cast<int>(Mode::DigitQuestion);
    if (!base::isBitSet(word, first)) return {Notation::Kind::Words, wordLanguage(word, first + 1)};
    Notation notation;
    using enum Notation::Kind;
    for (const auto& [bit, kind] : {std::pair{1, Roman}, {2, Binary}, {3, Octal}, {4, Hex}}) {
        if (base::isBitSet(word, first + bit)) notation.kind = kind;
    }
    return notation;
}

std::string written(long number, const Notation& notation) {
    using enum Notation::Kind;
    switch (notation.kind) {
        case Roman:
            return toRoman(number);
        case Binary:
            return toBinary(number);
        case Octal:
            return toOctal(number);
        case Hex:
            return toHex(number);
        case Words:
            return numberWords(number, notation.language).text;
        case Decimal:
            break;
    }
    return std::to_string(number);
}

/// The keys that the answer box takes; none means any.
std::string_view allowedKeys(const Notation& notation) {
    using enum Notation::Kind;
    switch (notation.kind) {
        case Decimal:
            return "0123456789";
        case Roman:
            return "mdclxviMDCLXVI";
        case Binary:
            return "10";
        case Octal:
            return "01234567";
        case Hex:
            return "0123456789ABCDEFabcdef";
        case Words:
            break;
    }
    return "";
}

/// German "zwo" is "zwei"; Dutch may write "en" between the groups, and the hundreds of 1100 to 1999 either way.
std::string wordsAsCompared(std::string typed, char language) {
    std::string text = base::replace(typed, "zwo", "zwei");
    // Norwegian accepts forms with " en " as they stand.
    if (language == 'n') text = base::replace(text, " en ", " ");
    return dutchHundreds(" " + text).substr(1);
}

class TypedForm : public runtime::TaskForm {
public:
    TypedForm(runtime::Session& session, const Parameters& parameters, TaskNumbers& numbers)
        : TaskForm(session, layout(parameters.helpAllowed)),
          parameters_(parameters),
          numbers_(numbers),
          question_(notationOf(parameters, false)),
          answerNotation_(notationOf(parameters, true)),
          helpWeight_(parameters.helpWeight) {
        numbers_.startPhase();
        okButton().onClick = [this] { feedback(); };
        helpButton_.onClick = [this] { showHelp(); };
        timeLeft_.onTimeOut = [this] { feedback(); };
        const std::string_view keys = allowedKeys(answerNotation_);
        runtime::acceptOnly(
            box_, session,
            [keys](char32_t c) { return keys.empty() || (c < 128 && keys.find(static_cast<char>(c)) != keys.npos); },
            [this] { okButton().onClick(); });
    }

private:
    void presentTask() override {
        wipe();
        sketch().line({0, 20}, {640, 20}, colour(Slot::Text));
        source_.setText(numberSource(session(), parameters_));
        taskNumber_ = nextNumber();
        expected_ = written(taskNumber_, answerNotation_);
        alternative_ = answerNotation_.kind == Notation::Kind::Words
                           ? numberWords(taskNumber_, answerNotation_.language).alternative
                           : expected_;
        const std::string question = written(taskNumber_, question_);
        for (platform::Label* label : {&right_, &score_, &help1_, &help2_, &help3_}) label->hide();
        right_.setText("");
        helpStep_ = 0;
        taskHelps_ = 0;
        helpButton_.setVisible(parameters_.helpAllowed);
        helpButton_.setEnabled(true);

        const platform::Font big = scale().font(20);
        const platform::Font fitted = runtime::fittedFont(big, question, scale().mapSize({640, 0}).width);
        printCentred({320, 80}, question, colour(Slot::Text), fitted);
        questionLabel_.setText(parameters_.question);
        questionLabel_.show();
        placeBox();
        startAnswer();
        timeLeft_.start(parameters_.timeLimit);
    }

    long nextNumber() { return numbers_.next(session().phase.practice, session().phase.taskNo); }

    void placeBox() {
        const platform::Font boxFont = scale().font(14);
        const double width = std::min(632.0, sketch().textWidth(expected_ + "mmm", boxFont));
        const int left = std::max(5, static_cast<int>((629 - width) / 2));
        box_.setBounds(scaled({.bounds = {left - 4, 190, static_cast<int>(width) + 4, 30}}).bounds);
        box_.setMaxLength(static_cast<int>(base::length(expected_)) + 3);
        box_.setText("");
        box_.setEnabled(true);
        box_.show();
        box_.setFocus();
    }

    void showHelp() {
        const int shown = std::min(helpStep_ + 1, mostHelpTexts);
        for (int i = 0; i < mostHelpTexts; ++i) {
            if (i < shown && i < static_cast<int>(parameters_.helpTexts.size()) && helpStep_ < mostHelpTexts) {
                if (i == helpStep_) help_[i]->setText(parameters_.helpTexts[i]);
                help_[i]->show();
            }
        }
        ++helpStep_;
        ++taskHelps_;
        if (taskHelps_ >= parameters_.helpSteps) helpButton_.setEnabled(false);
        box_.setFocus();
    }

    void feedback() {
        const runtime::Place place(session(), "Form2: feedback");
        timeLeft_.stop();
        box_.setEnabled(false);
        helpButton_.hide();
        std::string typed = base::trim(box_.text());
        std::string romanError;
        using enum Notation::Kind;
        if (answerNotation_.kind == Roman) {
            const RomanReading reading = fromRoman(typed);
            romanError = romanErrorText(
                reading, {parameters_.texts[Text::RomanBadChars], parameters_.texts[Text::RomanOneRepeat],
                          parameters_.texts[Text::RomanRepeats], parameters_.texts[Text::RomanClosing]});
            typed = toRoman(reading.value);
        } else if (answerNotation_.kind == Binary || answerNotation_.kind == Hex) {
            const size_t first = typed.find_first_not_of('0');
            typed = first == typed.npos ? typed.substr(0, std::min<size_t>(typed.size(), 1)) : typed.substr(first);
        } else if (answerNotation_.kind == Words) {
            typed = wordsAsCompared(std::move(typed), answerNotation_.language);
        }
        const std::string upperTyped = base::upper(typed);
        const bool right =
            romanError.empty() && (upperTyped == base::upper(expected_) || upperTyped == base::upper(alternative_));
        const double seconds = answer({.right = right,
                                       .points = -static_cast<double>(taskHelps_ * helpWeight_),
                                       .helps = taskHelps_,
                                       .helpMark = runtime::digitChar(taskHelps_, parameters_.helpAllowed),
                                       .levelMark = numbers_.noteAnswer(right)});
        right_.setText(right ? runtime::praiseIfWanted(session()) : runtime::correctionIfWanted(session(), expected_));
        right_.setTextColour(colour(right ? Slot::Right : Slot::Wrong));
        right_.show();
        if (!romanError.empty()) {
            help_[0]->setText(romanError);
            help_[0]->show();
        }
        score_.setText(runtime::timeScoreText(session(), seconds, runtime::runningScore(session(), tally().all()), 2,
                                              runtime::SecondsText::Standard));
        score_.show();
        if (parameters_.continueDelay > 0) continueAfter(parameters_.continueDelay);
    }

    platform::Look line(int top, int height, double pointSize, Slot slot) const {
        return scaled({.bounds = {0, top, 640, height},
                       .font = {.pointSize = pointSize, .bold = true},
                       .textColour = colour(slot),
                       .align = platform::Alignment::Centre,
                       .visible = false});
    }

    const Parameters& parameters_;
    TaskNumbers& numbers_;
    const Notation question_;
    const Notation answerNotation_;
    const int helpWeight_;
    long taskNumber_ = 0;
    std::string expected_;
    /// The second spelling of a word answer.
    std::string alternative_;
    int helpStep_ = 0;
    int taskHelps_ = 0;

    platform::Label source_{*this, scaled(numberSourceLook(session(), colour(Slot::Text)))};
    platform::Label questionLabel_{*this, scaled({.bounds = {0, 140, 640, 30},
                                                  .font = {.pointSize = 18},
                                                  .textColour = colour(Slot::Text),
                                                  .align = platform::Alignment::Centre,
                                                  .visible = false})};
    platform::TextBox box_{*this, scaled({.bounds = {270, 190, 100, 30}, .font = {.pointSize = 14}, .visible = false})};
    platform::Label right_{*this, line(240, 40, 12, Slot::Right)};
    platform::Label score_{*this, line(280, 20, 9.75, Slot::Score)};
    platform::Label help1_{*this, line(320, 20, 9.75, Slot::Help)};
    platform::Label help2_{*this, line(340, 20, 9.75, Slot::Help)};
    platform::Label help3_{*this, line(360, 20, 9.75, Slot::Help)};
    platform::Label* help_[mostHelpTexts]{&help1_, &help2_, &help3_};
    runtime::LabelButton helpButton_{*this, scaled({.bounds = {330, 400, 100, 30},
                                                    .text = session().texts.helpCaption,
                                                    .font = {.pointSize = 8.25},
                                                    .visible = false})};
    runtime::ButtonKey helpKey_{*this, helpButton_, platform::key::f1};
    runtime::Countdown timeLeft_{*this, timeLeftLook(*this), countdownRule(parameters_.timeLimit)};
};

}  // namespace

runtime::Tally playTyped(runtime::Session& session, const Parameters& parameters, TaskNumbers& numbers) {
    const runtime::Place place(session, "Form2: Form_Load");
    return TypedForm(session, parameters, numbers).play();
}

}  // namespace numeral
