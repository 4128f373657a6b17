#include "tools/6viewer/browser_form.h"

#include <algorithm>
#include <cmath>

#include "base/path.h"
#include "formats/error_log.h"
#include "platform/application.h"
#include "platform/font.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/trash.h"
#include "runtime/parts/answer_box.h"
#include "runtime/run/errors.h"
#include "tools/6viewer/display_form.h"
#include "tools/6viewer/forms.h"

namespace viewer {

namespace {

const std::string programTitle = "Viewer";

runtime::FormStyle browserStyle() {
    return {.place = "form1", .pointSize = viewerPointSize, .plainColours = true, .alwaysCancelButton = true};
}

}  // namespace

BrowserForm::BrowserForm(Viewer& viewer)
    : ExerciseForm(viewer.session, browserStyle()),
      viewer_(viewer),
      nextPath_(*this, look({20, 8, 65, 25}, "next Path")),
      list_(*this, look({20, 96, 580, 298})),
      thumbnails_(*this, look({530, 35, 70, 25}, "thumbnails")),
      help_(*this, look({530, 8, 70, 25}, "help <F1>")),
      maskBox_(*this, look({168, 10, 200, 25})),
      delete_(*this, look({20, 40, 65, 25}, "delete")),
      rename_(*this, look({96, 40, 65, 25}, "rename")),
      nameBox_(*this, look({168, 40, 200, 25})),
      editPath_(*this, look({96, 8, 65, 25}, "edit Path")),
      pathLabel_(*this, look({20, 75, 580, 15})),
      editFile_(*this, look({530, 61, 70, 25}, "editdatei")) {
    setTitle(programTitle);
    nextPath_.setToolTip("Suche nach nächtem Pfad");
    thumbnails_.setToolTip("Darstellung mehrere Bilder auf dem Bildschirm");
    delete_.setToolTip("Lösche ausgewählte Datei von der Festplatte");
    rename_.setToolTip("Umbenennung eines Dateinamens");
    editPath_.setToolTip("Pfadeingabe per Hand");
    editFile_.setToolTip("Editiere Vektordatei *.vec");
    maskBox_.hide();
    nameBox_.hide();
    // The lists and alternatives that name a picture are in the code page, so its new name must be one they can hold.
    runtime::enterAsStored(nameBox_, viewer_.session);
    connectControls();
    showListing();
    showPath(viewer_.browser.folder());
}

platform::Look BrowserForm::look(runtime::DesignRect design, std::string text) const {
    return scaled({.bounds = design, .text = std::move(text)});
}

void BrowserForm::connectControls() {
    nextPath_.onClick = [this] { nextPath(); };
    editPath_.onClick = [this] { editPath(); };
    rename_.onClick = [this] { startRename(); };
    delete_.onClick = [this] { deleteChosen(); };
    editFile_.onClick = [this] { editChosen(); };
    thumbnails_.onClick = [this] { showThumbnails(); };
    help_.onClick = [this] { showHelp(); };
    list_.onDoubleClick = [this] { openChosen(); };
    list_.onMouseDown = [this](const platform::MouseEvent&) { hideBoxes(); };
}

void BrowserForm::onKey(platform::KeyEvent& key) {
    using namespace platform;
    if (key.code == key::f1) {
        key.swallow();
        return showHelp();
    }
    if (key.code == key::escape) {
        key.swallow();
        if (!nameBox_.visible() && !maskBox_.visible()) onCancel();
        hideBoxes();
        return;
    }
    if (key.code == key::enter && focus() == &maskBox_) {
        key.swallow();
        return useTypedMask();
    }
    if (key.code == key::enter && focus() == &nameBox_) {
        key.swallow();
        return renameChosen();
    }
    if (focus() != &list_) return;
    if (key.code == key::del) {
        key.swallow();
        deleteChosen();
    } else if (key.code == key::enter) {
        key.swallow();
        openChosen();
    }
}

void BrowserForm::onCancel() {
    platform::endProgram();
}

void BrowserForm::showListing() {
    const Browser& browser = viewer_.browser;
    list_.setItems(browser.names());
    if (!browser.names().empty()) list_.select(0);
    maskBox_.setText(browser.folder());
    thumbnails_.setVisible(browser.listsBitmaps());
    editFile_.setVisible(browser.listsVectors());
}

void BrowserForm::showPath(const std::string& path) {
    // One line: a path too long for it keeps its end, where the folder or mask that the list shows is named. The edit
    // button of the vector pictures stands over the line's end, so there the path ends before it.
    const platform::Rect line = pathLabel_.bounds();
    int room = line.width;
    if (editFile_.visible()) {
        const int gap = static_cast<int>(std::lround(scale().scaleX(6)));
        room = std::min(room, editFile_.bounds().x - gap - line.x);
    }
    pathLabel_.setText(platform::elideStart(pathLabel_.look().font, path, room, "path :  "));
}

void BrowserForm::hideBoxes() {
    if (!maskBox_.visible() && !nameBox_.visible()) return;
    maskBox_.hide();
    nameBox_.hide();
    list_.setFocus();
}

std::string BrowserForm::chosenName() const {
    const int row = list_.selected();
    return row >= 0 && row < viewer_.fileCount() ? viewer_.browser.names()[row] : std::string();
}

void BrowserForm::nextPath() {
    hideBoxes();
    viewer_.browser.nextMask();
    showListing();
    showPath(viewer_.browser.folder());
}

void BrowserForm::editPath() {
    nameBox_.hide();
    maskBox_.show();
    maskBox_.setFocus();
}

void BrowserForm::useTypedMask() {
    const std::string typed = maskBox_.text();
    viewer_.browser.useMask(typed);
    showListing();
    // The box stays open with what was typed, to be mended.
    maskBox_.setText(typed);
    // After the listing, which shows or hides the edit button beside the line.
    showPath(typed);
}

void BrowserForm::startRename() {
    maskBox_.hide();
    nameBox_.show();
    nameBox_.setText(chosenName());
    nameBox_.setFocus();
}

void BrowserForm::renameChosen() {
    const int row = list_.selected();
    const std::string name = chosenName();
    if (const auto failure = viewer_.browser.rename(name, nameBox_.text())) {
        platform::messageBox(*failure, programTitle);
    } else {
        showListing();
        list_.select(std::min(row, static_cast<int>(list_.items().size()) - 1));
    }
    nameBox_.setFocus();
}

void BrowserForm::deleteChosen() {
    hideBoxes();
    const std::string name = chosenName();
    if (name.empty()) return platform::messageBox("select one file", programTitle);
    const std::string file = viewer_.browser.path(name);
    if (askYesNo(scale(), programTitle, "Move " + name + " to the trash?")) {
        if (const auto failure = platform::moveToTrash(file)) {
            platform::messageBox(
                "file " + name + " could not be moved to the trash: " + formats::fileFailureCause(*failure, false),
                programTitle);
        }
    }
    viewer_.browser.list();
    const int row = list_.selected();
    showListing();
    list_.select(std::min(row, static_cast<int>(list_.items().size()) - 1));
}

void BrowserForm::editChosen() {
    hideBoxes();
    runtime::Session& session = viewer_.session;
    const std::string place = "Form1:Comeditdatei";
    try {
        const runtime::Place here(session, place);
        const std::string file = viewer_.browser.path(chosenName());
        runtime::checkFile(session, file, place);
        const platform::Command command =
            platform::editorCommand(file, session.settings.path(formats::Path::Editor),
                                    session.settings.path(formats::Path::Programs), viewer_.settingsFolder);
        if (base::isFullPath(command.program) || command.program.find_first_of("/\\") != std::string::npos) {
            runtime::checkFile(session, command.program, place);
        }
        platform::startProcess(command);
    } catch (const std::exception& error) {
        runtime::reportError(session, error);
    }
}

void BrowserForm::openChosen() {
    hideBoxes();
    const std::string name = chosenName();
    if (name.empty()) return;
    if (hasExtension(name, ".BMP")) {
        viewer_.currentIndex = list_.selected() + 1;
        showBitmap(viewer_);
    } else if (hasExtension(name, ".VEC")) {
        showVectorPictures(viewer_, viewer_.browser.path(name));
    } else if (hasExtension(name, ".CAO")) {
        showChaosPictures(viewer_, viewer_.browser.path(name));
    } else if (hasExtension(name, ".PAT")) {
        showPatterns(viewer_, viewer_.browser.path(name));
    }
}

void BrowserForm::showThumbnails() {
    hideBoxes();
    viewer::showThumbnails(viewer_);
}

void BrowserForm::showHelp() {
    hideBoxes();
    viewer::showHelp(viewer_);
}

}  // namespace viewer
