#pragma once

#include <QSize>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class QLabel;
class QTimer;
class QWidget;

namespace test {
class WidgetChecks;
}

// Answering the modal windows of a tool built on Qt Widgets from its tests. The answers come from the event loop, so
// they also reach a window that runs its own loop. With VELMORA_TEST_TRACE set, each window and click is named on
// the error stream.

namespace test {

/// The application of a test of such a tool, off the display: the platform is told so before the application exists.
QApplication& offscreenApplication();

/// While it lives, presses OK on every message box that comes up, as a user who has read it does, and counts them;
/// `everyMs` is how often it looks. Each box, and each window that ModalSteps answers, must pass the window checks
/// on the screen it is on.
class MessageBoxes {
public:
    explicit MessageBoxes(int everyMs = 2);
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    int answered() const { return answered_; }

private:
    std::unique_ptr<QTimer> timer_;
    std::unique_ptr<WidgetChecks> checks_;
    int answered_ = 0;
};

/// Answers the modal windows as they come up, one step each, in order; a step whose window never came fails the test.
class ModalSteps {
public:
    using Step = std::function<void(QWidget&)>;
    ModalSteps();
    ~ModalSteps();
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

    void will(Step step);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A label's text as the user reads it: without the marks at which a word too wide for the label may break.
std::string withoutBreakMarks(const QString& text);

/// What keeps a label from showing its whole text on the screen of size `screen`: a line that, wrapped as the label
/// wraps it, is wider than the label; lines beyond its height; a label that reaches out of its window, or out of the
/// area that scrolls it; a window that does not lie within that screen. Nothing where it shows all of it.
std::vector<std::string> wholeTextFaults(const QLabel& label, QSize screen);

/// Reads the text of a message box into `told` as the user reads it, expects the box to show all of it on the screen
/// of size `screen` (wholeTextFaults), and presses OK.
ModalSteps::Step readsWholeMessage(std::string& told, QSize screen);

/// A caption as the user reads it: without its mnemonic mark and any shortcut after a tab.
QString withoutMnemonic(QString text);

/// Clicks the button of `window` with that caption, later, so that a window the click opens is answered from the
/// event loop; fails the test when there is none.
void pressButton(QWidget& window, const QString& caption);

/// Types `letter` alone, without Alt, where the window's focus is, as a user who answers by the letter that a caption
/// underlines does; fails the test when no button of the window has the caption `marked`, mnemonic mark included.
void typeUnderlinedLetter(QWidget& window, const QString& marked, char letter);

/// Answers a file chooser with `name` typed in `folder` where the user types it: key by key into the name box, which
/// has the focus; then accepts it.
ModalSteps::Step typesFileName(const std::string& folder, const std::string& name);

/// Answers the question that a file chooser asks before it replaces a file: reads it into `asked` and presses Yes or
/// No, in whatever language it speaks. After No the chooser is still open, and comes up as the next window.
ModalSteps::Step answersReplaceQuestion(std::string& asked, bool replace);

/// Cancels a file chooser, and fails the test when the window is none.
ModalSteps::Step cancelsFileChooser();

/// The toolkit's question before its file chooser replaces the file `name`, in English or German.
std::string replaceQuestion(const std::string& name, bool german);

/// A save in a file chooser: `typed` typed in `folder` and the question about the file that it leads to answered, its
/// text read into `asked`. After No the chooser, which stays open, is cancelled.
void savesOver(ModalSteps& steps, const std::string& folder, const std::string& typed, std::string& asked,
               bool replace);

}  // namespace test
