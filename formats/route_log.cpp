#include "formats/route_log.h"

#include "base/error.h"
#include "base/field_reader.h"
#include "base/field_writer.h"
#include "base/file.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

/// A number as a printed list has it: its sign or a blank before it (as str gives it), a blank after it.
std::string printed(int number) {
    return base::str(number) + " ";
}

std::string printedList(const std::vector<int>& numbers) {
    std::vector<std::string> fields;
    for (int number : numbers) fields.push_back(printed(number));
    return base::join(fields, ",");
}

std::string printedPoint(const RoutePoint& point) {
    return printed(point.column) + "," + printed(point.row);
}

/// The lines of a file, one after the other, each cut into its fields.
class Lines {
public:
    explicit Lines(std::string_view text) : lines_(base::splitLines(text)) {
        while (!lines_.empty() && base::trim(lines_.back()).empty()) lines_.pop_back();
    }

    bool atEnd() const { return next_ >= lines_.size(); }
    base::FieldReader line() {
        if (atEnd()) throw base::Error(base::ErrorCode::InputPastEnd, "ROU.DAT");
        return base::FieldReader(lines_[next_++], "ROU.DAT");
    }
    std::vector<int> numbers(size_t count) {
        base::FieldReader fields = line();
        std::vector<int> numbers;
        for (size_t i = 0; i < count; ++i) numbers.push_back(fields.integer());
        return numbers;
    }
    RoutePoint point() {
        const std::vector<int> pair = numbers(2);
        return {pair[0], pair[1]};
    }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

void require(bool condition, const char* fault) {
    if (!condition) throw base::Error(base::ErrorCode::InvalidFileFormat, std::string("ROU.DAT: ") + fault);
}

}  // namespace

std::vector<std::string> routeLogLines(const RouteLogRecord& r, base::CodePage page) {
    std::vector<std::string> lines{
        base::encode(base::fieldLine(r.name, r.age, r.sex, r.date, r.time, r.segments, r.matches, r.percent), page),
        base::fieldLine(5, r.columnCount, r.rowCount, r.streetHalfWidth, r.borderInset, r.cellSize, r.halfCell,
                        r.mapMargin, r.mapHeight, r.mapWidth, static_cast<int>(r.shown.size()) - 1,
                        static_cast<int>(r.driven.size()) - 1),
        printedList(r.columnX),
        printedList(r.rowY),
    };
    for (const std::string& links : r.diagonals) lines.push_back(base::fieldText(links));
    for (const RoutePoint& point : r.shown) lines.push_back(printedPoint(point));
    for (const RoutePoint& point : r.driven) lines.push_back(printedPoint(point));
    lines.push_back(printed(-1));
    return lines;
}

void appendRouteLog(std::string_view path, const RouteLogRecord& record, base::CodePage page) {
    std::string bytes;
    for (const std::string& line : routeLogLines(record, page)) bytes += line + "\r\n";
    base::appendFile(path, bytes);
}

std::vector<RouteLogRecord> readRouteLog(std::string_view text, base::CodePage page) {
    std::vector<RouteLogRecord> records;
    Lines lines(text);
    while (!lines.atEnd()) {
        RouteLogRecord r;
        base::FieldReader head = lines.line();
        r.name = base::decode(head.text(), page);
        r.age = head.integer();
        r.sex = head.integer();
        r.date = head.text();
        r.time = head.text();
        r.segments = head.integer();
        r.matches = head.integer();
        r.percent = head.integer();
        const std::vector<int> grid = lines.numbers(12);
        require(grid[0] == 5, "a record has no grid line");
        r.columnCount = grid[1];
        r.rowCount = grid[2];
        r.streetHalfWidth = grid[3];
        r.borderInset = grid[4];
        r.cellSize = grid[5];
        r.halfCell = grid[6];
        r.mapMargin = grid[7];
        r.mapHeight = grid[8];
        r.mapWidth = grid[9];
        require(r.columnCount >= 1 && r.rowCount >= 1 && r.columnCount <= 100 && r.rowCount <= 100,
                "a grid has too few or too many streets");
        require(grid[10] >= 0 && grid[11] >= 0 && grid[10] < 1000 && grid[11] < 1000, "a route has no points");
        r.columnX = lines.numbers(static_cast<size_t>(r.columnCount) + 2);
        r.rowY = lines.numbers(static_cast<size_t>(r.rowCount) + 2);
        for (int c = 2; c <= r.columnCount; ++c) {
            for (int row = 2; row <= r.rowCount; ++row) r.diagonals.push_back(lines.line().text());
        }
        for (int k = 0; k <= grid[10]; ++k) r.shown.push_back(lines.point());
        for (int k = 0; k <= grid[11]; ++k) r.driven.push_back(lines.point());
        require(lines.numbers(1).front() == -1, "a record does not end with -1");
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace formats
