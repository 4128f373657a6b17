#include "tools/scribe/main_window.h"

#include <unistd.h>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>

#include "base/elided.h"
#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "formats/path_names.h"
#include "formats/vvor.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/qt/application.h"
#include "platform/qt/file_names.h"
#include "platform/qt/fitted_message.h"
#include "tools/scribe/dialogs.h"
#include "tools/scribe/images.h"
#include "tools/scribe/oem_text.h"
#include "tools/scribe/vec_scaling.h"

namespace scribe {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr int maximised = 3, normal = 1;

/// The host's full spelling of a path, which the title, the dialogs and the messages show. Where the working folder
/// is gone and so cannot be asked, a relative path stays relative: it then leads to no file, and opening it says so.
std::string fullHostPath(const std::string& suitePath) {
    std::error_code unknown;
    const std::filesystem::path host(base::resolvePath(suitePath));
    const std::filesystem::path full = std::filesystem::absolute(host, unknown);
    return (unknown ? host : full).lexically_normal().string();
}

bool isVectorPath(const std::string& path) {
    return QFileInfo(q(path)).suffix().compare("vec", Qt::CaseInsensitive) == 0;
}

/// Shows a function every event of the application and lets each go on.
class EveryEvent : public QObject {
public:
    EveryEvent(QObject* parent, std::function<void(const QEvent&)> seen) : QObject(parent), seen_(std::move(seen)) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        seen_(*event);
        return false;
    }
    std::function<void(const QEvent&)> seen_;
};

/// The wait cursor, and a text in the status bar, while the editor prints. Printing runs without the event loop, so
/// both are shown at once; a message about the printout comes only after end().
class BusyPrinting {
public:
    BusyPrinting(QStatusBar* bar, const std::string& text) : bar_(bar) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        show(text);
    }
    BusyPrinting(const BusyPrinting&) = delete;
    BusyPrinting& operator=(const BusyPrinting&) = delete;
    ~BusyPrinting() { end(); }

    void show(const std::string& text) {
        if (ended_) return;
        bar_->showMessage(q(text));
        if (bar_->isVisible()) platform::qt::showNow(*bar_);
    }
    void end() {
        if (ended_) return;
        ended_ = true;
        bar_->clearMessage();
        QApplication::restoreOverrideCursor();
    }

private:
    QStatusBar* bar_;
    bool ended_ = false;
};

}  // namespace

std::string storedFaceName(std::string_view family) {
    return base::left(family, 31);
}

namespace {

FontSpec readFont(const SettingsFile& settings, const std::string& section, const std::string& heightName, int height) {
    FontSpec spec;
    spec.height = settings.number(section, heightName, height);
    spec.weight = settings.number(section, "Weight", 0);
    spec.italic = settings.number(section, "Italic", 0) & 0xFF;
    spec.pitchAndFamily = settings.number(section, "PitchAndFamily", 0) & 0xFF;
    spec.charSet = settings.number(section, "CharSet", 1) & 0xFF;
    spec.faceName = storedFaceName(settings.text(section, "FaceName", "Courier New"));
    return spec;
}

/// Only what changed is written; a changed character set is stored as 1.
void writeFont(SettingsFile& settings, const std::string& section, const FontSpec& now, const FontSpec& read) {
    if (now.weight != read.weight) settings.set(section, "Weight", now.weight);
    if (now.italic != read.italic) settings.set(section, "Italic", now.italic);
    if (now.pitchAndFamily != read.pitchAndFamily) settings.set(section, "PitchAndFamily", now.pitchAndFamily);
    if (now.charSet != read.charSet) settings.set(section, "CharSet", 1);
    if (now.faceName != read.faceName) settings.set(section, "FaceName", now.faceName);
}

FontSpec specOf(const QFont& font, int height) {
    return {.height = height,
            .weight = font.weight() == QFont::Normal ? 0 : static_cast<int>(font.weight()),
            .italic = font.italic() ? 1 : 0,
            .pitchAndFamily = 1,
            .charSet = 0,
            .faceName = storedFaceName(font.family().toStdString())};
}

QFont fontOf(const FontSpec& spec) {
    QFont font(q(spec.faceName));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(spec.weight == 0 ? QFont::Normal : static_cast<QFont::Weight>(std::clamp(spec.weight, 100, 900)));
    font.setItalic(spec.italic != 0);
    return font;
}

QFont printerFontOf(const FontSpec& spec, int tenthsOfPoint) {
    QFont font = fontOf(spec);
    font.setPointSizeF(std::max(tenthsOfPoint, 10) / 10.0);
    return font;
}

}  // namespace

Installation installationOf(const std::vector<std::string>& arguments) {
    // The editor's own settings lie at the top of the installation it is started in, beside the programs. Not the
    // folder that the program's file really lies in: a program linked into an installation would keep its settings
    // outside it, shared by every installation linked alike.
    Installation installation{.folder = ".", .settingsPath = "scribe.ini"};
    // The print forms end with a printer of their own; only opening a file takes the settings' folder after it.
    const bool opens = !arguments.empty() && arguments[0] != "/p" && arguments[0] != "/pt" && arguments[0] != "/dde";
    if (opens && arguments.size() > 1) installation.folder = installation.documentsFolder = arguments[1];
    // A data folder may speak another language than the installation it is used from, and its files are in that
    // language's code page. Only where it has no settings of its own do the working folder's count.
    const std::string handedVvor = formats::vvorPath(installation.folder);
    const std::string language = languageOfVvor(base::fileExists(handedVvor) ? handedVvor : "VVOR");
    installation.texts = &textsFor(language);
    installation.page = filePage(language.empty() ? "USA" : language);
    return installation;
}

QFont screenFont(const FontSpec& spec) {
    QFont font = fontOf(spec);
    font.setPixelSize(std::max(std::abs(spec.height), 6));
    return font;
}

