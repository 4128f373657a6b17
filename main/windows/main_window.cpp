#include "main/windows/main_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <ctime>

#include "base/text.h"
#include "main/dialogs/dialogs.h"
#include "main/menu/menu_file.h"
#include "main/person/identification.h"
#include "main/results/evaluation.h"
#include "main/runner/exercise_run.h"
#include "main/runner/processes.h"
#include "main/series/series_runner.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/windows/actions.h"
#include "main/windows/menu_bar.h"
#include "main/windows/result_panels.h"
#include "main/windows/screen_layout.h"
#include "main/windows/start_picture.h"
#include "platform/qt/fitted_message.h"
#include "platform/qt/image.h"

namespace hub {

namespace {

/// A text of the main window's own, such as the closing text of a data file: a word wider than the window, a path
/// say, breaks over lines rather than running off the screen.
platform::qt::WrappingLabel* wrappingLabel(Qt::Alignment alignment) {
    auto* label = new platform::qt::WrappingLabel;
    label->setAlignment(alignment);
    return label;
}

}  // namespace

using platform::qt::toQString;

MainWindow::MainWindow(ProgramState& state, WindowHost& host)
    : QMainWindow(nullptr,
                  Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state),
      host_(host),
      session_{state, *this, base::Random(std::time(nullptr))},
      area_(new QWidget(this)),
      chooser_(area_, session_,
               {.onExercise = [this](int exercise) { guarded([&] { editExercise(*this, exercise); }); },
                .onAlternative = [this] { guarded([this] { takeAlternative(); }); }}),
      menuBar_(createMenuBar()),
      closingText_(wrappingLabel(Qt::AlignCenter)),
      closingHint_(wrappingLabel(Qt::AlignCenter)),
      helpLine_(wrappingLabel(Qt::AlignLeft)),
      startPicture_(new StartPicture(area_, state)) {
    host_.attach(this, [this] { childChanged(); });
    childNotice_.setSingleShot(true);
    childNotice_.setInterval(1000);
    childNotice_.callOnTimeout([this] { BringChildToFront(); });
    setWindowIcon(programIcon());
    setMenuBar(menuBar_);
    menuBar_->setHidden(state.settings.generalFlags.has(formats::General::StartWithoutMenu));
    layOutArea();
    applyLanguage();
    applySettings();
}

MenuBar* MainWindow::createMenuBar() {
    return new MenuBar(state_,
                       {.onCommand = [this](const MenuCommand& command) { perform(command); },
                        .onOpen = [this] { closeStartPicture(); },
                        .onHelpLine =
                            [this](const std::string& line) {
                                helpLine_->setWholeText(toQString(line));
                                helpLine_->setVisible(!line.empty());
                            },
                        .onHelp = [this](ActionCode topic) { ShowHelp(this, state_, static_cast<int>(topic)); }});
}

void MainWindow::layOutArea() {
    const ScreenLayout screen(state_.settings);
    auto* column = new QVBoxLayout(area_);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(screen.y(30));
    column->addStretch(2);
    emphasised(closingHint_);
    for (QLabel* label : {closingText_, closingHint_}) {
        label->hide();
        column->addWidget(label);
    }
    column->addStretch(3);
    // Shown only while it explains something, so that it never lies hidden under a result window; its room stays, so
    // that the closing text does not move.
    QSizePolicy keepsRoom = helpLine_->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    helpLine_->setSizePolicy(keepsRoom);
    helpLine_->hide();
    helpLine_->setFont(screen.font(12));
    column->addWidget(helpLine_);

    area_->setFont(screen.mainFont());
    area_->setAutoFillBackground(true);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->installEventFilter(this);
    setCentralWidget(area_);
}

void MainWindow::applyLanguage() {
    setWindowTitle(toQString(BuildMainTitle(state_)));
    translateStandardDialogs(state_);
    menuBar_->rebuild();
}

void MainWindow::applySettings() {
    area_->setPalette(paletteOn(state_.settings.windowColour(formats::ColouredWindow::Main)));
    menuBar_->EnableMenuByLocks();
}

void MainWindow::begin(const std::string& commandRest) {
    // Until it is shown a window is said to be on whichever screen its default place falls on, which need not be the
    // one that its fonts and lists were sized for.
    QScreen& home = homeScreen();
    setScreen(&home);
    setGeometry(home.availableGeometry());
    showMaximized();
    area_->setFocus();
    schedule(0, [this, commandRest] { beginSession(session_, commandRest); });
}

void MainWindow::perform(const MenuCommand& command) {
    closeStartPicture();
    closeLists();
    state_.command = command;
    guarded([this] { runAction(*this); });
}

void MainWindow::repeatLastCommand() {
    if (state_.command.action == ActionCode::None) return;
    schedule(0, [this] {
        if (state_.command.action != ActionCode::Themes) return perform(state_.command);
        chooser_.showThemes();
        chooser_.reopenTheme();
    });
}

void MainWindow::schedule(int milliseconds, std::function<void()> step) {
    ++scheduledSteps_;
    updateMenuAccess();
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, this, [this, step = std::move(step)] {
        --scheduledSteps_;
        updateMenuAccess();
        if (!ended_) guarded(step);
    });
}

/// No exception may pass through the toolkit, and none may leave a series half done.
void MainWindow::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        reportError(state_, std::string("MAIN:") + error.what(), productName);
        abandonSeries(session_);
    }
}

/// A command would change the person or the settings under a run whose results are not yet stored and shown.
void MainWindow::updateMenuAccess() {
    menuBar_->setEnabled(scheduledSteps_ == 0 && !host_.child() && !result_);
}

void MainWindow::childChanged() {
    childNotice_.stop();
    updateMenuAccess();
    if (!host_.child()) bringToFront();
}

