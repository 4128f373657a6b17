#include <optional>

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "tools/6admin/admin_form.h"
#include "tools/6admin/menu_form.h"
#include "tools/6admin/tables.h"

namespace admin {
namespace {

using namespace platform;

constexpr std::string_view chosenMark = "\u25C9 ";
constexpr std::string_view otherMark = "\u25CB ";

/// Exports the results table into value-history files, perhaps after deleting the old ones.
class ExportForm : public AdminForm {
public:
    explicit ExportForm(Admin& admin)
        : AdminForm(admin),
          heading_(*this, look({16, 80, 564, 33}, admin.texts.form[11])),
          tableLabel_(*this, look({8, 160, 76, 33}, admin.texts.form[12])),
          table_(*this, look({128, 160, 500, 26}, admin.session.settings.file(formats::Path::Results, "GW.dbf"), 12)),
          folderLabel_(*this, look({8, 216, 76, 33}, admin.texts.form[14])),
          folder_(*this, look({128, 216, 500, 26}, admin.session.settings.file(formats::Path::Results, "V"), 12)),
          question_(*this, look({8, 288, 484, 33}, admin.texts.form[15])),
          deleteFirst_(*this, look({536, 280, 100, 33})),
          appendOnly_(*this, look({536, 320, 100, 33})),
          ok_(*this, look({232, 408, 81, 33}, "OK")),
          cancelButton_(*this, look({384, 408, 121, 33}, admin.texts.service[2], 9.75)) {
        deleteFirst_.onClick = [this] { choose(true); };
        appendOnly_.onClick = [this] { choose(false); };
        choose(true);
        ok_.onClick = [this] { start(); };
        cancelButton_.onClick = [this] { close(); };
        showCancelField();
        ok_.setFocus();
    }

private:
    void onCancel() override { close(); }

    void keyDown(KeyEvent& event) override {
        if (!deleteFirst_.visible()) return;
        if (event.code == key::up || event.code == key::down) {
            event.swallow();
            choose(event.code == key::up);
        }
    }

    void choose(bool deleting) {
        deleting_ = deleting;
        deleteFirst_.setText(std::string(deleting ? chosenMark : otherMark) + admin_.texts.form[16]);
        appendOnly_.setText(std::string(deleting ? otherMark : chosenMark) + admin_.texts.form[17]);
    }

    void start() {
        const std::string table = base::trim(table_.text());
        const std::string folder = base::trim(folder_.text());
        if (!present(table)) return;
        if (!base::folderExists(folder)) return messageBox(folder + "\n" + admin_.texts.service[6]);
        for (Control* control :
             std::initializer_list<Control*>{&heading_, &tableLabel_, &table_, &folderLabel_, &folder_, &question_,
                                             &deleteFirst_, &appendOnly_, &ok_, &cancelButton_})
            control->hide();
        processEvents();
        exportTo(table, folder);
    }

    void exportTo(const std::string& table, const std::string& folder) {
        std::optional<formats::DbfTable> results;
        try {
            results.emplace(table, admin_.session.codePage());
        } catch (const formats::DbfError& error) {
            messageBox(dbfFailure(error, table, admin_.session.settings.languageCode));
            return close();
        }
        // The old values go only when there are new ones to take their place.
        if (results->recordCount() == 0) {
            messageBox("no records in " + table);
            return close();
        }
        const runtime::Place place(admin_.session, "vdatei:vdatei", table);
        const int records = exportResults(*results, folder, deleting_);
        // Wide enough for the done line, which the label's first caption was not.
        tableLabel_.setBounds(admin_.scale().mapRect({8, 160, 564, 33}));
        tableLabel_.setText(base::str(records) + std::string(base::formForCount(records, " record ", " records ")) +
                            admin_.texts.service[21]);
        tableLabel_.show();
    }

    Label heading_;
    Label tableLabel_;
    TextBox table_;
    Label folderLabel_;
    TextBox folder_;
    Label question_;
    Label deleteFirst_;
    Label appendOnly_;
    Button ok_;
    Button cancelButton_;
    bool deleting_ = true;
};

}  // namespace

void showExport(Admin& admin) {
    ExportForm form(admin);
    form.showModal();
}

}  // namespace admin
