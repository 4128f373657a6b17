#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>
#include <string>

#include "platform/qt/fitted_message.h"
#include "tools/mazegen/maze_list.h"
#include "tools/mazegen/texts.h"

namespace base {
class Error;
}

class QComboBox;
class QLabel;
class QPushButton;

namespace mazegen {

class Preview;

/// The tool's one window: the size of the next maze, the count of mazes accepted, and the list in a menu.
class MainWindow : public QMainWindow {
public:
    MainWindow(const Texts& texts, const Folders& folders);

    /// The questions the window asks, which a test may answer in place of the user.
    struct Prompts {
        /// The file to save the list as, proposing `proposed`; nothing when the user cancels.
        std::function<std::optional<std::string>(const std::string& proposed)> saveFile;
        std::function<bool(const std::string& question)> yesNo;
        std::function<void(const std::string& message)> tell;
        /// Shows the preview and waits for its answer.
        std::function<bool(Preview& preview)> showPreview;
    };
    Prompts prompts;

    /// Fills the screen, with the controls grown with it as on the design grid.
    void showFilling();
    void generate();
    /// Begins a new list; mazes that would be lost are offered for saving first, and stay where that save fails.
    void startAnew();
    /// Returns whether the list was written.
    bool saveAs();
    /// Why the suite's files cannot name the path, or nothing where they can.
    std::string refusalOf(const std::string& path) const;
    /// Ends the program unless the user keeps it open to save first.
    void quit();

    QComboBox& rowsChoice() { return *rows_; }
    QComboBox& columnsChoice() { return *columns_; }
    QPushButton& generateButton() { return *generate_; }
    QLabel& countLabel() { return *count_; }
    QLabel& messageLabel() { return *message_; }
    const MazeList& list() const { return list_; }
    bool ended() const { return ended_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCount();
    /// What New and the end say where the gathered list cannot be deleted.
    std::string notDeleted(const base::Error& error) const;
    std::optional<int> chosen(QComboBox& box) const;

    const Texts& texts_;
    Folders folders_;
    MazeList list_;
    QComboBox* rows_;
    QComboBox* columns_;
    QPushButton* generate_;
    QLabel* count_;
    platform::qt::WrappingLabel* message_;
    bool ended_ = false;
};

}  // namespace mazegen
