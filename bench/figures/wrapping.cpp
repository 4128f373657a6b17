// Wrapping a long paragraph of a message to the width of its box. Each row is found from the row before, so the time
// grows with the length of the paragraph; once every row measured the whole of the rest, which grew with its square.
// So does a path of thousands of letters without a blank, which breaks between letters: once each of its rows measured
// the whole rest of it.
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

    const auto path = [](int letters) {
        std::string folders = "/";
        for (int folder = 0; std::ssize(folders) < letters; ++folder)
            folders += "folder" + std::to_string(folder) + '/';
        return medianMilliseconds([&] { platform::wrapText(platform::Font{"Arial", 12}, folders, 600); }, 5);
    };
    const double fewLetters = path(4000);
    bench.report({"message: wrapping a path of 4,000 letters", fewLetters});
    bench.report({"message: a path of 32,000 letters, relative to 4,000", path(32000) / fewLetters, "x", mostGrowth});
}

const Group group("wrapping", measureWrapping);

}  // namespace
}  // namespace bench
