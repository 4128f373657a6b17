#include "tools/scribe/printing_pages.h"

#include <algorithm>

#include "base/text.h"

namespace scribe {
namespace {

std::string replaceFirst(std::string text, const std::string& code, const std::string& by) {
    if (const size_t at = text.find(code); at != std::string::npos) text.replace(at, code.size(), by);
    return text;
}

/// The lines of a stretch of text; a last line end starts no line of its own.
std::vector<std::string> linesOf(const std::string& text) {
    if (text.empty()) return {};
    std::vector<std::string> lines = base::split(text, '\n');
    if (text.back() == '\n') lines.pop_back();
    return lines;
}

/// The offset just after the first `count` lines of a stretch that starts at `start`.
size_t afterLines(const std::string& text, size_t start, size_t count) {
    size_t at = start;
    for (size_t i = 0; i < count; ++i) at = text.find('\n', at) + 1;
    return at;
}

}  // namespace

std::string fillFields(std::string line, int page, const std::string& file) {
    return replaceFirst(replaceFirst(std::move(line), "%p", std::to_string(page)), "%f", file);
}

std::optional<std::vector<PrintedPage>> paginate(const std::string& text, int linesPerPage) {
    if (linesPerPage < 1) return std::nullopt;
    const size_t room = static_cast<size_t>(linesPerPage);
    std::vector<PrintedPage> pages;
    size_t start = 0;
    do {
        PrintedPage page{.framed = start < text.size(), .start = start};
        const size_t pageBreak = text.find("\f\n", start);
        std::string stretch =
            text.substr(start, pageBreak == std::string::npos ? std::string::npos : pageBreak - start);
        // Only the line end before a break is left out; any other character before it is printed.
        if (pageBreak != std::string::npos && !stretch.empty() && stretch.back() == '\n') stretch.pop_back();
        std::vector<std::string> lines = linesOf(stretch);
        if (lines.size() > room) {
            lines.resize(room);
            pages.push_back({std::move(lines), page.framed, start});
            start = afterLines(text, start, room);
            continue;
        }
        page.lines = std::move(lines);
        pages.push_back(std::move(page));
        start = pageBreak == std::string::npos ? text.size() : pageBreak + 2;
    } while (start < text.size());
    return pages;
}

int pageHolding(const std::vector<PrintedPage>& pages, size_t offset) {
    const auto after = std::ranges::count_if(pages, [offset](const PrintedPage& page) { return page.start > offset; });
    return std::max(1, static_cast<int>(pages.size() - after));
}

std::optional<std::vector<PrintedPage>> paginateSelection(const std::string& selection, int linesPerPage) {
    if (linesPerPage < 1) return std::nullopt;
    std::vector<PrintedPage> pages;
    const std::vector<std::string> lines = linesOf(selection);
    for (size_t first = 0; first < lines.size() || pages.empty(); first += static_cast<size_t>(linesPerPage)) {
        PrintedPage page;
        for (size_t i = first; i < lines.size() && i < first + static_cast<size_t>(linesPerPage); ++i)
            page.lines.push_back(lines[i]);
        pages.push_back(std::move(page));
        if (lines.empty()) break;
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
