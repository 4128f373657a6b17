#include "formats/flight_files.h"

#include <gtest/gtest.h>

namespace formats {
namespace {

const FlightRunHeading heading{.name = "Miller, Ann",
                               .personNumber1 = 54,
                               .personNumber2 = -2,
                               .date = "09.03.2026",
                               .time = "10:00:05",
                               .taskCount = 2,
                               .alternative = 3};

TEST(FlightFiles, RecordsOfRunsFollowEachOtherAndReadBack) {
    const FlightRecord record{.heading = heading,
                              .stepSeconds = 0.05,
                              .size = 12,
                              .colours = {16, 0, 41},
                              .flights = {{13, 120, 3, -2, 15}, {600, 30, -4, 1, -80}}};
    const std::string text = flightRecordText(record);
    EXPECT_EQ(text,
              "\"Miller, Ann\",54,-2,\"09.03.2026\",\"10:00:05\",2,3,\"V\",.05,12,16,0,41\r\n"
              "13,120, 3,-2, 15,600,30,-4, 1,-80,-99");

    FlightRecord empty = record;
    empty.heading.taskCount = 0;
    empty.flights.clear();
    const std::string file = text + "\r\n" + flightRecordText(empty) + "\r\n";
    EXPECT_EQ(parseFlightRecords(file), (std::vector{record, empty}));
    // A record whose flights end early ends the list.
    EXPECT_EQ(parseFlightRecords(file.substr(0, file.find("-80")) + "-99\r\n").size(), 0u);

    // What is wrong, and with which record.
    const std::string second = flightRecordText(empty);
    const struct {
        std::string text;
        base::ErrorCode code;
    } damaged[] = {
        {text + "\r\n" + second.substr(0, second.find("\r\n") + 2), base::ErrorCode::InputPastEnd},
        {text + "\r\n" + second.substr(0, second.find("\r\n")), base::ErrorCode::InputPastEnd},
        {text + "\r\n" + second.substr(0, second.size() - 3) + "-98", base::ErrorCode::InvalidFileFormat},
        {text + "\r\n" + text.substr(0, text.find("600,")), base::ErrorCode::InputPastEnd},
    };
    for (const auto& [damagedText, code] : damaged) {
        SCOPED_TRACE(damagedText);
        const FlightFile read = readFlightFile(damagedText, "/data/UFO.DAT");
        EXPECT_EQ(read.records, std::vector{record});
        ASSERT_TRUE(read.damage.has_value());
        EXPECT_EQ(read.damage->code(), code);
        EXPECT_EQ(read.damage->detail(), "/data/UFO.DAT: run 2");
    }
    EXPECT_FALSE(readFlightFile(file).damage.has_value());
}

TEST(FlightFiles, QuadrantReportPrintsMeansToFourPlacesAndAnEmptyQuadrantAsNought) {
    const QuadrantMeans means{.seconds = {0.123456, 1.5, 0, 12.25}, .counts = {2, 1, 0, 3}};
    const std::string text = quadrantReportText(heading, 2096, means);
    EXPECT_EQ(text,
              "Miller, Ann,  54 , -2 \r\n09.03.2026, 10:00:05\r\n"
              "Total tasks: 2  Alternative: 3  Type of task: 2096\r\nMean reaction time for quadrants:\r\n"
              " .1235 (n= 2),   1.5 (n= 1)\r\n 0 (n= 0),   12.25 (n= 3)\r\n" +
                  std::string(60, '-'));
    const auto reports = parseQuadrantReports(text + "\r\n" + text);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], (QuadrantMeans{.seconds = {0.1235, 1.5, 0, 12.25}, .counts = {2, 1, 0, 3}}));
}

}  // namespace
}  // namespace formats
