#pragma once

#include <string>

namespace scribe {

/// Every text that the editor shows. The English ones are built in and serve every language without a table.
struct Texts {
    // Menus
    std::string file = "&File", newFile = "&New\tCtrl+N", open = "&Open...\tCtrl+O", close = "&Close",
                save = "&Save\tCtrl+S", saveAs = "Save &As...", pageSetup = "Page Se&tup...",
                print = "&Print...\tCtrl+P", printPreview = "Print Pre&view", printSetup = "P&rint Setup...",
                recentFile = "Recent File", exit = "E&xit\tAlt+F4";
    std::string edit = "&Edit", undo = "&Undo\tCtrl+Z", cut = "Cu&t\tCtrl+X", copy = "&Copy\tCtrl+C",
                paste = "&Paste\tCtrl+V", erase = "&Delete\tDel", pageBreak = "&Insert Pagebreak",
                find = "&Find...\tCtrl+F", findNext = "Find &Next\tF3", replace = "&Replace...\tCtrl+H",
                selectAll = "Select &All\tCtrl+A";
    std::string view = "&View", toolbar = "&Toolbar", statusBar = "&Status Bar", tabStops = "Set Ta&b Stops...",
                font = "Set &Font...", printerFont = "Set &Printer Font...";
    std::string window = "&Window", cascade = "&Cascade", tile = "&Tile", arrangeIcons = "&Arrange Icons";
    std::string special = "&Special", scaleVec = "Scale .&Vec File";
    std::string help = "&Help", about = "&About scribe...";
    // Status bar
    std::string idle = "Editor for VELMORA\u00ae text files", caret = "Line %1  Column %2",
                pageSetupTip = "Set headers, footers, and margins", printerFontTip = "Set font for printing",
                pageBreakTip = "Insert a printable pagebreak", fontTip = "Select display font for this window",
                tabStopsTip = "Set tab stops for this window";
    // Documents
    std::string untitled = "Untitled", textDocument = "Text Document", vectorDocument = "Velmora Vector File",
                textFilter = "Text Files (*.*)", vectorFilter = "Vector Files (*.vec)", newTitle = "New",
                newLabel = "&New";
    // Dialogs
    std::string ok = "OK", cancel = "Cancel";
    std::string tabStopsTitle = "Set Tab Stops", tabStopsLabel = "&Tab Stops:";
    std::string integerBetween = "Please enter an integer between %1 and %2.",
                positiveInteger = "Please enter a positive integer.", integer = "Please enter an integer.";
    std::string pageSetupTitle = "Page Setup",
                pageSetupText =
                    "Please enter your text for header and footer. %f prints the filename, %p the pagenumber.",
                header = "&Header:", footer = "&Footer:", margins = "Margins [mm]:", top = "top", left = "left",
                right = "right", bottom = "bottom", headerDefault = "File: %f", footerDefault = "Page: %p";
    std::string scaleTitle = "Scale .vec File", scaleFactor = "Scale Factor", percent = "%",
                significant = "Significant numbers", syntaxError = "Syntax error.",
                invalidArgument = "An invalid argument was encountered.";
    std::string aboutTitle = "About scribe", version = "scribe Version 7.924",
                aboutUse = "Use this editor to read and edit VELMORA\u00ae text files.",
                aboutStored = "VELMORA\u00ae text files are stored as MS-DOS text.",
                memory = "Physical Memory:", diskSpace = "Free Disk Space:", unavailable = "Unavailable";
    std::string findTitle = "Find", replaceTitle = "Replace",
                findWhat = "Fi&nd what:", replaceWith = "Re&place with:", matchCase = "Match &case",
                wholeWord = "Match &whole word only", up = "&Up", down = "&Down", direction = "Direction",
                findNextButton = "&Find Next", replaceButton = "&Replace", replaceAll = "Replace &All",
                notFound = "Cannot find the string '%1'.";
    // Messages
    std::string openFailed = "Failed to open document.",
                notFoundFile =
                    "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.",
                saveFailed = "Failed to save document.",
                readOnly = "Unable to write to %1, it is read-only or opened by someone else.",
                settingsNotStored = "The editor's settings could not be stored in the file\n%1",
                saveChanges = "Save changes to %1?", yes = "&Yes", no = "&No",
                replaceFile = "%1 already exists.\nDo you want to replace it?",
                noPrinterContext = "Cannot get printer device context.",
                noPrinterDefaults = "Cannot get printer device defaults.", printFailed = "Could not start print job.",
                printedToFile = "No printer is set up, so the printout is in the file\n",
                preparingPrintout = "Preparing the printout...", printingPage = "Printing page %1 of %2...",
                preparingPreview = "Preparing the print preview...",
                previewPage = "Preparing page %1 of %2 of the print preview...",
                lacking =
                    "Code page %1 of this file has no place for these characters:\n%2\nSave them as they "
                    "are shown after the arrows?",
                saveSo = "&Save so", doNotSave = "&Do not save";
};

const Texts& englishTexts();
const Texts& germanTexts();

/// The language code on line 25 of a "VVOR", when it is one with a line break.
std::string languageOfVvor(const std::string& vvorPath);
/// The texts of that language: German for exactly "D", English for everything else.
const Texts& textsFor(const std::string& language);

}  // namespace scribe