DocumentView::DocumentView(bool vector, const std::string& path, const std::string& title)
    : vector_(vector), path_(path), title_(title) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(q(title));
    setWindowIcon(vector ? vectorDocumentIcon() : textDocumentIcon());
}

std::string DocumentView::fileText() const {
    QString text = document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    }
    return text.toStdString();
}

void DocumentView::showAsStored(const std::vector<char32_t>& lacking, base::CodePage page) {
    const QString text = document()->toRawText();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (qsizetype end = text.size(); end > 0;) {
        qsizetype start = end - 1;
        if (start > 0 && text[start].isLowSurrogate() && text[start - 1].isHighSurrogate()) --start;
        const char32_t character = QStringView(text).mid(start, end - start).toUcs4().front();
        if (std::ranges::find(lacking, character) != lacking.end()) {
            cursor.setPosition(static_cast<int>(start));
            cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
            cursor.insertText(QString::fromStdString(base::storedForm(character, page)));
        }
        end = start;
    }
    cursor.endEditBlock();
}

void DocumentView::setPath(const std::string& path) {
    path_ = path;
    title_ = base::fileNameOf(path);
    setWindowTitle(q(title_));
}

void DocumentView::setTabStops(int dialogUnits) {
    tabStops_ = dialogUnits;
    setTabStopDistance(fontMetrics().averageCharWidth() * dialogUnits / 4.0);
}

void DocumentView::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
    if (auto* window = dynamic_cast<MainWindow*>(this->window())) window->reportCaret();
}

void DocumentView::insertFromMimeData(const QMimeData* source) {
    // An empty clipboard of the X display has no text to insert, and the toolkit's own insertion crashes on it: Paste
    // with nothing copied must do nothing.
    if (source && source->hasText()) QPlainTextEdit::insertFromMimeData(source);
}

