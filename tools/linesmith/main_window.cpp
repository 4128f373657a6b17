#include "tools/linesmith/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <random>

#include "base/code_page.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "formats/path_names.h"
#include "formats/vvor.h"
#include "platform/qt/application.h"
#include "platform/qt/file_names.h"
#include "platform/qt/fitted_message.h"
#include "platform/qt/image.h"
#include "tools/linesmith/views.h"

namespace linesmith {
namespace {

using platform::qt::toQString;

constexpr double designWidth = 640;
constexpr double designHeight = 480;
constexpr platform::PointF pictureStart{201, 130};
const platform::Colour background = surfaceColour;
const platform::Font legendFont{.family = "Arial", .pointSize = 8};
constexpr std::string_view defaultFile = "Vec\\traf_d.vec";
constexpr int systemFolder = 0;
constexpr int newFilesFolder = 5;
constexpr int lastStepCount = 32000;

struct Design {
    QWidget* control;
    QRect rect;
};

std::string textOf(const QLineEdit* box) {
    return box->text().toStdString();
}

/// The object number in a box; a number too large for any file counts as -1, which is refused like any other.
int objectNumberIn(const QLineEdit* box) {
    const double number = base::val(textOf(box));
    return std::abs(number) < 1e9 ? base::toInt(number) : -1;
}

}  // namespace

/// The window's drawing, with the controls standing on it.
class MainWindow::Surface : public QWidget {
public:
    Surface(MainWindow& window) : window_(window) { setAttribute(Qt::WA_OpaquePaintEvent); }
    std::vector<Design> designs;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, platform::qt::imageView(window_.canvas_));
    }
    void resizeEvent(QResizeEvent*) override {
        window_.canvas_.resize({width(), height()}, background);
        window_.placeControls();
    }

private:
    MainWindow& window_;
};

