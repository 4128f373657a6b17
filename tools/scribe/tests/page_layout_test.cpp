// The page layout wraps every line once. These tests hold it against the layout as it was first written, which wrapped
// the rest of the text again for every page, on texts of every kind.
#include <gmock/gmock.h>

#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "tools/scribe/printing_pages.h"

namespace scribe {
namespace {

/// The pages as first laid out: the rest of the text wrapped again for every page.
std::vector<PrintedPage> pagesAsFirstLaidOut(const std::string& text, size_t room, const RowFits& fits) {
    std::vector<PrintedPage> pages;
    size_t start = 0;
    do {
        const bool framed = start < text.size();
        const size_t pageBreak = text.find("\f\n", start);
        size_t end = pageBreak == std::string::npos ? text.size() : pageBreak;
        if (pageBreak != std::string::npos && end > start && text[end - 1] == '\n') --end;
        const auto rows = rowsOf(std::string_view(text).substr(start, end - start), fits);
        if (rows.size() > room) {
            pages.push_back({{rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(room)}, framed, start});
            start = static_cast<size_t>(rows[room].data() - text.data());
            continue;
        }
        pages.push_back({{rows.begin(), rows.end()}, framed, start});
        start = pageBreak == std::string::npos ? text.size() : pageBreak + 2;
    } while (start < text.size());
    return pages;
}

std::vector<PrintedPage> selectionAsFirstLaidOut(const std::string& selection, size_t room, const RowFits& fits) {
    const auto rows = rowsOf(selection, fits);
    std::vector<PrintedPage> pages;
    for (size_t first = 0; first < rows.size() || pages.empty(); first += room) {
        pages.push_back({.lines = {rows.begin() + static_cast<std::ptrdiff_t>(std::min(first, rows.size())),
                                   rows.begin() + static_cast<std::ptrdiff_t>(std::min(first + room, rows.size()))}});
        if (rows.empty()) break;
    }
    return pages;
}

MATCHER_P(SamePages, expected, "") {
    if (arg.size() != expected.size()) {
        *result_listener << arg.size() << " pages instead of " << expected.size();
        return false;
    }
    for (size_t page = 0; page < arg.size(); ++page) {
        if (arg[page].lines != expected[page].lines || arg[page].framed != expected[page].framed ||
            arg[page].start != expected[page].start) {
            *result_listener << "page " << page + 1 << " differs";
            return false;
        }
    }
    return true;
}

std::string line94(int number) {
    std::string line = "Line " + std::to_string(number) + ":";
    for (int word = 0; line.size() < 94; ++word) line += " word" + std::to_string(word);
    return line.substr(0, 94);
}

/// Texts of every kind that the editor prints: long lines, words longer than a row, tabs, blanks, empty lines,
/// letters of several bytes, page breaks where they can fall, and random mixtures of all of them.
std::vector<std::string> textsToLayOut() {
    std::vector<std::string> texts{
        "",
        "a",
        "\n",
        "\n\n",
        "\n\n\n",
        "a\n",
        "a\n\n",
        "\f\n",
        "\f\n\f\n",
        "a\f\nb",
        "a\n\f\n\f\nb\n",
        "x\n\n\f\n",
        "abc\f\n",
        "\f\nabc",
        "a\fb\n\f\f\nc\f",
        "1\n2\n3\n4\n5\n6\n\f\n7\n8\n9\n10\n\f\n",
        "Reliability: Comparison of the halves\nOutput: Results file Task results Events\n",
        "one\nComparison of the halves\n\f\nÄußerstlangeswortohneeinzigeslücke\n",
        "\tindented\tby\ttabs\t\tand more tabs that go on beyond the edge of the page\n",
        "   leading blanks that wrap over rows of the page      \n      \n",
        "Größe═𝄞 Größe═𝄞 Größe═𝄞 Größe═𝄞 Größe═𝄞\nbroken \xC3 byte \xF0\x9D and \xE2\x95 letters\n"};
    std::string long94;
    for (int line = 0; line < 50; ++line) long94 += line94(line) + (line % 20 == 19 ? "\n\f\n" : "\n");
    texts.push_back(long94);
    const std::vector<std::string> pieces{"a",  "bc", "W",  "ä",    "ß",    "═",     "𝄞",  " ",   "  ",
                                          "\t", "\n", "\n", "\f\n", "\xC3", "word ", "\f", "\n\n"};
    base::Random random(87);
    for (int text = 0; text < 60; ++text) {
        std::string made;
        for (int piece = random.below(150); piece > 0; --piece) made += random.pick(pieces);
        texts.push_back(made);
    }
    return texts;
}

TEST(PageLayout, GivesThePagesOfTheLayoutAsFirstWritten) {
    // As the printer measures: a W three times as wide as an i, tabs expanded within the row.
    const auto width = [](std::string_view row) {
        int sum = 0;
        for (const char32_t c : expandTabs(base::codePoints(row), 8)) sum += c == 'W' ? 3 : c == 'i' ? 1 : 2;
        return sum;
    };
    const std::vector<std::pair<std::string, RowFits>> measures{
        {"every line fits", {}},
        {"1 column", [](std::string_view row) { return base::length(row) <= 1; }},
        {"7 columns", [](std::string_view row) { return base::length(row) <= 7; }},
        {"20 columns", [](std::string_view row) { return base::length(row) <= 20; }},
        {"80 columns", [](std::string_view row) { return base::length(row) <= 80; }},
        {"widths of 30", [&](std::string_view row) { return width(row) <= 30; }},
        {"widths of 160", [&](std::string_view row) { return width(row) <= 160; }},
    };
    for (const std::string& text : textsToLayOut()) {
        for (const auto& [measure, fits] : measures) {
            for (const size_t room : {1u, 3u, 40u}) {
                const auto pages = paginate(text, static_cast<int>(room), fits);
                ASSERT_TRUE(pages);
                EXPECT_THAT(*pages, SamePages(pagesAsFirstLaidOut(text, room, fits)))
                    << measure << ", " << room << " rows, " << testing::PrintToString(text);
                EXPECT_THAT(*paginateSelection(text, static_cast<int>(room), fits),
                            SamePages(selectionAsFirstLaidOut(text, room, fits)))
                    << measure << ", " << room << " rows, " << testing::PrintToString(text);
            }
        }
    }
}

TEST(PageLayout, MeasuresEveryRowAFewTimesWhateverTheLengthOfTheText) {
    // 63 pages of lines as wide as the issue's, each of them wider than a row of 80 columns.
    std::string text;
    for (int line = 0; line < 2000; ++line) text += line94(line) + "\n";
    size_t measured = 0;
    const RowFits fits = [&](std::string_view row) {
        measured += row.size();
        return base::length(row) <= 80;
    };
    const auto pages = paginate(text, 64, fits);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->size(), 63u);
    EXPECT_LE(measured, 10 * text.size()) << "the rest of the text measured again for every page";
}

}  // namespace
}  // namespace scribe
