#include "tools/mazegen/texts.h"

namespace mazegen {

const Texts& germanTexts() {
    static const Texts texts{
        .caption = "mazegen - Generieren von Labyrinthen",
        .rows = "Zeilen",
        .columns = "Spalten",
        .generate = "Erzeugen ",
        .acceptedSoFar = "Übernommen bisher: ",
        .fileMenu = "&Datei",
        .startAnew = "&Neu",
        .saveAs = "&speichern unter",
        .quit = "&Beenden",
        .previewQuestion = "Labyrinth übernehmen? (J/N)",
        .acceptKey = 'J',
        .rejectKey = 'N',
        .nothingAccepted = "Noch kein Labyrinth übernommen!",
        .askSave = "Labyrinthe speichern?",
        .saveFailed = "fehler Mazegen Speichern",
        .listNotDeleted = "Die Liste der übernommenen Labyrinthe konnte nicht gelöscht werden:",
        .sizeRefused = "Zeilen von 4 bis 32, Spalten von 5 bis 45!",
        .title = "Mazegen",
        .errorTitle = "Fehler",
        .listFilter = "Labyrinthlisten (*.lst);;Alle Dateien (*)",
    };
    return texts;
}

const Texts& englishTexts() {
    static const Texts texts{
        .caption = "mazegen - Generating mazes",
        .rows = "Rows",
        .columns = "Columns",
        .generate = "Generate ",
        .acceptedSoFar = "Accepted so far: ",
        .fileMenu = "&File",
        .startAnew = "&New",
        .saveAs = "&Save as",
        .quit = "E&xit",
        .previewQuestion = "Accept this maze? (Y/N)",
        .acceptKey = 'Y',
        .rejectKey = 'N',
        .nothingAccepted = "No maze accepted yet!",
        .askSave = "Save the mazes?",
        .saveFailed = "error Mazegen saving",
        .listNotDeleted = "The list of the accepted mazes could not be deleted:",
        .sizeRefused = "Rows from 4 to 32, columns from 5 to 45!",
        .title = "Mazegen",
        .errorTitle = "Error",
        .listFilter = "Maze lists (*.lst);;All files (*)",
    };
    return texts;
}

const Texts& textsFor(const std::string& languageCode) {
    return languageCode == "D" ? germanTexts() : englishTexts();
}

}  // namespace mazegen
