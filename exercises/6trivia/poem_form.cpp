// A poem in the font its item names, a question under it and a list of choices.

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6trivia/form_parts.h"
#include "exercises/6trivia/poem_form.h"
#include "runtime/forms/task_form.h"
#include "runtime/parts/choice_list.h"
#include "runtime/parts/countdown.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace trivia {
namespace {

runtime::TaskLayout layout(const Parameters& parameters) {
    return {.form = {.place = "Gedichte: newTask", .pointSize = 14.25, .continueBounds = {500, 420, 100, 30}},
            .taskNumber = {.bounds = {570, 2, 38, 17}, .pointSize = 9.75},
            .ok = runtime::OkButtonStyle{.bounds = runtime::DesignRect{500, 420, 100, 30}, .pointSize = 9.75},
            .sounds = runtime::AnswerSounds::None,
            .after = parameters.autoPause > 0 ? runtime::AfterAnswer::Stay : runtime::AfterAnswer::OfferContinue};
}

class PoemForm : public runtime::TaskForm {
public:
    PoemForm(runtime::Session& session, const Parameters& parameters, const std::vector<int>& block,
             runtime::ItemLog& log, ListCounts& lists)
        : TaskForm(session, layout(parameters)), parameters_(parameters), block_(block), log_(log), lists_(lists) {
        okButton().onClick = [this] {
            if (answering() && list_.isOpen()) list_.choose();
        };
        timeLeft_.onTimeOut = [this] { okButton().onClick(); };
        list_.onlyWhile([this] { return answering(); });
    }

private:
    platform::Font poemFont() const {
        platform::Font font = scale().font(poem_.fontSize);
        font.family = poem_.fontName;
        // The usual size of 14 stays plain; other sizes are bold.
        font.bold = poem_.fontSize != 14;
        return font;
    }

    platform::Font choiceFont() const {
        platform::Font font = scale().font(parameters_.poemHead.fontSize);
        font.family = parameters_.poemHead.fontName;
        return font;
    }

    void presentTask() override {
        const runtime::Phase& phase = session().phase;
        std::optional<Poem> next = taskItem(phase, log_, parameters_.poems, block_, readPoem);
        if (!next) return close();
        poem_ = std::move(*next);
        verdict_.hide();
        pleaseWait_.hide();
        if (parameters_.shuffle) shuffleChoices(poem_, session().random);
        if (phase.counted()) {
            ++lists_.tasks;
            lists_.entries += static_cast<int>(poem_.choices.size());
        }
        wipe();
        const double lineHeight = drawPoem();

        // The question under the poem, then the list.
        const platform::Font font = choiceFont();
        const double questionTop = lineHeight * (poem_.lines.size() - 2) + 40 + 15;
        printCentred({320, questionTop}, parameters_.poemHead.title, colour(Slot::Question), font);
        const double rowHeight = scale().unscaleY(platform::textHeight(font));
        const double listTop = questionTop + rowHeight + 5;
        list_.preselect(0);
        list_.open(poem_.choices, {.left = 320,
                                   .centred = true,
                                   .fit = runtime::ChoiceLayout::Fit{.font = font, .atMost = 400},
                                   .top = listTop,
                                   .rowHeight = rowHeight,
                                   .highlight = runtime::ChoiceLayout::Highlight{.font = font, .leftAligned = true}});
        const double listBottom = listTop + rowHeight * poem_.choices.size();
        if (listBottom > 440) {
            // Too long to leave room below: the verdict goes beside the list.
            verdict_.setBounds(scaled({.bounds = {80, static_cast<int>(listTop), 200, 40}}).bounds);
            verdict_.setLook([&] {
                platform::Look look = verdict_.look();
                look.align = platform::Alignment::Left;
                return look;
            }());
        } else {
            verdict_.setBounds(scaled({.bounds = {0, static_cast<int>(listBottom + 10), 640, 40}}).bounds);
        }
        startAnswer();
        timeLeft_.start(parameters_.taskTimeLimit);
    }

