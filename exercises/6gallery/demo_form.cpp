#include "base/text.h"
#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/picture_form.h"
#include "runtime/form/buttons.h"
#include "runtime/run/texts.h"

namespace gallery {
namespace {

/// Shows the pictures that are to be named, each for a set time or until the client steps on.
class DemoForm : public PictureForm {
public:
    DemoForm(runtime::Session& session, const Material& material)
        : PictureForm(session, material,
                      {.form = {.place = "FormArchivDemo:demonextpicture"},
                       .taskNumber = {.slot = material.slots.counter},
                       // Nothing is answered here: keys and clicks step through the pictures.
                       .input = {.onlyWhileAnswering = false}},
                      {.vectorY = 170}) {
        taskNumberLabel().hide();
        next_.onClick = [this] { nextTask(); };
        end_.onClick = [this] { close(); };
    }

private:
    void presentTask() override {
        if (session().has(formats::RunMode::ShowTaskNumber)) {
            const std::string count = base::format("%d/%d", taskNo(), material_.taskCount());
            say(counter_, runtime::fillIn(material_.texts[Text::DemoCounter], count), font());
        }
        drawItem();
        continueAfter(parameters_.demoTime);
    }

    void onKey(platform::KeyEvent& key) override {
        stopDrawing();
        if (key.code == platform::key::escape || key.code == runtime::keyOf(end_.text())) close();
    }

    void onKeyRelease(platform::KeyEvent& key) override {
        if (key.code == runtime::keyOf(next_.text())) nextTask();
    }

    platform::Label counter_{*this, caption({.bounds = {40, 435, 200, 30}})};
    runtime::LabelButton next_{*this, scaled({.bounds = {390, 435, 90, 25}, .text = session().texts.nextCaption})};
    runtime::LabelButton end_{*this, scaled({.bounds = {485, 435, 150, 25}, .text = session().texts.endDemoCaption})};
};

}  // namespace

void showDemonstration(runtime::Session& session, const Material& material) {
    DemoForm(session, material).run();
}

}  // namespace gallery
