#include "formats/flight_files.h"

#include "fuzz/fuzz.h"

// The same bytes as "UFO.DAT" and as "QUA.DAT".
void fuzz::read(std::string_view bytes) {
    for (const formats::FlightRecord& record : formats::parseFlightRecords(bytes)) formats::flightRecordText(record);
    formats::parseQuadrantReports(bytes);
}
