#include <optional>
#include <vector>

#include "base/error.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/opinion_file.h"
#include "platform/message_box.h"
#include "tools/6admin/admin_form.h"
#include "tools/6admin/menu_form.h"

namespace admin {
namespace {

using namespace platform;

/// As many items as the counts can be entered for.
constexpr int mostItems = 500;

/// Resets the opinion counts of the first items, or takes typed counts for them.
class OpinionForm : public AdminForm {
public:
    OpinionForm(Admin& admin, OpinionMode mode)
        : AdminForm(admin),
          mode_(mode),
          path_(admin.session.exchangeFile(formats::opinionFileName)),
          countLabel_(*this, rightAligned({16, 112, 316, 33}, admin.texts.form[13])),
          count_(*this, look({344, 112, 57, 33})),
          noLabel_(*this, rightAligned({16, 160, 188, 33}, admin.texts.service[15])),
          no_(*this, look({216, 160, 57, 33})),
          yesLabel_(*this, rightAligned({16, 208, 188, 33}, admin.texts.service[16])),
          yes_(*this, look({216, 208, 57, 33})),
          ok_(*this, look({152, 296, 81, 33}, "OK")),
          cancelButton_(*this, look({312, 296, 121, 33}, admin.texts.service[2], 9.75)) {
        for (Control* control : std::initializer_list<Control*>{&noLabel_, &no_, &yesLabel_, &yes_}) control->hide();
        ok_.onClick = [this] { step(); };
        cancelButton_.onClick = [this] { close(); };
        // Enter answers the button that has the focus, so that it never writes with Cancel in focus.
        ok_.clickedByEnter = true;
    }

    /// False when there is no file to write into; the user has been told.
    bool load() {
        // The word-guessing exercise sets the file up; a count written here without it would be read by nobody.
        if (!present(path_)) return false;
        countLabel_.setText(admin_.texts.service[14]);
        showCancelField();
        count_.setFocus();
        return true;
    }

private:
    /// The labels stand in front of their boxes, however long their texts.
    Look rightAligned(runtime::DesignRect design, std::string text) const {
        Look shown = look(design, std::move(text));
        shown.align = Alignment::Right;
        return shown;
    }

    void onCancel() override { close(); }

    /// A typed count; nothing, after telling the user, for one outside the range of a count.
    static std::optional<int> typed(const TextBox& box) {
        try {
            return base::toInt16(base::val(box.text()));
        } catch (const base::Error&) {
            messageBox(box.text() + " ????");
            return std::nullopt;
        }
    }

    void step() {
        if (mode_ == OpinionMode::Reset) return reset();
        if (itemCount_ == 0) return begin();
        const auto no = typed(no_);
        const auto yes = typed(yes_);
        if (!no || !yes) return;
        pairs_.push_back({*no, *yes});
        if (std::ssize(pairs_) >= itemCount_) return finish();
        no_.setText({});
        yes_.setText({});
        askForItem();
    }

    void reset() {
        const auto count = typed(count_);
        if (!count) return;
        for (Control* control : std::initializer_list<Control*>{&countLabel_, &count_, &ok_, &cancelButton_})
            control->hide();
        const runtime::Place place(admin_.session, "Meinungen:CommandOK", path_);
        // In one step, so that a reset cut short leaves the old counts.
        if (*count > 0) formats::writeOpinions(path_, std::vector<formats::OpinionRecord>(static_cast<size_t>(*count)));
        messageBox(admin_.texts.service[21]);
        close();
    }

    void begin() {
        const auto count = typed(count_);
        if (!count) return;
        // The range says, in any language, what would have been taken.
        if (*count < 1 || *count > mostItems)
            return messageBox(base::numberText(*count) + " ????  (1 - " + base::numberText(mostItems) + ")");
        itemCount_ = *count;
        count_.hide();
        for (Control* control : std::initializer_list<Control*>{&noLabel_, &no_, &yesLabel_, &yes_}) control->show();
        countLabel_.setBounds(admin_.scale().mapRect({16, 80, 316, 33}));
        askForItem();
    }

    void askForItem() {
        countLabel_.setText("itemNr " + base::str(static_cast<int>(pairs_.size()) + 1));
        no_.setFocus();
    }

    void finish() {
        const runtime::Place place(admin_.session, "Meinungen:CommandOK", path_);
        std::vector<formats::OpinionRecord> records;
        for (const auto& [no, yes] : pairs_) records.push_back({.noCount = no, .yesCount = yes});
        formats::writeOpinions(path_, records);
        for (Control* control :
             std::initializer_list<Control*>{&no_, &yes_, &noLabel_, &yesLabel_, &countLabel_, &ok_, &cancelButton_})
            control->hide();
        messageBox(admin_.texts.service[21]);
        close();
    }

    OpinionMode mode_;
    std::string path_;
    Label countLabel_;
    TextBox count_;
    Label noLabel_;
    TextBox no_;
    Label yesLabel_;
    TextBox yes_;
    Button ok_;
    Button cancelButton_;
    int itemCount_ = 0;
    std::vector<std::pair<int, int>> pairs_;
};

}  // namespace

void showOpinions(Admin& admin, OpinionMode mode) {
    OpinionForm form(admin, mode);
    if (form.load()) form.showModal();
}

}  // namespace admin
