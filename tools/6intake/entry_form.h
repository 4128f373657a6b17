#pragma once

#include "platform/controls.h"
#include "platform/drop_down.h"
#include "platform/form.h"
#include "tools/6intake/interview.h"
#include "tools/6intake/medication_lists.h"

namespace intake {

/// Asks one question after the other. It closes when the interview is finished or cancelled.
class EntryForm : public platform::Form {
public:
    EntryForm(runtime::Session& session, Interview& interview);

private:
    void onKeyDown(platform::KeyEvent& event) override;
    void onCloseRequest() override { close(); }

    platform::Look look(runtime::DesignRect design, std::string text = {}) const;
    void connectControls();

    void anzeigen();
    void showChoices(const Question& question);
    void showTextBox(const Question& question, int designTop, int widthInLetters);
    void showMedications(const Question& question);
    void placeButtons(int okTop, int backTop, runtime::DesignPoint cancel);
    void stackButtons(int designTop);
    void enableOk();

    void goForward();
    void goBack();
    void filter(platform::CharEvent& event);
    void addMedication();
    void chooseMedicationList(int row);
    void warn() const;

    runtime::Session& session_;
    const runtime::Scale& scale_;
    Interview& interview_;
    MedicationLists medicationLists_;

    // In the order in which Tab reaches them.
    platform::Label questionLabel_;
    platform::Label listCaption_;
    platform::Label listNameLabel_;
    platform::ListBox choices_;
    platform::TextBox answer_;
    platform::ListBox medications_;
    platform::DropDown listChooser_;
    platform::Button ok_;
    platform::Button back_;
    platform::Button cancel_;
};

}  // namespace intake