void DocumentView::mousePressEvent(QMouseEvent* event) {
    // A right click brings the document to the front and goes no further.
    if (event->button() == Qt::RightButton) {
        if (auto* frame = dynamic_cast<QMdiSubWindow*>(parentWidget())) frame->mdiArea()->setActiveSubWindow(frame);
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
    if (auto* window = dynamic_cast<MainWindow*>(this->window())) window->reportCaret();
}

MainWindow::MainWindow(const Installation& installation)
    : installation_(installation),
      texts_(*installation.texts),
      settings_(SettingsFile::load(installation.settingsPath)) {
    setWindowTitle("scribe");
    setWindowIcon(programIcon());
    // The file chooser, the print dialogs and their questions speak the window's language.
    platform::qt::translateToolkit(installation.texts == &germanTexts() ? "de" : "en");
    setAcceptDrops(true);
    area_ = new QMdiArea;
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    readSettings();
    makeActions();
    makeToolbar();
    makeStatusBar();
    findDialog_ = new FindDialog(this, texts_);
    connect(area_, &QMdiArea::subWindowActivated, this, [this] {
        rebuildMenus();
        findDialog_->setTarget(activeView());
        reportCaret();
    });
    // The lock keys are pressed wherever the focus is. The question before a document closes is asked only where its
    // view is watched: seen here too, a close that the user let go on would be asked about a second time.
    lockKeys_ = new EveryEvent(this, [this](const QEvent& event) { noteLockKey(event); });
    qApp->installEventFilter(lockKeys_);
    rebuildMenus();
    reportCaret();
    // A printout that an earlier start was stopped in the middle of stays under its temporary name until now. Without
    // the suite's settings that folder is any folder of the user's, so only what can be a printout is looked at.
    base::removeLeftTemporaries(printoutsFolder(), ".pdf");
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(lockKeys_);
    // Closing the document windows on the way out activates the others, whose menus are gone by then.
    area_->disconnect(this);
    for (QMdiSubWindow* window : area_->subWindowList()) window->disconnect(this);
}

void MainWindow::readSettings() {
    childShowState_ = childShowStateRead_ = settings_.number("Settings", "ShowCmd", maximised);
    tabStopSetting_ = tabStopSettingRead_ = settings_.number("Settings", "TabStops", 32);
    displayFont_ = displayFontRead_ = readFont(settings_, "Font", "Height", 15);
    printFont_ = printFontRead_ = readFont(settings_, "PrintFont", "Size", 100);
    printFontSize_ = printFont_.height;
    printFont_.height = printFontRead_.height = 0;
    pageSetup_.header = settings_.text("PageSetup", "Header", texts_.headerDefault);
    pageSetup_.footer = settings_.text("PageSetup", "Footer", texts_.footerDefault);
    pageSetup_.marginTop = settings_.number("PageSetup", "MarginTop", 10);
    pageSetup_.marginLeft = settings_.number("PageSetup", "MarginLeft", 20);
    pageSetup_.marginBottom = settings_.number("PageSetup", "MarginBottom", 10);
    pageSetup_.marginRight = settings_.number("PageSetup", "MarginRight", 10);
    pageSetupRead_ = pageSetup_;
    vectorType_ = settings_.number("Settings", "VecTemplate", 0) != 0;
    previewPages_ = settings_.number("Settings", "PreviewPages", 0);
    for (int i = 1; i <= 4; ++i) {
        const std::string file = settings_.text("Recent File List", "File" + std::to_string(i), "");
        if (!file.empty()) recent_.push_back(file);
    }
}

void MainWindow::writeSettings() {
    if (pageSetup_.header != pageSetupRead_.header) settings_.set("PageSetup", "Header", pageSetup_.header);
    if (pageSetup_.footer != pageSetupRead_.footer) settings_.set("PageSetup", "Footer", pageSetup_.footer);
    if (pageSetup_.marginTop != pageSetupRead_.marginTop) settings_.set("PageSetup", "MarginTop", pageSetup_.marginTop);
    if (pageSetup_.marginLeft != pageSetupRead_.marginLeft)
        settings_.set("PageSetup", "MarginLeft", pageSetup_.marginLeft);
    if (pageSetup_.marginBottom != pageSetupRead_.marginBottom)
        settings_.set("PageSetup", "MarginBottom", pageSetup_.marginBottom);
    if (pageSetup_.marginRight != pageSetupRead_.marginRight)
        settings_.set("PageSetup", "MarginRight", pageSetup_.marginRight);
    if (tabStopSetting_ != tabStopSettingRead_) settings_.set("Settings", "TabStops", tabStopSetting_);
    if (displayFont_.height != displayFontRead_.height) settings_.set("Font", "Height", displayFont_.height);
    writeFont(settings_, "Font", displayFont_, displayFontRead_);
    settings_.set("PrintFont", "Size", printFontSize_);
    writeFont(settings_, "PrintFont", printFont_, printFontRead_);
    if (childShowState_ != childShowStateRead_) settings_.set("Settings", "ShowCmd", childShowState_);
    if (previewPages_ != 0) settings_.set("Settings", "PreviewPages", previewPages_);
    for (size_t i = 0; i < 4; ++i)
        settings_.set("Recent File List", "File" + std::to_string(i + 1), i < recent_.size() ? recent_[i] : "");
    pageSetupRead_ = pageSetup_;
    displayFontRead_ = displayFont_;
    printFontRead_ = printFont_;
    tabStopSettingRead_ = tabStopSetting_;
    childShowStateRead_ = childShowState_;
    try {
        settings_.save();
    } catch (const base::Error& error) {
        // They only cost the next start its last choices, but the user is told which file refused them and why.
        showMessage(base::replace(texts_.settingsNotStored, "%1", fullHostPath(settings_.path())) + "\n" +
                    formats::fileFailureCause(error, german()));
    }
}

void MainWindow::showPlaced() {
    const std::vector<std::string> numbers = base::split(settings_.text("Settings", "WindowPos", ""), ',');
    std::vector<int> values;
    for (const auto& number : numbers) {
        bool ok = false;
        const int value = QString::fromStdString(base::trim(number)).toInt(&ok);
        if (ok) values.push_back(value);
    }
    if (values.size() != 10) {
        // Also where no window manager maximises it.
        if (const QScreen* shown = screen()) setGeometry(shown->availableGeometry());
        return showMaximized();
    }
    setGeometry(values[6], values[7], values[8] - values[6], values[9] - values[7]);
    if (values[0] == 2 || values[1] == maximised)
        showMaximized();
    else if (values[1] == 2 || values[1] == 6)
        showMinimized();
    else
        show();
}

void MainWindow::makeActions() {
    const auto add = [this](const std::string& name, const std::string& caption, auto handler, QKeySequence key = {},
                            const std::string& tip = {}) {
        QString text = q(caption);
        text = text.left(text.indexOf('\t') < 0 ? text.size() : text.indexOf('\t'));
        auto* action = new QAction(text, this);
        if (!key.isEmpty()) action->setShortcut(key);
        if (!tip.empty()) action->setStatusTip(q(tip));
        connect(action, &QAction::triggered, this, handler);
        actions_[name] = action;
        addAction(action);
        return action;
    };
    const auto view = [this] { return activeView(); };
    add(
        "new", texts_.newFile, [this] { onNew(); }, QKeySequence::New);
    add(
        "open", texts_.open, [this] { onOpen(); }, QKeySequence::Open);
    add("close", texts_.close, [this] {
        if (auto* w = area_->currentSubWindow()) w->close();
    });
    add(
        "save", texts_.save,
        [this, view] {
            if (view()) save(*view());
        },
        QKeySequence::Save);
    add("saveAs", texts_.saveAs, [this, view] {
        if (view()) saveAs(*view());
    });
    add(
        "pageSetup", texts_.pageSetup, [this] { onPageSetup(); }, {}, texts_.pageSetupTip);
    add(
        "print", texts_.print, [this] { onPrint(); }, QKeySequence::Print);
    add("preview", texts_.printPreview, [this] { onPreview(); });
    add("printSetup", texts_.printSetup, [this] { onPrintSetup(); });
    add("exit", texts_.exit, [this] { close(); });
    add("undo", texts_.undo, [view] {
        if (view()) view()->undo();
    });
    actions_["undo"]->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    add("cut", texts_.cut, [view] {
        if (view()) view()->cut();
    });
    actions_["cut"]->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    add("copy", texts_.copy, [view] {
        if (view()) view()->copy();
    });
    actions_["copy"]->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    add("paste", texts_.paste, [view] {
        if (view()) view()->paste();
    });
    actions_["paste"]->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    add("delete", texts_.erase, [view] {
        if (!view()) return;
        QTextCursor cursor = view()->textCursor();
        if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
    add(
        "pageBreak", texts_.pageBreak, [this] { onPageBreak(); }, {}, texts_.pageBreakTip);
    add(
        "find", texts_.find, [this] { onFind(false); }, QKeySequence(Qt::CTRL | Qt::Key_F));
    add(
        "findNext", texts_.findNext, [this] { onFindNext(); }, QKeySequence(Qt::Key_F3));
    add(
        "replace", texts_.replace, [this] { onFind(true); }, QKeySequence(Qt::CTRL | Qt::Key_H));
    add(
        "selectAll", texts_.selectAll,
        [view] {
            if (view()) view()->selectAll();
        },
        QKeySequence(Qt::CTRL | Qt::Key_A));
    add("toolbar", texts_.toolbar, [this](bool on) { toolbar_->setVisible(on); })->setCheckable(true);
    add("statusBar", texts_.statusBar, [this](bool on) { statusBar()->setVisible(on); })->setCheckable(true);
    actions_["toolbar"]->setChecked(true), actions_["statusBar"]->setChecked(true);
    add(
        "tabStops", texts_.tabStops, [this] { onTabStops(); }, {}, texts_.tabStopsTip);
    add(
        "font", texts_.font, [this] { onFont(); }, {}, texts_.fontTip);
    add(
        "printerFont", texts_.printerFont, [this] { onPrinterFont(); }, {}, texts_.printerFontTip);
    add("cascade", texts_.cascade, [this] { area_->cascadeSubWindows(); });
    add("tile", texts_.tile, [this] { area_->tileSubWindows(); });
    add("arrange", texts_.arrangeIcons, [this] {
        for (auto* window : area_->subWindowList())
            if (window->isMinimized()) window->showMinimized();
    });
    add("scale", texts_.scaleVec, [this] { onScale(); });
    add(
        "about", texts_.about, [this] { onAbout(); }, QKeySequence(Qt::ALT | Qt::Key_Escape));
    add(
        "nextPane", "", [this] { area_->activateNextSubWindow(); }, QKeySequence(Qt::Key_F6));
    add(
        "previousPane", "", [this] { area_->activatePreviousSubWindow(); }, QKeySequence(Qt::SHIFT | Qt::Key_F6));
    for (int i = 0; i < 4; ++i) {
        auto* action = new QAction(this);
        connect(action, &QAction::triggered, this, [this, i] {
            if (static_cast<size_t>(i) < recent_.size()) openFile(recent_[static_cast<size_t>(i)]);
        });
        recentActions_.push_back(action);
    }
}

void MainWindow::makeToolbar() {
    toolbar_ = addToolBar("toolbar");
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(16, 15));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const auto tool = [this](const std::string& name, ToolImage image) {
        QAction* action = actions_[name];
        action->setIcon(QIcon(toolImage(image)));
        toolbar_->addAction(action);
    };
    tool("new", ToolImage::New), tool("open", ToolImage::Open), tool("save", ToolImage::Save);
    toolbar_->addSeparator();
    tool("cut", ToolImage::Cut), tool("copy", ToolImage::Copy), tool("paste", ToolImage::Paste);
    toolbar_->addSeparator();
    tool("print", ToolImage::Print), tool("about", ToolImage::About);
    // No tool tips: the status bar tells what a button does.
    for (auto* action : toolbar_->actions()) action->setToolTip({});
}

void MainWindow::makeStatusBar() {
    statusBar()->showMessage(q(texts_.idle));
    for (const std::string name : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(q(name));
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setEnabled(false);
        lockPanes_[name] = pane;
        statusBar()->addPermanentWidget(pane);
    }
    caretPane_ = new QLabel;
    caretPane_->setObjectName("caret");
    caretPane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    caretPane_->setMinimumWidth(120);
    statusBar()->addPermanentWidget(caretPane_);
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty()) statusBar()->showMessage(q(texts_.idle));
    });
}

