#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "tools/6admin/admin.h"

namespace admin {

/// A form of the service program: full-screen, laid out on the design grid, with the small cancel field at the top
/// right that the cancel hot key and Esc also press.
class AdminForm : public platform::Form {
protected:
    explicit AdminForm(Admin& admin, platform::Rect cancelField = {619, 4, 16, 14});

    /// The cancel field, the cancel hot key or Esc.
    virtual void onCancel() = 0;
    /// Keys that are not the cancel keys.
    virtual void keyDown(platform::KeyEvent&) {}

    platform::Look look(platform::Rect design, std::string text = {}, double points = 14.25) const;
    void showCancelField();
    void onPaint() override;
    void onKeyDown(platform::KeyEvent& event) override;
    void onCloseRequest() override { onCancel(); }

    Admin& admin_;
    platform::Label cancel_;
};

}  // namespace admin
