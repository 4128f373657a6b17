#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

#include "base/code_page.h"

namespace platform::qt {

/// Has the toolkit's own file dialog show a file name, as it is typed, in the form in which the suite's code-page
/// files can name it ("Łódź.vec" as "Lodz.vec", "€" as "EUR"); the folders of a typed path stay as they are.
void showFileNamesAsStored(QFileDialog& dialog, base::CodePage page);

/// The toolkit's file dialog, choosing one path. The toolkit takes a name typed with a double quote in it for a list
/// of names in quotes and goes on with a part of it: "work/a"b.txt" would save "b.txt" in the folder shown. Here such a
/// name is taken whole, so that the caller's check of the path refuses it with the quote named; in a dialog that opens
/// a file, it is the file of that whole name or none.
class FileChooser : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override;
    /// The path chosen, as a host path, once the dialog has been accepted; nothing when none was.
    std::optional<std::string> chosenPath() const;

private:
    std::optional<QString> typedWhole_;
};

}  // namespace platform::qt
