#pragma once

#include <string>

namespace mazegen {

/// What the tool says, in the installation's language.
struct Texts {
    std::string caption;
    std::string rows;
    std::string columns;
    std::string generate;
    /// Stands before the count of accepted mazes.
    std::string acceptedSoFar;
    std::string fileMenu;
    std::string startAnew;
    std::string saveAs;
    std::string quit;
    std::string previewQuestion;
    /// The keys that accept and reject a maze in the preview.
    char acceptKey;
    char rejectKey;
    std::string nothingAccepted;
    std::string askSave;
    std::string saveFailed;
    /// Stands before the gathered list's path and the cause where New or the end cannot delete it.
    std::string listNotDeleted;
    std::string sizeRefused;
    std::string title;
    std::string errorTitle;
    std::string listFilter;
};

const Texts& germanTexts();
const Texts& englishTexts();
/// German for "D", English for every other language code.
const Texts& textsFor(const std::string& languageCode);

}  // namespace mazegen