MainWindow::MainWindow(Installation installation)
    : installation_(std::move(installation)),
      random_(static_cast<std::int64_t>(std::random_device{}())),
      interpreter_(vec::dialects::pictureEditor, random_) {
    // It always fills the screen: no buttons to make it smaller or larger.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildControls();
    buildMenus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    surface_ = new Surface(*this);
    setCentralWidget(surface_);
    const auto add = [this](auto* control, const char* name, QRect design) {
        control->setObjectName(name);
        control->setParent(surface_);
        surface_->designs.push_back({control, design});
        return control;
    };
    stepwise_ = add(new QCheckBox("step by step"), "CheckStepwise", {488, 0, 81, 17});
    stepCountLabel_ = add(new QLabel, "LabelStepCount", {592, 0, 41, 17});
    nextStep_ = add(new QPushButton("+1 "), "CommandNextStep", {488, 24, 25, 17});
    tenSteps_ = add(new QPushButton("+10 "), "CommandTenSteps", {520, 24, 33, 17});
    hundredSteps_ = add(new QPushButton("+100"), "Command100Steps", {560, 24, 33, 17});
    lastStep_ = add(new QPushButton("last"), "CommandLastStep", {600, 24, 33, 17});
    resolution_ = add(new QLabel("resolution 640x480"), "LabelResolution", {488, 65, 129, 17});
    adaption_ = add(new QCheckBox("adapt scale to resolution"), "CheckResolutionAdaption", {488, 88, 152, 17});
    scaleLabel_ = add(new QLabel("scale"), "LabelScale", {488, 113, 29, 17});
    scale_ = add(new QLineEdit("4"), "TextScale", {520, 112, 25, 19});
    adapted_ = add(new QLabel("adapted"), "LabelAdapted", {552, 113, 88, 17});
    angleLabel_ = add(new QLabel("angle"), "LabelAngle", {488, 169, 30, 17});
    angle_ = add(new QLineEdit("0"), "TextAngle", {520, 168, 33, 19});
    previous_ = add(new QPushButton("<< F2"), "CommandPreviousPict", {488, 208, 41, 25});
    next_ = add(new QPushButton(" F3 >>"), "CommandNextPict", {536, 208, 41, 25});
    objectNumber_ = add(new QLineEdit("0"), "TextStartObject", {592, 208, 33, 25});
    draw_ = add(new QPushButton("draw   <F5>"), "CommandDraw", {488, 244, 89, 25});
    text_ = add(new QPlainTextEdit, "TextVec", {32, 280, 545, 130});
    warning_ = add(new QLabel("not changeable when step by step marked"), "LabelWarn", {32, 410, 233, 17});

    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QPushButton* button : {nextStep_, tenSteps_, hundredSteps_, lastStep_}) button->setEnabled(false);
    for (QPushButton* button : {nextStep_, tenSteps_, hundredSteps_, lastStep_, previous_, next_, draw_})
        button->setAutoDefault(false);
    adaption_->setChecked(true);
    warning_->hide();

    connect(text_, &QPlainTextEdit::textChanged, this, [this] { showTextAsStored(); });
    connect(stepwise_, &QCheckBox::clicked, this, [this] { onStepwise(); });
    connect(adaption_, &QCheckBox::clicked, this, [this] { onAdaption(); });
    connect(scale_, &QLineEdit::textChanged, this, [this] { onScaleChanged(); });
    connect(nextStep_, &QPushButton::clicked, this, [this] { onStep(1); });
    connect(tenSteps_, &QPushButton::clicked, this, [this] { onStep(10); });
    connect(hundredSteps_, &QPushButton::clicked, this, [this] { onStep(100); });
    connect(lastStep_, &QPushButton::clicked, this, [this] { onStep(lastStepCount); });
    connect(previous_, &QPushButton::clicked, this, [this] { onPicture(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { onPicture(1); });
    connect(draw_, &QPushButton::clicked, this, [this] { onDraw(); });
    connect(objectNumber_, &QLineEdit::editingFinished, this, [this] {
        // After the focus has moved on to another control of this window, so that the message does not fight it;
        // a message box that takes the focus is no move.
        if (objectNumber_->hasFocus()) return;
        QTimer::singleShot(0, this, [this] {
            QWidget* focus = QApplication::focusWidget();
            if (QApplication::activeModalWidget() || !focus || focus == objectNumber_ || !isAncestorOf(focus)) return;
            checkObjectNumber();
        });
    });

    // The window sees the keys before its controls, wherever the focus is.
    const auto key = [this](Qt::Key key, QPushButton* button) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [button] {
            if (button->isEnabled()) button->click();
        });
        addAction(action);
    };
    key(Qt::Key_F2, previous_);
    key(Qt::Key_F3, next_);
    key(Qt::Key_F5, draw_);
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("file");
    file->addAction("open", this, [this] { onOpen(); });
    file->addSeparator();
    file->addAction("save file", this, [this] { onSave(); });
    file->addAction("save file as", this, [this] { onSaveFileAs(); });
    file->addAction("save object as", this, [this] { onSaveObjectAs(); });
    file->addSeparator();
    file->addAction("quit", this, [this] { close(); });
    menuBar()->addAction("showAll", this, [this] { onShowAll(); });
    menuBar()->addAction("info", this, [this] { onInfo(); });
}

void MainWindow::placeControls() {
    const double across = surface_->width() / designWidth;
    const double down = surface_->height() / designHeight;
    for (const Design& design : surface_->designs) {
        const QRect& r = design.rect;
        const int left = static_cast<int>(std::lround(r.x() * across));
        const int top = static_cast<int>(std::lround(r.y() * down));
        const int right = static_cast<int>(std::lround((r.x() + r.width()) * across));
        const int bottom = static_cast<int>(std::lround((r.y() + r.height()) * down));
        // A control is never lower than its text.
        const int height = std::max(bottom - top, design.control->sizeHint().height());
        design.control->setGeometry(
            left, top, right - left,
            qobject_cast<QPlainTextEdit*>(design.control) ? bottom - top : std::min(height, bottom - top + 8));
    }
}

double MainWindow::mapX(double design) const {
    return design * canvas_.width() / designWidth;
}

double MainWindow::mapY(double design) const {
    return design * canvas_.height() / designHeight;
}

platform::Point MainWindow::pictureOrigin() const {
    return {static_cast<int>(std::lround(mapX(pictureStart.x))), static_cast<int>(std::lround(mapY(pictureStart.y)))};
}

