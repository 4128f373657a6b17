// Words are shown or spoken, and then typed from memory.

#include <algorithm>
#include <cmath>

#include "exercises/6retain/forms.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "runtime/run/answer.h"
#include "runtime/run/errors.h"
#include "runtime/run/results.h"
#include "runtime/run/texts.h"

namespace retain {
namespace {

using platform::Font;
using platform::PointF;

enum class Slot { Word = 1, Missed = 2, ExtraLetters = 3, Prompt = 4 };

constexpr const char* typeface = "Times New Roman";
constexpr runtime::DesignRect buttonBounds{555, 445, 80, 30};
constexpr int margin = 20;

class WordForm : public runtime::ExerciseForm {
public:
    WordForm(runtime::Session& session, const WordPass& pass)
        : ExerciseForm(session, {.place = "formEinprägWords",
                                 .continueBounds = buttonBounds,
                                 .continuePointSize = 12,
                                 .continueBold = true}),
          pass_(pass) {
        ok_.onClick = [this] { judge(); };
    }

    const WordRecall& recall() const { return recall_; }

private:
    int wordCount() const { return static_cast<int>(pass_.words.size()); }
    Font serif(double points) const {
        Font font = scale().font(points);
        font.family = typeface;
        return font;
    }
    /// Where the lines of the outcome start on the screen.
    double marginPixel() { return sketch().at({margin, 0}).x; }

    void printLine(double top, const std::string& text, Slot slot, double points = 16) {
        printFitted(top, text, colour(slot), serif(points));
    }

    // The presentation

    void onActivate() override {
        const double seconds = pass_.parameters.showSeconds;
        wipe();
        if (pass_.parameters.packMode()) {
            AllAtOnce();
            // The list stays until the first whole second after its time.
            return timer_.startOnce((std::floor(wordCount() * seconds) + 1) * 1000);
        }
        timer_.start(std::max(seconds * 1000, 1.0));
        if (pass_.startsAtOnce) tick();
    }

    void tick() { presented_ < wordCount() ? EinzelDarbietung(pass_.words[presented_++]) : EnableUserInput(); }

    void EinzelDarbietung(const Word& word) {
        const base::Flags<WordMode> mode = pass_.parameters.modeWord2;
        wipe();
        if (mode.has(WordMode::Written) || !mode.has(WordMode::Spoken)) printLine(200, word.text, Slot::Word, 30);
        if (!mode.has(WordMode::Spoken)) return;

        const WavFile recording = MakeWavFile(session().settings, pass_.fileHead, word.line);
        if (!recording.numbered) printLine(300, "@row fehlt", Slot::Word);
        constexpr std::string_view where = "formEinprägWords:EinzelDarbietung";
        runtime::checkFile(session(), recording.path, where);
        // Otherwise the client would be asked for a word that was never heard.
        const runtime::Place place(session(), where, recording.path);
        runtime::require(platform::playSound(recording.path), "The recording cannot be played");
    }

    void AllAtOnce() {
        constexpr int longestSingleColumn = 10, columnTop = 20, promptTop = 400;
        const int count = wordCount();
        Font listFont = serif(20);
        if (count <= longestSingleColumn) {
            const double pitch = scale().unscaleY(platform::textHeight(listFont) + 1);
            for (int index = 0; index < count; ++index) {
                printLine(190 + (index - count / 2.0) * pitch, pass_.words[index].text, Slot::Word, 20);
            }
        } else {
            const int onLeft = count / 2;
            // Both columns fit between their top and the prompt, counted in whole screen pixels.
            const int roomPixels = static_cast<int>(scale().scaleY(promptTop - columnTop)) / (count - onLeft);
            if (platform::textHeight(listFont) > roomPixels) listFont = listFont.withCellHeight(roomPixels);
            for (int index = 0; index < count; ++index) {
                const bool left = index < onLeft;
                const PointF down{0, (left ? index : index - onLeft) * platform::textHeight(listFont)};
                canvas().drawText(sketch().at({left ? 60.0 : 380.0, columnTop}) + down, pass_.words[index].text,
                                  listFont, colour(Slot::Word));
            }
        }
        printLine(promptTop, pass_.texts[Text::Memorise], Slot::Prompt);
        presented_ = count;
    }

    // The recall

    void EnableUserInput() {
        timer_.stop();
        wipe();
        printLine(300, pass_.texts[Text::TypeWords], Slot::Prompt);
        typed_.show();
        typed_.setFocus();
        ok_.show();
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code != platform::key::enter || !ok_.visible()) return;
        key.swallow();
        if (!key.repeat) judge();
    }

    void judge() {
        ok_.hide();
        typed_.setEnabled(false);
        recall_ = judgeWords(pass_.words, typed_.text());
        // One text answers for all words; a cancel record never counts them as done. Unlike those of the other tasks,
        // the list has these without a blank.
        runtime::answer(session(), tally_,
                        {.values = recall_.recalled,
                         .rightCount = recall_.rightCount,
                         .wrongCount = wordCount() - recall_.rightCount,
                         .withoutBlank = true});

        wipe();
        const Font small = serif(wordCount() > 24 ? 11 : 16);
        const double top = std::max(printOutcomes(small), sketch().at({margin, 360}).y);
        printSummary(top, small);
        if (session().phase.practice) {
            canvas().drawText({marginPixel(), top + 2 * platform::textHeight(small)}, session().texts.practiceEndText,
                              small, colour(Slot::Prompt));
        }
        offerContinue();
    }

    /// Returns the screen position below the last line.
    double printOutcomes(const Font& font) {
        const double pitch = font.pointSize * 30 / 16;
        PointF at = sketch().at({margin, 260});
        for (int index = 0; index < wordCount(); ++index) {
            const std::string text = pass_.words[index].text + "  ";
            const int width = platform::textWidth(font, text);
            if (at.x + width > sketch().at({runtime::designWidth - margin, 260}).x) at = {marginPixel(), at.y + pitch};
            canvas().drawText(at, text, font, colour(recall_.recalled[index] ? Slot::Word : Slot::Missed));
            at.x += width;
        }
        return at.y + platform::textHeight(font);
    }

    void printSummary(double top, const Font& font) {
        const double percent = recall_.rightCount * 100.0 / wordCount();
        const auto print = [&](Text text, double value, Slot slot) {
            canvas().print(runtime::fillIn(pass_.texts[text], runtime::roundText(value, 1)) + " ", font, colour(slot));
        };
        canvas().moveTo({marginPixel(), top});
        print(Text::PercentRight, percent, Slot::Word);
        print(Text::PercentMissed, 100 - percent, Slot::Missed);
        if (recall_.extraLetters != 0) print(Text::ExtraLetters, recall_.extraLetters, Slot::ExtraLetters);
    }

    const WordPass& pass_;
    int presented_ = 0;
    WordRecall recall_;
    // The words are booked as one answer; the run's values come from the recall, which also holds the extra letters.
    runtime::Tally tally_{static_cast<int>(pass_.words.size())};
    platform::Timer timer_{[this] { tick(); }};
    platform::TextBox typed_{
        *this,
        scaled({.bounds = {20, 40, 600, 200}, .font = {.family = typeface, .pointSize = 20.25}, .visible = false}),
        platform::Lines::Many};
    platform::Button ok_{*this, scaled({.bounds = buttonBounds, .text = "OK", .visible = false})};
};

}  // namespace

WordRecall playWordList(runtime::Session& session, const WordPass& pass) {
    WordForm form(session, pass);
    form.run();
    return form.recall();
}

}  // namespace retain
