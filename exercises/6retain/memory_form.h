#pragma once

#include "exercises/6retain/forms.h"
#include "runtime/forms/task_form.h"

namespace retain {

/// The four memory forms share a course of two screens in each task, which a task form alone does not have: the items
/// are presented, taken away after their time or by the client, perhaps after a pause, and only then is the question
/// asked and its answer awaited, booked and commented.
class MemoryForm : public runtime::TaskForm {
protected:
    /// Where most of the forms have their OK and continue labels.
    static constexpr runtime::DesignRect cornerButton = runtime::cornerOkBounds;

    /// `promptBounds` is the line for instructions. The task number has the colour of the material.
    MemoryForm(runtime::Session& session, const Material& material, Score& score, runtime::TaskLayout layout,
               runtime::DesignRect promptBounds);

    /// These draw on a cleared screen. Input counts from the end of ask to the answer.
    virtual void present() = 0;
    virtual void ask() = 0;
    /// Ends the presentation after its time, or leaves that to the client.
    virtual void awaitPresentation();

    /// Takes the answer to the task, whose value is the number of right items, and waits for the client to go on.
    void book(runtime::Answer judged);
    void say(const std::string& text) { say(text, material_.slots.text); }
    void say(const std::string& text, int slot);

    const Parameters& parameters() const { return material_.parameters; }
    base::Random& random() const { return session().random; }
    int taskIndex() const { return session().phase.taskNo - 1; }

    const Material& material_;
    Score& score_;
    platform::Label prompt_;

private:
    void presentTask() final;
    void onContinue() final;
    void wipeForItems();

    bool presenting_ = false;
};

}  // namespace retain
