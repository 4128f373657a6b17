#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scribe {

/// Header, footer and margins of every printed page. "%f" stands for the file, "%p" for the page number.
struct PageSetup {
    std::string header = "File: %f";
    std::string footer = "Page: %p";
    int marginTop = 10;
    int marginLeft = 20;
    int marginBottom = 10;
    int marginRight = 10;
    bool operator==(const PageSetup&) const = default;
};

/// The first "%p" becomes the page number, then the first "%f" the file; further codes stay as written.
std::string fillFields(std::string line, int page, const std::string& file);

/// Whether a row of text fits across the page. Paper cannot scroll, so a line that does not fit is wrapped onto
/// further rows (base::wrapLine) rather than cut at the edge. Where none is given, every line fits.
using RowFits = std::function<bool(std::string_view row)>;

/// fillFields for a header or footer, which has one row: where the file does not fit, the start of its path gives way
/// to "…", so that its end, the file's name, shows and the mark says that something is left out. Letters of the name
/// go too only where the rest of the row leaves no room for the whole of it.
std::string fillFieldsToFit(std::string line, int page, const std::string& file, const RowFits& fits);

struct PrintedPage {
    std::vector<std::string> lines;
    /// A page that starts at the end of the text gets neither header nor footer.
    bool framed = true;
    /// Where in the text the page begins, in bytes.
    size_t start = 0;
    /// The header and the footer as printed, fitted to the page's width; empty until it is printed.
    std::string header, footer;
};

/// The rows of a stretch of text, each line wrapped on its own, as views into it; a last line end starts no line of its
/// own.
std::vector<std::string_view> rowsOf(std::string_view text, const RowFits& fits);
/// The pages of an editor text (lines ended by LF; a page break is FF LF), as rows of `linesPerPage`. A page ends at a
/// page break or when it is full; a full page goes on on the next one, in the middle of a wrapped line if need be.
/// Nothing without room for one line on a page.
std::optional<std::vector<PrintedPage>> paginate(const std::string& text, int linesPerPage, const RowFits& fits = {});
/// The number of the page, from 1, that holds the character at `offset`: the last page that begins at or before it.
int pageHolding(const std::vector<PrintedPage>& pages, size_t offset);
/// Only the selected part, without regard to page breaks.
std::optional<std::vector<PrintedPage>> paginateSelection(const std::string& selection, int linesPerPage,
                                                          const RowFits& fits = {});

/// Tabs lead to the next multiple of `width` columns.
std::u32string expandTabs(const std::u32string& line, int width);

}  // namespace scribe
