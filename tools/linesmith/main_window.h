#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "base/random.h"
#include "platform/canvas.h"
#include "tools/linesmith/document.h"
#include "vector/interpreter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace linesmith {

struct Installation {
    /// The folder that holds "VVOR", as the command line gives it.
    std::string vvorFolder;
    /// The screen that the pictures' scales are adapted to.
    platform::Size screen{640, 480};
};

/// The picture editor's window: one object as text and as its drawing.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Installation installation);
    ~MainWindow() override;

    /// Reads the settings, the colours and the default file. False when that failed: the failure has been reported
    /// and the program ends.
    bool start();
    /// Opens a file as the open command does after its dialog. False when it is not opened: it could not be loaded
    /// (reported; the program ends unless the user keeps the changes of the open file), or the user kept them.
    bool openFile(const std::string& path);
    /// Whether a failure has ended the program.
    bool ended() const { return ended_; }

    const Document& document() const { return document_; }
    bool fileLoaded() const { return fileLoaded_; }
    int currentObject() const { return current_; }
    double scaleValue() const { return scaleValue_; }
    const platform::Canvas& canvas() const { return canvas_; }
    /// Where pictures start on the surface, in its pixels.
    platform::Point pictureOrigin() const;
    int beeps() const { return beeps_; }

protected:
    /// The window's cross and Alt+F4 end the program as the menu's quit does, asking first when changes are unsaved.
    void closeEvent(QCloseEvent* event) override;

private:
    class Surface;

    void buildControls();
    void buildMenus();
    void placeControls();
    /// The window has become the program's active one: its object is drawn again.
    void activated();
    void end(std::string_view place, const base::Error& error);
    void report(std::string_view place, const base::Error& error, const std::string& file);
    void finish(int code);
    /// Whether the file held, or the text box, differs from what was last read or saved.
    bool unsaved() const;
    /// Before the changes would be dropped: asks whether to save them. False when the user cancels, or the save
    /// failed.
    bool mayDropChanges();

    // Commands
    void onOpen();
    void onSave();
    void onSaveFileAs();
    void onSaveObjectAs();
    void onShowAll();
    void onInfo();
    void onDraw();
    void onPicture(int step);
    void onStep(int steps);
    void onStepwise();
    void onAdaption();
    void onScaleChanged();
    void checkObjectNumber();

    // Helpers
    bool refusedObject(int object);
    void showObject(int object);
    void takeTextBox();
    /// Before another object is shown: what was typed into the text box is taken into the object shown, as "draw"
    /// takes it, so that moving on never drops it.
    void keepTextBox();
    /// What is typed or pasted into the text box is shown as the file's code page will store it.
    void showTextAsStored();
    void drawObject();
    void drawLegend();
    void advance();
    void endWaitingDrawing();
    void pictureFault();
    void beep();
    void updateTitle();
    int lastObject() const;
    std::optional<std::string> chooseFile(bool forSaving, const std::string& preset);
    bool write(const std::string& path, bool wholeFile);
    /// Refuses, with a message, a chosen path that the code page cannot hold.
    bool mayWriteAt(const std::string& path);
    /// Why the suite's files cannot name the path, or nothing where they can.
    std::string refusalOf(const std::string& path) const;
    bool german() const;
    double mapX(double design) const;
    double mapY(double design) const;

    Installation installation_;
    std::string dirs_[16];
    std::string currentFile_;
    Document document_;
    /// The lines as they were last read or written whole.
    vec::RawVecFile saved_;
    /// What the text box held when it was last filled or taken.
    QString shownText_;
    Colours colours_;
    bool fileLoaded_ = false;
    bool trafficFile_ = false;
    int current_ = 0;
    double scaleValue_ = 4;
    bool ended_ = false;
    int beeps_ = 0;

    base::Random random_;
    vec::Interpreter interpreter_;
    platform::Canvas canvas_;
    std::unique_ptr<vec::Steps> steps_;
    int stepCount_ = 0;
    int lastStop_ = 0;
    int stepsToGo_ = 0;

    Surface* surface_ = nullptr;
    QCheckBox* stepwise_ = nullptr;
    QLabel* stepCountLabel_ = nullptr;
    QPushButton* nextStep_ = nullptr;
    QPushButton* tenSteps_ = nullptr;
    QPushButton* hundredSteps_ = nullptr;
    QPushButton* lastStep_ = nullptr;
    QLabel* resolution_ = nullptr;
    QCheckBox* adaption_ = nullptr;
    QLabel* scaleLabel_ = nullptr;
    QLineEdit* scale_ = nullptr;
    QLabel* adapted_ = nullptr;
    QLabel* angleLabel_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLineEdit* objectNumber_ = nullptr;
    QPushButton* draw_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QLabel* warning_ = nullptr;
};

}  // namespace linesmith
