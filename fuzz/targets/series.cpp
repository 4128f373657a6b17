#include "fuzz/main_program.h"
#include "main/series/series_runner.h"

void fuzz::read(std::string_view bytes) {
    putFile("series/S0", bytes);
    withSession(plainResult,
                [](hub::Windowless& hub) { startSeries(hub.session, "series/S0", hub::SeriesOrigin::Standard); });
}
