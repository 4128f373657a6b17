#pragma once

#include <QObject>
#include <QSize>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QDialog;

namespace hub {

/// An open dialog, worked by what it shows.
class OpenDialog {
public:
    explicit OpenDialog(QDialog& dialog) : dialog_(dialog) {}

    bool isOpen() const;
    /// The texts of its labels, one on each line.
    std::string text() const;
    /// These go to the control that has the focus.
    void type(const std::string& text) const;
    void press(Qt::Key key) const;

    /// A button, check box or radio button by the beginning of its caption.
    QAbstractButton& button(const std::string& caption) const;
    void click(const std::string& caption) const;
    /// The edit line or combo box behind a label.
    void fill(const std::string& label, const std::string& text) const;
    std::string value(const std::string& label) const;
    /// Lists are counted from 0; the columns of a row are joined by "|".
    std::vector<std::string> rows(int list = 0) const;
    void select(const std::vector<int>& rows, int list = 0) const;
    /// For the toolkit's choosers of files and folders.
    void choosePath(const std::string& path) const;

    QDialog& widget() const { return dialog_; }

private:
    QWidget& field(const std::string& label) const;

    QDialog& dialog_;
};

/// Answers the modal dialogs that appear, one step for each, in the order of their appearance. A dialog that no step
/// is left for, that its step leaves open, or that clips a text fails the test. When VELMORA_SCREENSHOTS names a
/// folder, each dialog's picture is saved there.
class DialogUser : public QObject {
public:
    using Step = std::function<void(const OpenDialog&)>;

    DialogUser();
    ~DialogUser() override;

    void will(const std::vector<Step>& steps) { steps_.insert(steps_.end(), steps.begin(), steps.end()); }

private:
    bool eventFilter(QObject* object, QEvent* event) override;
    void inspect(QDialog& dialog);

    std::deque<Step> steps_;
    int dialogsSeen_ = 0;
};

/// Lays the main window, its lists and dialogs out for the test layout's screen of this size and shows them there;
/// false where there is none, as on a real display of another size, which leaves the primary screen.
bool useHomeScreenOfSize(QSize size);

/// A step that clicks these buttons in turn.
template <class... Captions>
DialogUser::Step clicks(Captions... captions) {
    return [=](const OpenDialog& dialog) { (dialog.click(captions), ...); };
}

}  // namespace hub