void MainWindow::rebuildMenus() {
    DocumentView* view = activeView();
    QMenuBar* bar = menuBar();
    bar->clear();
    const auto item = [this](QMenu* menu, const std::string& name) { menu->addAction(actions_.at(name)); };
    QMenu* file = bar->addMenu(q(texts_.file));
    item(file, "new"), item(file, "open");
    if (view) item(file, "close"), item(file, "save"), item(file, "saveAs");
    file->addSeparator();
    item(file, "pageSetup");
    if (view) item(file, "print"), item(file, "preview");
    item(file, "printSetup");
    file->addSeparator();
    // A recent file's path as wide as half the screen at most, so that the menu stays on it: a longer one loses its
    // start, and keeps the file's name at its end.
    const QFontMetrics metrics(file->font());
    const int room = (screen() ? screen()->availableGeometry().width() : 1024) / 2;
    const auto fits = [&](std::string_view line) { return metrics.horizontalAdvance(q(std::string(line))) <= room; };
    for (size_t i = 0; i < recentActions_.size(); ++i) {
        recentActions_[i]->setVisible(i < recent_.size() || (i == 0 && recent_.empty()));
        recentActions_[i]->setEnabled(i < recent_.size());
        QString entry = q(texts_.recentFile);
        if (i < recent_.size()) {
            const std::string number = std::to_string(i + 1) + ' ';
            const std::string line = base::elideStart(recent_[i], fits, "…", number);
            // A "&" of the path is a letter of it, not the mark of the key that picks the entry.
            entry = '&' + q(number) + q(line.substr(number.size())).replace('&', "&&");
        }
        recentActions_[i]->setText(entry);
        file->addAction(recentActions_[i]);
    }
    file->addSeparator();
    item(file, "exit");
    if (view) {
        QMenu* edit = bar->addMenu(q(texts_.edit));
        item(edit, "undo");
        edit->addSeparator();
        item(edit, "cut"), item(edit, "copy"), item(edit, "paste"), item(edit, "delete");
        edit->addSeparator();
        if (!view->isVector()) {
            item(edit, "pageBreak");
            edit->addSeparator();
        }
        item(edit, "find"), item(edit, "findNext"), item(edit, "replace");
        edit->addSeparator();
        item(edit, "selectAll");
    }
    QMenu* show = bar->addMenu(q(texts_.view));
    item(show, "toolbar"), item(show, "statusBar");
    if (view) {
        show->addSeparator();
        item(show, "tabStops"), item(show, "font"), item(show, "printerFont");
        QMenu* window = bar->addMenu(q(texts_.window));
        item(window, "cascade"), item(window, "tile"), item(window, "arrange");
        if (view->isVector()) item(bar->addMenu(q(texts_.special)), "scale");
    }
    item(bar->addMenu(q(texts_.help)), "about");
    for (const char* name : {"close",     "save",     "saveAs", "print",       "preview", "undo",     "cut",
                             "copy",      "paste",    "delete", "pageBreak",   "find",    "findNext", "replace",
                             "selectAll", "tabStops", "font",   "printerFont", "cascade", "tile",     "arrange"})
        actions_[name]->setEnabled(view != nullptr);
    actions_["pageBreak"]->setEnabled(view && !view->isVector());
    actions_["scale"]->setEnabled(view && view->isVector());
    actions_["pageSetup"]->setEnabled(!previewActive_);
}

