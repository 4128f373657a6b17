#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/language.h"
#include "formats/legend.h"
#include "platform/message_box.h"
#include "runtime/run/require.h"
#include "tools/6admin/admin_form.h"
#include "tools/6admin/menu_form.h"
#include "tools/6admin/save_form.h"

namespace admin {
namespace {

using namespace platform;

constexpr std::string_view legendName = "LEGENDA.TXT";
/// The horizontal line of the OEM code page.
constexpr formats::LegendStyle style{.rule = "\u2500", .everyNumber = true, .lineAfterFinalMark = true};

/// The field of the current language in the exercise table, from 1.
int languageIndex(const std::string& code) {
    const std::string wanted = base::upper(base::trim(code));
    const auto found = std::ranges::find(formats::languageCodes, wanted);
    if (found == formats::languageCodes.end()) throw std::runtime_error("unknown language code " + wanted);
    return static_cast<int>(found - formats::languageCodes.begin()) + 1;
}

/// Writes the legend of every exercise, listing each as it goes.
class LegendForm : public AdminForm {
public:
    explicit LegendForm(Admin& admin)
        : AdminForm(admin),
          list_(*this, look({50, 8, 540, 340}, {}, 9.75)),
          done_(*this, look({0, 350, 640, 33}, admin.texts.service[21])),
          doneButton_(*this, look({280, 400, 80, 26}, doneCaption(admin), 9.75)) {
        list_.hide();
        done_.setLook([&] {
            Look shown = done_.look();
            shown.align = Alignment::Centre;
            shown.visible = false;
            return shown;
        }());
        doneButton_.hide();
        doneButton_.onClick = [this] { admin_.leave(*this); };
        showCancelField();
    }

private:
    static std::string doneCaption(const Admin& admin) {
        const std::string& text = admin.texts.service[3];
        const size_t mark = text.find('<');
        if (mark == std::string::npos) throw std::runtime_error("text 3 of the service texts has no \"<\"");
        return base::trim(text.substr(0, mark));
    }

    void onActivate() override {
        if (!firstActivation()) return;
        const runtime::Place place(admin_.session, "admin:Legenda");
        const std::string proposed =
            base::replace(admin_.session.settings.path(formats::Path::ReportTarget), "*", legendName);
        SaveForm dialog(admin_.scale(), base::resolvePath(proposed), admin_.session.settings.languageCode);
        dialog.showModal();
        if (!dialog.chosen()) return admin_.leave(*this);
        write(*dialog.chosen());
    }

    void onCancel() override { admin_.leave(*this); }

    std::optional<formats::DbfTable> openTable(const std::string& path) {
        if (!present(path)) return std::nullopt;
        try {
            return formats::DbfTable(path, admin_.session.codePage());
        } catch (const formats::DbfError& error) {
            messageBox(dbfFailure(error, path, admin_.session.settings.languageCode));
            return std::nullopt;
        }
    }

    void write(const std::string& legendFile) {
        const formats::VvorSettings& settings = admin_.session.settings;
        const int language = languageIndex(settings.languageCode);
        const auto names = openTable(settings.file(formats::Path::Tables, "TABLE.DBF"));
        if (!names) return admin_.leave(*this);
        const auto alternatives =
            openTable(settings.file(formats::Path::Tables, "AL5" + base::trim(settings.languageCode) + ".DBF"));
        if (!alternatives) return admin_.leave(*this);

        list_.show();
        std::vector<std::string> listed;
        std::vector<std::string> lines;
        for (const formats::LegendEntry& entry : formats::legendEntries(*names, *alternatives, language, style)) {
            const std::string path = admin_.session.textFile(entry.fileName);
            std::vector<std::string> description;
            if (!entry.fileName.empty() && base::fileExists(path)) {
                const runtime::Place reading(admin_.session, "admin:Legenda", path);
                description = formats::legendDescription(base::readLines(path, admin_.session.codePage()), style);
                listed.push_back(entry.heading);
            } else if (entry.fileName.empty()) {
                // A number that no exercise has been given has no file to look for.
                listed.push_back(entry.heading);
            } else {
                listed.push_back(path + " not found!");
            }
            std::ranges::copy(formats::legendBlock(entry, description, style), std::back_inserter(lines));
        }
        // The file is whole before anything says it is done.
        {
            const runtime::Place writing(admin_.session, "admin:Legenda", legendFile);
            base::writeLines(legendFile, lines, admin_.session.codePage());
        }
        list_.setItems(listed);
        done_.show();
        doneButton_.show();
        doneButton_.setFocus();
    }

    ListBox list_;
    Label done_;
    Button doneButton_;
};

}  // namespace

void showLegend(Admin& admin) {
    const runtime::Place place(admin.session, "admin:Legenda");
    LegendForm form(admin);
    form.showModal();
}

}  // namespace admin
