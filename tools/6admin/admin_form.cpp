#include "tools/6admin/admin_form.h"

#include "base/path.h"
#include "platform/message_box.h"
#include "runtime/form/buttons.h"

namespace admin {

using namespace platform;

AdminForm::AdminForm(Admin& admin, runtime::DesignRect cancelField)
    : admin_(admin), cancel_(*this, {.bounds = admin.scale().mapRect(cancelField), .visible = false}) {
    setTitle("VELMORA Admin.exe");
    cancel_.onClick = [this] { onCancel(); };
}

Look AdminForm::look(runtime::DesignRect design, std::string text, double points) const {
    return {.bounds = admin_.scale().mapRect(design), .text = std::move(text), .font = admin_.scale().font(points)};
}

void AdminForm::showCancelField() {
    cancel_.show();
    runtime::drawCancelButton(canvas(), cancel_.bounds());
}

bool AdminForm::present(const std::string& path) {
    if (base::fileExists(path)) return true;
    messageBox(admin_.texts.fileMissing(path));
    return false;
}

void AdminForm::onPaint() {
    if (cancel_.visible()) runtime::drawCancelButton(canvas(), cancel_.bounds());
}

void AdminForm::onKeyDown(KeyEvent& event) {
    if (admin_.isCancelKey(event) || event.code == key::escape) {
        event.swallow();
        onCancel();
        return;
    }
    keyDown(event);
}

}  // namespace admin
