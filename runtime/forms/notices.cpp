#include "runtime/forms/notices.h"

#include <optional>

#include "base/number.h"
#include "runtime/form/buttons.h"
#include "runtime/form/exercise_form.h"
#include "runtime/run/keys.h"
#include "runtime/run/palette.h"
#include "runtime/run/profile.h"
#include "runtime/run/record.h"
#include "runtime/run/results.h"

namespace runtime {
namespace {

constexpr double noticePointSize = 16;

class NoticeForm : public ExerciseForm {
public:
    NoticeForm(Session& session, std::string_view text, const NoticeStyle& style)
        : ExerciseForm(session, {.place = "notice",
                                 .pointSize = style.pointSize,
                                 .plainColours = style.plainColours,
                                 .neverCancelButton = style.withoutCancelButton,
                                 .cancelBounds = style.cancelBounds,
                                 .continueBounds = style.continueBounds,
                                 .continueOnRelease = style.continueOnRelease}) {
        printFitted(style.textTop, text, style.plainColours ? platform::colours::black : colour(style.textSlot));
        if (style.nextButtonPointSize <= 0) {
            offerContinue();
            return;
        }
        next_.emplace(*this, scaled({.bounds = style.continueBounds,
                                     .text = session.texts.nextCaption,
                                     .font = {.pointSize = style.nextButtonPointSize}}));
        nextKey_.emplace(*this, *next_);
        next_->onClick = [this] { close(); };
        next_->setFocus();
    }

private:
    std::optional<platform::Button> next_;
    std::optional<CaptionKey> nextKey_;
};

class RepeatForm : public ExerciseForm {
public:
    RepeatForm(Session& session, int failedTasks, const RepeatStyle& style)
        : ExerciseForm(
              session,
              {.place = "formwiederholen", .pointSize = style.font.pointSize, .plainColours = style.plainColours}),
          style_(style) {
        const formats::PrbTexts& texts = session.texts;
        platform::Font scaledFont = font();
        scaledFont.family = style.font.family;
        const platform::Colour lead = style.plainColours ? platform::colours::black : colour(Palette::text);
        const platform::Colour question = style.plainColours ? platform::colours::black : colour(2);
        const std::string tasks = base::str(session.phase.taskCount);
        const std::string failed = base::str(failedTasks);
        const std::string count = texts.repeatLead + tasks + " " +
                                  std::string(base::formForCount(texts.repeatMiddle, tasks)) + failed + " " +
                                  std::string(base::formForCount(texts.repeatTail, failed));
        if (style.noteTop) {
            printFitted(style.leadTop, count, lead, scaledFont);
            printFitted(*style.noteTop, texts.repeatNote, lead, scaledFont);
        } else {
            printFitted(style.leadTop, count + (style.blankBeforeNote ? " " : "") + texts.repeatNote, lead, scaledFont);
        }
        printFitted(style.questionTop, texts.repeatQuestion + "?", question, scaledFont);
        yes_.onClick = [this] { answer(true); };
        no_.onClick = [this] { answer(false); };
    }

    bool wanted() const { return wanted_; }

private:
    void onKey(platform::KeyEvent& key) override {
        if (const auto yes = yesOrNo(session(), key.code)) answer(*yes);
    }

    void answer(bool yes) {
        wanted_ = yes;
        close();
    }

    platform::Look button(DesignRect bounds, const std::string& caption) const {
        return scaled({.bounds = bounds, .text = caption, .font = {.pointSize = 12}});
    }

    const RepeatStyle style_;
    platform::Button yes_{*this, button(style_.yesBounds, session().texts.yesWord)};
    platform::Button no_{*this, button(style_.noBounds, session().texts.noWord)};
    bool wanted_ = false;
};

}  // namespace

void showNotice(Session& session, std::string_view text, const NoticeStyle& style) {
    NoticeForm(session, text, style).run();
}

void showDemoEnd(Session& session) {
    showNotice(session, session.texts.demoEndText,
               {.textTop = 192, .pointSize = noticePointSize, .plainColours = true});
}

const RepeatStyle serifRepeatStyle{.font = {.family = "Times New Roman", .pointSize = 24},
                                   .leadTop = 120,
                                   .questionTop = 200,
                                   .yesBounds = {245, 280, 50, 30},
                                   .noBounds = {345, 280, 50, 30},
                                   .blankBeforeNote = true,
                                   .plainColours = false};

bool offerRepeat(Session& session, int failedTasks, const RepeatStyle& style) {
    formats::GeneralResultRecord& general = record(session).general;
    general.stateWord1.set(formats::RunState::Repeat);
    clearTasks(session);
    RepeatForm form(session, failedTasks, style);
    form.run();
    noteOfferAnswer(session, event::repeatAnswer, form.wanted(), failedTasks);
    if (!form.wanted()) return false;

    general.stateWord2.set(formats::RunState::Repeat);
    session.phase = {.taskCount = failedTasks, .repeatPass = session.phase.repeatPass + 1};
    return true;
}

void offerRepeats(Session& session, const std::function<int()>& failed, const std::function<void()>& pass,
                  const RepeatOffer& offer) {
    const bool asked = !offer.onlyWhenAsked || session.has(formats::RunMode::OfferRepeat);
    while (asked && failed() > 0 && offerRepeat(session, failed(), offer.style)) pass();
    flushTaskLines(session);
}

}  // namespace runtime
