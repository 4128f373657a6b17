// The symbol search: one character among many is the target, answered by its key, its button or a click on it.

#include <deque>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6seek/forms.h"
#include "exercises/6seek/glyphs.h"
#include "exercises/6seek/score.h"
#include "fonts/line_font.h"
#include "platform/application.h"
#include "runtime/form/buttons.h"
#include "runtime/forms/task_form.h"
#include "runtime/run/ending.h"
#include "runtime/run/feedback.h"

namespace seek {
namespace {

enum class Slot {
    Background = 0,
    Question = 2,
    Echo = 3,
    Symbol = 4,
    Highlight = 5,
    TaskNumber = 6,
    Praise = 7,
    Correction = 8,
};

constexpr double questionTop = 376;
constexpr double feedbackTop = 400;
constexpr double buttonTop = 410;
constexpr double buttonSize = 30;
constexpr double buttonPitch = 40;
/// Design pixels: a blank in a letter line, and the height of a stroked letter's box.
constexpr double letterBlank = 9;
constexpr double letterHeight = 25;
constexpr platform::Size gridCell = fonts::lineFontCell;
/// The grid is centred in a field of 80 columns and 20 rows.
constexpr int fieldColumns = 80;
constexpr int fieldRows = 20;

class SymbolForm : public runtime::TaskForm {
public:
    SymbolForm(runtime::Session& session, const SymbolParameters& parameters, fonts::StrokeFont& font, char& lastTarget)
        : TaskForm(session, {.form = {.place = "ssuc", .pointSize = 14.25, .continueBounds = {270, 445, 100, 30}},
                             .taskNumber = {.bounds = {560, 455, 70, 20}, .slot = static_cast<int>(Slot::TaskNumber)},
                             .input = {.onlyWhileAnswering = true},
                             .after = automaticPause(parameters) ? runtime::AfterAnswer::Stay
                                                                 : runtime::AfterAnswer::OfferContinue,
                             .firstHalf = runtime::FirstHalf::RoundedDown}),
          parameters_(parameters),
          letters_(parameters.has(SymbolOption::LetterLines)),
          size_{parameters.has(SymbolOption::SmallFont)},
          font_(font),
          glyphs_(session.scale, letters_ ? &font : nullptr, size_),
          rules_(parameters, session.random, [this](std::string_view codes) { return size_.width(font_, codes); }),
          lastTarget_(lastTarget) {
        const int count = static_cast<int>(parameters.answers.size());
        const double left = 320 - (count * buttonSize + (count - 1) * (buttonPitch - buttonSize)) / 2;
        for (int index = 0; index < count; ++index) {
            const std::string caption = base::decode(parameters.answers.substr(index, 1), session.codePage());
            const runtime::DesignRect bounds{base::toInt(left + index * buttonPitch), static_cast<int>(buttonTop),
                                             static_cast<int>(buttonSize), static_cast<int>(buttonSize)};
            runtime::LabelButton& button = buttons_.emplace_back(*this, buttonLook(bounds, caption));
            // A button answers with its number, which matches only a digit target at its own place.
            button.onClick = [this, index] {
                if (answering()) judge(std::to_string(index + 1));
            };
        }
    }

private:
    static bool automaticPause(const SymbolParameters& parameters) { return parameters.pause >= 1; }

    void presentTask() override {
        resultLine_.hide();
        waitLine_.hide();
        wipe();
        task_ = rules_.next();
        lastTarget_ = task_.target;
        if (letters_) {
            drawLetterLines();
        } else {
            drawGrid();
        }
        platform::beep();
        const platform::Font questionFont = scale().font(14);
        printCentred({319, questionTop}, parameters_.question, colour(Slot::Question), questionFont);
        answerX_ = 319 + sketch().textWidth(parameters_.question, questionFont) / 2.0;
        for (runtime::LabelButton& button : buttons_) button.show();
        startAnswer();
    }

    void drawGrid() {
        const int rows = static_cast<int>(task_.rows.size());
        const int columns = parameters_.columns;
        const int top = std::max(1, (fieldRows - rows) / 2);
        const int left = std::max(1, (fieldColumns - columns) / 2);
        for (int row = 0; row < rows; ++row) {
            const double y = gridCell.height * (top + row + 1);
            double x = gridCell.width * left;
            for (const char code : task_.rows[row]) {
                if (code != ' ') glyphs_.draw(sketch(), {x, y}, code, colour(Slot::Symbol));
                x += gridCell.width;
            }
        }
        const double x = gridCell.width * (left + task_.targetColumn);
        const double y = gridCell.height * (top + task_.targetRow + 1);
        target_ = {{x, y}, {x + gridCell.width, y + gridCell.height}};
    }