DocumentView* MainWindow::activeView() const {
    // The current one stays so while another program has the focus.
    QMdiSubWindow* window = area_->currentSubWindow();
    return window ? dynamic_cast<DocumentView*>(window->widget()) : nullptr;
}

std::vector<DocumentView*> MainWindow::views() const {
    std::vector<DocumentView*> result;
    for (auto* window : area_->subWindowList())
        if (auto* view = dynamic_cast<DocumentView*>(window->widget())) result.push_back(view);
    return result;
}

QString MainWindow::caretText() const {
    return q(texts_.caret).arg(caretLine_).arg(caretColumn_);
}

void MainWindow::reportCaret() {
    if (DocumentView* view = activeView()) {
        const QTextCursor cursor = view->textCursor();
        const QTextBlock block = view->document()->findBlock(cursor.selectionStart());
        caretLine_ = block.blockNumber() + 1;
        caretColumn_ = cursor.selectionStart() - block.position() + 1;
    } else {
        caretLine_ = caretColumn_ = 1;
    }
    caretPane_->setText(caretText());
}

void MainWindow::addView(DocumentView* view) {
    view->setFont(screenFont(displayFont_));
    view->setTabStops(tabStopSetting_);
    auto* frame = area_->addSubWindow(view);
    frame->setWindowIcon(view->windowIcon());
    connect(view, &QPlainTextEdit::cursorPositionChanged, this, [this] { reportCaret(); });
    connect(view->document(), &QTextDocument::modificationChanged, frame,
            [frame, view](bool changed) { frame->setWindowModified(changed), (void)view; });
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this, frame](Qt::WindowStates, Qt::WindowStates now) {
        if (!frame->isVisible() || (now & Qt::WindowMinimized)) return;
        childShowState_ = (now & Qt::WindowMaximized) ? maximised : normal;
    });
    if (childShowState_ == maximised)
        frame->showMaximized();
    else
        frame->show();
    area_->setActiveSubWindow(frame);
    view->setFocus();
    rebuildMenus();
    reportCaret();
}

void MainWindow::newDocument(bool vector) {
    auto* view = new DocumentView(vector, "", texts_.untitled);
    view->installEventFilter(this);
    addView(view);
}

