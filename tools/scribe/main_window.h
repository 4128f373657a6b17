#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/error.h"
#include "tools/scribe/printing_pages.h"
#include "tools/scribe/settings_file.h"
#include "tools/scribe/texts.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QToolBar;

namespace scribe {

class FindDialog;

/// A font as the settings store it. A height is in pixels for the screen and in tenths of a point for printing.
struct FontSpec {
    int height = 0;
    int weight = 0;
    int italic = 0;
    int pitchAndFamily = 0;
    int charSet = 1;
    std::string faceName = "Courier New";
    bool operator==(const FontSpec&) const = default;
};
/// A face name as the settings keep it: at most 31 characters, and never part of one.
std::string storedFaceName(std::string_view family);

/// The text box of one document: it keeps form feeds, never wraps, and has tab stops of its own.
class DocumentView : public QPlainTextEdit {
public:
    DocumentView(bool vector, const std::string& path, const std::string& title);

    bool isVector() const { return vector_; }
    const std::string& path() const { return path_; }
    const std::string& title() const { return title_; }
    void setPath(const std::string& path);
    /// The text as it is saved, in UTF-8 with lines ended by LF. Unlike toPlainText(), it keeps no-break spaces,
    /// which are a byte of the file like any other.
    std::string fileText() const;
    /// Replaces these characters by their stored form, as one step that Undo takes back.
    void showAsStored(const std::vector<char32_t>& lacking, base::CodePage page);
    /// In dialog units, four to a character.
    int tabStops() const { return tabStops_; }
    void setTabStops(int dialogUnits);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

    bool vector_;
    std::string path_;
    std::string title_;
    int tabStops_ = 32;
};

struct Installation {
    /// The folder whose "VVOR" names where printouts go.
    std::string folder;
    std::string settingsPath;
    base::CodePage page = base::CodePage::Oem850;
    const Texts* texts = &englishTexts();
    /// Where Open and Save As start for a document that has no file yet: the folder of the settings that the editor
    /// was handed, or, when empty, the folder of the program.
    std::string documentsFolder;
};

/// The installation of the working folder, where the editor's own settings are. The main program hands its editor,
/// after the file, the folder of the settings it works with, a data folder's among them: the editor then speaks the
/// language of those settings, reads and writes files in their code page, starts its file dialogs in that folder
/// and prints where those settings send printouts. Without that folder, all of it is the working folder's.
Installation installationOf(const std::vector<std::string>& arguments);

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(const Installation& installation);
    ~MainWindow() override;

    /// False, with the message shown, when the file cannot be read.
    bool openFile(const std::string& path);
    void newDocument(bool vector);
    /// Shows the window as it was placed when it last closed.
    void showPlaced();

    DocumentView* activeView() const;
    std::vector<DocumentView*> views() const;
    const Texts& texts() const { return texts_; }
    const PageSetup& pageSetup() const { return pageSetup_; }
    /// The pages as the last printout or preview laid them out and printed them.
    const std::vector<PrintedPage>& printedPages() const { return printedPages_; }
    int caretLine() const { return caretLine_; }
    int caretColumn() const { return caretColumn_; }
    QString caretText() const;

    bool save(DocumentView& view);
    bool saveAs(DocumentView& view);
    /// Why the suite's files cannot name the path, or nothing where they can.
    std::string refusalOf(const std::string& path) const;
    /// Prints the active document; false when the job could not be made.
    /// `intoFile` names the PDF file that stands in for a missing printer, which a failure names with its cause;
    /// `written`, when given, gets the path of the PDF file that was written.
    bool print(QPrinter& printer, DocumentView& view, bool selectionOnly, const std::string& intoFile = {},
               std::string* written = nullptr);
    void tellPrintFailed(const std::string& intoFile, const std::optional<base::Error>& failure = std::nullopt);
    /// Prints a file on a printer by name (the default one when empty) and returns whether it worked.
    bool printFile(const std::string& path, const std::string& printerName);

    void writeSettings();
    void reportCaret();

private:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    /// Asks before a watched document view closes.
    bool eventFilter(QObject* object, QEvent* event) override;
    void noteLockKey(const QEvent& event);

    /// On a machine without a printer: a PDF file in the folder where the main program puts its printouts, and a
    /// message that says where.
    bool printToFile(DocumentView& view, bool selectionOnly);
    /// That folder, as the host spells it in full.
    std::string printoutsFolder() const;
    void makeActions();
    void makeToolbar();
    void makeStatusBar();
    void rebuildMenus();
    void readSettings();
    void addView(DocumentView* view);
    bool maySave(DocumentView& view);
    /// Names the characters that the file's code page cannot hold and asks whether to save them in their stored form.
    bool mayStoreLacking(const std::vector<char32_t>& lacking);
    bool writeDocument(DocumentView& view, const std::string& path);
    std::optional<std::string> chooseFile(bool forSaving, const std::string& start);
    QString filters() const;
    void noteRecent(const std::string& path);
    void showMessage(const std::string& text, bool warning = true);
    bool german() const { return &texts_ == &germanTexts(); }

    void onNew();
    void onOpen();
    void onPageSetup();
    void onPrintSetup();
    void onPrint();
    void onPreview();
    void onTabStops();
    void onFont();
    void onPrinterFont();
    void onPageBreak();
    void onScale();
    void onAbout();
    void onFind(bool replacing);
    void onFindNext();

    Installation installation_;
    const Texts& texts_;
    SettingsFile settings_;
    QMdiArea* area_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QLabel* caretPane_ = nullptr;
    std::map<std::string, QLabel*> lockPanes_;
    std::map<std::string, QAction*> actions_;
    std::vector<QAction*> recentActions_;
    FindDialog* findDialog_ = nullptr;
    QObject* lockKeys_ = nullptr;

    bool vectorType_ = false;
    int caretLine_ = 1, caretColumn_ = 1;
    bool previewActive_ = false;
    /// Pages side by side in the print preview, 1 or 2; 0 until the user has chosen.
    int previewPages_ = 0;
    /// The pages as the last printout or preview laid them out.
    std::vector<PrintedPage> printedPages_;
    int childShowState_ = 3, childShowStateRead_ = 3;
    int tabStopSetting_ = 32, tabStopSettingRead_ = 32;
    FontSpec displayFont_, displayFontRead_;
    FontSpec printFont_, printFontRead_;
    int printFontSize_ = 100;
    PageSetup pageSetup_, pageSetupRead_;
    std::vector<std::string> recent_;
    std::string printerName_;
    bool capsLock_ = false, numLock_ = false, scrollLock_ = false;
};

QFont screenFont(const FontSpec& spec);

}  // namespace scribe
