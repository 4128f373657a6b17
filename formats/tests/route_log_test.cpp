#include "formats/route_log.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/file.h"
#include "testing/scratch_folder.h"

namespace formats {
namespace {

using testing::ElementsAre;

constexpr auto page = base::CodePage::Oem850;

/// Three columns and two rows, one diagonal from the crossing (2, 2) up to the right.
RouteLogRecord sample() {
    return {.name = "Müller, Jörg",
            .age = 70,
            .sex = 2,
            .date = "09.03.2026",
            .time = "10:00:05",
            .segments = 4,
            .matches = 3,
            .percent = 75,
            .columnCount = 3,
            .rowCount = 2,
            .streetHalfWidth = 8,
            .borderInset = 11,
            .cellSize = 213,
            .halfCell = 106,
            .mapMargin = 106,
            .mapHeight = 425,
            .mapWidth = 638,
            .columnX = {11, 106, 319, 532, 627},
            .rowY = {11, 106, 319, 414},
            .diagonals = {" 1,-1/", ""},
            .shown = {{0, 1}, {1, 1}, {2, 1}, {2, 2}, {3, 3}},
            .driven = {{0, 1}, {1, 1}, {2, 1}}};
}

TEST(RouteLog, ARecordHasWriteAndPrintLinesAndReadsBack) {
    const RouteLogRecord record = sample();
    const std::vector<std::string> lines = routeLogLines(record, page);
    EXPECT_THAT(lines, ElementsAre("\"M\x81ller, J\x94rg\",70,2,\"09.03.2026\",\"10:00:05\",4,3,75",
                                   "5,3,2,8,11,213,106,106,425,638,4,2", " 11 , 106 , 319 , 532 , 627 ",
                                   " 11 , 106 , 319 , 414 ", "\" 1,-1/\"", "\"\"", " 0 , 1 ", " 1 , 1 ", " 2 , 1 ",
                                   " 2 , 2 ", " 3 , 3 ", " 0 , 1 ", " 1 , 1 ", " 2 , 1 ", "-1 "));

    test::ScratchFolder folder;
    const std::string path = folder / "ROU.DAT";
    appendRouteLog(path, record, page);
    RouteLogRecord second = record;
    second.driven = {{0, 1}};
    second.diagonals = {"", " 1, 1/-1,-1/"};
    appendRouteLog(path, second, page);
    EXPECT_THAT(readRouteLog(base::readFile(path), page), ElementsAre(record, second));
}

TEST(RouteLog, ARecordThatBreaksOffIsRefused) {
    std::vector<std::string> lines = routeLogLines(sample(), page);
    std::string text;
    for (size_t i = 0; i + 1 < lines.size(); ++i) text += lines[i] + "\r\n";
    EXPECT_THROW(readRouteLog(text, page), base::Error);
    lines[1] = "4,3,2,8,11,213,106,106,425,638,4,2";
    text.clear();
    for (const std::string& line : lines) text += line + "\r\n";
    EXPECT_THROW(readRouteLog(text, page), base::Error);
    EXPECT_TRUE(readRouteLog("", page).empty());
}

}  // namespace
}  // namespace formats
