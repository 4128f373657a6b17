// Figures of dots traced along their orbits, a share of each in every frame.
#include <string>
#include <vector>

#include "base/text.h"
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    // The shipped figures are done in one to three frames, too few to tell one late frame from a lost pace. These are
    // the ones that take the most, their paths begun from a finer grid: 30 to 100 frames each.
    test::Installation& installation = animation.installation;
    const std::vector<std::string> shipped = installation.readLines("vec/GALORBIT.CAO");
    std::vector<std::string> longest{shipped.at(0)};
    for (const std::string& line : shipped) {
        if (base::contains(line, ",1500,8,")) longest.push_back(base::replace(line, ",1500,8,", ",1500,50,"));
    }
    installation.writeLines("vec/LONGEST.CAO", longest);
    installation.replaceText(installation.languageFile("GALRY"), "GALORBIT.CAO", "LONGEST.CAO");

    constexpr int exercise = 21;
    constexpr int swirls = 8;
    // Beyond the longest figure's time, and within the time that a figure is shown.
    constexpr double traced = 2.2;
    constexpr int figures = 6;
    test::Player& player = animation.start(exercise, swirls);
    animation.begin();
    player.press(platform::key::space);
    player.wait(traced);
    for (int figure = 2; figure <= figures; ++figure) {
        // Seen before, says the space bar; the next figure follows the verdict.
        player.press(platform::key::space);
        player.waitFor(std::to_string(figure) + "/20", 3);
        player.wait(traced);
    }
    constexpr int fewest = 200;
    animation.measure("6gallery: orbit traced", 1 / platform::framesPerSecond, fewest);
}

}  // namespace bench
