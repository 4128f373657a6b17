#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "tools/6admin/admin.h"

namespace admin {

/// The list of service functions. Each opens its form over the menu, which comes back when that form closes.
class MenuForm : public platform::Form {
public:
    explicit MenuForm(Admin& admin);

    /// What the entry at `row` (from 0) opens.
    void run(int row);

private:
    void onKeyDown(platform::KeyEvent& event) override;
    void onCloseRequest() override;

    Admin& admin_;
    platform::ListBox list_;
    platform::Button ok_;
    platform::Button end_;
};

/// The forms, each shown until it is left.
void showLegend(Admin& admin);
void showExport(Admin& admin);
void showTidy(Admin& admin);
void showFlights(Admin& admin);
void showMazes(Admin& admin);
void showRoutes(Admin& admin);
enum class OpinionMode { Reset, Enter };
void showOpinions(Admin& admin, OpinionMode mode);

}  // namespace admin