bool MainWindow::start() {
    try {
        const std::string folder =
            installation_.vvorFolder.empty() ? std::string() : base::withSeparator(installation_.vvorFolder);
        currentFile_ = folder + "VVOR";
        const formats::VvorSettings settings = formats::ReadVvor(folder, formats::VvorExtent::ForExercises);
        for (int line = 0; line < formats::pathCount; ++line) dirs_[line] = settings.paths[static_cast<size_t>(line)];
        dirs_[formats::pathCount] = settings.languageCode;
        // The file chooser and its question before a file is replaced speak the language of the program's questions.
        platform::qt::translateToolkit(german() ? "de" : "en");
        document_.page = settings.codePage();
        currentFile_ = base::joinPath(dirs_[systemFolder], "stdvga16");
        colours_ = Colours::read(dirs_[systemFolder]);
        currentFile_ = base::joinPath(dirs_[systemFolder], std::string(defaultFile));
        if (base::fileExists(currentFile_)) {
            trafficFile_ = true;
            document_ = loadDocument(currentFile_, document_.page);
            colours_.useHeader(document_.file.options());
            saved_ = document_.file;
            fileLoaded_ = true;
        }
    } catch (const base::Error& error) {
        end("linesmith:load", error);
        return false;
    }
    updateTitle();
    resolution_->setText(QString("resolution %1x%2").arg(installation_.screen.width).arg(installation_.screen.height));
    showObject(0);
    onScaleChanged();
    QTimer::singleShot(0, this, [this] { activated(); });
    return true;
}

void MainWindow::end(std::string_view place, const base::Error& error) {
    report(place, error, currentFile_);
    finish(1);
}

void MainWindow::report(std::string_view place, const base::Error& error, const std::string& file) {
    platform::qt::showFitted(this, QMessageBox::Critical, "Fehler", toQString(errorReport(place, error, file)),
                             QMessageBox::Ok);
}

void MainWindow::finish(int code) {
    ended_ = true;
    hide();
    // Before the event loop runs, main sees that the program has ended.
    if (QThread::currentThread()->loopLevel() > 0) QApplication::exit(code);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (ended_) return event->accept();
    endWaitingDrawing();
    if (!mayDropChanges()) return event->ignore();
    // The last window closed ends the program.
    ended_ = true;
    event->accept();
}

bool MainWindow::unsaved() const {
    if (!fileLoaded_) return false;
    // What the box holds counts only for an object that it can be taken into.
    const bool boxEdited = current_ >= 0 && current_ <= document_.lastObject() && text_->toPlainText() != shownText_;
    return boxEdited || !sameLines(document_.file, saved_);
}

bool MainWindow::mayDropChanges() {
    if (!unsaved()) return true;
    const SaveQuestion question = saveQuestion(dirs_[formats::pathCount], base::fileNameOf(currentFile_));
    QMessageBox box(QMessageBox::Warning, "linesmith", toQString(question.text), QMessageBox::NoButton, this);
    QAbstractButton* yes = box.addButton(toQString(question.yes), QMessageBox::YesRole);
    box.addButton(toQString(question.no), QMessageBox::NoRole);
    QAbstractButton* cancel = box.addButton(toQString(question.cancel), QMessageBox::RejectRole);
    box.setDefaultButton(static_cast<QPushButton*>(yes));
    box.setEscapeButton(cancel);
    platform::qt::execFitted(box);
    if (!box.clickedButton() || box.clickedButton() == cancel) return false;
    if (box.clickedButton() != yes) return true;
    // As "save file" does: what the box holds is part of the file.
    takeTextBox();
    return write(currentFile_, true);
}

void MainWindow::activated() {
    if (!stepwise_->isChecked()) drawObject();
}

void MainWindow::updateTitle() {
    // Without the sign file at the start, no file is open and none is named.
    setWindowTitle(toQString(
        linesmith::windowTitle(fileLoaded_ ? std::optional<std::string>(currentFile_) : std::nullopt, lastObject())));
}

int MainWindow::lastObject() const {
    return fileLoaded_ ? document_.lastObject() : 0;
}

