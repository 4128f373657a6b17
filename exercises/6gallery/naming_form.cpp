#include <algorithm>

#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/picture_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/feedback.h"

namespace gallery {
namespace {

/// The client types a name for each picture. Nothing is scored yet.
class NamingForm : public PictureForm {
public:
    NamingForm(runtime::Session& session, const Material& material, Archive& archive)
        : PictureForm(session, material,
                      {.form = {.place = "FormArchivBenennen:NamenGeben"},
                       .taskNumber = {.slot = material.slots.counter},
                       .ok = runtime::OkButtonStyle{.bounds = runtime::cornerOkBounds},
                       // Naming is not answering, and a key or a click cuts an orbit picture short.
                       .input = {.onlyWhileAnswering = false}},
                      {.vectorY = 170}),
          archive_(archive) {
        name_.setMaxLength(std::max(parameters_.nameLength, 0));
        runtime::acceptWords(name_, session, [this] { takeName(); });
        okButton().onClick = [this] { takeName(); };
    }

private:
    void presentTask() override {
        name_.hide();
        okButton().hide();
        drawItem();
    }

    void onItemDrawn() override {
        printAt({40, 435}, material_.texts[Text::NamePrompt], colour(material_.slots.caption));
        // Naming is not answering: nothing is timed or scored, so the button is shown here rather than by startAnswer.
        okButton().show();
        askAgain();
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code != platform::key::enter) stopDrawing();
    }

    void askAgain() {
        taken_.hide();
        name_.setText("");
        name_.setEnabled(true);
        name_.show();
        name_.setFocus();
    }

    void takeName() {
        if (!name_.usable()) return;
        const Archive::Verdict verdict = archive_.giveName(material_.indexOfTask(taskNo()), name_.text());
        if (verdict == Archive::Verdict::Accepted) return nextTask();

        runtime::playWarn(session());
        if (verdict == Archive::Verdict::Empty) return askAgain();
        say(taken_, material_.texts[Text::NameTaken], font());
        name_.setEnabled(false);
        takenTimer_.startOnce(2000);
    }

    Archive& archive_;
    platform::TextBox name_{*this, scaled({.bounds = {220, 430, 177, 30}, .visible = false})};
    platform::Label taken_{*this, caption({.bounds = {425, 435, 121, 33}})};
    platform::Timer takenTimer_{[this] { askAgain(); }};
};

}  // namespace

Archive askForNames(runtime::Session& session, const Material& material) {
    Archive archive;
    NamingForm(session, material, archive).run();
    return archive;
}

}  // namespace gallery
