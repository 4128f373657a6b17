#include "tools/dirsetup/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "base/code_page.h"
#include "base/path.h"
#include "base/text.h"
#include "formats/path_names.h"
#include "platform/qt/application.h"
#include "platform/qt/fitted_message.h"

namespace dirsetup {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

Prompts standardPrompts(QWidget* parent) {
    // As plain text: a folder's name may hold what the toolkit would take for markup and not show.
    const auto ask = [parent](QMessageBox::Icon icon, const std::string& title, const std::string& text,
                              QMessageBox::StandardButtons buttons) {
        QMessageBox box(icon, q(title), q(text), buttons, parent);
        box.setTextFormat(Qt::PlainText);
        return platform::qt::execFitted(box);
    };
    return {
        .tell = [ask](const std::string& title,
                      const std::string& message) { ask(QMessageBox::Information, title, message, QMessageBox::Ok); },
        .yesNo =
            [ask](const std::string& title, const std::string& question) {
                return ask(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No) ==
                       QMessageBox::Yes;
            }};
}

LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent) {
    const LanguageTexts texts;
    setWindowTitle(q(texts.caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(q(texts.prompt), this));
    german_ = new QRadioButton(q(texts.german), this);
    auto* english = new QRadioButton(q(texts.english), this);
    german_->setChecked(true);
    layout->addWidget(german_);
    layout->addWidget(english);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(q(texts.ok), this);
    auto* close = new QPushButton(q(texts.close), this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        chosen_ = true;
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<bool> LanguageDialog::german() const {
    if (!chosen_) return std::nullopt;
    return german_->isChecked();
}

FolderDialog::FolderDialog(QWidget* parent, const Texts& texts, Prompts& prompts, Mode mode, const std::string& start)
    : QDialog(parent), texts_(texts), prompts_(prompts), mode_(mode) {
    setWindowTitle(q(mode == Mode::Source ? texts.sourceCaption : texts.targetCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(q(mode == Mode::Source ? texts.sourceHint : texts.targetHint), this));
    folders_ = new QTreeView(this);
    typed_ = new QLineEdit(this);
    if (mode == Mode::Source) {
        model_ = new QFileSystemModel(this);
        model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
        model_->setRootPath("/");
        folders_->setModel(model_);
        for (int column = 1; column < model_->columnCount(); ++column) folders_->hideColumn(column);
        folders_->header()->hide();
        folders_->setMinimumSize(420, 300);
        choose(start);
        typed_->hide();
    } else {
        folders_->hide();
        typed_->setText(q(start));
        typed_->setMinimumWidth(420);
    }
    layout->addWidget(folders_);
    layout->addWidget(typed_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton(q(texts.cancel), this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
    // Esc presses Cancel as well.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FolderDialog::choose(const std::string& folder) {
    if (!model_) return;
    const QModelIndex index = model_->index(q(folder));
    folders_->setCurrentIndex(index);
    folders_->scrollTo(index);
}

std::string FolderDialog::current() const {
    return model_ ? model_->filePath(folders_->currentIndex()).toStdString() : "";
}

void FolderDialog::confirm() {
    if (mode_ == Mode::Source) {
        const std::string folder = current();
        if (!holdsInstallation(folder)) {
            prompts_.tell("", texts_.noInstallationOn + folder + "!");
            return;
        }
        chosen_ = folder;
    } else {
        chosen_ = typed_->text().trimmed().toStdString();
    }
    accept();
}

WorkDialog::WorkDialog(QWidget* parent, const Texts& texts, Prompts& prompts, const std::string& source,
                       const std::string& target)
    : QDialog(parent),
      texts_(texts),
      prompts_(prompts),
      list_(new QListWidget(this)),
      button_(new QPushButton(q(texts.cancel), this)),
      pace_(new QTimer(this)),
      run_(source, target, texts,
           {.list = [this](const std::string& line) { list(line); },
            .ask = [this](const std::string& question) { return prompts_.yesNo("dirsetup", question); },
            .stop =
                [this](const std::string& message) {
                    stopped_ = true;
                    prompts_.tell("dirsetup", message);
                    reject();
                },
            .end =
                [this](const std::string& message) {
                    stopped_ = true;
                    prompts_.tell("Dirsetup", message);
                    QApplication::exit(1);
                }}) {
    // Named like the main window, whose work it shows.
    setWindowTitle(q(texts.caption));
    auto* layout = new QVBoxLayout(this);
    // Wide enough for a copy line's two paths, and in fixed pitch, so that the labelled paths line up.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    list_->setMinimumSize(std::min(1100, screen.width() * 9 / 10), std::min(420, screen.height() * 6 / 10));
    layout->addWidget(list_);
    layout->addWidget(button_, 0, Qt::AlignRight);
    connect(button_, &QPushButton::clicked, this, [this] {
        run_.cancel();
        accept();
    });
    // A step at each turn of the event loop, so that the button can stop the run between two steps.
    pace_->setInterval(0);
    connect(pace_, &QTimer::timeout, this, [this] { next(); });
}

void WorkDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!run_.finished() && !stopped_) pace_->start();
}

void WorkDialog::closeEvent(QCloseEvent* event) {
    run_.cancel();
    pace_->stop();
    QDialog::closeEvent(event);
}

void WorkDialog::next() {
    if (stopped_ || !run_.step()) {
        pace_->stop();
        return;
    }
    if (run_.finished() && !stopped_) {
        pace_->stop();
        button_->setText(q(texts_.continueWord));
    }
}

void WorkDialog::list(const std::string& line) {
    list_->addItem(q(line));
    if (list_->count() > 1) list_->setCurrentRow(list_->count() - 1);
}

MainDialog::MainDialog(const Texts& texts, const StartPaths& start) : texts_(texts) {
    prompts = standardPrompts(this);
    setWindowTitle(q(texts.caption));
    // The questions' Yes and No speak the window's language.
    platform::qt::translateToolkit(&texts == &textsFor(true) ? "de" : "en");
    auto* layout = new QVBoxLayout(this);
    const auto group = [&](const std::string& caption, const std::string& path, QLineEdit*& edit,
                           QPushButton*& change) {
        auto* frame = new QGroupBox(q(caption), this);
        auto* row = new QHBoxLayout(frame);
        edit = new QLineEdit(q(path), frame);
        edit->setMinimumWidth(420);
        change = new QPushButton(q(texts.change), frame);
        row->addWidget(edit, 1);
        row->addWidget(change);
        layout->addWidget(frame);
    };
    group(texts.source, start.source, source_, changeSource_);
    group(texts.target, start.target, target_, changeTarget_);
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton("OK", this);
    close_ = new QPushButton(q(texts.close), this);
    ok_->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    connect(changeSource_, &QPushButton::clicked, this, [this] { chooseFolder(FolderDialog::Mode::Source); });
    connect(changeTarget_, &QPushButton::clicked, this, [this] { chooseFolder(FolderDialog::Mode::Target); });
    connect(ok_, &QPushButton::clicked, this, [this] { this->start(); });
    // Esc and Close end the program.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

void MainDialog::chooseFolder(FolderDialog::Mode mode) {
    const bool forSource = mode == FolderDialog::Mode::Source;
    FolderDialog dialog(this, texts_, prompts, mode, (forSource ? source_ : target_)->text().toStdString());
    dialog.exec();
    if (dialog.chosen().empty()) return;
    if (forSource) {
        source_->setText(q(dialog.chosen()));
    } else {
        target_->setText(q(shortenPath(dialog.chosen())));
    }
}

void MainDialog::start() {
    const std::string typedSource = base::withoutSeparator(source_->text().trimmed().toStdString());
    if (!holdsInstallation(typedSource)) {
        prompts.tell("Dirsetup", texts_.noInstallationOn + typedSource + "!\"");
        return;
    }
    // The settings of the new folder point into the source, in the spelling of the drive, which the field shows.
    const std::string source = hostSpelling(typedSource);
    if (q(source) != source_->text()) source_->setText(q(source));
    // The settings name both folders in their code page: a letter that it lacks would be stored as another one, and
    // the settings would name a folder that is not the one made.
    const base::CodePage page = pageOfInstallation(source);
    const std::string typed = target_->text().toStdString();
    const std::string target = shortenPath(typed);
    // The typed name first, as the user knows it; then the spelling of the drive, which is what is stored.
    for (const std::string& folder : {source, base::trim(typed), target}) {
        const std::string refusal = formats::unstorablePathMessage(folder, page, &texts_ == &textsFor(true));
        if (refusal.empty()) continue;
        prompts.tell("Dirsetup", refusal);
        return;
    }
    // The field shows the path as it is made; the message comes only where a name lost letters or blanks.
    if (q(target) != target_->text()) target_->setText(q(target));
    if (isShortened(typed)) prompts.tell("Dirsetup", texts_.targetShortened);
    // Another spelling of the source's folder is the source too.
    if (sameFolder(source, target)) {
        prompts.tell("Dirsetup", texts_.invalidTarget);
        return;
    }
    WorkDialog work(this, texts_, prompts, source, target);
    work.exec();
}

}  // namespace dirsetup
