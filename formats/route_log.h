#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"

// "ROU.DAT": the routes of each logged task of the route exercise, with the street grid they were driven on, so that
// both can be drawn again later.

namespace formats {

/// A crossing of the street grid by column and row, from 1; column 0 and columns + 1, row 0 and rows + 1 lie on the
/// border of the map.
struct RoutePoint {
    int column = 0;
    int row = 0;

    friend bool operator==(const RoutePoint&, const RoutePoint&) = default;
};

/// One task of a logged run.
struct RouteLogRecord {
    std::string name;
    int age = 0;
    int sex = 0;
    /// "dd.mm.yyyy" and "hh:mm:ss".
    std::string date;
    std::string time;
    int segments = 0;
    int matches = 0;
    int percent = 0;

    // The street grid, in design units.
    int columnCount = 0;
    int rowCount = 0;
    int streetHalfWidth = 0;
    int borderInset = 0;
    int cellSize = 0;
    int halfCell = 0;
    int mapMargin = 0;
    int mapHeight = 0;
    int mapWidth = 0;
    /// The streets' places, with the border ends at both sides: columnCount + 2 and rowCount + 2 entries.
    std::vector<int> columnX;
    std::vector<int> rowY;
    /// For the crossings of columns 2..columnCount (outer) and rows 2..rowCount (inner): the diagonal streets that
    /// leave each, as entries such as " 1,-1/" (the signed steps in column and row, and a slash).
    std::vector<std::string> diagonals;

    std::vector<RoutePoint> shown;
    std::vector<RoutePoint> driven;

    friend bool operator==(const RouteLogRecord&, const RouteLogRecord&) = default;
};

/// The lines of one record, in the file's own code page.
std::vector<std::string> routeLogLines(const RouteLogRecord& record, base::CodePage page);

/// Appends a record to the file, which is made if it is missing. Throws base::Error when it cannot be written.
void appendRouteLog(std::string_view path, const RouteLogRecord& record, base::CodePage page);

/// Every record of a file's text. Throws base::Error for a record that breaks off or does not fit its grid.
std::vector<RouteLogRecord> readRouteLog(std::string_view text, base::CodePage page);

}  // namespace formats
