#include "platform/qt/file_names.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <cerrno>

#include "base/path.h"
#include "platform/qt/fitted_message.h"

namespace platform::qt {

FileChooser::FileChooser(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
    : QFileDialog(parent, caption, directory, filter) {
    // A desktop's own dialog would answer the typed name itself, without the suite's resolution.
    setOption(DontUseNativeDialog);
}

bool FileChooser::mayReplace(const std::string& path) {
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    return showFitted(this, QMessageBox::Warning, windowTitle(),
                      tr("%1 already exists.\nDo you want to replace it?").arg(name),
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void FileChooser::takeWhole(const QString& path) {
    chosen_ = path;
    QDialog::accept();
}

bool FileChooser::toldWhyMissing(const QString& typed, const std::string& path) {
    struct stat status {};
    if (!causeOf_ || ::stat(path.c_str(), &status) == 0 || errno != ENAMETOOLONG) return false;
    showFitted(this, QMessageBox::Warning, windowTitle(),
               typed + '\n' + QString::fromStdString(causeOf_(ENAMETOOLONG)));
    return true;
}

void FileChooser::accept() {
    chosen_.reset();
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    if (!name || name->text().isEmpty()) return QFileDialog::accept();
    const QString typed = name->text();
    const QString whole = directory().absoluteFilePath(typed);
    const bool mustExist = fileMode() == ExistingFile || fileMode() == ExistingFiles;
    // A backslash would be taken for a separator; a quoted or refused name goes to the caller's check as it is.
    const bool asTyped = typed.contains('"') || typed.contains('\\') || (refused_ && refused_(whole.toStdString()));
    if (asTyped && !mustExist) return takeWhole(whole);

    const std::string resolved = base::resolvePath(whole.toStdString());
    const QFileInfo found(QString::fromStdString(resolved));
    if (found.isDir()) {
        if (fileMode() == Directory) return takeWhole(QString::fromStdString(resolved));
        // As the toolkit does with a folder's name: it goes into the folder.
        setDirectory(found.absoluteFilePath());
        name->clear();
        return;
    }
    if ((mustExist || fileMode() == Directory) && !found.exists() && toldWhyMissing(typed, resolved)) return;
    if (mustExist && !found.exists()) {
        // As the toolkit answers a name that is not there, in its own words and language.
        showFitted(this, QMessageBox::Warning, windowTitle(),
                   tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(typed));
        return;
    }
    if (fileMode() == Directory) return QFileDialog::accept();
    if (acceptMode() == AcceptSave && found.exists() && !mayReplace(resolved)) return;
    takeWhole(QString::fromStdString(resolved));
}

std::optional<std::string> FileChooser::chosenPath() const {
    if (result() != Accepted) return std::nullopt;
    if (chosen_) return chosen_->toStdString();
    const QStringList files = selectedFiles();
    if (files.isEmpty() || files.constFirst().isEmpty()) return std::nullopt;
    return files.constFirst().toStdString();
}

}  // namespace platform::qt
