#include "tools/scribe/printing_pages.h"

#include <algorithm>

#include "base/elided.h"
#include "base/text.h"

namespace scribe {
namespace {

std::string replaceFirst(std::string text, const std::string& code, const std::string& by) {
    if (const size_t at = text.find(code); at != std::string::npos) text.replace(at, code.size(), by);
    return text;
}

std::vector<std::string> texts(std::vector<std::string_view>::const_iterator first,
                               std::vector<std::string_view>::const_iterator last) {
    return {first, last};
}

}  // namespace

std::vector<std::string_view> rowsOf(std::string_view text, const RowFits& fits) {
    std::vector<std::string_view> rows;
    if (text.empty()) return rows;
    if (text.back() == '\n') text.remove_suffix(1);
    while (true) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        if (fits) {
            for (const std::string_view row : base::wrapLine(line, fits)) rows.push_back(row);
        } else {
            rows.push_back(line);
        }
        if (end == text.size()) return rows;
        text.remove_prefix(end + 1);
    }
}

std::string fillFields(std::string line, int page, const std::string& file) {
    return replaceFirst(replaceFirst(std::move(line), "%p", std::to_string(page)), "%f", file);
}

std::string fillFieldsToFit(std::string line, int page, const std::string& file, const RowFits& fits) {
    std::string numbered = replaceFirst(std::move(line), "%p", std::to_string(page));
    const std::string filled = replaceFirst(numbered, "%f", file);
    const size_t at = numbered.find("%f");
    if (!fits || fits(filled) || at == std::string::npos) return filled;
    return base::elideStart(file, fits, "…", std::string_view(numbered).substr(0, at),
                            std::string_view(numbered).substr(at + 2), base::KeptEnd::LastLetter);
}

std::optional<std::vector<PrintedPage>> paginate(const std::string& text, int linesPerPage, const RowFits& fits) {
    if (linesPerPage < 1) return std::nullopt;
    const size_t room = static_cast<size_t>(linesPerPage);
    std::vector<PrintedPage> pages;
    size_t start = 0;
    do {
        const size_t pageBreak = text.find("\f\n", start);
        size_t end = pageBreak == std::string::npos ? text.size() : pageBreak;
        // Only the line end before a break is left out; any other character before it is printed.
        if (pageBreak != std::string::npos && end > start && text[end - 1] == '\n') --end;
        // Each line is wrapped once; a part longer than a page goes on on the next at the row where the page is full.
        const std::vector<std::string_view> rows = rowsOf(std::string_view(text).substr(start, end - start), fits);
        size_t first = 0;
        do {
            const size_t last = std::min(first + room, rows.size());
            const size_t begins = first == 0 ? start : static_cast<size_t>(rows[first].data() - text.data());
            pages.push_back({texts(rows.begin() + static_cast<std::ptrdiff_t>(first),
                                   rows.begin() + static_cast<std::ptrdiff_t>(last)),
                             begins < text.size(), begins});
            first = last;
        } while (first < rows.size());
        start = pageBreak == std::string::npos ? text.size() : pageBreak + 2;
    } while (start < text.size());
    return pages;
}

int pageHolding(const std::vector<PrintedPage>& pages, size_t offset) {
    const auto after = std::ranges::count_if(pages, [offset](const PrintedPage& page) { return page.start > offset; });
    return std::max(1, static_cast<int>(pages.size() - after));
}

std::optional<std::vector<PrintedPage>> paginateSelection(const std::string& selection, int linesPerPage,
                                                          const RowFits& fits) {
    if (linesPerPage < 1) return std::nullopt;
    const size_t room = static_cast<size_t>(linesPerPage);
    const std::vector<std::string_view> rows = rowsOf(selection, fits);
    std::vector<PrintedPage> pages;
    for (size_t first = 0; first < rows.size() || pages.empty(); first += room) {
        pages.push_back(
            {.lines = texts(rows.begin() + static_cast<std::ptrdiff_t>(std::min(first, rows.size())),
                            rows.begin() + static_cast<std::ptrdiff_t>(std::min(first + room, rows.size())))});
        if (rows.empty()) break;
    }
    return pages;
}

std::u32string expandTabs(const std::u32string& line, int width) {
    std::u32string result;
    for (const char32_t c : line) {
        if (c != U'\t') {
            result += c;
            continue;
        }
        do result += U' ';
        while (width > 0 && result.size() % static_cast<size_t>(width) != 0);
    }
    return result;
}

}  // namespace scribe
