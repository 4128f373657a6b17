#include "platform/qt/file_names.h"

#include <QFileDialog>
#include <QLineEdit>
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

}  // namespace platform::qt
