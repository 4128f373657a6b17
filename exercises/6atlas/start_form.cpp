#include <deque>

#include "base/number.h"
#include "base/text.h"
#include "exercises/6atlas/forms.h"
#include "platform/font.h"
#include "runtime/form/buttons.h"
#include "runtime/forms/start_form.h"
#include "runtime/forms/start_parts.h"
#include "runtime/run/feedback.h"
#include "runtime/run/keys.h"
#include "runtime/run/results.h"

namespace atlas {
namespace {

using platform::Alignment;

/// The instruction with its lines on the tolerance, the help and the offer; then the map variant as a row of named
/// buttons, and the offer of free practice, answered when its key is let go.
class StartForm : public runtime::ExerciseForm {
public:
    StartForm(runtime::Session& session, Lesson& lesson, const StartOffer& offer)
        : ExerciseForm(session, {.place = "form1:paint", .plainColours = true, .continueBounds = {270, 430, 100, 30}}),
          lesson_(lesson),
          offer_(offer),
          names_(variantNames(lesson.parameters.mapField)),
          keys_(variantKeys(names_)) {
        yes_.onClick = [this] { answer(true); };
        no_.onClick = [this] { answer(false); };
        if (!names_.empty()) {
            question_.show();
            const int count = static_cast<int>(names_.size());
            for (int i = 1; i <= count; ++i) {
                buttons_.emplace_back(*this, scaled({.bounds = {320 - 20 * count + 40 * (i - 1), 400, 30, 20},
                                                     .text = names_[i - 1],
                                                     .font = {.pointSize = runtime::letterPoints}}));
                buttons_.back().onClick = [this, i] { choose(i); };
            }
        } else if (offer_.practice) {
            showOffer();
        } else {
            offerContinue();
        }
        runtime::showInstructions(*this, extraLines());
    }

    bool accepted() const { return accepted_; }

private:
    std::vector<std::string> extraLines() const {
        const formats::PrbTexts& texts = session().texts;
        const Parameters& parameters = lesson_.parameters;
        const std::string tolerance = base::str(parameters.toleranceKm);
        std::vector<std::string> lines{"", texts.scoringLine1};
        if (parameters.has(Option::PixelTolerance)) {
            lines.push_back(texts.scoringLine2);
            lines.push_back(texts.timeCostLead + " " + base::trim(tolerance) + " " +
                            std::string(base::formForCount(texts.timeCostTail, tolerance)));
        } else if (parameters.hitMode()) {
            lines.push_back(texts.scoringLine2);
        } else {
            lines.push_back(base::replace(parameters.texts[Text::ToleranceLine], " /", tolerance));
        }
        lines.push_back("");
        if (offer_.helpAllowed) {
            lines.push_back(" " + texts.helpHint);
            lines.push_back(" " + texts.helpCostLead + " 5" + texts.scoreUnit + ".");
        }
        if (offer_.practice) {
            lines.push_back("");
            lines.push_back(
                base::replace(texts.demoOfferLine1, " /", base::str(base::toInt(offer_.offerSeconds / 60))));
            lines.push_back(texts.demoOfferLine2);
        }
        return lines;
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.repeat || !question_.visible()) return;
        // Letter keys have the codes of the capital letters. Keys that only prepare another, such as Shift, say
        // nothing wrong.
        if (key.code < '0' || key.code > 'Z') return;
        const size_t at = keys_.find(static_cast<char>(key.code));
        if (at == std::string::npos) return runtime::playWarn(session());
        choose(static_cast<int>(at) + 1);
    }

    void onKeyRelease(platform::KeyEvent& key) override {
        if (!yes_.visible()) return;
        if (const auto yes = runtime::yesOrNo(session(), key.code)) answer(*yes);
    }

    void choose(int variant) {
        lesson_.variant = variant;
        const std::string name = base::trim(names_.at(variant - 1));
        lesson_.mapFile = name + ".VEC";
        lesson_.listFile = name + ".LST";
        runtime::noteVariantLetter(session(), std::to_string(variant));
        if (!offer_.practice) return close();
        for (runtime::LabelButton& button : buttons_) button.hide();
        answerLabel_.setText(name);
        answerLabel_.show();
        showOffer();
    }

    void showOffer() {
        offerQuestion_.show();
        yes_.show();
        no_.show();
    }

    void answer(bool yes) {
        accepted_ = yes;
        runtime::noteOfferAnswer(session(), runtime::event::demonstrationAnswer, yes, -1);
        if (yes) runtime::noteOfferTaken(session(), formats::RunState::Demonstration);
        close();
    }

    Lesson& lesson_;
    StartOffer offer_;
    std::vector<std::string> names_;
    std::string keys_;
    bool accepted_ = false;

    platform::Label question_{*this, scaled({.bounds = {140, 370, 225, 30},
                                             .text = session().texts.variantQuestion,
                                             .align = Alignment::Right,
                                             .visible = false})};
    platform::Label answerLabel_{*this,
                                 scaled({.bounds = {380, 370, 41, 30}, .align = Alignment::Centre, .visible = false})};
    std::deque<runtime::LabelButton> buttons_;
    platform::Label offerQuestion_{*this, scaled({.bounds = {100, 433, 300, 33},
                                                  .text = session().texts.demoQuestion,
                                                  .align = Alignment::Right,
                                                  .visible = false})};
    runtime::LabelButton yes_{
        *this, scaled({.bounds = {440, 430, 60, 30}, .text = session().texts.yesWord, .visible = false})};
    runtime::LabelButton no_{*this,
                             scaled({.bounds = {520, 430, 60, 30}, .text = session().texts.noWord, .visible = false})};
};

}  // namespace

bool showStart(runtime::Session& session, Lesson& lesson, const StartOffer& offer) {
    session.whereabouts.file.clear();
    StartForm form(session, lesson, offer);
    form.run();
    return form.accepted();
}

}  // namespace atlas
