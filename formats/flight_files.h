#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

/// The side files of the flying-objects exercise in the person's folder. Each run appends its record, so a file holds
/// the runs of one person in order. "UFO.DAT" keeps every flight for the viewer of the service program; "QUA.DAT" is a
/// report to be read as it stands.
namespace formats {

inline constexpr std::string_view flightFileName = "UFO.DAT";
inline constexpr std::string_view quadrantReportName = "QUA.DAT";

/// One flight: where the middle of the object started, its step, and how many steps it flew.
struct Flight {
    int startX = 0;
    int startY = 0;
    int dx = 0;
    int dy = 0;
    /// Positive for a catch, negative for an object that left the field.
    int steps = 0;

    friend bool operator==(const Flight&, const Flight&) = default;
};

/// Who flew, when, and how the run was set.
struct FlightRunHeading {
    std::string name;
    int personNumber1 = 0;
    int personNumber2 = 0;
    /// As "dd.mm.yyyy" and "hh:mm:ss".
    std::string date;
    std::string time;
    int taskCount = 0;
    int alternative = 0;
    std::string variantLetter = "V";

    friend bool operator==(const FlightRunHeading&, const FlightRunHeading&) = default;
};

/// The record of one run in "UFO.DAT".
struct FlightRecord {
    FlightRunHeading heading;
    double stepSeconds = 0;
    int size = 0;
    /// The colour table's entries of the background, the foreground and the paths.
    std::array<int, 3> colours{};
    std::vector<Flight> flights;

    friend bool operator==(const FlightRecord&, const FlightRecord&) = default;
};

/// The text that ends the list of flights.
inline constexpr int flightsEnd = -99;

/// The two lines of a record, without the line end of the last.
std::string flightRecordText(const FlightRecord& record);

/// The records of a file, up to the first that is damaged: one whose flights do not end as its task count says, or
/// that is cut short.
struct FlightFile {
    std::vector<FlightRecord> records;
    /// What is wrong with the record after the last one read: InputPastEnd or InvalidFileFormat, whose detail is
    /// `name` and the number of that record ("UFO.DAT: run 3").
    std::optional<base::Error> damage;
};
FlightFile readFlightFile(std::string_view text, std::string_view name = flightFileName);

/// The records of a whole file, up to the first that is damaged.
std::vector<FlightRecord> parseFlightRecords(std::string_view text);

/// The mean seconds of the flights into each quadrant (top left, top right, bottom left, bottom right), and their
/// number. A quadrant without flights has the mean 0.
struct QuadrantMeans {
    std::array<double, 4> seconds{};
    std::array<int, 4> counts{};

    friend bool operator==(const QuadrantMeans&, const QuadrantMeans&) = default;
};

/// The seven lines of a run in "QUA.DAT", without the line end of the last. The means are printed to four decimals.
std::string quadrantReportText(const FlightRunHeading& heading, int modeWord, const QuadrantMeans& means);

/// The means and counts of every run in a report, as they were printed.
std::vector<QuadrantMeans> parseQuadrantReports(std::string_view text);

}  // namespace formats
