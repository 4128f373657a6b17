#include "tools/mazegen/error_box.h"

#include <QMessageBox>

#include "base/error.h"
#include "base/text.h"
#include "formats/error_log.h"
#include "platform/qt/fitted_message.h"

namespace mazegen {

std::string errorMessage(const std::string& place, const std::exception& error, const std::string& currentFile) {
    if (const auto* numbered = dynamic_cast<const base::Error*>(&error))
        return formats::trappedErrorMessage("Mazegen", place, *numbered, currentFile);
    return base::join({"Mazegen", place, error.what()}, ",") + (currentFile.empty() ? "" : ",Datei: " + currentFile);
}

void reportError(const std::string& place, const std::exception& error, const std::string& currentFile) {
    // Each part of the message on a line of its own.
    const std::string text = base::replace(errorMessage(place, error, currentFile), ",", "\n");
    platform::qt::showFitted(nullptr, QMessageBox::Critical, "Fehler", QString::fromStdString(text));
}

}  // namespace mazegen
