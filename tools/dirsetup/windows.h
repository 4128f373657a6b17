#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tools/dirsetup/setup.h"
#include "tools/dirsetup/texts.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeView;
class QFileSystemModel;

namespace dirsetup {

/// The message boxes, which a test may answer in place of the user.
struct Prompts {
    std::function<void(const std::string& title, const std::string& message)> tell;
    std::function<bool(const std::string& title, const std::string& question)> yesNo;
};
Prompts standardPrompts(QWidget* parent);

/// Asks for the language when the command line does not name it; nothing when the user closes the program.
class LanguageDialog : public QDialog {
public:
    explicit LanguageDialog(QWidget* parent = nullptr);
    std::optional<bool> german() const;

private:
    QRadioButton* german_;
    bool chosen_ = false;
};

/// Chooses an installation's folder (the source) or types the folder to set up (the target).
class FolderDialog : public QDialog {
public:
    enum class Mode { Source, Target };
    FolderDialog(QWidget* parent, const Texts& texts, Prompts& prompts, Mode mode, const std::string& start);
    /// Empty when the user cancelled.
    const std::string& chosen() const { return chosen_; }
    QLineEdit& typed() { return *typed_; }
    QTreeView& folders() { return *folders_; }
    void choose(const std::string& folder);
    void confirm();

private:
    std::string current() const;

    const Texts& texts_;
    Prompts& prompts_;
    Mode mode_;
    QFileSystemModel* model_ = nullptr;
    QTreeView* folders_;
    QLineEdit* typed_;
    std::string chosen_;
};

/// Runs the work and lists each step; its button stops the run, and after the run leads back.
class WorkDialog : public QDialog {
public:
    WorkDialog(QWidget* parent, const Texts& texts, Prompts& prompts, const std::string& source,
               const std::string& target);
    QListWidget& list() { return *list_; }
    QPushButton& button() { return *button_; }
    bool finished() const { return run_.finished(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void list(const std::string& line);
    void next();

    const Texts& texts_;
    Prompts& prompts_;
    QListWidget* list_;
    QPushButton* button_;
    QTimer* pace_;
    TreeSetup run_;
    bool stopped_ = false;
};

/// The tool's window: where from, where to.
class MainDialog : public QDialog {
public:
    MainDialog(const Texts& texts, const StartPaths& start);
    Prompts prompts;

    QLineEdit& source() { return *source_; }
    QLineEdit& target() { return *target_; }
    QPushButton& changeSource() { return *changeSource_; }
    QPushButton& changeTarget() { return *changeTarget_; }
    QPushButton& ok() { return *ok_; }
    QPushButton& close() { return *close_; }
    /// Checks the two folders and, when they will do, runs the work.
    void start();

private:
    void chooseFolder(FolderDialog::Mode mode);

    const Texts& texts_;
    QLineEdit* source_;
    QLineEdit* target_;
    QPushButton* changeSource_;
    QPushButton* changeTarget_;
    QPushButton* ok_;
    QPushButton* close_;
};

}  // namespace dirsetup
