#include "databuild/table_source.h"

#include <algorithm>

#include "base/text.h"
#include "databuild/text_source.h"
#include "formats/dbase.h"

namespace databuild {
namespace {

using Row = std::vector<std::string>;

constexpr int maxRecords = 100000;

formats::DbfField parseField(const Place& place, const Row& words) {
    constexpr int maxNameLength = 10, maxWidth = 254, maxDecimals = 15;
    if (words.size() < 4 || words.size() > 5 || words[1].size() > maxNameLength || words[2].size() != 1 ||
        !base::contains("CNDL", words[2])) {
        throw SourceError(place, "expected \"field NAME C|N|D|L width [decimals]\" with a name of at most 10 letters");
    }
    return {words[1], words[2][0], SourceText{place, words[3]}.number(1, maxWidth),
            words.size() == 5 ? SourceText{place, words[4]}.number(0, maxDecimals) : 0};
}

/// What follows the first "|" of the line.
Row parseCells(const SourceText& line, const std::vector<formats::DbfField>& fields, base::CodePage page) {
    requireEncodable(line, page);
    Row cells = base::split(line.text, '|');
    cells.erase(cells.begin());
    if (cells.size() > fields.size()) throw SourceError(line.place, "more cells than fields");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = base::trim(cells[i]);
        if (base::length(cells[i]) > fields[i].length) {
            throw SourceError(line.place, base::format("\"%s\" is longer than the %d characters of %s",
                                                       cells[i].c_str(), fields[i].length, fields[i].name.c_str()));
        }
    }
    return cells;
}

}  // namespace

std::string buildTable(const SourceLines& lines) {
    base::CodePage page = base::CodePage::Oem850;
    std::vector<formats::DbfField> fields;
    std::map<int, Row> listed;
    Row filler;
    int count = 0;

    for (const SourceText& line : lines) {
        if (isIgnored(line)) continue;
        Row words = base::split(line.text.substr(0, line.text.find('|')), ' ');
        std::erase(words, "");
        if (!words.empty() && words[0] == "field") {
            fields.push_back(parseField(line.place, words));
        } else if (words.size() == 2 && words[0] == "language") {
            page = base::oemPage(words[1]);
        } else if (words.size() == 2 && words[0] == "fill") {
            count = std::max(count, SourceText{line.place, words[1]}.number(0, maxRecords));
            filler = parseCells(line, fields, page);
        } else {
            const int number = SourceText{line.place, base::join(words, " ")}.number(1, maxRecords);
            if (listed.contains(number)) throw SourceError(line.place, "this record is given twice");
            listed[number] = parseCells(line, fields, page);
            count = std::max(count, number);
        }
    }

    std::vector<Row> rows(count, filler);
    for (const auto& [number, cells] : listed) rows[number - 1] = cells;
    return formats::buildDbfTable(fields, rows, page);
}

}  // namespace databuild
