#include "platform/qt/file_names.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>

namespace platform::qt {
namespace {

class StoredFileName : public QValidator {
public:
    StoredFileName(QObject* parent, base::CodePage page) : QValidator(parent), page_(page) {}

    State validate(QString& text, int& position) const override {
        const qsizetype nameStart = text.lastIndexOf('/') + 1;
        const auto stored = [this](const QString& part) {
            return QString::fromStdString(base::storable(part.toStdString(), page_));
        };
        if (position <= nameStart) {
            text = text.left(nameStart) + stored(text.mid(nameStart));
            return Acceptable;
        }
        const QString beforeCaret = text.left(nameStart) + stored(text.mid(nameStart, position - nameStart));
        text = beforeCaret + stored(text.mid(position));
        position = static_cast<int>(beforeCaret.size());
        return Acceptable;
    }

private:
    base::CodePage page_;
};

}  // namespace

void showFileNamesAsStored(QFileDialog& dialog, base::CodePage page) {
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) name->setValidator(new StoredFileName(name, page));
}

void FileChooser::accept() {
    typedWhole_.reset();
    const auto* name = findChild<QLineEdit*>("fileNameEdit");
    if (!name || !name->text().contains('"')) return QFileDialog::accept();
    const QString whole = directory().absoluteFilePath(name->text());
    const bool mustExist = fileMode() == ExistingFile || fileMode() == ExistingFiles;
    if (mustExist && !QFileInfo::exists(whole)) {
        // As the toolkit answers a name that is not there, in its own words and language.
        QMessageBox::warning(
            this, windowTitle(),
            tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(name->text()));
        return;
    }
    typedWhole_ = whole;
    QDialog::accept();
}

std::optional<std::string> FileChooser::chosenPath() const {
    if (result() != Accepted) return std::nullopt;
    if (typedWhole_) return typedWhole_->toStdString();
    const QStringList files = selectedFiles();
    if (files.isEmpty() || files.constFirst().isEmpty()) return std::nullopt;
    return files.constFirst().toStdString();
}

}  // namespace platform::qt
