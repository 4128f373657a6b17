#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/picture_form.h"
#include "runtime/run/feedback.h"

namespace gallery {
namespace {

/// The space bar or a click says that the item has come before; letting its time pass says that it is new.
class NewOrSeenForm : public PictureForm {
public:
    NewOrSeenForm(runtime::Session& session, const Material& material)
        : PictureForm(session, material,
                      {.form = {.place = "FormNewOrNot:tasknextpicture"},
                       .taskNumber = {.slot = material.slots.counter},
                       // An answer counts only while the item waits for one. A space bar that is held down
                       // answers one item only.
                       .input = {.onlyWhileAnswering = true},
                       .after = runtime::AfterAnswer::Stay},
                      {}) {}

private:
    void presentTask() override {
        feedback_.hide();
        runtime::playBang(session());
        drawItem();
        startAnswer();
        showTimer_.startOnce(parameters_.showTime * 1000);
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code == platform::key::space) take(true);
    }

    void onMouseClick(const platform::MouseEvent&) override { take(true); }

    void take(bool seen) {
        showTimer_.stop();
        stopDrawing();

        const bool right = seen == wasSeen(material_.order, taskNo() - 1);
        answerTask(right);
        const std::string verdict = right ? runtime::praiseIfWanted(session()) : errorFeedback();
        const std::string& said = material_.texts[seen ? Text::SaidSeen : Text::SaidNew];
        say(feedback_, verdict.empty() ? "" : said + " " + verdict, scale().font(15.75));
        continueAfter(2);
    }

    /// With only two possible answers, calling one wrong is the solution.
    std::string errorFeedback() const {
        return runtime::correctionIfWanted(session(), "").empty() ? "" : session().texts.errorLine;
    }

    platform::Label feedback_{*this, caption({.bounds = {120, 432, 400, 33}, .align = platform::Alignment::Centre})};
    platform::Timer showTimer_{[this] { take(false); }};
};

}  // namespace

int playNewOrSeen(runtime::Session& session, const Material& material) {
    return NewOrSeenForm(session, material).play().all().right;
}

}  // namespace gallery
