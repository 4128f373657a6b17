// Figures of dots traced along their orbits, a share of each in every frame.
#include <string>
#include <vector>

#include "base/text.h"
#include "bench/animations/animation.h"

namespace bench {

void animate(Animation& animation) {
    // Most figures are done in one frame or two; these take the most.
    test::Installation& installation = animation.installation;
    const std::vector<std::string> shipped = installation.readLines("vec/GALORBIT.CAO");
    std::vector<std::string> longest{shipped.at(0)};
    for (const std::string& line : shipped) {
        if (base::contains(line, ",1500,8,")) longest.push_back(line);
    }
    installation.writeLines("vec/LONGEST.CAO", longest);
    installation.replaceText(installation.languageFile("GALRY"), "GALORBIT.CAO", "LONGEST.CAO");

    constexpr int exercise = 21;
    constexpr int swirls = 8;
    test::Player& player = animation.start(exercise, swirls);
    animation.begin();
    player.press(platform::key::space);
    player.wait(0.4);
    for (int figure = 2; figure <= 4; ++figure) {
        // Seen before, says the space bar; the next figure follows the verdict.
        player.press(platform::key::space);
        player.waitFor(std::to_string(figure) + "/20", 3);
        player.wait(0.4);
    }
    constexpr int fewest = 2;
    animation.measure("6gallery: orbit traced", 1 / platform::framesPerSecond, fewest);
}

}  // namespace bench
