#pragma once

#include "base/code_page.h"

class QFileDialog;

namespace platform::qt {

/// Has the toolkit's own file dialog show a file name, as it is typed, in the form in which the suite's code-page
/// files can name it ("Łódź.vec" as "Lodz.vec", "€" as "EUR"); the folders of a typed path stay as they are.
void showFileNamesAsStored(QFileDialog& dialog, base::CodePage page);

}  // namespace platform::qt
