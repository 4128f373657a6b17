#include "tools/mazegen/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/number.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "formats/path_names.h"
#include "platform/qt/application.h"
#include "platform/qt/file_names.h"
#include "platform/qt/fitted_message.h"
#include "tools/mazegen/error_box.h"
#include "tools/mazegen/preview.h"

namespace mazegen {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QComboBox* sizeChoice(QWidget* parent, int lowest, int highest, int shown) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    for (int size = lowest; size <= highest; size += 2) box->addItem(QString::number(size));
    box->setEditText(QString::number(shown));
    return box;
}

}  // namespace

MainWindow::MainWindow(const Texts& texts, const Folders& folders)
    : texts_(texts), folders_(folders), list_(folders.gatheredList) {
    setWindowTitle(q(texts.caption));
    // The file chooser and its questions speak the window's language.
    platform::qt::translateToolkit(&texts == &germanTexts() ? "de" : "en");
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    rows_ = sizeChoice(page, fewestRows, mostRows, 12);
    columns_ = sizeChoice(page, fewestColumns, mostColumns, 15);
    generate_ = new QPushButton(q(texts.generate), page);
    count_ = new QLabel(page);
    // A failed save names the file, whose name may be wider than the window.
    message_ = new platform::qt::WrappingLabel(page);
    grid->addWidget(new QLabel(q(texts.rows), page), 0, 0);
    grid->addWidget(rows_, 0, 1);
    grid->addWidget(new QLabel(q(texts.columns), page), 1, 0);
    grid->addWidget(columns_, 1, 1);
    grid->addWidget(generate_, 2, 0, 1, 2);
    grid->addWidget(count_, 3, 0, 1, 2);
    // Below the controls, as far down as the window reaches: a message longer than that scrolls there.
    auto* messageArea = new QScrollArea(page);
    messageArea->setFrameShape(QFrame::NoFrame);
    messageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    messageArea->setWidgetResizable(true);
    messageArea->viewport()->setAutoFillBackground(false);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageArea->setWidget(message_);
    grid->addWidget(messageArea, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    setCentralWidget(page);

    QMenu* file = menuBar()->addMenu(q(texts.fileMenu));
    file->addAction(q(texts.startAnew), this, [this] { startAnew(); });
    file->addAction(q(texts.saveAs), this, [this] { saveAs(); });
    file->addSeparator();
    file->addAction(q(texts.quit), this, [this] { quit(); });
    connect(generate_, &QPushButton::clicked, this, [this] { generate(); });
    showCount();

    prompts.saveFile = [this](const std::string& proposed) -> std::optional<std::string> {
        // The dialog takes a name in the folder that it shows, so it opens in the proposed file's folder and
        // proposes the bare name: a relative path in the name box would be taken relative to that folder again.
        const QFileInfo file(q(proposed));
        platform::qt::FileChooser dialog(this, q(texts_.saveAs).remove('&'), file.absolutePath(), q(texts_.listFilter));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(file.fileName());
        dialog.setRefused([this](const std::string& path) { return !refusalOf(path).empty(); });
        dialog.exec();
        return dialog.chosenPath();
    };
    prompts.yesNo = [this](const std::string& question) {
        return platform::qt::showFitted(this, QMessageBox::Question, q(texts_.title), q(question),
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    prompts.tell = [this](const std::string& message) {
        // As plain text: a path may hold what the toolkit would take for markup and not show.
        QMessageBox box(QMessageBox::Information, q(texts_.title), q(message), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        platform::qt::execFitted(box);
    };
    prompts.showPreview = [](Preview& preview) {
        preview.exec();
        return preview.accepted();
    };
}

void MainWindow::showFilling() {
    if (const QScreen* shown = screen()) {
        const QRect area = shown->availableGeometry();
        // The controls stand where they stand on a 640 x 480 screen, at the same share of the screen.
        const double factor = std::min(area.width() / 640.0, area.height() / 480.0);
        QFont font = this->font();
        font.setPixelSize(std::max(11, static_cast<int>(std::lround(11 * factor))));
        setFont(font);
        menuBar()->setFont(font);
        auto* grid = static_cast<QGridLayout*>(centralWidget()->layout());
        const auto scaled = [factor](int pixels) { return static_cast<int>(std::lround(pixels * factor)); };
        grid->setContentsMargins(scaled(216), scaled(32), scaled(32), scaled(32));
        grid->setVerticalSpacing(scaled(12));
        grid->setHorizontalSpacing(scaled(16));
        rows_->setMinimumWidth(scaled(57));
        columns_->setMinimumWidth(scaled(57));
        generate_->setMinimumWidth(scaled(113));
        // Also where no window manager maximises it.
        setGeometry(area);
    }
    showMaximized();
}

void MainWindow::showCount() {
    // The count as a number text of its own, which has a blank before a positive number.
    const int count = list_.acceptedCount();
    count_->setText(q(texts_.acceptedSoFar + (count > 0 ? " " : "") + std::to_string(count)));
}

std::optional<int> MainWindow::chosen(QComboBox& box) const {
    bool whole = false;
    const int size = box.currentText().trimmed().toInt(&whole);
    if (!whole) return std::nullopt;
    return size;
}

void MainWindow::generate() {
    const std::optional<int> rows = chosen(*rows_);
    const std::optional<int> columns = chosen(*columns_);
    // A size the grid cannot hold is refused here rather than ending the program.
    if (!rows || !columns || !sizeFits(*columns, *rows)) {
        prompts.tell(texts_.sizeRefused);
        return;
    }
    formats::MazeGrid maze;
    try {
        maze = list_.generate(*columns, *rows);
    } catch (const std::exception& error) {
        reportError("form2:Mazegen", error, "");
        ended_ = true;
        QApplication::exit(1);
        return;
    }
    Preview preview(this, texts_, maze);
    if (!prompts.showPreview(preview)) return;
    try {
        list_.accept(maze);
    } catch (const base::Error& error) {
        message_->setWholeText(q(texts_.saveFailed + "\n" + list_.path() + "\n" +
                                 formats::fileFailureCause(error, &texts_ == &germanTexts())));
        return;
    }
    showCount();
}

void MainWindow::startAnew() {
    // The generator goes on with its sequence, so mazes dropped here cannot be made again.
    if (list_.unsaved() && prompts.yesNo(texts_.askSave) && !saveAs()) return;
    try {
        list_.startAnew();
    } catch (const base::Error& error) {
        // The mazes stay gathered, and are counted, until the list can be begun anew.
        message_->setWholeText(q(notDeleted(error)));
        return;
    }
    message_->clear();
    showCount();
}

std::string MainWindow::notDeleted(const base::Error& error) const {
    return texts_.listNotDeleted + "\n" + list_.path() + "\n" +
           formats::fileFailureCause(error, &texts_ == &germanTexts());
}

std::string MainWindow::refusalOf(const std::string& path) const {
    // The maze exercises name their list files in the code page: a letter that it lacks would name another file.
    return formats::unstorablePathMessage(path, base::oemPage(folders_.languageCode), &texts_ == &germanTexts(),
                                          formats::PathSpelling::Host);
}

bool MainWindow::saveAs() {
    if (!list_.holdsMazes()) {
        prompts.tell(texts_.nothingAccepted);
        return false;
    }
    const std::optional<std::string> target = prompts.saveFile(folders_.defaultListFile);
    if (!target) return false;
    const bool german = &texts_ == &germanTexts();
    const std::string refusal = refusalOf(*target);
    if (!refusal.empty()) {
        prompts.tell(refusal);
        return false;
    }
    try {
        list_.saveTo(*target);
        message_->clear();
        return true;
    } catch (const base::Error& error) {
        message_->setWholeText(q(texts_.saveFailed + "\n" + *target + "\n" + formats::fileFailureCause(error, german)));
        return false;
    }
}

void MainWindow::quit() {
    if (list_.unsaved() && prompts.yesNo(texts_.askSave)) {
        saveAs();
        return;
    }
    try {
        list_.close();
    } catch (const base::Error& error) {
        // The list stays; the next start gathers its own mazes behind those it holds.
        prompts.tell(notDeleted(error));
    }
    ended_ = true;
    QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window is the same as the menu's end, question included.
    if (!ended_) quit();
    if (ended_) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace mazegen
