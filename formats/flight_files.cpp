#include "formats/flight_files.h"

#include "base/error.h"
#include "base/field_reader.h"
#include "base/field_writer.h"
#include "base/number.h"
#include "base/text.h"

namespace formats {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view meansLead = "Mean reaction time for quadrants:";
constexpr int ruleLength = 60;

FlightRecord readRecord(const std::string& first, const std::string& second) {
    base::FieldReader fields(first + "\r\n" + second, std::string(flightFileName));
    FlightRecord record;
    FlightRunHeading& heading = record.heading;
    heading.name = fields.text();
    heading.personNumber1 = fields.integer();
    heading.personNumber2 = fields.integer();
    heading.date = fields.text();
    heading.time = fields.text();
    heading.taskCount = fields.integer();
    heading.alternative = fields.integer();
    heading.variantLetter = fields.text();
    record.stepSeconds = fields.number();
    record.size = fields.integer();
    for (int& colour : record.colours) colour = fields.integer();
    for (int task = 0; task < heading.taskCount; ++task) {
        Flight& flight = record.flights.emplace_back();
        for (int* number : {&flight.startX, &flight.startY, &flight.dx, &flight.dy, &flight.steps}) {
            *number = fields.integer();
        }
    }
    if (fields.integer() != flightsEnd) {
        throw base::Error(base::ErrorCode::InvalidFileFormat, std::string(flightFileName));
    }
    return record;
}

/// A mean as the report prints it: " .4321 (n= 5)".
std::string quadrantText(const QuadrantMeans& means, int quadrant) {
    return base::str(base::ROUNDX(means.seconds[quadrant], 4)) + " (n=" + base::str(means.counts[quadrant]) + ")";
}

}  // namespace

std::string flightRecordText(const FlightRecord& record) {
    const FlightRunHeading& heading = record.heading;
    std::string text =
        base::fieldLine(heading.name, heading.personNumber1, heading.personNumber2, heading.date, heading.time,
                        heading.taskCount, heading.alternative, heading.variantLetter, record.stepSeconds, record.size,
                        record.colours[0], record.colours[1], record.colours[2]);
    text += lineEnd;
    for (const Flight& flight : record.flights) {
        text += base::numberText(flight.startX) + ',' + base::numberText(flight.startY) + ',' + base::str(flight.dx) +
                ',' + base::str(flight.dy) + ',' + base::str(flight.steps) + ',';
    }
    return text + base::numberText(flightsEnd);
}

FlightFile readFlightFile(std::string_view text, std::string_view name) {
    std::vector<std::string> lines = base::splitLines(text);
    std::erase_if(lines, [](const std::string& line) { return base::trim(line, " \r").empty(); });
    FlightFile file;
    for (size_t index = 0; index < lines.size(); index += 2) {
        try {
            // A heading without its flights is a record cut short as well.
            file.records.push_back(readRecord(lines[index], index + 1 < lines.size() ? lines[index + 1] : ""));
        } catch (const base::Error& error) {
            const std::string where = std::string(name) + ": run " + std::to_string(file.records.size() + 1);
            file.damage.emplace(error.code(), where);
            break;
        }
    }
    return file;
}

std::vector<FlightRecord> parseFlightRecords(std::string_view text) {
    return readFlightFile(text).records;
}

std::string quadrantReportText(const FlightRunHeading& heading, int modeWord, const QuadrantMeans& means) {
    // The person numbers are printed as numbers are: a blank or a minus sign before them, a blank behind.
    const std::vector<std::string> lines{
        heading.name + ", " + base::str(heading.personNumber1) + " , " + base::str(heading.personNumber2) + " ",
        heading.date + ", " + heading.time,
        "Total tasks: " + std::to_string(heading.taskCount) + "  Alternative: " + std::to_string(heading.alternative) +
            "  Type of task: " + std::to_string(modeWord),
        std::string(meansLead),
        quadrantText(means, 0) + ",  " + quadrantText(means, 1),
        quadrantText(means, 2) + ",  " + quadrantText(means, 3),
        std::string(ruleLength, '-'),
    };
    return base::join(lines, lineEnd);
}

std::vector<QuadrantMeans> parseQuadrantReports(std::string_view text) {
    std::vector<QuadrantMeans> reports;
    const std::vector<std::string> lines = base::splitLines(text);
    for (size_t index = 0; index + 2 < lines.size(); ++index) {
        if (base::trimRight(lines[index], " \r") != meansLead) continue;
        QuadrantMeans& means = reports.emplace_back();
        for (int row = 0; row < 2; ++row) {
            const std::vector<std::string> halves = base::split(lines[index + 1 + row], ')');
            for (int column = 0; column < 2 && column < static_cast<int>(halves.size()); ++column) {
                const std::string part = base::trimLeft(halves[column], ", ");
                const int quadrant = row * 2 + column;
                means.seconds[quadrant] = base::val(part);
                const int count = base::indexOf(part, "(n=");
                if (count >= 0) means.counts[quadrant] = base::toInt(base::val(base::mid(part, count + 3)));
            }
        }
    }
    return reports;
}

}  // namespace formats