void MainWindow::beep() {
    ++beeps_;
    QApplication::beep();
}

std::optional<std::string> MainWindow::chooseFile(bool forSaving, const std::string& preset) {
    platform::qt::FileChooser dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({"Pictures (*.vec *.VEC)", "All files (*)"});
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const std::string host = base::resolvePath(preset);
    dialog.setDirectory(toQString(base::folderOf(host)));
    dialog.selectFile(toQString(base::fileNameOf(host)));
    if (forSaving) dialog.setRefused([this](const std::string& path) { return !refusalOf(path).empty(); });
    dialog.setCauseOf([this](int error) { return formats::fileFailureCause(error, german()); });
    dialog.exec();
    return dialog.chosenPath();
}

// A stepwise drawing that waits shares the interpreter with every command, so each command ends it first.
void MainWindow::endWaitingDrawing() {
    if (!steps_) return;
    steps_.reset();
    stepCount_ = 0;
    lastStop_ = 0;
}

void MainWindow::onOpen() {
    endWaitingDrawing();
    const auto chosen = chooseFile(false, currentFile_);
    if (!chosen || !base::contains(base::upper(*chosen), ".VEC")) return;
    openFile(*chosen);
}

bool MainWindow::openFile(const std::string& path) {
    endWaitingDrawing();
    Document loaded;
    Colours colours = colours_;
    try {
        loaded = loadDocument(path, document_.page);
        colours.useHeader(loaded.file.options());
    } catch (const base::Error& error) {
        report("linesmith:M_open", error, path);
        // The program ends, but the changes of the file that is open are not dropped unasked; a user who keeps them
        // goes on with it.
        if (mayDropChanges()) finish(1);
        return false;
    }
    if (!mayDropChanges()) return false;
    currentFile_ = path;
    trafficFile_ = isTrafficFile(path);
    colours_ = colours;
    document_ = std::move(loaded);
    saved_ = document_.file;
    fileLoaded_ = true;
    updateTitle();
    if (stepwise_->isChecked()) {
        stepwise_->setChecked(false);
        onStepwise();
    }
    for (QPushButton* button : {nextStep_, tenSteps_, hundredSteps_, lastStep_}) button->setEnabled(false);
    onScaleChanged();
    showObject(0);
    text_->moveCursor(QTextCursor::Start);
    drawObject();
    return true;
}

void MainWindow::showObject(int object) {
    current_ = object;
    const bool exists = fileLoaded_ && object >= 0 && object <= document_.lastObject();
    text_->setPlainText(exists ? toQString(document_.objectText(object)) : QString());
    shownText_ = text_->toPlainText();
    objectNumber_->setText(QString::number(object));
}

void MainWindow::takeTextBox() {
    if (!fileLoaded_ || current_ < 0 || current_ > document_.lastObject()) return;
    if (!document_.takeText(current_, text_->toPlainText().toStdString())) {
        // What stood after the end line is not part of the object: the box shows what is.
        text_->setPlainText(toQString(document_.objectText(current_)));
    }
    shownText_ = text_->toPlainText();
}

void MainWindow::keepTextBox() {
    // Only what was typed: an object taken again unchanged could still differ from the file as it was read.
    if (text_->toPlainText() != shownText_) takeTextBox();
}

void MainWindow::showTextAsStored() {
    const QString text = text_->document()->toRawText();
    QTextCursor cursor(text_->document());
    bool editing = false;
    for (qsizetype end = text.size(); end > 0;) {
        qsizetype start = end - 1;
        if (start > 0 && text[start].isLowSurrogate() && text[start - 1].isHighSurrogate()) --start;
        const char32_t character = QStringView(text).mid(start, end - start).toUcs4().front();
        const bool lineEnd = character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
        if (!lineEnd && !base::encodeCharacter(character, document_.page)) {
            // The replacement changes the text again, and finds nothing left to replace.
            if (!std::exchange(editing, true)) cursor.beginEditBlock();
            cursor.setPosition(static_cast<int>(start));
            cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
            cursor.insertText(toQString(base::storedForm(character, document_.page)));
        }
        end = start;
    }
    if (editing) cursor.endEditBlock();
}

