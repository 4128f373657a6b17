#include "tools/scribe/texts.h"

#include <array>
#include <string_view>

#include "base/error.h"
#include "base/file.h"
#include "base/path.h"
#include "base/text.h"

namespace scribe {
namespace {

Texts makeGerman() {
    Texts t;
    t.file = "&Datei", t.newFile = "&Neu\tStrg+N", t.open = "\u00d6&ffnen...\tStrg+O", t.close = "&Schlie\u00dfen",
    t.save = "&Speichern\tStrg+S", t.saveAs = "Speichern &unter...", t.pageSetup = "Seite ein&richten...",
    t.print = "&Drucken...\tStrg+P", t.printPreview = "Seiten&ansicht", t.printSetup = "Drucker&einrichtung...",
    t.recentFile = "Zuletzt ge\u00f6ffnete Datei", t.exit = "&Beenden\tAlt+F4";
    t.edit = "&Bearbeiten", t.undo = "&R\u00fcckg\u00e4ngig\tStrg+Z", t.cut = "&Ausschneiden\tStrg+X",
    t.copy = "&Kopieren\tStrg+C", t.paste = "&Einf\u00fcgen\tStrg+V", t.erase = "&L\u00f6schen\tEntf",
    t.pageBreak = "&Seitenumbruch einf\u00fcgen", t.find = "&Suchen...\tStrg+F", t.findNext = "&Weitersuchen\tF3",
    t.replace = "Er&setzen...\tStrg+H", t.selectAll = "Alles &markieren\tStrg+A";
    t.view = "&Ansicht", t.toolbar = "&Symbolleiste", t.statusBar = "&Statusleiste",
    t.tabStops = "&Tabulatoren setzen...", t.font = "Schrift&art...", t.printerFont = "&Druckerschrift...";
    t.window = "&Fenster", t.cascade = "\u00dc&berlappend", t.tile = "&Nebeneinander",
    t.arrangeIcons = "&Symbole anordnen";
    t.special = "E&xtras", t.scaleVec = "&Vec-Datei skalieren";
    t.help = "&Hilfe", t.about = "\u00dc&ber scribe...";
    t.idle = "Editor f\u00fcr VELMORA\u00ae-Textdateien", t.caret = "Zeile %1  Spalte %2",
    t.pageSetupTip = "Kopfzeile, Fu\u00dfzeile und R\u00e4nder einstellen",
    t.printerFontTip = "Schrift f\u00fcr den Druck w\u00e4hlen",
    t.pageBreakTip = "Einen Seitenumbruch f\u00fcr den Druck einf\u00fcgen",
    t.fontTip = "Bildschirmschrift f\u00fcr dieses Fenster w\u00e4hlen",
    t.tabStopsTip = "Tabulatoren f\u00fcr dieses Fenster setzen";
    t.untitled = "Unbenannt", t.textDocument = "Textdokument", t.vectorDocument = "Velmora-Vektordatei",
    t.textFilter = "Textdateien (*.*)", t.vectorFilter = "Vektordateien (*.vec)", t.newTitle = "Neu",
    t.newLabel = "&Neu";
    t.ok = "OK", t.cancel = "Abbrechen";
    t.tabStopsTitle = "Tabulatoren setzen", t.tabStopsLabel = "&Tabulatorabstand:";
    t.integerBetween = "Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.",
    t.positiveInteger = "Bitte geben Sie eine positive ganze Zahl ein.",
    t.integer = "Bitte geben Sie eine ganze Zahl ein.";
    t.pageSetupTitle = "Seite einrichten",
    t.pageSetupText =
        "Bitte geben Sie den Text f\u00fcr Kopf- und Fu\u00dfzeile ein. %f druckt den Dateinamen, %p die Seitenzahl.",
    t.header = "&Kopfzeile:", t.footer = "&Fu\u00dfzeile:", t.margins = "R\u00e4nder [mm]:", t.top = "oben",
    t.left = "links", t.right = "rechts", t.bottom = "unten", t.headerDefault = "Datei: %f",
    t.footerDefault = "Seite: %p";
    t.scaleTitle = "Vec-Datei skalieren", t.scaleFactor = "Skalierfaktor", t.significant = "G\u00fcltige Stellen",
    t.syntaxError = "Syntaxfehler.", t.invalidArgument = "Ein ung\u00fcltiges Argument wurde gefunden.";
    t.aboutTitle = "\u00dcber scribe", t.version = "scribe Version 7.924",
    t.aboutUse = "Mit diesem Editor lesen und bearbeiten Sie VELMORA\u00ae-Textdateien.",
    t.aboutStored = "VELMORA\u00ae-Textdateien sind als MS-DOS-Text gespeichert.",
    t.memory = "Arbeitsspeicher:", t.diskSpace = "Freier Speicherplatz:", t.unavailable = "Nicht verf\u00fcgbar";
    t.findTitle = "Suchen", t.replaceTitle = "Ersetzen", t.findWhat = "&Suchen nach:",
    t.replaceWith = "Ersetzen &durch:", t.matchCase = "Gro\u00df-/Kleinschreibung &beachten",
    t.wholeWord = "Nur &ganzes Wort suchen", t.up = "&Nach oben", t.down = "Nach &unten", t.direction = "Richtung",
    t.findNextButton = "&Weitersuchen", t.replaceButton = "&Ersetzen", t.replaceAll = "&Alle ersetzen",
    t.notFound = "Der Text '%1' wurde nicht gefunden.";
    t.openFailed = "Das Dokument konnte nicht ge\u00f6ffnet werden.",
    t.notFoundFile = "%1\nDiese Datei wurde nicht gefunden.\nBitte pr\u00fcfen Sie Pfad und Dateinamen.",
    t.lacking =
        "Die Codeseite %1 dieser Datei hat f\u00fcr diese Zeichen keinen Platz:\n%2\nSo speichern, wie "
        "nach den Pfeilen gezeigt?",
    t.saveSo = "&So speichern", t.doNotSave = "&Nicht speichern";
    t.saveFailed = "Das Dokument konnte nicht gespeichert werden.",
    t.readOnly =
        "%1 kann nicht beschrieben werden: die Datei ist schreibgesch\u00fctzt oder von einem anderen Programm "
        "ge\u00f6ffnet.",
    t.settingsNotStored = "Die Einstellungen des Editors konnten nicht in dieser Datei gespeichert werden:\n%1",
    t.saveChanges = "\u00c4nderungen in %1 speichern?", t.yes = "&Ja", t.no = "&Nein",
    t.replaceFile = "%1 ist schon vorhanden.\nM\u00f6chten Sie die Datei ersetzen?",
    t.noPrinterContext = "Der Drucker kann nicht angesprochen werden.",
    t.noPrinterDefaults = "Die Einstellungen des Druckers sind nicht verf\u00fcgbar.",
    t.printFailed = "Der Druckauftrag konnte nicht gestartet werden.",
    t.printedToFile = "Es ist kein Drucker eingerichtet. Der Ausdruck steht in der Datei\n";
    t.preparingPrintout = "Der Ausdruck wird vorbereitet...", t.printingPage = "Seite %1 von %2 wird gedruckt...";
    t.preparingPreview = "Die Seitenansicht wird vorbereitet...",
    t.previewPage = "Seite %1 von %2 der Seitenansicht wird vorbereitet...";
    return t;
}

constexpr std::array<std::string_view, 19> languageCodes{"CZ", "D",  "DK", "E",  "F",  "FIN", "GR", "H",   "HR", "I",
                                                         "N",  "NL", "P",  "PL", "RO", "S",   "TR", "USA", "YU"};

}  // namespace

const Texts& englishTexts() {
    static const Texts texts;
    return texts;
}

const Texts& germanTexts() {
    static const Texts texts = makeGerman();
    return texts;
}

std::string languageOfVvor(const std::string& vvorPath) {
    std::string bytes;
    try {
        bytes = base::readFile(vvorPath);
    } catch (const base::Error&) {
        return {};
    }
    // The 25th line, or the last one when there are fewer; it counts only with its line break.
    std::string line;
    size_t at = 0;
    for (int number = 0; number < 25 && at < bytes.size(); ++number) {
        const size_t end = bytes.find('\n', at);
        line = bytes.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        at = end == std::string::npos ? bytes.size() : end + 1;
    }
    if (line.empty() || line.back() != '\n') return {};
    line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (const auto code : languageCodes)
        if (line == code) return line;
    return {};
}

const Texts& textsFor(const std::string& language) {
    return language == "D" ? germanTexts() : englishTexts();
}

}  // namespace scribe
