// The word-guessing screen: a clue and a row of hidden places, uncovered letter by letter.

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6riddle/forms.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/feedback.h"
#include "runtime/run/profile.h"
#include "runtime/run/results.h"

namespace riddle {
namespace {

using platform::PointF;

enum Slot { Background = 0, Ink = 1, Lines = 2, Word = 3, Typed = 4, TaskNumber = 9 };

constexpr double rowStep = 32;
constexpr double pointSize = 16;
constexpr double feedbackPointSize = 18;
/// A row below this scrolls the rows up.
constexpr double lowestRow = 450;
/// The x about which texts are centred.
constexpr double middle = 319;
/// The widest line that fits.
constexpr double widestLine = 639;
/// A task that needed more presses than this is told so.
constexpr int manyPresses = 29;

runtime::TaskLayout layout() {
    return {.form = {.place = "Riddle: newTask", .pointSize = pointSize, .continueBounds = {260, 430, 120, 30}},
            .taskNumber = {.bounds = {500, 2, 114, 15}, .slot = TaskNumber},
            .sounds = runtime::AnswerSounds::None};
}

/// One row of the guess: the word as it stood, and the letter then typed.
struct Row {
    std::string shown;
    std::string letter;
};

class WordForm : public runtime::TaskForm {
public:
    WordForm(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries, int listSkip)
        : TaskForm(session, layout()),
          parameters_(parameters),
          entries_(entries),
          listSkip_(listSkip),
          rowFont_(scale().font(pointSize)),
          measureFont_(rowFont_) {}

private:
    bool practice() const { return session().phase.practice; }
    const Entry& entry() const {
        return practice() ? parameters_.practice : base::at(entries_, session().phase.taskNo - 1);
    }
    int compactShift() const { return parameters_.has(Option::Compact) ? 16 : 0; }

    void presentTask() override {
        if (practice()) taskNumberLabel().setText(session().texts.practiceTitle);
        wipe();
        guess_.emplace(entry().word);
        rows_.clear();
        lettersTyped_ = 0;
        hits_ = 0;
        // Measured in the font that the last feedback left, as the rows of the first word are placed otherwise.
        wordWidthPixels_ = platform::textWidth(measureFont_, entry().word);
        halfWordWidthPixels_ =
            std::round(std::max<double>(platform::textWidth(measureFont_, guess_->revealed()), wordWidthPixels_) / 2.0);
        textRow_ = rowStep - compactShift();
        drawHeading(compactShift(), true);
        startAnswer();
        nextRow();
    }

    /// The heading, the two rules and the clue; with the lines below the clue on the task's first screen.
    void drawHeading(int shift, bool full) {
        const PointF left = {0, 0};
        printCentred({middle, textRow_ - 2}, parameters_.text(Text::Heading), colour(Ink), rowFont_);
        textRow_ += rowStep;
        sketch().line({left.x, 55.0 - shift}, {widestLine, 55.0 - shift}, colour(Lines));
        sketch().line({left.x, 98.0 - shift}, {widestLine, 98.0 - shift}, colour(Lines));
        printCentred({middle, textRow_ + 4}, entry().clue, colour(Lines), rowFont_);
        textRow_ += rowStep;
        if (!full) return;
        printCentred({middle, textRow_ + 3}, parameters_.text(Text::Line2), colour(Ink), rowFont_);
        textRow_ += rowStep;
        printCentred({middle, textRow_ + 3}, parameters_.text(Text::Line3), colour(Ink), rowFont_);
        textRow_ += rowStep;
    }

    void onCharacter(platform::CharEvent& typed) override {
        // A held key types once: the next character counts only after a key has been let go.
        if (keyBusy_) return;
        keyBusy_ = true;
        const char32_t character = convertCase(typed.character, parameters_);
        if (!isAllowed(character, parameters_)) return;
        const std::string letter = base::toUtf8(character);
        drawText(letterColumnPixel(), textRow_, letter, colour(Typed));
        rows_.back().letter = letter;
        ++lettersTyped_;
        const bool hit = guess_->type(character);
        if (hit) ++hits_;
        if (hit && parameters_.has(Option::ClickSound) && session().has(formats::Feedback::SuccessSound)) {
            platform::playSound(session().settings.sharedSound("okclic.wav"));
        }
        guess_->solved() ? complete() : nextRow();
    }

    void onKeyRelease(platform::KeyEvent&) override { keyBusy_ = false; }

    // The word is centred by its width on the screen, and the typed letter follows it.
    double wordColumnPixel() { return sketch().at({305, 0}).x - halfWordWidthPixels_; }
    double letterColumnPixel() { return sketch().at({326, 0}).x + wordWidthPixels_; }

    void drawRow(const Row& row) {
        drawText(wordColumnPixel(), textRow_, row.shown, colour(Word));
        if (!row.letter.empty()) drawText(letterColumnPixel(), textRow_, row.letter, colour(Typed));
    }