    int width(std::string_view codes) const { return size_.width(font_, codes); }

    void drawLetterLines() {
        const double lineLeft = base::toInt(320 - parameters_.letterLineWidth / 2.0);
        const double lineRight = lineLeft + parameters_.letterLineWidth;
        // In a uniform field the target is centred in a cell as wide as the one symbol.
        const int cellWidth = width(task_.symbols);
        for (int row = 0; row < static_cast<int>(task_.rows.size()); ++row) {
            const double y = (row + 1) * parameters_.letterLineSpacing + 10;
            double x = lineLeft;
            for (int column = 0; column < static_cast<int>(task_.rows[row].size()); ++column) {
                const char code = task_.rows[row][column];
                const bool isTarget = row == task_.targetRow && column == task_.targetColumn;
                const int glyphWidth = width(std::string(1, code));
                const double shift = isTarget && task_.uniform ? base::toInt(cellWidth / 2.0 - glyphWidth / 2.0) : 0;
                if (isTarget) target_ = {{x + shift, y}, {x + shift + glyphWidth, y + letterHeight}};
                if (code == ' ') {
                    x += letterBlank;
                } else if (x < lineRight) {
                    glyphs_.draw(sketch(), {x + shift, y}, code, colour(Slot::Symbol));
                    x += task_.uniform && isTarget ? cellWidth : glyphWidth;
                }
            }
        }
    }

    void onCharacter(platform::CharEvent& typed) override {
        typed.swallow();
        if (typed.character < U'1' || typed.character > U'9') return runtime::playWarn(session());
        judge(std::string(1, static_cast<char>(typed.character)));
    }

    void onMousePress(const platform::MouseEvent& mouse) override {
        if (scale().hits(mouse.position, target_.first, target_.second)) {
            judge(std::string(1, task_.target));
        }
    }

    void judge(const std::string& given) {
        for (runtime::LabelButton& button : buttons_) button.hide();
        const bool right = given == std::string(1, task_.target);
        const double seconds = answer({.right = right});

        const platform::Font questionFont = scale().font(14);
        sketch().text({answerX_ + 6, questionTop}, base::decode(given, session().codePage()), questionFont,
                      colour(Slot::Echo));
        const std::string target = base::decode(std::string(1, task_.target), session().codePage());
        const std::string line =
            right ? runtime::praiseIfWanted(session()) : runtime::correctionIfWanted(session(), target);
        if (!line.empty()) printCentred({319, feedbackTop}, line, colour(right ? Slot::Praise : Slot::Correction));
        if (session().has(formats::Feedback::Solution)) {
            glyphs_.draw(sketch(), target_.first, task_.target, colour(Slot::Highlight));
        }
        const std::string result = runtime::timeScoreText(
            session(), seconds, runtime::runningScore(session(), tally().all()), 2, runtime::SecondsText::Standard);
        resultLine_.setText(result);
        resultLine_.setVisible(!result.empty());
        if (automaticPause(parameters_)) {
            waitLine_.setText(session().texts.waitText);
            waitLine_.show();
            continueAfter(parameters_.pause);
        }
    }

    const SymbolParameters& parameters_;
    const bool letters_;
    const StrokeSize size_;
    fonts::StrokeFont& font_;
    GlyphCache glyphs_;
    SymbolRules rules_;
    char& lastTarget_;
    SymbolTask task_;
    /// In design pixels: the target's box, for a click and for the highlight.
    std::pair<runtime::DesignPoint, runtime::DesignPoint> target_;
    double answerX_ = 0;
    std::deque<runtime::LabelButton> buttons_;
    platform::Label resultLine_{*this, scaled({.bounds = {0, 425, 640, 20},
                                               .font = {.pointSize = 9.75, .bold = true},
                                               .textColour = colour(Slot::Symbol),
                                               .align = platform::Alignment::Centre,
                                               .visible = false})};
    platform::Label waitLine_{*this, scaled({.bounds = {0, 450, 640, 20},
                                             .font = {.pointSize = 10},
                                             .textColour = colour(Slot::Symbol),
                                             .align = platform::Alignment::Centre,
                                             .visible = false})};
};

}  // namespace

runtime::Tally playSymbolSearch(runtime::Session& session, const SymbolParameters& parameters, fonts::StrokeFont& font,
                                char& lastTarget) {
    return SymbolForm(session, parameters, font, lastTarget).play();
}

}  // namespace seek
