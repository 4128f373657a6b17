#include "formats/route_log.h"

#include "fuzz/fuzz.h"

void fuzz::read(std::string_view bytes) {
    const auto page = bytes.size() % 2 ? base::CodePage::Oem850 : base::CodePage::Oem852;
    for (const formats::RouteLogRecord& record : formats::readRouteLog(bytes, page)) {
        formats::routeLogLines(record, page);
    }
}
