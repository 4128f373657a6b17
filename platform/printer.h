#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/error.h"
#include "platform/geometry.h"

// Only a program that calls these functions loads the printing library.

class QPrinter;

namespace platform {

/// Plain lines, printed in a fixed-pitch font on as many pages as they need.
struct LineDocument {
    /// The name of the job in the print queue.
    std::string title;
    std::vector<std::string> lines;
    /// Blank columns to the left of every line.
    int indent = 0;
    /// The columns, counted from the indent, to which a line's first, second, ... tab leads; further tabs are blanks.
    std::vector<int> tabStops;
};

enum class PrintResult { Printed, NoPrinter, Failed };

/// Prints on the print system's default printer.
[[nodiscard]] PrintResult printLines(const LineDocument& document);
/// Whether a print job goes to a printer, or to the PDF file that stands in for one: printLines() would not answer
/// NoPrinter.
bool hasPrinter();
/// Prints into a PDF file of A4 pages. Where the file could not be written, `failure`, when given, gets the error that
/// says why.
[[nodiscard]] PrintResult printToPdf(const LineDocument& document, const std::string& hostPath,
                                     std::optional<base::Error>* failure = nullptr);

/// The device that every print job goes to, for a program that lays out its own pages (with a header, a footer,
/// margins or a font of its own): the PDF file that stands in for the printer, else the print system's printer of
/// that name, or its default printer when the name is empty. Nothing when there is no printer.
std::unique_ptr<QPrinter> openPrinter(const std::string& printerName = {});
/// A device that prints into a PDF file of A4 pages, for the printout of a machine without a printer. The job is made
/// in memory; finishPrinting writes the file, checked as every file of the suite is, and gives it its name once it is
/// whole on disk.
std::unique_ptr<QPrinter> openPdfPrinter(const std::string& hostPath);
/// For a printer whose print dialog chose to print into a file: the file is made as openPdfPrinter's is, so that a
/// drive that cannot take it fails the job. Call after the dialog and before the painter begins.
void makeFileOutputWhole(QPrinter& printer);
/// The file that the job on the device goes into; empty for a printer. For a NewPrintout, its name if it is the first
/// of its second.
std::string outputFileOf(const QPrinter& printer);
/// Ends the job on a device of openPrinter or openPdfPrinter after its painter has ended; `drawn` says whether every
/// page was drawn. A PDF file is written now and counts as printed only once all of it is on disk; one that failed
/// leaves no file behind. Returns whether the job succeeded. Where the finished PDF file could not be written,
/// `failure`, when given, gets the error that says why.
/// `written`, when given, gets the path of the PDF file written: for a NewPrintout, the name that it took.
[[nodiscard]] bool finishPrinting(QPrinter& printer, bool drawn = true, std::optional<base::Error>* failure = nullptr,
                                  std::string* written = nullptr);
/// The name of such a printout: `stem`, the date and the time of `now`.
std::string printoutFileName(std::string_view stem, const base::DateTime& now);
/// That name in a folder of the host, for the printout of that second with this `number`: from the second on, "-2",
/// "-3", ... follows the time. A stem too long for the drive of that folder (its longest name, 255 bytes where that
/// cannot be asked, and its longest path) is shortened until the name fits, between two letters.
std::string printoutPath(const std::string& hostFolder, std::string_view stem, const base::DateTime& now,
                         int number = 1);
/// A printout for a machine without a printer: a PDF file in `hostFolder`, named by printoutPath. It never replaces
/// another, not even one that another program makes at the same moment: it takes the first number whose name nothing
/// has when the file is written.
struct NewPrintout {
    std::string hostFolder;
    std::string stem;
    base::DateTime time;
};
/// A device that prints into such a file, as openPdfPrinter's does; finishPrinting says which name it took.
std::unique_ptr<QPrinter> openPdfPrinter(const NewPrintout& printout);
/// Prints into such a file. `written`, when given, gets the path of the file once it is written.
[[nodiscard]] PrintResult printToPdf(const LineDocument& document, const NewPrintout& printout,
                                     std::optional<base::Error>* failure, std::string* written);

/// Makes a PDF file stand in for the default printer; an empty path brings the printer back.
void usePdfPrinter(const std::string& hostPath);
/// Makes the machine count as one without a printer, until usePdfPrinter is called.
void useNoPrinter();

/// The document's pages, `page` columns wide and rows high. A line that is too long goes on in the next row, cut
/// between words where it can be (base::wrapLine).
std::vector<std::vector<std::string>> paginate(const LineDocument& document, Size page);

}  // namespace platform