bool MainWindow::openFile(const std::string& suitePath) {
    // Documents keep the host's spelling of their path, which the dialogs and the title show.
    const std::string path = fullHostPath(suitePath);
    for (DocumentView* view : views()) {
        if (!view->path().empty() && view->path() == path) {
            area_->setActiveSubWindow(dynamic_cast<QMdiSubWindow*>(view->parentWidget()));
            return true;
        }
    }
    std::string bytes;
    try {
        bytes = base::readFile(path);
    } catch (const base::Error& error) {
        // A name longer than the drive takes is not merely missing.
        showMessage(error.systemError() == ENAMETOOLONG ? path + "\n" + formats::fileFailureCause(error, german())
                    : QFileInfo(q(path)).exists()       ? texts_.openFailed
                                                        : base::replace(texts_.notFoundFile, "%1", path));
        recent_.erase(std::remove(recent_.begin(), recent_.end(), path), recent_.end());
        rebuildMenus();
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* view = new DocumentView(vectorType_ && isVectorPath(path), path, base::fileNameOf(path));
    view->setPlainText(q(editorTextOfFile(bytes, installation_.page)));
    view->document()->setModified(false);
    QApplication::restoreOverrideCursor();
    view->installEventFilter(this);
    addView(view);
    noteRecent(path);
    return true;
}

void MainWindow::noteRecent(const std::string& path) {
    recent_.erase(std::remove(recent_.begin(), recent_.end(), path), recent_.end());
    recent_.insert(recent_.begin(), path);
    if (recent_.size() > 4) recent_.resize(4);
    rebuildMenus();
}

void MainWindow::showMessage(const std::string& text, bool warning) {
    // As plain text: a path may hold what the toolkit would take for markup and not show.
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, "scribe", q(text), QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    platform::qt::execFitted(box);
}

QString MainWindow::filters() const {
    QString list = q(texts_.textFilter);
    if (vectorType_) list += ";;" + q(texts_.vectorFilter);
    return list;
}

std::optional<std::string> MainWindow::chooseFile(bool forSaving, const std::string& start) {
    platform::qt::FileChooser dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilters(filters().split(";;"));
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const std::string folder = !start.empty() ? base::folderOf(start)
                               : !installation_.documentsFolder.empty()
                                   ? base::resolvePath(installation_.documentsFolder)
                                   : QCoreApplication::applicationDirPath().toStdString();
    dialog.setDirectory(q(folder));
    if (forSaving && !start.empty()) dialog.selectFile(q(base::fileNameOf(start)));
    if (forSaving) dialog.setRefused([this](const std::string& path) { return !refusalOf(path).empty(); });
    dialog.setCauseOf([this](int error) { return formats::fileFailureCause(error, german()); });
    dialog.exec();
    return dialog.chosenPath();
}

void MainWindow::onNew() {
    if (!vectorType_) return newDocument(false);
    if (const auto vector = askDocumentKind(this, texts_)) newDocument(*vector);
}

void MainWindow::onOpen() {
    const DocumentView* view = activeView();
    if (const auto file = chooseFile(false, view ? view->path() : "")) openFile(*file);
}

bool MainWindow::mayStoreLacking(const std::vector<char32_t>& lacking) {
    std::string list;
    for (const char32_t character : lacking)
        list += "    " + base::toUtf8(character) + "  →  " + base::storedForm(character, installation_.page) + "\n";
    const std::string page = std::to_string(static_cast<int>(installation_.page));
    QMessageBox box(QMessageBox::Warning, "scribe",
                    q(base::replace(base::replace(texts_.lacking, "%1", page), "%2", list)));
    auto* saveSo = box.addButton(q(texts_.saveSo), QMessageBox::AcceptRole);
    box.addButton(q(texts_.doNotSave), QMessageBox::RejectRole);
    box.setDefaultButton(saveSo);
    platform::qt::execFitted(box);
    return box.clickedButton() == saveSo;
}

bool MainWindow::writeDocument(DocumentView& view, const std::string& path) {
    const std::string text = view.fileText();
    const std::vector<char32_t> lacking = lackingCharacters(text, installation_.page);
    if (!lacking.empty() && !mayStoreLacking(lacking)) return false;
    const std::string bytes = fileOfEditorText(text, installation_.page);
    try {
        base::writeFile(path, bytes);
    } catch (const base::Error& error) {
        showMessage(access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0
                        ? base::replace(texts_.readOnly, "%1", path)
                        : texts_.saveFailed + "\n" + path + "\n" + formats::fileFailureCause(error, german()));
        return false;
    }
    // The window goes on with the text as the file now holds it.
    if (!lacking.empty()) view.showAsStored(lacking, installation_.page);
    view.document()->setModified(false);
    return true;
}

bool MainWindow::save(DocumentView& view) {
    if (!view.document()->isModified()) return true;
    if (view.path().empty()) return saveAs(view);
    if (access(view.path().c_str(), F_OK) == 0 && access(view.path().c_str(), W_OK) != 0) return saveAs(view);
    return writeDocument(view, view.path());
}

std::string MainWindow::refusalOf(const std::string& path) const {
    return formats::unstorablePathMessage(path, installation_.page, german(), formats::PathSpelling::Host);
}

bool MainWindow::saveAs(DocumentView& view) {
    const auto path = chooseFile(true, view.path());
    if (!path) return false;
    // The suite's files name their files in the code page: a letter that it lacks would name another file.
    if (const std::string refusal = refusalOf(*path); !refusal.empty()) {
        showMessage(refusal);
        return false;
    }
    if (!writeDocument(view, *path)) return false;
    view.setPath(*path);
    noteRecent(*path);
    return true;
}

bool MainWindow::maySave(DocumentView& view) {
    if (!view.document()->isModified()) return true;
    QMessageBox box(QMessageBox::Warning, "scribe", q(texts_.saveChanges).arg(q(view.title())));
    auto* yes = box.addButton(q(texts_.yes), QMessageBox::YesRole);
    box.addButton(q(texts_.no), QMessageBox::NoRole);
    auto* cancel = box.addButton(q(texts_.cancel), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    platform::qt::execFitted(box);
    if (box.clickedButton() == cancel) return false;
    return box.clickedButton() != yes || save(view);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const QRect normalRect = normalGeometry();
    settings_.set("Settings", "WindowPos",
                  base::join({isMaximized() ? "2" : "0", isMaximized() ? "3" : (isMinimized() ? "2" : "1"), "-1", "-1",
                              "-1", "-1", std::to_string(normalRect.left()), std::to_string(normalRect.top()),
                              std::to_string(normalRect.right() + 1), std::to_string(normalRect.bottom() + 1)},
                             ","));
    for (DocumentView* view : views()) {
        if (!maySave(*view)) return event->ignore();
    }
    for (DocumentView* view : views()) view->document()->setModified(false);
    area_->closeAllSubWindows();
    writeSettings();
    event->accept();
}

void MainWindow::noteLockKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.isAutoRepeat()) return;
    if (key.key() == Qt::Key_CapsLock) capsLock_ = !capsLock_;
    if (key.key() == Qt::Key_NumLock) numLock_ = !numLock_;
    if (key.key() == Qt::Key_ScrollLock) scrollLock_ = !scrollLock_;
    lockPanes_["CAP"]->setEnabled(capsLock_);
    lockPanes_["NUM"]->setEnabled(numLock_);
    lockPanes_["SCRL"]->setEnabled(scrollLock_);
}

bool MainWindow::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::Close) {
        if (auto* view = dynamic_cast<DocumentView*>(object); view && !maySave(*view)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(object, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) openFile(url.toLocalFile().toStdString());
    event->acceptProposedAction();
}

void MainWindow::onPageBreak() {
    DocumentView* view = activeView();
    if (!view || view->isVector()) return;
    view->insertPlainText("\f\n");
    view->document()->setModified(true);
    view->ensureCursorVisible();
}

void MainWindow::onTabStops() {
    DocumentView* view = activeView();
    if (!view) return;
    if (const auto characters = askTabStops(this, texts_, view->tabStops() / 4)) {
        view->setTabStops(*characters * 4);
        tabStopSetting_ = *characters * 4;
    }
}

void MainWindow::onFont() {
    DocumentView* view = activeView();
    if (!view) return;
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, view->font(), this, q(texts_.font).remove('&').remove("..."),
                                            QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
    if (!ok) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    view->setFont(font);
    view->setTabStops(view->tabStops());
    QApplication::restoreOverrideCursor();
    const int pixels =
        font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(std::lround(font.pointSizeF() * 96 / 72));
    displayFont_ = specOf(font, pixels);
}

void MainWindow::onPrinterFont() {
    if (!platform::openPrinter(printerName_)) return showMessage(texts_.noPrinterDefaults);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, printerFontOf(printFont_, printFontSize_), this,
                                            q(texts_.printerFont).remove('&').remove("..."),
                                            QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
    if (!ok) return;
    printFontSize_ = static_cast<int>(std::lround(font.pointSizeF() * 10));
    printFont_ = specOf(font, printFontSize_);
}

void MainWindow::onPageSetup() {
    if (previewActive_) return;
    if (const auto setup = askPageSetup(this, texts_, pageSetup_)) pageSetup_ = *setup;
}

void MainWindow::onPrintSetup() {
    QPrinter printer;
    if (!printerName_.empty()) printer.setPrinterName(q(printerName_));
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() == QDialog::Accepted) printerName_ = printer.printerName().toStdString();
}

