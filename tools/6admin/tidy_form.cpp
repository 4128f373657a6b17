#include <optional>

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "platform/message_box.h"
#include "runtime/run/session.h"
#include "tools/6admin/admin_form.h"
#include "tools/6admin/menu_form.h"
#include "tools/6admin/tables.h"

namespace admin {
namespace {

using namespace platform;

/// Tidies the older program names of the alternatives table in place.
class TidyForm : public AdminForm {
public:
    explicit TidyForm(Admin& admin)
        : AdminForm(admin),
          heading_(*this, look({24, 96, 600, 49}, admin.texts.form[10])),
          path_(*this, look({20, 160, 600, 28}, proposedPath(admin), 12)),
          ok_(*this, look({140, 270, 81, 33}, "OK")),
          cancelButton_(*this, look({300, 270, 121, 33}, admin.texts.service[2], 9.75)) {
        ok_.onClick = [this] { tidy(); };
        cancelButton_.onClick = [this] { close(); };
        // Enter answers the button that has the focus, so that it never tidies with Cancel in focus.
        ok_.clickedByEnter = true;
        showCancelField();
        path_.setFocus();
    }

private:
    static std::string proposedPath(const Admin& admin) {
        const formats::VvorSettings& settings = admin.session.settings;
        return settings.file(formats::Path::Tables, "AL5" + base::trim(settings.languageCode) + ".DBF");
    }

    void onCancel() override { close(); }

    void tidy() {
        const std::string path = base::trim(path_.text());
        if (!present(path)) return;
        std::optional<formats::DbfTable> table;
        try {
            table.emplace(path, admin_.session.codePage(), formats::DbfTable::Access::Write);
        } catch (const formats::DbfError& error) {
            messageBox(dbfFailure(error, path, admin_.session.settings.languageCode));
            return close();
        }
        // A table without records has nothing to tidy: it is left untouched, and said so, as the export says it.
        if (table->recordCount() == 0) {
            table.reset();
            messageBox("no records in " + path);
            return close();
        }
        const runtime::Place place(admin_.session, "alDatei:killBlanks", path);
        // Held open for writing to keep other programs off the table while its copy is tidied.
        const TidyOutcome outcome = tidyAlternativesFile(path, admin_.session.codePage(), runtime::currentDateTime());
        table.reset();
        if (outcome.lengthFault) {
            messageBox(path + " reclen error");
            return close();
        }
        messageBox(base::str(outcome.records) +
                   std::string(base::formForCount(outcome.records, " record ", " records ")) +
                   admin_.texts.service[21]);
    }

    Label heading_;
    TextBox path_;
    Button ok_;
    Button cancelButton_;
};

}  // namespace

void showTidy(Admin& admin) {
    TidyForm form(admin);
    form.showModal();
}

}  // namespace admin