bool MainWindow::write(const std::string& path, bool wholeFile) {
    try {
        if (wholeFile) {
            saveDocument(document_, path);
            // Saved under another name too: the work is kept, and the question at the end would only repeat it.
            saved_ = document_.file;
        } else {
            saveObject(document_, current_, path);
        }
        return true;
    } catch (const base::Error& error) {
        // The report names the file; the cause is said in the user's language too.
        platform::qt::showFitted(
            this, QMessageBox::Critical, "Fehler",
            toQString(errorReport("linesmith:save", error, path) + "\n" + formats::fileFailureCause(error, german())),
            QMessageBox::Ok);
        return false;
    }
}

bool MainWindow::german() const {
    return dirs_[formats::pathCount] == "D";
}

std::string MainWindow::refusalOf(const std::string& path) const {
    // The exercises name their picture files in the code page: a letter that it lacks would name another file.
    return formats::unstorablePathMessage(path, document_.page, german(), formats::PathSpelling::Host);
}

bool MainWindow::mayWriteAt(const std::string& path) {
    const std::string refusal = refusalOf(path);
    if (refusal.empty()) return true;
    QMessageBox box(QMessageBox::Warning, "linesmith", toQString(refusal), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    platform::qt::execFitted(box);
    return false;
}

void MainWindow::onSave() {
    endWaitingDrawing();
    if (!fileLoaded_) return;
    takeTextBox();
    write(currentFile_, true);
}

void MainWindow::onSaveFileAs() {
    endWaitingDrawing();
    if (!fileLoaded_) return;
    const auto chosen = chooseFile(true, dirs_[newFilesFolder] + "NewFile.vec");
    if (!chosen || !mayWriteAt(*chosen)) return;
    takeTextBox();
    write(*chosen, true);
}

void MainWindow::onSaveObjectAs() {
    endWaitingDrawing();
    if (!fileLoaded_ || current_ > document_.lastObject()) return;
    const auto chosen = chooseFile(true, dirs_[newFilesFolder] + "Object" + std::to_string(current_) + ".vec");
    if (!chosen || !mayWriteAt(*chosen)) return;
    takeTextBox();
    write(*chosen, false);
}

void MainWindow::onShowAll() {
    endWaitingDrawing();
    if (!fileLoaded_) return;
    const double basic = base::val(textOf(scale_));
    AllObjectsView view(this,
                        {.document = &document_,
                         .palette = colours_.current,
                         .grid = showsGrid(currentFile_, document_.file),
                         .scale = viewScale(basic, installation_.screen, adaption_->isChecked()),
                         .angle = base::val(textOf(angle_)),
                         .screen = installation_.screen},
                        interpreter_);
    view.exec();
    activated();
}

void MainWindow::onInfo() {
    endWaitingDrawing();
    InfoWindow info(this);
    info.exec();
    activated();
}

bool MainWindow::refusedObject(int object) {
    if (object >= 0 && object <= lastObject()) return false;
    platform::qt::showFitted(this, QMessageBox::Information, "linesmith",
                             toQString("maximum Object No is " + base::str(lastObject())), QMessageBox::Ok);
    beep();
    objectNumber_->setFocus();
    return true;
}

void MainWindow::checkObjectNumber() {
    refusedObject(objectNumberIn(objectNumber_));
}

void MainWindow::onDraw() {
    endWaitingDrawing();
    const int object = objectNumberIn(objectNumber_);
    if (refusedObject(object)) return;
    if (object == current_) {
        takeTextBox();
    } else {
        keepTextBox();
        showObject(object);
    }
    drawObject();
}

void MainWindow::onPicture(int step) {
    endWaitingDrawing();
    const int object = current_ + step;
    if (object < 0 || object > lastObject()) {
        beep();
        return;
    }
    keepTextBox();
    showObject(object);
    drawObject();
}

void MainWindow::onScaleChanged() {
    if (!adaption_->isChecked()) return;
    const double basic = base::val(textOf(scale_));
    // A number beyond any scale is refused when drawing; until then the adapted scale stays as it was.
    if (std::abs(basic) > 1e6) return;
    scaleValue_ = adaptScale(basic, installation_.screen, trafficFile_);
    adapted_->setText(toQString("adapted " + base::numberText(scaleValue_)));
    adapted_->show();
}

void MainWindow::onAdaption() {
    if (adaption_->isChecked()) {
        onScaleChanged();
    } else {
        scaleValue_ = base::val(textOf(scale_));
        adapted_->hide();
    }
    drawObject();
}

void MainWindow::onStepwise() {
    const bool on = stepwise_->isChecked();
    for (QPushButton* button : {nextStep_, tenSteps_, hundredSteps_, lastStep_}) button->setEnabled(on);
    for (QWidget* control : std::initializer_list<QWidget*>{next_, previous_, draw_, adaption_, scale_, angle_})
        control->setEnabled(!on);
    text_->setReadOnly(on);
    warning_->setVisible(on);
    if (on) {
        endWaitingDrawing();
        canvas_.clear(background);
        surface_->update();
        text_->moveCursor(QTextCursor::Start);
        text_->setFocus();
    } else {
        stepCountLabel_->clear();
        // A drawing that waits runs on to its end.
        if (steps_) advance();
    }
}

void MainWindow::onStep(int steps) {
    stepsToGo_ = steps;
    if (!steps_) {
        drawObject();
    } else {
        advance();
    }
}

void MainWindow::drawLegend() {
    for (int slot = 0; slot < 16; ++slot) {
        const double top = mapY(250 + 10 * slot);
        canvas_.fillBox({mapX(4), top}, {mapX(14), mapY(260 + 10 * slot)}, colours_.current[static_cast<size_t>(slot)]);
        // Beside the box, where the number can be read on every colour.
        canvas_.drawText({mapX(16), top}, std::to_string(slot), legendFont, platform::colours::black);
    }
}

void MainWindow::drawObject() {
    endWaitingDrawing();
    const double basic = base::val(textOf(scale_));
    if (!adaption_->isChecked()) scaleValue_ = basic;
    if (basic < 1 || basic > 30) {
        platform::qt::showFitted(this, QMessageBox::Information, "linesmith", "scale value 1...30", QMessageBox::Ok);
        return;
    }
    if (!fileLoaded_ || current_ > document_.lastObject()) return;
    canvas_.clear(background);
    drawLegend();
    const platform::Point origin = pictureOrigin();
    steps_ = interpreter_.begin(canvas_, vec::Picture(document_.commands(current_)), colours_.current,
                                {.at = {static_cast<double>(origin.x), static_cast<double>(origin.y)},
                                 .colour = 15,
                                 .scale = scaleValue_,
                                 .angle = base::val(textOf(angle_))});
    advance();
}

void MainWindow::advance() {
    try {
        for (;;) {
            const bool stopping = stepwise_->isChecked();
            if (!steps_->next()) {
                if (stopping) {
                    stepCountLabel_->setText(QString::number(stepCount_));
                    const int end = static_cast<int>(document_.commands(current_).size());
                    QTextCursor caret = text_->textCursor();
                    caret.setPosition(caretBefore(text_->toPlainText().toStdString(), end));
                    text_->setTextCursor(caret);
                    text_->setFocus();
                }
                endWaitingDrawing();
                break;
            }
            if (!stopping) continue;
            ++stepCount_;
            if (stepCount_ == lastStop_ + stepsToGo_) {
                QTextCursor caret = text_->textCursor();
                caret.setPosition(caretBefore(text_->toPlainText().toStdString(), steps_->readPosition()));
                text_->setTextCursor(caret);
                text_->setFocus();
                stepCountLabel_->setText(QString::number(stepCount_));
                lastStop_ = stepCount_;
                break;
            }
        }
    } catch (const base::Error&) {
        pictureFault();
    }
    surface_->update();
}

void MainWindow::pictureFault() {
    steps_.reset();
    surface_->update();
    reportPictureFault(this);
    for (QPushButton* button : {nextStep_, tenSteps_, hundredSteps_, lastStep_}) button->setEnabled(false);
    for (QPushButton* button : {previous_, next_, draw_}) button->setEnabled(true);
}

}  // namespace linesmith
