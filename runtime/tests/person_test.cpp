#include "runtime/run/person.h"

#include <gmock/gmock.h>

#include "testing/player.h"

namespace runtime {
namespace {

TEST(Person, TodayInTheDateFormatOfADataFile) {
    std::vector<std::string> dates;
    test::Player player(
        [&] {
            for (const auto& [format, pad] : {std::pair{"DD.MM.YY", "0"}, std::pair{"MM/DD/YYYY", ""},
                                              std::pair{"YY-MM-DD", "0"}, std::pair{"YYYY-MM-DD", "0"}}) {
                dates.push_back(fndt(base::setDateFormat(format, pad)));
            }
            dates.push_back(fndt());
        },
        {.startTime = "2026-03-05 10:00:00"});
    player.waitForEnd(1);
    // A year-first format with four digits has no separator in third place: day first, with the year in full.
    EXPECT_THAT(dates, testing::ElementsAre("05.03.26", "3/5/2026", "26-03-05", "05.03.2026", "05.03.2026"));
}

}  // namespace
}  // namespace runtime
