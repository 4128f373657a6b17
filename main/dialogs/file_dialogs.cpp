#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

#include "base/file.h"
#include "base/path.h"
#include "formats/error_log.h"
#include "main/dialogs/dialog.h"
#include "main/dialogs/dialogs.h"
#include "main/dialogs/widgets.h"
#include "main/reports/exercise_legend.h"
#include "main/reports/picture_list.h"
#include "main/reports/report_target.h"
#include "main/state/languages.h"
#include "main/state/messages.h"
#include "main/windows/progress_panel.h"
#include "main/windows/screen_layout.h"
#include "platform/qt/application.h"
#include "platform/qt/file_names.h"

namespace hub {

namespace {

using Names = std::vector<std::string>;

QString fullHostPath(const std::string& path) {
    return QFileInfo(qText(base::resolvePath(path))).absoluteFilePath();
}

using Chooser = platform::qt::FileChooser;

/// The toolkit's chooser is sized for a smaller type than ours: left alone, its side bar and column titles are cut off.
std::optional<std::string> runChooser(Chooser& dialog) {
    if (auto* sidebar = dialog.findChild<QAbstractItemView*>("sidebar")) {
        sidebar->setMinimumWidth(sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 8);
    }
    if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
        details->header()->setMinimumSectionSize(details->fontMetrics().averageCharWidth() * 6);
        QHeaderView& header = *details->header();
        header.setStretchLastSection(false);
        header.setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header.count(); ++column) {
            header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
    // Centred where the main window is, as the other dialogs are, whether or not it has a parent to be centred on.
    const QRect room = homeScreen().availableGeometry();
    dialog.resize(dialog.sizeHint().expandedTo(room.size() * 0.7).boundedTo(room.size()));
    dialog.move(room.center() - dialog.rect().center());
    dialog.exec();
    return dialog.chosenPath();
}

Names ReadTextFileList(ProgramState& state) {
    constexpr int longestName = 12;
    const std::string path = state.settings.textDir() + "txtfiles.lst";
    Names names;
    for (const std::string& name : readOrEnd(state, [&] { return base::readLines(path, state.codePage()); })) {
        if (base::length(name) <= longestName) {
            names.push_back(name);
        } else {
            reportError(state, "MAIN:txtfiles.lst   long filename not allowed\r\n" + name);
        }
    }
    return names;
}

std::optional<std::string> savePictureList(QWidget* parent, ProgramState& state, const std::string& folder,
                                           const Names& pictures) {
    if (pictures.empty()) {
        showMessage(state, "no picture selected");
        return std::nullopt;
    }
    // The list names each picture in the code page and as the suite writes paths: a letter that it cannot hold, or
    // a backslash, would name a file that is not there. The folder has been checked when it was chosen.
    Names misnamed;
    Names names;
    for (const std::string& picture : pictures) {
        if (formats::unstorableLetters(picture, state.codePage(), formats::PathSpelling::Host).empty()) continue;
        names.push_back(picture);
        misnamed.push_back(base::resolvePath(base::joinPath(folder, picture)));
    }
    if (!misnamed.empty()) {
        // A slash is in no name, and the suite carries it.
        const std::string lacking =
            formats::unstorableLetters(base::join(names, "/"), state.codePage(), formats::PathSpelling::Host);
        showMessage(state,
                    germanOrEnglish(state,
                                    "Die Bilderliste wird nicht gespeichert. Die Dateien des Programms können diese "
                                    "Zeichen der Bildnamen nicht aufnehmen: " +
                                        lacking + ". Diese Bilder wären darin falsch benannt:\n",
                                    "The picture list is not saved. The suite's files cannot hold these characters of "
                                    "the pictures' names: " +
                                        lacking + ". These pictures would be named wrongly in it:\n") +
                        base::join(misnamed, "\n") +
                        germanOrEnglish(state, "\nBenennen Sie sie um, oder lassen Sie sie aus der Auswahl.",
                                        "\nRename them, or leave them out of the selection."),
                    productName);
        return std::nullopt;
    }
    const auto path =
        chooseFileToSave(parent, state.settings.textDir() + "newpicts.lst", state.codePage(), "List (*.lst)");
    // The list is written where the suite's spelling of the path leads, and is handed on to the editor.
    if (!path || !isStorablePath(state, *path, state.codePage(), formats::PathSpelling::Host)) return std::nullopt;
    const std::string bytes = base::encode(pictureListText(state, folder, pictures), state.codePage());
    try {
        base::writeFile(*path, bytes);
    } catch (const base::Error& error) {
        // A name that cannot be written is a mistake of the moment: the user names another, the pictures still chosen.
        showMessage(state,
                    germanOrEnglish(state, "Die Bilderliste ließ sich nicht speichern als\n",
                                    "The picture list could not be saved as\n") +
                        base::resolvePath(*path) + "\n" +
                        formats::fileFailureCause(error, state.settings.languageCode == "D") +
                        germanOrEnglish(state,
                                        "\nEs wurde nichts geschrieben. Die Auswahl bleibt: Speichern Sie sie unter "
                                        "einem anderen Namen oder in einem anderen Ordner.",
                                        "\nNothing has been written. The selection stays: save it under another name "
                                        "or in another folder."),
                    productName);
        LogError(state, formats::couldNotCreateMessage(error));
        return std::nullopt;
    }
    return path;
}

}  // namespace

void translateStandardDialogs(const ProgramState& state) {
    constexpr std::array locales{"en", "de", "en", "fr", "nl", "it", "pl", "hu", "pt_BR", "nn", "es", "hr", "tr"};
    platform::qt::translateToolkit(locales.at(state.languageIndex()));
}

std::optional<std::string> chooseFolder(QWidget* parent, const ProgramState& state, const std::string& title,
                                        const std::string& start) {
    const QString folder = base::folderExists(start) && !start.empty() ? fullHostPath(start) : QDir::homePath();
    Chooser dialog(parent, qText(title), folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setCauseOf(
        [german = state.settings.languageCode == "D"](int error) { return formats::fileFailureCause(error, german); });
    return runChooser(dialog);
}

std::optional<std::string> chooseFileToSave(QWidget* parent, const std::string& proposal, base::CodePage page,
                                            const std::string& filter) {
    Chooser dialog(parent, {}, fullHostPath(proposal), qText(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name with a letter that the code page lacks is refused by the caller as it was typed, never resolved to
    // another.
    dialog.setRefused([page](const std::string& path) {
        return !formats::unstorableLetters(path, page, formats::PathSpelling::Host).empty();
    });
    return runChooser(dialog);
}

std::optional<std::string> chooseFromList(QWidget* parent, ProgramState& state, const Names& names, HelpButton help) {
    Dialog dialog(parent, state);
    QListWidget* list = addList(dialog.body(), names);
    list->setMinimumSize(360, 340);
    list->setCurrentRow(0);
    QPushButton* ok = dialog.addOk([list] { return list->currentItem() != nullptr; });
    QObject::connect(list, &QListWidget::itemDoubleClicked, ok, &QPushButton::click);
    dialog.addCancel();
    if (help == HelpButton::Shown) dialog.addHelp();
    return dialog.run() ? std::optional(list->currentItem()->text().toStdString()) : std::nullopt;
}

std::optional<std::string> chooseFile(QWidget* parent, ProgramState& state, const std::string& folder,
                                      const std::string& pattern) {
    const auto name = chooseFromList(parent, state, base::listFiles(folder, pattern));
    return name ? std::optional(base::joinPath(folder, *name)) : std::nullopt;
}

std::optional<std::string> chooseTextFile(QWidget* parent, ProgramState& state) {
    const auto name = chooseFromList(parent, state, ReadTextFileList(state));
    return name ? std::optional(state.settings.textDir() + *name) : std::nullopt;
}

std::optional<std::string> runPictureListDialog(QWidget* parent, ProgramState& state) {
    const auto folder =
        chooseFolder(parent, state, state.command.itemText(), state.settings.path(formats::Path::Bitmaps));
    // The list names the folder in the code page and as the suite writes paths.
    if (!folder || !isStorablePath(state, *folder, state.codePage(), formats::PathSpelling::Host)) return std::nullopt;
    const Names pictures = base::listFiles(*folder, "*.BMP");

    Dialog dialog(parent, state);
    addText(dialog.body(), *folder + "/*.BMP");
    QListWidget* list = addList(dialog.body(), pictures);
    list->setMinimumSize(460, 340);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPushButton* selectAll = dialog.addButton(state.texts[LanguageText::selectAll], [list] { list->selectAll(); });
    std::optional<std::string> saved;
    QPushButton* save = dialog.addOk([&] {
        Names selected;
        for (const int row : selectedRows(list)) selected.push_back(pictures[row]);
        saved = savePictureList(&dialog, state, *folder, selected);
        return saved.has_value();
    });
    save->setText(qText(state.texts[LanguageText::saveAs]));
    for (QPushButton* button : {selectAll, save}) button->setEnabled(pictures.size() > 1);
    dialog.addCancel();
    dialog.run();
    return saved;
}

std::optional<std::string> WriteExerciseLegend(QWidget* parent, ProgramState& state) {
    if (!base::fileExists(legendExerciseTable(state))) {
        showMessage(state, "File not found\n" + legendExerciseTable(state), "error");
        return std::nullopt;
    }
    const auto path = chooseFileToSave(parent, outputFile(state, "Legenda.txt"), state.codePage());
    if (!path || !isStorablePath(state, *path, state.codePage(), formats::PathSpelling::Host)) return std::nullopt;
    ProgressPanel panel(parent);
    panel.tell(germanOrEnglish(state, "Schreibe ", "Writing ") + *path);
    const auto lines = exerciseLegendLines(state);
    if (!lines) return std::nullopt;
    try {
        base::writeLines(*path, *lines, state.codePage());
        return path;
    } catch (const base::Error& error) {
        showMessage(state, base::format("error number %d", error.systemError()), "CreateFile failed");
        return std::nullopt;
    }
}

}  // namespace hub
