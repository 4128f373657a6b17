#include <gmock/gmock.h>

#include "formats/flight_files.h"
#include "formats/maze_file.h"
#include "formats/opinion_file.h"
#include "formats/route_log.h"
#include "testing/damage.h"
#include "testing/player.h"

namespace {

constexpr auto page = base::CodePage::Oem850;

void prepare(test::Installation& home) {
    home.saveSettings();
    home.writeLines("ii/P.DAT", {"Anna", "70,2,1,1,1,1,1,1,1", "\"\",\"ANNA\""});
    formats::MazeGrid maze(3, 3);
    maze.at(1, 1) = formats::mazecell::northWall | formats::mazecell::mainPath;
    std::vector<std::string> lab = formats::mazeLogStart({.name = "Anna"}, maze, false, {1, 15, 4, 2, 12}, 6, page);
    lab.push_back(formats::mazeLogLine(formats::MazeLogPosition{40, 50}));
    lab.push_back(formats::mazeLogLine(formats::MazeEvent::TaskEnd));
    home.writeLines("results/vv/ANNA/LAB.DAT", lab);
    home.writeBytes("results/vv/ANNA/UFO.DAT", formats::flightRecordText({.heading = {.name = "Anna", .taskCount = 1},
                                                                          .size = 16,
                                                                          .colours = {1, 15, 4},
                                                                          .flights = {{100, 100, 5, 5, -3}}}) +
                                                   "\r\n");
    home.writeLines("results/vv/ANNA/ROU.DAT", formats::routeLogLines({.name = "Anna",
                                                                       .columnCount = 2,
                                                                       .rowCount = 2,
                                                                       .mapHeight = 400,
                                                                       .mapWidth = 600,
                                                                       .columnX = {20, 200, 400, 580},
                                                                       .rowY = {20, 150, 300, 380},
                                                                       .diagonals = {""},
                                                                       .shown = {{1, 1}, {2, 1}},
                                                                       .driven = {{1, 1}, {1, 2}}},
                                                                      page));
    formats::writeZeroOpinions(home.path("ii/MEIN"), 3);
}

/// Goes through the forms of a mode, closing any messages, and leaves.
void play(const test::Installation& home, const std::string& mode, int seed) {
    test::Player player(home.folder(), "-2" + mode + ' ' + home.folder());
    base::Random random(seed);
    for (int step = 0; step < 40 && !player.ended(); ++step) {
        if (player.messageBox()) {
            player.press(platform::key::enter);
            continue;
        }
        player.press(random.chance(0.5) ? platform::key::enter : 'Y');
        player.wait(1);
    }
    for (int step = 0; step < 10 && !player.ended(); ++step)
        player.press(player.messageBox() ? platform::key::enter : platform::key::escape);
    EXPECT_TRUE(player.ended()) << player.screenText();
}

TEST(DamagedFiles, EndInTheProgramsOwnMessageOrDoNoHarm) {
    for (const std::string mode : {"LAB", "UFO", "ROU", "MEN"}) {
        SCOPED_TRACE(mode);
        test::forEachDamagedFile(prepare, [&](const auto& home, int round) { play(home, mode, round); });
    }
}

}  // namespace
