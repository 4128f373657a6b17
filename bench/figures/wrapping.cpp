// Wrapping a long paragraph of a message to the width of its box. Each row is found from the row before, so the time
// grows with the length of the paragraph; once every row measured the whole of the rest, which grew with its square.
#include <string>

#include "bench/bench.h"
#include "platform/font.h"
#include "platform/qt/application.h"

namespace bench {
namespace {

/// Eight times the words in at most so many times the time.
constexpr double mostGrowth = 16;

void measureWrapping(Bench& bench) {
    platform::qt::ensureApplication();
    const auto timed = [](int words) {
        std::string paragraph;
        for (int word = 0; word < words; ++word) paragraph += "word" + std::to_string(word % 97) + ' ';
        return medianMilliseconds([&] { platform::wrapText(platform::Font{"Arial", 12}, paragraph, 600); }, 5);
    };
    const double few = timed(1000);
    bench.report({"message: wrapping a paragraph of 1,000 words", few});
    bench.report({"message: 8,000 words, relative to 1,000", timed(8000) / few, "x", mostGrowth});
}

const Group group("wrapping", measureWrapping);

}  // namespace
}  // namespace bench
