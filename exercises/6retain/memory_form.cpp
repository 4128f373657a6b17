#include "exercises/6retain/memory_form.h"

#include "runtime/form/fitting.h"

namespace retain {

namespace {

runtime::TaskLayout withTaskNumber(runtime::TaskLayout layout, int slot) {
    layout.taskNumber.slot = slot;
    return layout;
}

}  // namespace

MemoryForm::MemoryForm(runtime::Session& session, const Material& material, Score& score, runtime::TaskLayout layout,
                       runtime::DesignRect promptBounds)
    : TaskForm(session, withTaskNumber(std::move(layout), material.slots.taskNumber)),
      material_(material),
      score_(score),
      prompt_(*this, scaled({.bounds = promptBounds, .align = platform::Alignment::Centre})) {}

void MemoryForm::presentTask() {
    presenting_ = true;
    wipeForItems();
    say(material_.texts[Text::Memorise]);
    present();
    awaitPresentation();
}

void MemoryForm::awaitPresentation() {
    parameters().showSeconds > 0 ? continueAfter(parameters().showSeconds) : offerContinue();
}

void MemoryForm::onContinue() {
    if (!std::exchange(presenting_, false)) return nextTask();
    // Cleared before the pause, so that the item cannot flash up again when that closes.
    wipeForItems();
    say("");
    if (parameters().pauseSeconds >= 1) score_.rightSums += runtime::showPause(session(), material_.pause(session()));
    ask();
    startAnswer();
}

void MemoryForm::book(runtime::Answer judged) {
    judged.counts += runtime::Counts{{rightItems, judged.value.value_or(judged.right)}};
    answer(judged);
}

void MemoryForm::say(const std::string& text, int slot) {
    runtime::setFittedText(prompt_, text, font());
    prompt_.setTextColour(colour(slot));
}

void MemoryForm::wipeForItems() {
    const bool onDark = parameters().items() == Items::Patterns || material_.task == Task::Figures;
    wipe(onDark ? platform::colours::grey : platform::colours::black);
}

}  // namespace retain
