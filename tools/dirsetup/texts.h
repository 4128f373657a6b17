#pragma once

#include <string>

namespace dirsetup {

/// What the tool says: German for the language "D", English for every other.
struct Texts {
    std::string caption;
    std::string close;
    std::string change;
    std::string source;
    std::string target;
    std::string yes;
    std::string no;
    std::string done;
    std::string continueWord;
    std::string noInstallationOn;
    std::string targetShortened;
    std::string invalidTarget;
    std::string sourceCaption;
    std::string targetCaption;
    std::string cancel;
    std::string sourceHint;
    std::string targetHint;
    std::string makingFolders;
    std::string copying;
    std::string kept;
    std::string resultsPath;
    std::string exchangePath;
    std::string programPath;
    std::string yourSource;
    std::string programPathOfVvor;
    std::string rewriteQuestion;
};

const Texts& textsFor(bool german);

/// The language question, which is the same in both languages.
struct LanguageTexts {
    std::string caption = "VELMORA Installations";
    std::string prompt = "Wählen Sie die Installationssprache:\n\nSelect language for installation menus";
    std::string german = "Deutsch";
    std::string english = "English";
    std::string ok = "OK";
    std::string close = "Close";
};

}  // namespace dirsetup