void MainWindow::bringToFront() {
    if (host_.child()) return lower();
    if (isMinimized()) showMaximized();
    raise();
    QWidget* dialog = QApplication::activeModalWidget();
    (dialog ? dialog : this)->activateWindow();
}

/// One program cannot raise another's windows here, but it can step behind them.
void MainWindow::BringChildToFront() {
    showMessage(state_, state_.texts[LanguageText::childStillRunning] + state_.texts[LanguageText::endChildFirst] +
                            "\r\n" + commandText(*host_.child()));
    bringToFront();
}

bool MainWindow::confirm(const std::string& message, const std::string& title) {
    return askYesNo(this, state_, message, title, DefaultAnswer::Yes, startPicture_);
}

bool MainWindow::confirmWithoutPerson(const std::string& message, const std::string& title) {
    return confirmStartWithoutPerson(this, state_, message, title);
}

bool MainWindow::confirmStandardSeries(const std::string& message) {
    return hub::confirmStandardSeries(this, state_, message);
}

bool MainWindow::askPersonCode() {
    return runPersonCodeDialog(this, state_);
}

void MainWindow::closeStartPicture() {
    delete std::exchange(startPicture_, nullptr);
}

void MainWindow::showMenu() {
    closingText_->hide();
    closingHint_->hide();
    menuBar_->EnableMenuByLocks();
    menuBar_->show();
}

void MainWindow::showClosingText(const std::vector<std::string>& lines) {
    menuBar_->hide();
    closingText_->setWholeText(toQString(base::join(lines, "\n")));
    closingText_->show();
    area_->setFocus();
}

void MainWindow::close() {
    ended_ = true;
    QWidget::close();
}

void MainWindow::takeAlternative() {
    if (state_.command.action == ActionCode::ValueHistory) return showValueHistory(Occasion::FromMenu);
    if (state_.command.action == ActionCode::Norms) return showNorms(Occasion::FromMenu);
    StartExercise(session_);
}

void MainWindow::showFeedback(const FeedbackPage& page) {
    const auto answered = [this, asked = !page.question.empty()](bool yes) {
        closeResult();
        if (asked) appendAnswerEvent(state_, OwnEvent::CompareAnswer, yes, state_.run.evaluatedAt);
        if (!yes) return continueAfterResults(session_);
        const bool history = state_.settings.runModeFlags.has(formats::RunMode::CompareWithHistory);
        history ? showValueHistory(Occasion::AfterRun) : showNorms(Occasion::AfterRun);
    };
    showResult(new FeedbackPanel(area_, state_, page, [=, this](bool yes) { guarded([&] { answered(yes); }); }));
}

void MainWindow::showValueHistory(Occasion occasion) {
    const Alternative& alternative = state_.alternative;
    const std::string& adaptive = state_.texts[MenuText::adaptive];
    const std::string title = state_.texts[MenuText::valueHistory] + ' ' +
                              state_.exerciseName(alternative.exerciseNumber) +
                              base::format("  A  %d  ", alternative.alternativeNumber);
    int code = occasion == Occasion::AfterRun ? state_.signedAlternativeCode() : alternative.code;
    // The bare question names no exercise: the title says which history it is about.
    if (occasion == Occasion::FromMenu && alternative.optionBits.has(formats::AlternativeBit::Adaptive) &&
        confirm(adaptive + '?', title)) {
        code = -code;
    }
    const ValueHistory history = readValueHistory(state_, code, occasion);
    if (history.entries.empty()) {
        showMessage(state_, state_.texts[MenuText::noValues], title);
        if (occasion == Occasion::AfterRun) continueAfterResults(session_);
        return;
    }
    comparison_ = occasion;
    showResult(new HistoryPanel(area_, state_, code < 0 ? title + adaptive : title, history, occasion,
                                [this] { leaveComparison(); }));
}

void MainWindow::showNorms(Occasion occasion) {
    comparison_ = occasion;
    showResult(new NormPanel(area_, state_, occasion, [this] { leaveComparison(); }));
}

void MainWindow::showResult(Panel* panel) {
    closeLists();
    result_ = panel;
    result_->setFocus(Qt::TabFocusReason);
    updateMenuAccess();
}

void MainWindow::closeResult() {
    std::exchange(result_, nullptr)->dismiss();
    updateMenuAccess();
}

void MainWindow::leaveComparison() {
    const auto occasion = std::exchange(comparison_, std::nullopt);
    closeResult();
    if (occasion == Occasion::FromMenu) return repeatLastCommand();
    guarded([this] { continueAfterResults(session_); });
}

void MainWindow::touched(bool byMouse) {
    if (startPicture_) return closeStartPicture();
    if (closingText_->isVisible()) {
        closingHint_->setWholeText(toQString(state_.texts[MenuText::callTherapist]));
        closingHint_->show();
        return QApplication::beep();
    }
    if (!byMouse) return;
    if (host_.child()) return childNotice_.start();
    if (!chooser_.closeInnermost() && comparison_) leaveComparison();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const std::string restoreKey = base::left(state_.settings.menuRestoreKey, 1);
    touched(false);
    if (!restoreKey.empty() && event->text() == toQString(restoreKey)) showMenu();
}

void MainWindow::mousePressEvent(QMouseEvent*) {
    touched(true);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (host_.child()) {
        BringChildToFront();
    } else if (!ended_ && !isMenuItemLocked(state_.settings, 0, 0) && !closingText_->isVisible()) {
        endSession(session_);
    }
    event->setAccepted(ended_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) {
        if (startPicture_) startPicture_->place();
        if (result_) result_->present(result_->size());
    }
    return false;
}

}  // namespace hub
