#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "main/state/program_state.h"

class QBoxLayout;
class QPushButton;

namespace hub {

/// What all dialogs share: contents above a row of buttons, a place in the middle of the screen, F1 for help, and the
/// letter that a caption underlines, typed alone, for that button.
class Dialog : public QDialog {
public:
    Dialog(QWidget* parent, ProgramState& state, const std::string& title);
    /// Titled like the menu item that was picked last.
    Dialog(QWidget* parent, ProgramState& state);

    QBoxLayout* body() const { return body_; }

    /// Buttons stand in the order in which they are added.
    QPushButton* addButton(const std::string& caption, const std::function<void()>& action);
    /// The default button. `mayClose` can refuse the entries and keep the dialog open.
    QPushButton* addOk(const std::function<bool()>& mayClose = {});
    QPushButton* addCancel();
    /// Without a topic, that of the menu item.
    QPushButton* addHelp(std::optional<int> topic = {});

    /// Escape and the close box do nothing while this is false.
    void setCancellable(bool cancellable) { cancellable_ = cancellable; }
    /// The dialog opens below this widget, as far as the screen allows.
    void keepBelow(const QWidget* widget) { above_ = widget; }
    /// Takes no input during `work`, which may serve events.
    void whileBusy(const std::function<void()>& work);
    /// Fits the dialog to its contents and places it.
    void place();
    /// True when it was accepted.
    bool run();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

    ProgramState& state_;
    const Texts& texts_;

private:
    QBoxLayout* body_;
    QBoxLayout* buttons_;
    std::optional<int> helpTopic_;
    const QWidget* above_ = nullptr;
    bool cancellable_ = true;
};

}  // namespace hub
