// Two texts side by side, of one line or several: are they the same?

#include <cmath>

#include "base/text.h"
#include "exercises/6alike/box_glyphs.h"
#include "exercises/6alike/forms.h"
#include "exercises/6alike/trial_form.h"
#include "fonts/stroke_font.h"
#include "runtime/run/level_window.h"
#include "runtime/run/media_files.h"
#include "runtime/run/require.h"
#include "runtime/run/session.h"

namespace alike {
namespace {

/// The stroke font of the texts that hold box characters.
constexpr std::string_view fontFile = "char";
/// Lines of a text stand so many design pixels apart; the box glyphs join across it.
constexpr int linePitch = 29;
constexpr int textAreaWidth = 260;

/// Line k (from 1) of a text: with several lines the k-th piece between "|" marks.
std::string textLine(const std::string& text, int k, bool multiLine) {
    if (!multiLine) return k == 1 ? text : std::string();
    size_t start = 0;
    for (int line = 1;; ++line) {
        const size_t bar = text.find('|', start);
        if (line == k) return text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (bar == std::string::npos) return {};
        start = bar + 1;
    }
}

bool holdsBoxCode(const std::string& oem) {
    return std::ranges::any_of(oem, [](char c) { return isBoxCode(static_cast<unsigned char>(c)); });
}

class TextForm : public TrialForm {
public:
    TextForm(runtime::Session& session, const Parameters& parameters, fonts::StrokeFont& font, Outcome& outcome)
        : TrialForm(session, parameters,
                    {.answerTop = 320,
                     .feedbackTop = 400,
                     .rightSlot = static_cast<int>(Slot::TextRight),
                     .wrongSlot = static_cast<int>(Slot::TextWrong)}),
          font_(font),
          outcome_(outcome),
          adaptive_(session.has(formats::RunMode::Adaptive) && parameters.has(Option::LevelTexts)),
          multiLine_(parameters.has(Option::MultiLineTexts)) {
        outcome_.level = levels_.level();
        outcome_.kinds = {};
        // The first item fixes the rows: its leading lines that are not empty, and one more.
        rows_ = 1;
        while (!textLine(parameters.items.front().left, rows_, multiLine_).empty()) ++rows_;
        int a = 30;
        if (!parameters.has(Option::AnswerButtons)) a += 40;
        if (!multiLine_) a += 40;
        boxTop_ = a + 40;
        boxBottom_ = rows_ * linePitch + a + 80;
    }

private:
    bool presentPair() override {
        const std::vector<TextItem>& items = parameters().items;
        const int count = static_cast<int>(items.size());
        // Two tasks in a row never show the same item, unless there is only one.
        current_ = draw_.next(session().random, count);
        const TextItem& item = items[static_cast<size_t>(current_)];
        runtime::Sketch pen = sketch();
        pen.fillBox({40, static_cast<double>(boxTop_)}, {300, static_cast<double>(boxBottom_)},
                    colour(Slot::TextBoxes));
        pen.fillBox({340, static_cast<double>(boxTop_)}, {600, static_cast<double>(boxBottom_)},
                    colour(Slot::TextBoxes));
        const std::string leftOem = base::encode(item.left, session().codePage());
        const std::string rightOem = base::encode(item.right, session().codePage());
        if (holdsBoxCode(leftOem) || holdsBoxCode(rightOem)) {
            drawStroked(leftOem, 40);
            drawStroked(rightOem, 340);
        } else {
            platform::Font font = scale().font(20);
            font.family = "Times New Roman";
            for (int k = 1; k <= rows_; ++k) {
                const double y = boxTop_ + k * linePitch - 10;
                pen.text({65, y}, textLine(item.left, k, multiLine_), font, colour(Slot::Texts));
                pen.text({365, y}, textLine(item.right, k, multiLine_), font, colour(Slot::Texts));
            }
        }
        return item.same;
    }

    /// Draws a text in the design's own pixels, then stretches it onto its area.
    void drawStroked(const std::string& oem, int left) {
        const int height = boxBottom_ - boxTop_;
        platform::Canvas area({textAreaWidth, height}, colour(Slot::TextBoxes));
        const fonts::StrokeStyle style{.colour = colour(Slot::Texts)};
        for (int k = 1; k <= rows_; ++k) {
            const std::string line = textLine(oem, k, multiLine_);
            platform::Point at{32, k * linePitch + 10};
            for (const char c : line) {
                const auto code = static_cast<unsigned char>(c);
                if (const std::optional<int> next = drawBoxGlyph(area, at, code, style.colour)) {
                    at.x = *next;
                } else {
                    at = font_.OutText(area, at, std::string(1, c), style);
                }
            }
        }
        canvas().stretch(area, sketch().area(runtime::DesignRect{left, boxTop_, textAreaWidth, height}));
    }

    std::optional<int> item() const override { return current_ + 1; }

    std::string levelAfter(bool right) override {
        if (!adaptive_) return {};
        levels_.note(right);
        outcome_.level = levels_.level();
        return std::to_string(outcome_.level);
    }

    void noteAnswer(bool right, double seconds) override {
        const int kind = parameters().items[static_cast<size_t>(current_)].kind;
        if (kind < 1 || kind > 3) return;
        KindCounts& counts = outcome_.kinds[static_cast<size_t>(kind - 1)];
        ++counts.shown;
        counts.right += right ? 1 : 0;
        counts.seconds += seconds;
    }

    std::string promptSound() const override { return session().settings.sharedSound("prompt.wav"); }

    fonts::StrokeFont& font_;
    Outcome& outcome_;
    const bool adaptive_;
    const bool multiLine_;
    int rows_ = 2;
    int boxTop_ = 0;
    int boxBottom_ = 0;
    // The second item never comes first.
    int current_ = 1;
    ItemDraw draw_{1};
    /// It starts as if a wrong and a right answer had just been given.
    runtime::LevelWindow levels_{"01"};
};

}  // namespace

Outcome playTexts(runtime::Session& session, const Parameters& parameters) {
    fonts::StrokeFont font = runtime::loadStrokeFont(session, fontFile);
    Outcome outcome;
    TextForm form(session, parameters, font, outcome);
    outcome.tally = form.play();
    return outcome;
}

}  // namespace alike
