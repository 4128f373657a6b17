#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/picture_form.h"
#include "runtime/feedback.h"
#include "runtime/keys.h"

namespace gallery {
namespace {

/// The space bar or a click says that the item has come before; letting its time pass says that it is new.
class NewOrSeenForm : public PictureForm {
public:
    NewOrSeenForm(runtime::Session& session, const Material& material)
        : PictureForm(session, material, {.place = "FormNewOrNot:tasknextpicture"}, material.slots.counter, {}) {}

private:
    void presentTask() override {
        feedback_.hide();
        runtime::playBang(session());
        drawItem();
        startAnswer();
        showTimer_.startOnce(parameters_.showTime * 1000);
    }

    void onKey(platform::KeyEvent& key) override {
        if (runtime::pressedOnce(key, platform::key::space)) answer(true);
    }

    void onClick(const platform::MouseEvent&) override { answer(true); }

    void answer(bool seen) {
        if (!answering()) return;
        stopAnswer();
        showTimer_.stop();
        stopDrawing();

        const bool right = seen == wasSeen(material_.order, taskNo() - 1);
        const std::string verdict = right ? runtime::praiseFeedback(session()) : errorFeedback();
        const std::string& said = material_.texts[seen ? Text::SaidSeen : Text::SaidNew];
        say(feedback_, verdict.empty() ? "" : said + " " + verdict, scale().font(15.75));
        record(right);
        continueAfter(2);
    }

    /// With only two possible answers, calling one wrong is the solution.
    std::string errorFeedback() const {
        return runtime::answerFeedback(session(), "").empty() ? "" : session().texts.errorLine;
    }

    platform::Label feedback_{*this, caption({.bounds = {120, 432, 400, 33}, .align = platform::Alignment::Centre})};
    platform::Timer showTimer_{[this] { answer(false); }};
};

}  // namespace

void playNewOrSeen(runtime::Session& session, const Material& material) {
    NewOrSeenForm(session, material).run();
}

}  // namespace gallery
