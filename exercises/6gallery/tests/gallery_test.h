#pragma once

#include <gmock/gmock.h>

#include "base/text.h"
#include "testing/exercise_test.h"

namespace gallery {

/// Plays alternatives that a test writes itself. Text n of their file reads "text n", and the colour lines are -1 for
/// indexes and 0 for bitmaps. "DISCS.VEC" has 50 discs, each in a colour of its own.
class GalleryTest : public test::ExerciseTest {
protected:
    static constexpr int discs = 50;

    GalleryTest() {
        // A disc's number is written in the slots of its rim and its middle.
        std::string file = base::format("%-3d/c,16,24,25,26,27,28,29,30,31,32,33,36,7,37,63,0\n", discs);
        for (int disc = 0; disc < discs; ++disc) {
            file += base::format("C15,K20,F%d,C14,K9,F%d,\n*\n", 2 + disc / 10, 2 + disc % 10);
        }
        installation.writeText("vec/DISCS.VEC", file);
        installation.settings().runModeFlags = {formats::RunMode::ShowTaskNumber};
        installation.settings().feedbackFlags = base::Flags<formats::Feedback>(0x7FF);
    }

    test::Player& start(const std::string& alternative, int tasks, const test::PlayerSetup& setup = {}) {
        std::string file = "A gallery\n**\n";
        for (int index = 0; index < 24; ++index) {
            file += base::format(index == 18 || index == 20 ? "text %d /\n" : "text %d\n", index);
        }
        file += "\"16,24,25,26,27,28,29,30,31,32,33,36,7,37,63,0\"\n\"@RGB0,250,250,250\"\n";
        installation.writeText(installation.languageFile("SMALL"),
                               file + "**\nThe instruction\n*\n" + alternative + "\n***\n");
        return launch({.file = "SMALL", .tasks = tasks, .exercise = 21}, setup);
    }

    platform::Colour tableColour(int index) const {
        const auto parts = base::split(installation.readLines("stdvga64").at(index), ',');
        return {std::stoi(parts[0]), std::stoi(parts[1]), std::stoi(parts[2])};
    }

    /// The number of the disc drawn at scale 4 around that pixel.
    int discAt(platform::Point centre) const {
        const platform::Canvas screen = player_->screen();
        const auto digit = [&](int across) {
            const std::array indexes{25, 26, 27, 28, 29, 30, 31, 32, 33, 36};
            for (int slot = 0; slot < 10; ++slot) {
                if (screen.pixel(centre + platform::Point{across, 0}) == tableColour(indexes[slot])) return slot;
            }
            throw std::runtime_error("no disc there");
        };
        return 10 * digit(15) + digit(0);
    }
};

}  // namespace gallery