void MainWindow::tellPrintFailed(const std::string& intoFile, const std::optional<base::Error>& failure) {
    if (intoFile.empty()) return showMessage(texts_.printFailed);
    showMessage(texts_.printFailed + "\n" + intoFile +
                (failure ? "\n" + formats::fileFailureCause(*failure, german()) : ""));
}

bool MainWindow::print(QPrinter& printer, DocumentView& view, bool selectionOnly, const std::string& intoFile,
                       std::string* written) {
    // A long text takes seconds to print, during which the editor takes no input: the pointer and the status bar say
    // that it is at work, page by page.
    BusyPrinting busy(statusBar(), previewActive_ ? texts_.preparingPreview : texts_.preparingPrintout);
    printedPages_.clear();
    const QFont font = printerFontOf(printFont_, printFontSize_);
    QPainter painter;
    if (!painter.begin(&printer)) {
        (void)platform::finishPrinting(printer, false);
        busy.end();
        tellPrintFailed(intoFile);
        return false;
    }
    painter.setFont(font);
    // The rules under the header and over the footer as thick as on paper, whatever the resolution.
    painter.setPen(QPen(Qt::black, std::max(1, printer.resolution() / 150)));
    const QFontMetrics metrics(font, &printer);
    const int h = metrics.height();
    const double dotsPerMillimetre = printer.resolution() / 25.4;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int left = static_cast<int>(pageSetup_.marginLeft * dotsPerMillimetre);
    const int top = static_cast<int>(pageSetup_.marginTop * dotsPerMillimetre);
    const int right = page.width() - static_cast<int>(pageSetup_.marginRight * dotsPerMillimetre);
    const int bottom = page.height() - static_cast<int>(pageSetup_.marginBottom * dotsPerMillimetre);
    const std::string file = view.path().empty() ? view.title() : view.path();
    const bool hasHeader = !pageSetup_.header.empty(), hasFooter = !pageSetup_.footer.empty();
    const int bodyTop = hasHeader ? top + h + h / 4 + h / 4 : top;
    const int bodyBottom = hasFooter ? bottom - 6 * h / 4 : bottom;
    const int lines =
        metrics.lineSpacing() > 0 && bodyBottom > bodyTop ? (bodyBottom - bodyTop) / metrics.lineSpacing() : 0;
    const int tabWidth = tabStopSetting_ / 4;
    const auto shownRow = [tabWidth](std::string_view row) {
        return QString::fromStdU32String(expandTabs(base::codePoints(row), tabWidth));
    };
    const int width = right - left;
    const RowFits fits = [&metrics, width, &shownRow](std::string_view row) {
        return metrics.horizontalAdvance(shownRow(row)) <= width;
    };
    // A header or footer has one row: a path too long for it shows its end.
    const RowFits frameFits = [&metrics, width](std::string_view row) {
        return metrics.horizontalAdvance(q(std::string(row))) <= width;
    };
    const std::string text = view.toPlainText().toStdString();
    const QTextCursor cursor = view.textCursor();
    auto pages = selectionOnly && cursor.hasSelection()
                     ? paginateSelection(cursor.selection().toPlainText().toStdString(), lines, fits)
                     : paginate(text, lines, fits);
    if (!pages || right <= left) {
        painter.end();
        (void)platform::finishPrinting(printer, false);
        busy.end();
        showMessage(texts_.printFailed);
        return false;
    }
    const std::string& pageText = previewActive_ ? texts_.previewPage : texts_.printingPage;
    for (size_t number = 0; number < pages->size(); ++number) {
        if (number > 0) printer.newPage();
        PrintedPage& printed = (*pages)[number];
        const int pageNumber = static_cast<int>(number) + 1;
        busy.show(base::replace(base::replace(pageText, "%1", std::to_string(pageNumber)), "%2",
                                std::to_string(pages->size())));
        if (printed.framed && hasHeader) {
            printed.header = fillFieldsToFit(pageSetup_.header, pageNumber, file, frameFits);
            painter.drawText(QRect(left, top, right - left, h), Qt::AlignLeft | Qt::TextSingleLine, q(printed.header));
            painter.drawLine(left, top + h + h / 4, right, top + h + h / 4);
        }
        int y = bodyTop;
        for (const std::string& line : printed.lines) {
            // Only a single character wider than the text area could reach beyond it.
            painter.save();
            painter.setClipRect(QRect(left, y, right - left, metrics.lineSpacing()));
            painter.drawText(left, y + metrics.ascent(), shownRow(line));
            painter.restore();
            y += metrics.lineSpacing();
        }
        if (printed.framed && hasFooter) {
            painter.drawLine(left, bottom - h - h / 4, right, bottom - h - h / 4);
            printed.footer = fillFieldsToFit(pageSetup_.footer, pageNumber, file, frameFits);
            painter.drawText(QRect(left, bottom - h, right - left, h), Qt::AlignRight | Qt::TextSingleLine,
                             q(printed.footer));
        }
    }
    printedPages_ = std::move(*pages);
    std::optional<base::Error> failure;
    if (!platform::finishPrinting(printer, painter.end(), &failure, written)) {
        busy.end();
        // A printout that had to take a further name names the one that failed.
        tellPrintFailed(failure && !intoFile.empty() && !failure->detail().empty() ? failure->detail() : intoFile,
                        failure);
        return false;
    }
    return true;
}

