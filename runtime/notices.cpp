#include "runtime/notices.h"

#include <optional>

#include "base/number.h"
#include "runtime/buttons.h"
#include "runtime/exercise_form.h"
#include "runtime/keys.h"
#include "runtime/profile.h"
#include "runtime/results.h"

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
    RepeatForm(Session& session, int failedTasks)
        : ExerciseForm(session, {.place = "formwiederholen", .pointSize = noticePointSize, .plainColours = true}) {
        const formats::PrbTexts& texts = session.texts;
        printFitted(112,
                    texts.repeatLead + base::str(session.phase.taskCount) + " " + texts.repeatMiddle +
                        base::str(failedTasks) + " " + texts.repeatTail + texts.repeatNote,
                    platform::colours::black);
        printFitted(192, texts.repeatQuestion + "?", platform::colours::black);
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

    platform::Look button(int left, const std::string& caption) const {
        return scaled({.bounds = {left, 430, 60, 30}, .text = caption, .font = {.pointSize = 12}});
    }

    platform::Button yes_{*this, button(440, session().texts.yesWord)};
    platform::Button no_{*this, button(520, session().texts.noWord)};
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

bool offerRepeat(Session& session, int failedTasks) {
    formats::GeneralResultRecord& general = session.results.general;
    general.stateWord1.set(formats::RunState::Repeat);
    clearTasks(session);
    RepeatForm form(session, failedTasks);
    form.run();
    addTaskLine(session, event::repeatAnswer, answerLetter(session, form.wanted()), failedTasks);
    if (!form.wanted()) return false;

    general.stateWord2.set(formats::RunState::Repeat);
    session.phase = {.taskCount = failedTasks, .repeatPass = session.phase.repeatPass + 1};
    return true;
}

}  // namespace runtime
