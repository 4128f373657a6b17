// The reading text before its questions, scrolled line by line, or a sheet of formulas aligned at "=".

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6trivia/reading_form.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/texts.h"

namespace trivia {
namespace {

constexpr double textLeft = 20;
/// Below the line of the seconds left.
constexpr double textTop = 22;
constexpr double textHeight = 400;

class ReadingForm : public runtime::ExerciseForm {
public:
    ReadingForm(runtime::Session& session, const Parameters& parameters, double readingStart)
        : ExerciseForm(session, {.place = "TextVorgabe: ReadText", .pointSize = 10}),
          parameters_(parameters),
          lines_(parameters.textLines),
          readingStart_(readingStart),
          textFont_(bold(scale().font(10))),
          lineHeight_(platform::textHeight(textFont_)),
          linesPerPage_(base::toInt(scale().scaleY(textHeight) / lineHeight_)) {
        if (parameters.pageCount > 1) {
            // A text shorter than its window still scrolls from its first line only.
            scrollBar_.setRange(0, std::max(0, static_cast<int>(lines_.size()) - linesPerPage_));
            scrollBar_.show();
        }
        scrollBar_.onChange = [this] { paintText(); };
        end_.onClick = [this] {
            if (!parameters_.has(Option::NoEndClick)) close();
        };
        if (parameters.readingTimeLimit > 0) {
            tick_.onTick = [this] { countDown(); };
            tick_.start(1000);
        } else {
            timeLeft_.setText(parameters.texts[1]);
        }
        paintText();
    }

private:
    static platform::Font bold(platform::Font font) {
        font.bold = true;
        return font;
    }

    void countDown() {
        const double passed = platform::now() - readingStart_;
        if (passed >= parameters_.readingTimeLimit) return close();
        const std::string& lead = session().texts.clockLead;
        timeLeft_.setText(lead + base::str(base::toInt(parameters_.readingTimeLimit - passed)) +
                          session().texts.clockTail);
    }

    void onKey(platform::KeyEvent& key) override {
        const std::string& caption = session().texts.endDemoCaption;
        if (key.code == platform::key::escape ||
            (!caption.empty() && static_cast<char32_t>(key.code) == base::upper(base::characterAt(caption, 0)))) {
            return close();
        }
        if (!scrollBar_.visible()) return;
        switch (key.code) {
            case platform::key::down:
            case platform::key::right:
            case platform::key::pageDown:
                scrollBar_.setValue(scrollBar_.value() + 1);
                break;
            case platform::key::up:
            case platform::key::left:
            case platform::key::pageUp:
                scrollBar_.setValue(scrollBar_.value() - 1);
                break;
            default:
                return;
        }
        paintText();
    }

    void paintText() {
        wipe();
        const platform::Colour ink = colour(Slot::Text);
        const platform::PointF cornerPixel = sketch().at({textLeft, textTop});
        const double left = cornerPixel.x;
        double y = cornerPixel.y;
        const auto print = [&](double x, const std::string& text) { canvas().drawText({x, y}, text, textFont_, ink); };
        if (parameters_.formulas) return paintFormulas();
        // With pages, the top of the scroll shows the empty line before the first.
        const int first = parameters_.pageCount > 1 ? scrollBar_.value() : 1;
        for (int k = first; k <= first + linesPerPage_ - (parameters_.pageCount > 1 ? 0 : 1); ++k) {
            if (k > static_cast<int>(lines_.size())) break;
            const std::string text = k == 0 ? std::string() : lines_[k - 1];
            if (text == "...") continue;
            print(left, text);
            y += lineHeight_;
        }
    }

    void paintFormulas() {
        const platform::Colour ink = colour(Slot::Text);
        // The lines run down by the font's height on the screen; the sides of "=" keep their design gaps to it.
        const platform::PointF splitPixel = sketch().at({250, textTop});
        const double split = splitPixel.x;
        const double left = sketch().at({textLeft, textTop}).x;
        double y = splitPixel.y;
        size_t column = 0;
        for (const std::string& line : lines_) {
            if (line.find("exa") != std::string::npos) {
                const size_t equals = line.find('=');
                column = equals == std::string::npos ? 0 : equals;
            }
            if (line.find('=') != std::string::npos && column > 0 && column < line.size()) {
                const std::string before = base::trim(line.substr(0, column));
                const std::string after = base::trim(line.substr(column + 1));
                canvas().drawText({split - scale().stepPixels({10, 0}).x - platform::textWidth(textFont_, before), y},
                                  before, textFont_, ink);
                canvas().drawText({split, y}, "=", textFont_, ink);
                canvas().drawText({split + scale().stepPixels({20, 0}).x, y}, after, textFont_, ink);
            } else {
                canvas().drawText({left, y}, line, textFont_, ink);
            }
            y += lineHeight_;
        }
    }

    const Parameters& parameters_;
    const std::vector<std::string>& lines_;
    const double readingStart_;
    const platform::Font textFont_;
    const double lineHeight_;
    const int linesPerPage_;

    platform::Label timeLeft_{*this, scaled({.bounds = {40, 1, 560, 17},
                                             .font = {.pointSize = 9},
                                             .textColour = colour(Slot::Text),
                                             .align = platform::Alignment::Right})};
    platform::Label end_{*this, scaled({.bounds = {260, 440, 120, 26},
                                        .text = session().texts.endDemoCaption,
                                        .font = {.pointSize = 12},
                                        .textColour = colour(Slot::Text),
                                        .align = platform::Alignment::Centre,
                                        .middle = true,
                                        .border = true})};
    platform::ScrollBar scrollBar_{*this, scaled({.bounds = {600, 40, 20, 400}, .visible = false})};
    platform::Timer tick_;
};

}  // namespace

void showReadingText(runtime::Session& session, const Parameters& parameters, double readingStart) {
    const runtime::Place place(session, "TextVorgabe: ReadText");
    ReadingForm(session, parameters, readingStart).run();
}

}  // namespace trivia
