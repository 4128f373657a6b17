#include <algorithm>

#include "base/text.h"
#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/picture_form.h"
#include "runtime/answer_box.h"
#include "runtime/choice_list.h"
#include "runtime/feedback.h"
#include "runtime/texts.h"

namespace gallery {
namespace {

/// Shows each picture again and asks for the name it was given. The two forms below differ in how it is answered.
class RecallForm : public PictureForm {
protected:
    /// What the two forms do differently.
    struct Layout {
        platform::Rect continueBounds;
        Stage stage;
        runtime::OkButtonStyle ok;
        /// A held key steps the selection on.
        bool autoRepeats = false;
    };

    RecallForm(runtime::Session& session, const Material& material, Archive& archive, const Layout& layout)
        : PictureForm(session, material,
                      {.form = {.place = "FormArchivRecall:tasknextpicture",
                                .continueBounds = layout.continueBounds,
                                .continuePointSize = 12,
                                .continueBold = true},
                       .taskNumber = {.slot = material.slots.caption},
                       .ok = layout.ok,
                       // The key or the click that cuts an orbit picture short comes before the answer is awaited.
                       .input = {.onlyWhileAnswering = false, .autoRepeats = layout.autoRepeats}},
                      layout.stage),
          archive_(archive) {}

    virtual void ask() = 0;

    void presentTask() override {
        feedback_.hide();
        drawItem();
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code != platform::key::enter) stopDrawing();
    }

    void judge(std::string_view answer) {
        const bool right = archive_.recall(item(), answer);
        answerTask(right);
        say(feedback_, right ? runtime::praiseIfWanted(session()) : errorFeedback(), font());
    }

    int item() const { return material_.indexOfTask(taskNo()); }
    platform::Colour ink() const { return colour(material_.slots.ink); }

    Archive& archive_;

private:
    void onItemDrawn() override {
        printAt({40, 415}, material_.texts[Text::RecallPrompt], ink());
        startAnswer();
        ask();
    }

    std::string errorFeedback() const {
        if (!session().has(formats::Feedback::Solution)) return runtime::errorLineIfWanted(session());
        return runtime::fillIn(material_.texts[Text::RightName], archive_.nameOf(item())) + " ";
    }

    platform::Label feedback_{*this, caption({.bounds = {40, 450, 400, 30}})};
};

class ChoiceForm : public RecallForm {
public:
    ChoiceForm(runtime::Session& session, const Material& material, Archive& archive)
        : RecallForm(session, material, archive,
                     {.continueBounds = {listCentre + 25, 440, 50, 25},
                      .stage = {.besideList = true},
                      .ok = {.bounds = platform::Rect{listCentre - 25, 440, 50, 25}, .pointSize = 10},
                      .autoRepeats = true}) {
        okButton().onClick = [this] { list_.choose(); };
    }

private:
    static constexpr int listCentre = 555;

    void ask() override {
        choice_ = archive_.choiceFor(item(), material_.order, session().random);
        int longest = 0;
        for (const std::string& name : choice_.names) longest = std::max(longest, base::length(name));
        const platform::Font listFont = scale().font(longest > 17 ? 6 : longest > 14 ? 8 : 10);
        list_.open(choice_.names, {.left = listCentre,
                                   .centred = true,
                                   .fit = {{.font = listFont, .atLeast = 60, .atMost = 2 * (638 - listCentre)}},
                                   .top = 28,
                                   .rowHeight = 31,
                                   .frameColour = ink()});
        list_.print(listFont, ink(), 10);
    }

    void choose(int row) {
        list_.pointAt(choice_.rightRow, ink());
        judge(choice_.names[row]);
    }

    Archive::Choice choice_;
    runtime::ChoiceList list_{*this, [this](int row) { choose(row); }};
};

class TypingForm : public RecallForm {
public:
    TypingForm(runtime::Session& session, const Material& material, Archive& archive)
        : RecallForm(session, material, archive,
                     {.continueBounds = {420, 410, 100, 30}, .ok = {.bounds = runtime::cornerOkBounds}}) {
        // Every name that could be given must be one that can be typed again.
        name_.setMaxLength(std::max(parameters_.nameLength, 0));
        runtime::acceptWords(name_, session, [this] { takeAnswer(); });
        okButton().onClick = [this] { takeAnswer(); };
    }

private:
    void presentTask() override {
        name_.hide();
        name_.setText("");
        RecallForm::presentTask();
    }

    void ask() override {
        name_.setEnabled(true);
        name_.show();
        name_.setFocus();
    }

    void takeAnswer() {
        name_.setEnabled(false);
        judge(name_.text());
    }

    platform::TextBox name_{*this, scaled({.bounds = {220, 410, 177, 30}, .visible = false})};
};

}  // namespace

int playRecall(runtime::Session& session, const Material& material, Archive& archive) {
    if (material.parameters.has(Option::TypedRecall)) return TypingForm(session, material, archive).play().all().right;
    return ChoiceForm(session, material, archive).play().all().right;
}

}  // namespace gallery
