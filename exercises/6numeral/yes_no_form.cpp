// One number in several notations, one below the other; the client says whether they all show the same.

#include "exercises/6numeral/yes_no_form.h"

#include <algorithm>
#include <array>

#include "base/flags.h"
#include "exercises/6numeral/notation.h"
#include "exercises/6numeral/time_left.h"
#include "exercises/6numeral/words.h"
#include "runtime/form/buttons.h"
#include "runtime/form/fitting.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/countdown.h"
#include "runtime/run/ending.h"
#include "runtime/run/errors.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace numeral {
namespace {

/// The order in which the rows are filled: German words come before Turkish ones.
constexpr std::array<int, 17> notationOrder{0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
/// The language of each word notation from bit 5 on.
constexpr std::string_view rowLanguages = "tdefnisukopl";
/// Random notations are four of bits 1 to 15: never decimal, never Polish.
constexpr int randomRows = 4;

/// Rows lie 32 design units apart, the first at 45.
constexpr double rowTop(int row) {
    return row * 32 + 13;
}

constexpr runtime::TaskLayout layout{
    .form = {.place = "form3: feedback", .pointSize = 8.25, .continueBounds = {500, 392, 80, 30}},
    .sounds = runtime::AnswerSounds::SuccessAndWarning,
    .firstHalf = runtime::FirstHalf::RoundedDown};

class YesNoForm : public runtime::TaskForm {
public:
    YesNoForm(runtime::Session& session, const Parameters& parameters, TaskNumbers& numbers)
        : TaskForm(session, layout), parameters_(parameters), numbers_(numbers) {
        numbers_.startPhase();
        yes_.onClick = [this] { feedback(true); };
        no_.onClick = [this] { feedback(false); };
        // A task left unanswered counts as a yes.
        timeLeft_.onTimeOut = [this] { feedback(true); };
    }

private:
    void presentTask() override {
        wipe();
        sketch().line({0, 20}, {640, 20}, colour(Slot::Text));
        source_.setText(numberSource(session(), parameters_));
        for (platform::Control* control : {&saidYes_, &saidNo_, &verdict_, &score_}) control->hide();
        yes_.show();
        no_.show();

        number_ = numbers_.next(session().phase.practice, session().phase.taskNo);
        base::Random& random = session().random;
        statementTrue_ = !random.chance(0.5);
        const long altered = statementTrue_ ? number_ : alteredNumber(number_, random);
        const std::vector<int> notations = rowNotations(parameters_, random);
        const int alteredRow = random.between(1, static_cast<int>(notations.size()));
        for (int row = 1; row <= static_cast<int>(notations.size()); ++row) {
            const std::string text = rowText(row == alteredRow ? altered : number_, notations[row - 1]);
            const platform::Font fitted =
                runtime::fittedFont(scale().font(25), text, scale().mapSize({runtime::designWidth, 0}).width);
            printCentred({320, rowTop(row)}, text, colour(Slot::Rows), fitted);
        }
        startAnswer();
        timeLeft_.start(parameters_.timeLimit);
    }

    void feedback(bool yes) {
        const runtime::Place place(session(), "form3: feedback");
        timeLeft_.stop();
        yes_.hide();
        no_.hide();
        (yes ? saidYes_ : saidNo_).show();
        const bool right = yes == statementTrue_;
        const double seconds = answer({.right = right,
                                       .helpMark = runtime::digitChar(0, parameters_.helpAllowed),
                                       .levelMark = numbers_.noteAnswer(right)});
        const bool errorShown =
            session().has(formats::Feedback::ErrorText) || session().has(formats::Feedback::Solution);
        verdict_.setText(right ? runtime::praiseIfWanted(session()) : errorShown ? session().texts.errorLine : "");
        verdict_.setTextColour(colour(right ? Slot::Right : Slot::Wrong));
        verdict_.show();
        score_.setText(runtime::timeScoreText(session(), seconds, runtime::runningScore(session(), tally().all()), 2,
                                              runtime::SecondsText::Standard));
        score_.show();
        if (parameters_.continueDelay > 0) continueAfter(parameters_.continueDelay);
    }

    platform::Look answerWord(const std::string& word) const {
        return scaled({.bounds = {305, 400, 60, 30},
                       .text = word,
                       .font = {.pointSize = 12, .bold = true},
                       .textColour = colour(Slot::Text),
                       .visible = false});
    }

    platform::Look button(int left, const std::string& caption) const {
        return scaled({.bounds = {left, 400, 60, 30}, .text = caption, .font = {.pointSize = 8.25}, .visible = false});
    }

    platform::Look line(int top, Slot slot) const {
        return scaled({.bounds = {0, top, 640, 30},
                       .font = {.pointSize = 9.75, .bold = true},
                       .textColour = colour(slot),
                       .align = platform::Alignment::Centre,
                       .visible = false});
    }

    const Parameters& parameters_;
    TaskNumbers& numbers_;
    long number_ = 0;
    bool statementTrue_ = true;

    platform::Label source_{*this, scaled(numberSourceLook(session(), colour(Slot::Text)))};
    platform::Label question_{*this, scaled({.bounds = {0, 400, 280, 30},
                                             .text = parameters_.question,
                                             .font = {.pointSize = 12, .bold = true},
                                             .textColour = colour(Slot::Text),
                                             .align = platform::Alignment::Right})};
    platform::Label saidYes_{*this, answerWord(session().texts.yesWord)};
    platform::Label saidNo_{*this, answerWord(session().texts.noWord)};
    runtime::LabelButton yes_{*this, button(360, session().texts.yesWord)};
    runtime::LabelButton no_{*this, button(440, session().texts.noWord)};
    runtime::CaptionKey yesKey_{*this, yes_};
    runtime::CaptionKey noKey_{*this, no_};
    platform::Label verdict_{*this, line(430, Slot::Right)};
    platform::Label score_{*this, line(460, Slot::Score)};
    runtime::Countdown timeLeft_{*this, timeLeftLook(*this), countdownRule(parameters_.timeLimit)};
};

}  // namespace

std::vector<int> rowNotations(const Parameters& parameters, base::Random& random) {
    int mask = parameters.modes.word() & ~(1 << static_cast<int>(Mode::YesNo));
    if (parameters.has(Mode2::NorwegianRow)) mask |= 1 << 14;
    if (parameters.has(Mode2::PortugueseRow)) mask |= 1 << 15;
    if (parameters.has(Mode2::PolishRow)) mask |= 1 << 16;
    if (mask == 0) {
        for (int drawn = 0; drawn < randomRows;) {
            const int bit = random.between(1, 15);
            if (base::isBitSet(mask, bit)) continue;
            mask |= 1 << bit;
            ++drawn;
        }
    }
    std::vector<int> notations;
    for (const int bit : notationOrder) {
        if (base::isBitSet(mask, bit)) notations.push_back(bit);
    }
    return notations;
}

std::string rowText(long number, int notation) {
    switch (notation) {
        case 0:
            return std::to_string(number);
        case 1:
            return toRoman(number);
        case 2:
            return toBinary(number) + "bin";
        case 3:
            return toOctal(number) + "oct";
        case 4:
            return toHex(number) + "hex";
        default:
            return numberWords(number, rowLanguages.at(static_cast<size_t>(notation - 5))).text;
    }
}

long alteredNumber(long number, base::Random& random) {
    const auto sign = [&] { return random.chance(0.5) ? -1 : 1; };
    if (number > 1100) return number + (random.chance(0.5) ? 100 : 10) * sign();
    if (number > 110) return number + (random.chance(0.5) ? 10 : random.between(1, 6)) * sign();
    if (number > 20) return number + sign() * random.between(1, 4);
    if (number >= 5) return random.chance(0.5) ? number - 1 : number + random.between(1, 3);
    return number + 1;
}

runtime::Tally playYesNo(runtime::Session& session, const Parameters& parameters, TaskNumbers& numbers) {
    const runtime::Place place(session, "form3: feedback");
    return YesNoForm(session, parameters, numbers).play();
}

}  // namespace numeral
