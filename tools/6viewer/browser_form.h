#pragma once

#include "platform/controls.h"
#include "runtime/form/exercise_form.h"
#include "tools/6viewer/viewer.h"

namespace viewer {

/// The viewer's first form: the list of picture files of one folder and kind, with what can be done to them.
class BrowserForm : public runtime::ExerciseForm {
public:
    explicit BrowserForm(Viewer& viewer);

private:
    void onActivate() override { list_.setFocus(); }
    void onKey(platform::KeyEvent& key) override;
    [[noreturn]] void onCancel() override;

    platform::Look look(runtime::DesignRect design, std::string text = {}) const;
    void connectControls();
    void showListing();
    void showPath(const std::string& path);
    void hideBoxes();
    /// The name chosen in the list, or an empty one.
    std::string chosenName() const;

    void nextPath();
    void editPath();
    void useTypedMask();
    void startRename();
    void renameChosen();
    void deleteChosen();
    void editChosen();
    void openChosen();
    void showThumbnails();
    void showHelp();

    Viewer& viewer_;
    // In the order in which Tab reaches them.
    platform::Button nextPath_;
    platform::ListBox list_;
    platform::Button thumbnails_;
    platform::Button help_;
    platform::TextBox maskBox_;
    platform::Button delete_;
    platform::Button rename_;
    platform::TextBox nameBox_;
    platform::Button editPath_;
    platform::Label pathLabel_;
    platform::Button editFile_;
};

}  // namespace viewer
