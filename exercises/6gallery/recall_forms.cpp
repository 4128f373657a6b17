#include <algorithm>
#include <optional>

#include "base/text.h"
#include "exercises/6gallery/forms.h"
#include "exercises/6gallery/picture_form.h"
#include "runtime/parts/answer_box.h"
#include "runtime/parts/choice_list.h"
#include "runtime/run/feedback.h"
#include "runtime/run/texts.h"

namespace gallery {
namespace {

/// Where the choice list of names stands, and the buttons below it.
constexpr int listCentre = 555;

/// What differs between choosing the name from a list and typing it.
struct RecallLayout {
    runtime::DesignRect continueBounds;
    Stage stage;
    runtime::OkButtonStyle ok;
    /// A held key steps the selection on.
    bool autoRepeats = false;
};

RecallLayout recallLayout(bool typed) {
    if (typed) return {.continueBounds = {420, 410, 100, 30}, .ok = {.bounds = runtime::cornerOkBounds}};
    return {.continueBounds = {listCentre + 25, 440, 50, 25},
            .stage = {.besideList = true},
            .ok = {.bounds = runtime::DesignRect{listCentre - 25, 440, 50, 25}, .pointSize = 10},
            .autoRepeats = true};
}

/// Shows each picture again and asks for the name it was given, chosen from a list or typed.
class RecallForm : public PictureForm {
public:
    RecallForm(runtime::Session& session, const Material& material, Archive& archive, bool typed)
        : RecallForm(session, material, archive, typed, recallLayout(typed)) {}

private:
    RecallForm(runtime::Session& session, const Material& material, Archive& archive, bool typed,
               const RecallLayout& layout)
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
          archive_(archive) {
        if (typed) {
            name_.emplace(*this, scaled({.bounds = {220, 410, 177, 30}, .visible = false}));
            // Every name that could be given must be one that can be typed again.
            name_->setMaxLength(std::max(parameters_.nameLength, 0));
            runtime::acceptWords(*name_, session, [this] { takeTyped(); });
            okButton().onClick = [this] { takeTyped(); };
        } else {
            list_.emplace(*this, [this](int row) { choose(row); });
            okButton().onClick = [this] { list_->choose(); };
        }
    }

    void presentTask() override {
        if (name_) {
            name_->hide();
            name_->setText("");
        }
        feedback_.hide();
        drawItem();
    }

    void onKey(platform::KeyEvent& key) override {
        if (key.code != platform::key::enter) stopDrawing();
    }

    void onItemDrawn() override {
        printAt({40, 415}, material_.texts[Text::RecallPrompt], ink());
        startAnswer();
        if (name_) {
            name_->setEnabled(true);
            name_->show();
            name_->setFocus();
        } else {
            offerChoice();
        }
    }

    void offerChoice() {
        choice_ = archive_.choiceFor(item(), material_.order, session().random);
        int longest = 0;
        for (const std::string& name : choice_.names) longest = std::max(longest, base::length(name));
        const platform::Font listFont = scale().font(longest > 17 ? 6 : longest > 14 ? 8 : 10);
        list_->open(choice_.names, {.left = listCentre,
                                    .centred = true,
                                    .fit = {{.font = listFont, .atLeast = 60, .atMost = 2 * (638 - listCentre)}},
                                    .top = 28,
                                    .rowHeight = 31,
                                    .frameColour = ink()});
        list_->print(listFont, ink(), 10);
    }

    void choose(int row) {
        list_->pointAt(choice_.rightRow, ink());
        judge(choice_.names[row]);
    }

    void takeTyped() {
        name_->setEnabled(false);
        judge(name_->text());
    }

    void judge(std::string_view answer) {
        const bool right = archive_.recall(item(), answer);
        answerTask(right);
        say(feedback_, right ? runtime::praiseIfWanted(session()) : errorFeedback(), font());
    }

    std::string errorFeedback() const {
        if (!session().has(formats::Feedback::Solution)) return runtime::errorLineIfWanted(session());
        return runtime::fillIn(material_.texts[Text::RightName], archive_.nameOf(item())) + " ";
    }

    int item() const { return material_.indexOfTask(taskNo()); }
    platform::Colour ink() const { return colour(material_.slots.ink); }

    Archive& archive_;
    platform::Label feedback_{*this, caption({.bounds = {40, 450, 400, 30}})};
    // One of the two, made in the constructor after the feedback label.
    std::optional<runtime::ChoiceList> list_;
    Archive::Choice choice_;
    std::optional<platform::TextBox> name_;
};

}  // namespace

int playRecall(runtime::Session& session, const Material& material, Archive& archive) {
    return RecallForm(session, material, archive, material.parameters.has(Option::TypedRecall)).play().all().right;
}

}  // namespace gallery
