#pragma once

#include <string>
#include <utility>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "runtime/run/require.h"
#include "tools/6admin/admin.h"

namespace admin {

/// A form of the service program: full-screen, laid out on the design grid, with the small cancel field at the top
/// right that the cancel hot key and Esc also press.
class AdminForm : public platform::Form {
protected:
    explicit AdminForm(Admin& admin, runtime::DesignRect cancelField = {619, 4, 16, 14});

    /// The cancel field, the cancel hot key or Esc.
    virtual void onCancel() = 0;
    /// Keys that are not the cancel keys.
    virtual void keyDown(platform::KeyEvent&) {}

    platform::Look look(runtime::DesignRect design, std::string text = {}, double points = 14.25) const;
    void showCancelField();
    /// Whether the file is there; when it is not, the user has been told which one is missing.
    bool present(const std::string& path);
    /// True only the first time it is asked: where a form starts its work on being shown, not on each return to it.
    bool firstActivation() { return !std::exchange(activated_, true); }
    void onPaint() override;
    void onKeyDown(platform::KeyEvent& event) override;
    void onCloseRequest() override { onCancel(); }

    Admin& admin_;
    platform::Label cancel_;

private:
    bool activated_ = false;
};

/// Opens a form that first reads its file (`load`, false when the user has been told there is none); without the file
/// a start for this form alone ends the program, a start from the menu goes back to it.
template <class LoadingForm>
void showLoaded(Admin& admin, const char* place) {
    const runtime::Place placed(admin.session, place);
    LoadingForm form(admin);
    if (!form.load()) return admin.fromMenu ? void() : platform::endProgram();
    form.showModal();
}

}  // namespace admin