    /// A hidden place is a filled box; any other character is printed a little raised. The characters follow each
    /// other by their widths on the screen, so the boxes go in whole screen pixels between them.
    void drawText(double xPixel, double designY, std::string_view text, platform::Colour ink) {
        const double yPixel = sketch().at({0, designY}).y;
        for (const char32_t character : base::codePoints(text)) {
            if (character == hiddenMark) {
                const double right = std::round(xPixel + scale().scaleX(10));
                canvas().fillBox({std::round(xPixel), std::round(yPixel)},
                                 {right, std::round(yPixel + scale().scaleY(15))}, ink);
                xPixel = right + std::round(scale().scaleX(5));
            } else {
                const std::string glyph = base::toUtf8(character);
                canvas().drawText({xPixel, yPixel - scale().scaleY(4)}, glyph, rowFont_, ink);
                xPixel += platform::textWidth(rowFont_, glyph);
            }
        }
    }

    /// Keeps the newest rows and draws them again from the top.
    void keepRows(size_t kept) {
        if (rows_.size() > kept) rows_.erase(rows_.begin(), rows_.end() - static_cast<long>(kept));
        for (const Row& row : rows_) {
            drawRow(row);
            textRow_ += rowStep;
        }
    }

    void nextRow() {
        textRow_ += rowStep;
        if (textRow_ > lowestRow) {
            wipe();
            textRow_ = rowStep;
            if (parameters_.has(Option::Compact)) {
                textRow_ = 16;
                drawHeading(16, false);
                textRow_ = 96;
            }
            keepRows(1);
        }
        rows_.push_back({.shown = guess_->revealed()});
        drawRow(rows_.back());
    }

    void complete() {
        const int item = listSkip_ + 1 + session().phase.taskNo;
        const double seconds = answer(
            {.right = true,
             .value = lettersTyped_,
             .item = item,
             .counts = {{lettersCount, static_cast<double>(lettersTyped_)}, {hitsCount, static_cast<double>(hits_)}}});
        drawFeedback(seconds);
        const double top = practice() ? 445 : 430;
        continueLabel().setBounds(sketch().area({260, static_cast<int>(top), 120, 30}));
        if (practice()) printLine(session().texts.practiceEndText);
    }

    void printLine(const std::string& text) {
        printFitted(textRow_, text, colour(Ink), feedbackFont_);
        textRow_ += rowStep;
    }

    void drawFeedback(double seconds) {
        wipe();
        textRow_ = rowStep;
        keepRows(4);
        drawText(wordColumnPixel(), textRow_, guess_->word(), colour(Word));
        measureFont_ = feedbackFont_;
        textRow_ += rowStep;

        const auto text = [&](Text index) { return parameters_.text(index); };
        if (lettersTyped_ > manyPresses) {
            printLine(text(Text::ManyPresses1));
            printLine(text(Text::ManyPresses2));
        }
        printLine(text(Text::Always));
        printLine(text(Text::LettersLead) + base::str(lettersTyped_) + " " + text(Text::LettersTail));
        printLine(lettersTyped_ == hits_ ? text(Text::NoMiss)
                                         : text(Text::HitsLead) + base::str(hits_) + " " + text(Text::LettersTail));
        runtime::playSuccessIfWanted(session());

        double perLetter = 0;
        if (practice()) {
            perLetter = std::min(runtime::longestStoredTime, seconds / lettersTyped_);
        } else {
            perLetter = RunSums::of(tally().all()).secondsPerLetter();
        }
        printLine(text(perLetter > parameters_.letterTimeLimit ? Text::Slow : Text::NotSlow));
        printLine(base::str(base::ROUNDX(perLetter, 2)) + " " + text(Text::SecondsPerLetter));
    }

    const Parameters& parameters_;
    const std::vector<Entry>& entries_;
    const int listSkip_;
    const platform::Font rowFont_;
    const platform::Font feedbackFont_{scale().font(feedbackPointSize)};
    platform::Font measureFont_;

    std::optional<Guess> guess_;
    std::vector<Row> rows_;
    double textRow_ = 0;
    double wordWidthPixels_ = 0;
    double halfWordWidthPixels_ = 0;
    int lettersTyped_ = 0;
    int hits_ = 0;
    bool keyBusy_ = false;
};

}  // namespace

void checkLineWidths(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries) {
    const platform::Font font = session.scale.font(pointSize);
    // Measured as the lines are drawn, in screen pixels.
    const double widestPixels = session.scale.scaleX(widestLine);
    const auto tooWide = [&](const std::string& text) {
        return platform::textWidth(font, base::trim(text)) > widestPixels;
    };
    bool texts = false;
    for (int index = static_cast<int>(Text::Heading); index <= static_cast<int>(Text::SecondsPerLetter); ++index) {
        texts = texts || tooWide(parameters.texts[index]);
    }
    const bool items =
        std::ranges::any_of(entries, [&](const Entry& entry) { return tooWide(entry.word) || tooWide(entry.clue); }) ||
        tooWide(parameters.practice.word) || tooWide(parameters.practice.clue);
    if (!texts && !items) return;
    platform::messageBox(std::string(texts ? "txt" : "item") + "Riddle: line too long!",
                         std::string(session.profile.errors.errorTitle));
    runtime::writerdatcancel(session);
}

runtime::Tally playWords(runtime::Session& session, const Parameters& parameters, const std::vector<Entry>& entries,
                         int listSkip) {
    return WordForm(session, parameters, entries, listSkip).play();
}

}  // namespace riddle
