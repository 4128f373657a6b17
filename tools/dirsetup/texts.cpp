#include "tools/dirsetup/texts.h"

namespace dirsetup {

const Texts& textsFor(bool german) {
    static const Texts inGerman{
        .caption = "Einen individuellen Pfad anlegen",
        .close = "Beenden",
        .change = "ändern",
        .source = "Quelle",
        .target = "Ziel",
        .yes = "Ja",
        .no = "Nein",
        .done = "Erledigt",
        .continueWord = "Weiter",
        .noInstallationOn = "kein VELMORA auf ",
        .targetShortened = "Zielpfad wurde gekürzt",
        .invalidTarget = "Unzulässiges Ziel!",
        .sourceCaption = "Quelle",
        .targetCaption = "Ziel",
        .cancel = "Abbrechen",
        .sourceHint = "Verzeichnis?",
        .targetHint =
            "Verzeichnis?\nVerzeichnis wird angelegt, falls nicht vorhanden.\n"
            "Unterverzeichnisse durch / getrennt.\nName(n) ohne '/' am Ende.\n"
            "(maximal 8 Buchstaben pro neuem Namen)",
        .makingFolders = "angelegt wird...",
        .copying = "es wird kopiert ...",
        .kept = "vorhanden, bleibt: ",
        .resultsPath = "Resultatepfad: ",
        .exchangePath = "Ini-Pfad:      ",
        .programPath = "EXE Pfad",
        .yourSource = "Ihr Quellpfad",
        .programPathOfVvor = "EXE-Pfad VVOR",
        .rewriteQuestion = "Restliche Pfade in VVOR auf Quellpfad umschreiben?",
    };
    static const Texts inEnglish{
        .caption = "Establish an individual path",
        .close = "Close",
        .change = "change",
        .source = "Source",
        .target = "Target",
        .yes = "Yes",
        .no = "No",
        .done = "done",
        .continueWord = "Continue",
        .noInstallationOn = "There is no VELMORA on ",
        .targetShortened = "Target Directory has been shortened",
        .invalidTarget = "invalid target!",
        .sourceCaption = "Source",
        .targetCaption = "Target",
        .cancel = "Cancel",
        .sourceHint = "Directory?",
        .targetHint =
            "Directory?\nThis directory will be created if it does not exist.\n"
            "Separate subdirectories by '/'.\n"
            "Type name without '/' at the end. 8 characters per new name maximum.",
        .makingFolders = "making directories...",
        .copying = "copying ...",
        .kept = "kept: ",
        .resultsPath = "Results path:  ",
        .exchangePath = "Ini path:      ",
        .programPath = "EXE path",
        .yourSource = "Your Source path",
        .programPathOfVvor = "EXE-Path of VVOR",
        .rewriteQuestion = "Rewrite remaining path definitions in VVOR to Source path?",
    };
    return german ? inGerman : inEnglish;
}

}  // namespace dirsetup
