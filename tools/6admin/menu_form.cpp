#include "tools/6admin/menu_form.h"

#include "platform/application.h"
#include "platform/message_box.h"

namespace admin {
namespace {

using namespace platform;

enum Entry { Legend, Export, Tidy, Flights, Mazes, Routes, ResetOpinions, EnterOpinions, NotYet };

/// The width of the first column, in design pixels.
constexpr int tabStop = 120;

}  // namespace

MenuForm::MenuForm(Admin& admin)
    : admin_(admin),
      list_(*this, {.bounds = admin.scale().mapRect({100, 72, 440, 292}), .font = admin.scale().font(12)}),
      ok_(*this, {.bounds = admin.scale().mapRect({168, 400, 80, 33}), .text = "OK", .font = admin.scale().font(12)}),
      end_(*this, {.bounds = admin.scale().mapRect({344, 400, 152, 33}),
                   .text = admin.texts.endCaption,
                   .font = admin.scale().font(12)}) {
    setTitle("VELMORA Admin.exe");
    const runtime::Scale& scale = admin.scale();
    list_.setTabStop(toPixel(scale.scaleX(tabStop)));
    list_.setItems(admin.texts.menu);
    list_.select(0);
    // One row more than the entries, so that the last never hides behind the frame.
    Rect bounds = list_.bounds();
    bounds.height = list_.heightFor(static_cast<int>(admin.texts.menu.size()) + 1);
    list_.setBounds(bounds);
    const int buttonTop = bounds.bottom() + toPixel(scale.scaleY(50));
    ok_.moveTo({ok_.bounds().x, buttonTop});
    end_.moveTo({end_.bounds().x, buttonTop});

    list_.onDoubleClick = ok_.onClick = [this] { run(list_.selected()); };
    end_.onClick = [] { endProgram(); };
    // From the list Enter runs the chosen entry; on a button it answers that button.
    ok_.clickedByEnter = true;
    list_.setFocus();
}

void MenuForm::onKeyDown(KeyEvent& event) {
    if (admin_.isCancelKey(event) || event.code == key::escape) endProgram();
}

void MenuForm::onCloseRequest() {
    endProgram();
}

void MenuForm::run(int row) {
    switch (row) {
        case Legend:
            showLegend(admin_);
            break;
        case Export:
            showExport(admin_);
            break;
        case Tidy:
            showTidy(admin_);
            break;
        case Flights:
            showFlights(admin_);
            break;
        case Mazes:
            showMazes(admin_);
            break;
        case Routes:
            showRoutes(admin_);
            break;
        case ResetOpinions:
            showOpinions(admin_, OpinionMode::Reset);
            break;
        case EnterOpinions:
            showOpinions(admin_, OpinionMode::Enter);
            break;
        case NotYet:
            messageBox("fehlt noch");
            break;
        default:
            break;
    }
    list_.setFocus();
}

}  // namespace admin
