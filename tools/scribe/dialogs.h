#pragma once

#include <QDialog>
#include <optional>

#include "tools/scribe/finding.h"
#include "tools/scribe/printing_pages.h"
#include "tools/scribe/texts.h"
#include "tools/scribe/vec_scaling.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace scribe {

/// Reads a whole number from an edit; on a wrong one it says so, puts the focus there and gives nothing.
std::optional<int> checkedInteger(QWidget* parent, QLineEdit& edit, int lowest, int highest, const Texts& texts,
                                  bool positive = false);

/// The distance of the tab stops in characters, 1 to 16.
std::optional<int> askTabStops(QWidget* parent, const Texts& texts, int characters);
std::optional<PageSetup> askPageSetup(QWidget* parent, const Texts& texts, const PageSetup& setup);
std::optional<VecScaling> askScaling(QWidget* parent, const Texts& texts);
/// Text or vector document, when both kinds exist; nothing on Cancel.
std::optional<bool> askDocumentKind(QWidget* parent, const Texts& texts);
void showAbout(QWidget* parent, const Texts& texts, const QIcon& icon, const std::string& folder);

/// Find and, with `replacing`, replace in the active text box; it stays open beside the editor.
class FindDialog : public QDialog {
public:
    FindDialog(QWidget* parent, const Texts& texts);
    void setTarget(QPlainTextEdit* target) { target_ = target; }
    void showFor(bool replacing);
    /// Searches again with the last text; false when it is not found (after saying so).
    bool findNext();
    bool hasPattern() const;

private:
    FindOptions options() const;
    void replaceOne();
    void replaceEvery();

    const Texts& texts_;
    QPlainTextEdit* target_ = nullptr;
    QLineEdit* what_;
    QLineEdit* with_;
    QWidget* replaceRow_;
    QCheckBox* matchCase_;
    QCheckBox* wholeWord_;
    QRadioButton* up_;
    QWidget* replaceButtons_;
};

}  // namespace scribe
