#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <string>

#include "main/results/comparison.h"
#include "main/runner/session.h"
#include "main/windows/exercise_chooser.h"
#include "main/windows/window_host.h"

class QLabel;
namespace platform::qt {
class WrappingLabel;
}

namespace hub {

class MenuBar;
class StartPicture;

/// The one top-level window. Lists and result windows lie inside it.
class MainWindow : public QMainWindow, public Desktop {
public:
    MainWindow(ProgramState& state, WindowHost& host);

    /// Shows the window, then follows the program's command line.
    void begin(const std::string& commandRest);
    void perform(const MenuCommand& command);
    void bringToFront();

    Session& session() { return session_; }
    ExerciseChooser& chooser() { return chooser_; }
    /// After a change of language, colours or locks.
    void applyLanguage();
    void applySettings();

    bool confirm(const std::string& message, const std::string& title) override;
    bool confirmWithoutPerson(const std::string& message, const std::string& title) override;
    bool confirmStandardSeries(const std::string& message) override;
    bool askPersonCode() override;
    void schedule(int milliseconds, std::function<void()> step) override;
    void repeatLastCommand() override;
    void closeStartPicture() override;
    void closeLists() override { chooser_.closeAll(); }
    void showMenu() override;
    void showClosingText(const std::vector<std::string>& lines) override;
    void showFeedback(const FeedbackPage& page) override;
    void close() override;

private:
    MenuBar* createMenuBar();
    void layOutArea();
    void guarded(const std::function<void()>& step);
    void updateMenuAccess();
    void childChanged();
    void BringChildToFront();
    void touched(bool byMouse);

    void takeAlternative();
    void showValueHistory(Occasion occasion);
    void showNorms(Occasion occasion);
    void showResult(Panel* panel);
    void closeResult();
    void leaveComparison();

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ProgramState& state_;
    WindowHost& host_;
    Session session_;
    QWidget* area_;
    ExerciseChooser chooser_;
    MenuBar* menuBar_;
    platform::qt::WrappingLabel* closingText_;
    platform::qt::WrappingLabel* closingHint_;
    platform::qt::WrappingLabel* helpLine_;
    StartPicture* startPicture_;
    Panel* result_ = nullptr;
    /// Set while that window is one of the comparisons, which unlike the feedback need no answer.
    std::optional<Occasion> comparison_;
    /// A program's window goes a moment before its process does. A click that comes between the two, such as the second
    /// of a double click, must not be answered with "still running", so that message waits for this timer.
    QTimer childNotice_;
    int scheduledSteps_ = 0;
    bool ended_ = false;
};

}  // namespace hub