    /// Returns the height of a poem line, in design pixels.
    double drawPoem() {
        const platform::Font font = poemFont();
        const platform::Colour ink = colour(Slot::Text);
        const double lineHeight = scale().unscaleY(platform::textHeight(font));
        const bool centred = poem_.centred();
        const bool ruled = poem_.ruled();
        double widest = 0;
        for (const std::string& line : poem_.lines) {
            if (line.find("<t>") == std::string::npos) {
                widest = std::max<double>(widest, platform::textWidth(font, line));
            }
        }
        // The block is centred by its widest line as it stands on the screen.
        const double blockLeftPixel = sketch().at({320, 0}).x - widest / 2;
        const double top = 40;
        bool anyRule = false;
        for (size_t i = 0; i < poem_.lines.size(); ++i) {
            const std::string& line = poem_.lines[i];
            const double y = top + (static_cast<double>(i) - 2) * lineHeight;
            if (const size_t tab = line.find("<t>"); tab != std::string::npos) {
                sketch().text({20, y}, line.substr(0, tab), font, ink);
                sketch().text({320, y}, line.substr(tab + 3), font, ink);
                continue;
            }
            const platform::PointF leftPixel = sketch().at({0, y});
            anyRule = true;
            if (centred) {
                // A centred line is drawn once, whatever its indentation.
                if (line != "<z>") {
                    // Centred in whole screen pixels, the odd pixel to the right.
                    const platform::PointF centrePixel = sketch().at({310, y});
                    canvas().drawText({centrePixel.x - platform::textWidth(font, line) / 2, centrePixel.y}, line, font,
                                      ink);
                }
                continue;
            }
            if (line.empty() || line == "<l>" || line == "*") continue;
            const size_t blanks = line.find_first_not_of(' ');
            if (blanks < 20) {
                canvas().drawText({blockLeftPixel, leftPixel.y}, line, font, ink);
            } else {
                // Far indented lines keep their columns, a text cell's width each.
                canvas().drawText({leftPixel.x + blanks * scale().scaleX(8), leftPixel.y}, base::trim(line), font, ink);
            }
        }
        if (ruled && anyRule) {
            sketch().line({300, top - lineHeight},
                          {300, top + (static_cast<double>(poem_.lines.size()) - 3) * lineHeight}, ink);
        }
        return lineHeight;
    }

    void judge(int chosen) {
        const runtime::Place place(session(), "Gedichte: feedback");
        timeLeft_.stop();
        const bool right = chosen == poem_.right;
        answer({.right = right, .helpMark = runtime::digitChar(0, parameters_.helpOn)});
        std::string verdict;
        if (right) {
            runtime::playSuccessIfWanted(session());
            verdict = runtime::praiseIfWanted(session());
        } else {
            runtime::playWarnIfWanted(session());
            verdict = runtime::errorLineIfWanted(session());
            list_.pointFromRight(poem_.right, colour(Slot::Text));
            if (session().has(formats::RunMode::OfferRepeat)) log_.addRecord(poem_.record());
        }
        verdict_.setText(verdict);
        verdict_.setTextColour(colour(right ? Slot::Praise : Slot::Error));
        verdict_.setVisible(!verdict.empty());
        if (parameters_.autoPause > 0) {
            pleaseWait_.show();
            continueAfter(parameters_.autoPause);
        }
    }

    const Parameters& parameters_;
    const std::vector<int>& block_;
    runtime::ItemLog& log_;
    ListCounts& lists_;
    Poem poem_;

    runtime::ChoiceList list_{*this, [this](int row) { judge(row); }};
    platform::Label verdict_{*this, scaled({.bounds = {0, 0, 640, 40},
                                            .font = {.family = parameters_.poemHead.fontName,
                                                     .pointSize = static_cast<double>(parameters_.poemHead.fontSize)},
                                            .align = platform::Alignment::Centre,
                                            .visible = false})};
    platform::Label pleaseWait_{*this, pleaseWaitLook(*this)};
    runtime::Countdown timeLeft_{*this, timeLeftLook(*this, 450), countdownRule()};
};

}  // namespace

runtime::Tally playPoems(runtime::Session& session, const Parameters& parameters, const std::vector<int>& block,
                         runtime::ItemLog& log, ListCounts& lists) {
    const runtime::Place place(session, "Gedichte: Form_Load");
    return PoemForm(session, parameters, block, log, lists).play();
}

}  // namespace trivia