void MainWindow::onPrint() {
    DocumentView* view = activeView();
    if (!view) return;
    // With a selection the print dialog offers to print only that, and has it chosen.
    const bool selection = view->textCursor().hasSelection();
    const std::unique_ptr<QPrinter> printer = platform::openPrinter(printerName_);
    if (!printer) {
        printToFile(*view, selection);
        return;
    }
    // A PDF file that stands in for the printer has nothing to choose.
    if (printer->outputFormat() == QPrinter::NativeFormat) {
        QPrintDialog dialog(printer.get(), this);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
        if (selection) printer->setPrintRange(QPrinter::Selection);
        if (dialog.exec() != QDialog::Accepted) return;
        // The dialog may have chosen to print into a file: it is made whole or not at all, and a failure says why.
        platform::makeFileOutputWhole(*printer);
    }
    print(*printer, *view, printer->printRange() == QPrinter::Selection, platform::outputFileOf(*printer));
}

std::string MainWindow::printoutsFolder() const {
    std::string folder;
    try {
        folder = formats::ReadVvor(installation_.folder, formats::VvorExtent::ForExercises).printoutsFolder();
    } catch (const base::Error&) {
        // Without the suite's settings the printout lies beside the settings of the editor.
        folder = base::folderOf(installation_.settingsPath);
        if (!folder.empty()) folder = base::withSeparator(folder);
    }
    // The message names the whole path: the user looks for the file outside the suite.
    const std::filesystem::path resolved = base::resolvePath(folder.empty() ? "." : folder);
    // Where the working folder is gone, the folder as the settings name it.
    std::error_code gone;
    const std::filesystem::path whole = std::filesystem::absolute(resolved, gone);
    return (gone ? resolved : whole).lexically_normal().string();
}

bool MainWindow::printToFile(DocumentView& view, bool selectionOnly) {
    const std::string name = view.path().empty() ? view.title() : base::fileNameOf(view.path());
    const std::string stem = std::filesystem::path(name).stem().string();
    const std::string hostFolder = printoutsFolder();
    std::error_code made;
    std::filesystem::create_directories(hostFolder, made);
    const platform::NewPrintout printout{.hostFolder = hostFolder,
                                         .stem = stem.empty() ? "print" : stem,
                                         .time = base::DateTime::from(platform::localTime())};
    const std::string path = platform::printoutPath(printout.hostFolder, printout.stem, printout.time);
    // The toolkit does not say why it cannot write the file, so a folder that cannot take it is named first.
    if (made || ::access(hostFolder.c_str(), W_OK) != 0) {
        tellPrintFailed(path, base::Error(base::ErrorCode::PathAccess, path, made ? made.value() : errno));
        return false;
    }
    // The file takes its name as it is written: another printout of the same second may have taken this one.
    std::string written;
    if (!print(*platform::openPdfPrinter(printout), view, selectionOnly, path, &written)) return false;
    showMessage(texts_.printedToFile + written, false);
    return true;
}

void MainWindow::onPreview() {
    DocumentView* view = activeView();
    if (!view) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(q(texts_.printPreview).remove('&'));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, view](QPrinter* target) { print(*target, *view, false); });
    // The preview opens at the page that holds the caret, as the preview laid the pages out. Only once: a later
    // change of the view leaves the page that the user has gone to.
    const size_t caret = view->toPlainText().left(view->textCursor().selectionStart()).toStdString().size();
    auto* widget = dialog.findChild<QPrintPreviewWidget*>();
    if (widget) {
        connect(widget, &QPrintPreviewWidget::previewChanged, this, [this, widget, caret, placed = false]() mutable {
            if (placed || widget->pageCount() == 0) return;
            placed = true;
            const int page = std::min(pageHolding(printedPages_, caret), widget->pageCount());
            if (widget->currentPage() != page) widget->setCurrentPage(page);
        });
    }
    // Two pages side by side when the user last chose so; the choice made in this preview is kept for the next.
    const auto opened = previewPages_ == 2 ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView;
    if (widget) widget->setViewMode(opened);
    // Its print button prints as the menu does, on the printer or, without one, into the printouts' folder: not into
    // a file that the preview would ask for.
    bool printAfterwards = false;
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() != QCoreApplication::translate("QPrintPreviewDialog", "Print")) continue;
        action->disconnect(&dialog);
        connect(action, &QAction::triggered, &dialog, [&dialog, &printAfterwards] {
            printAfterwards = true;
            dialog.accept();
        });
    }
    previewActive_ = true;
    rebuildMenus();
    dialog.exec();
    previewActive_ = false;
    rebuildMenus();
    if (widget && widget->viewMode() != opened && widget->viewMode() != QPrintPreviewWidget::AllPagesView)
        previewPages_ = widget->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
    if (printAfterwards) onPrint();
}

bool MainWindow::printFile(const std::string& path, const std::string& printerName) {
    if (!openFile(path)) return false;
    const std::unique_ptr<QPrinter> printer = platform::openPrinter(printerName);
    if (!printer) return printToFile(*activeView(), false);
    return print(*printer, *activeView(), false, platform::outputFileOf(*printer));
}

void MainWindow::onScale() {
    DocumentView* view = activeView();
    if (!view || !view->isVector()) return;
    const auto scaling = askScaling(this, texts_);
    if (!scaling) return;
    const std::string text = base::replace(view->toPlainText().toStdString(), "\n", "\r\n");
    const auto result = scaleVecText(text, *scaling);
    if (const auto* error = std::get_if<ScalingError>(&result))
        return showMessage(*error == ScalingError::Syntax ? texts_.syntaxError : texts_.invalidArgument);
    QTextCursor cursor(view->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(q(base::replace(std::get<std::string>(result), "\r\n", "\n")));
    view->document()->setModified(true);
}

void MainWindow::onAbout() {
    showAbout(this, texts_, programIcon(), ".");
}

void MainWindow::onFind(bool replacing) {
    findDialog_->setTarget(activeView());
    findDialog_->showFor(replacing);
}

void MainWindow::onFindNext() {
    findDialog_->setTarget(activeView());
    if (findDialog_->hasPattern())
        findDialog_->findNext();
    else
        findDialog_->showFor(false);
    reportCaret();
}

}  // namespace scribe
