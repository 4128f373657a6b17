#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

// Only a program that calls these functions loads the printing library.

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
/// Prints into a PDF file of A4 pages.
[[nodiscard]] PrintResult printToPdf(const LineDocument& document, const std::string& hostPath);

/// Makes a PDF file stand in for the default printer; an empty path brings the printer back.
void usePdfPrinter(const std::string& hostPath);
/// Makes the machine count as one without a printer, until usePdfPrinter is called.
void useNoPrinter();

/// The document's pages, `page` columns wide and rows high. A line that is too long goes on in the next row.
std::vector<std::vector<std::string>> paginate(const LineDocument& document, Size page);

}  // namespace platform
