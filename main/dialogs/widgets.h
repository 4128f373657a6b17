#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/flags.h"

class QButtonGroup;

/// The controls that the dialogs are made of, each added to a layout as it is made.
namespace hub {

inline QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string textOf(const QLineEdit* edit) {
    return edit->text().toStdString();
}

template <class Layout>
Layout* addLayout(QBoxLayout* parent) {
    auto* layout = new Layout;
    parent->addLayout(layout);
    return layout;
}

/// The inside of a frame with a title.
QBoxLayout* addGroup(QBoxLayout* layout, const std::string& title);
/// Plain text, wrapped, that its dialog shows whole on the screen: a word wider than its row, such as a path, breaks
/// over lines, and a text taller than the screen scrolls beside the buttons.
QLabel* addText(QBoxLayout* layout, const std::string& text);
QPushButton* addButton(QBoxLayout* layout, const std::string& caption, const std::function<void()>& action);
QCheckBox* addCheckBox(QBoxLayout* layout, const std::string& caption, bool checked);
/// The buttons' ids count from 0.
QButtonGroup* addRadioButtons(QBoxLayout* layout, const std::vector<std::string>& captions, int checked);
QLineEdit* addEdit(QFormLayout* form, const std::string& label, const std::string& text = {});
QComboBox* addCombo(QFormLayout* form, const std::string& label, const std::vector<std::string>& items,
                    int current = 0);
QListWidget* addList(QBoxLayout* layout, const std::vector<std::string>& items);

/// For a person's code: at most eight characters, in capitals, as the code page stores them.
void acceptCodeOnly(QLineEdit* edit, base::CodePage page);
/// For a text that is stored: what is typed or pasted is shown at once as the code page will store it ("Ł" as "L",
/// "€" as "EUR"); a character without a stored form is refused.
void showStoredForm(QLineEdit* edit, base::CodePage page);
/// Keys that would leave a text that does not match are dropped.
void acceptOnly(QLineEdit* edit, const char* pattern);
/// In list order.
std::vector<int> selectedRows(const QAbstractItemView* list);
void onDeleteKey(QWidget* list, const std::function<void()>& action);

/// Check boxes that each stand for a bit of an option word. The words must outlive this object.
class FlagBoxes {
public:
    template <class Bit>
    QCheckBox* add(QBoxLayout* layout, const std::string& caption, base::Flags<Bit>& word, Bit bit) {
        QCheckBox* box = addCheckBox(layout, caption, word.has(bit));
        show_.push_back([box, &word, bit] { box->setChecked(word.has(bit)); });
        store_.push_back([box, &word, bit] {
            // The programs that read an option word hold it in 16 bits.
            if (!box->isChecked()) word = base::Flags<Bit>(word.word() & 0xFFFF);
            word.set(bit, box->isChecked());
        });
        return box;
    }

    /// From the words to the boxes.
    void show() const;
    /// From the boxes to the words.
    void store() const;

private:
    std::vector<std::function<void()>> show_;
    std::vector<std::function<void()>> store_;
};

/// What a "Standard" button makes of an option word.
template <class Bit>
base::Flags<Bit> standardKeeping(base::Flags<Bit> standard, base::Flags<Bit> current, int keptBits) {
    return base::Flags<Bit>(standard.word() | (current.word() & keptBits));
}

}  // namespace hub
