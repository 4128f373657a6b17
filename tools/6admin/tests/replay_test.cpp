#include "base/random.h"
#include "base/text.h"
#include "formats/flight_files.h"
#include "formats/maze_file.h"
#include "formats/palette_file.h"
#include "tools/6admin/tests/admin_fixture.h"

namespace admin_test {
namespace {

using formats::MazeEvent;
using formats::MazeLogPosition;
using testing::ElementsAre;
using testing::IsEmpty;
namespace key = platform::key;

const std::vector<int> mazeColours{1, 15, 4, 2, 12};

class Mazes : public AdminTest {
protected:
    platform::Colour tableColour(int index) const {
        const formats::Rgb rgb = formats::readpal64(home.path("stdvga64")).at(index);
        return {rgb.red, rgb.green, rgb.blue};
    }
    /// A 3 x 3 maze whose cell (1, 1) has both walls and a target mark, and cell (3, 1) a target mark.
    std::vector<std::string> run(int adapted, int taskNo, const std::vector<formats::MazeLogEntry>& entries) const {
        formats::MazeGrid maze(3, 3);
        maze.at(1, 1) = formats::mazecell::northWall | formats::mazecell::westWall | formats::mazecell::mainPath;
        maze.at(3, 1) = formats::mazecell::mainPath;
        const formats::MazeLogHeader header{.name = "Anna Alt",
                                            .date = "09.03.2026",
                                            .time = "10:11:12",
                                            .alternative = 3,
                                            .runModeWord = adapted,
                                            .taskNo = taskNo};
        std::vector<std::string> lines = formats::mazeLogStart(header, maze, false, mazeColours, 6, page);
        for (const formats::MazeLogEntry& entry : entries) lines.push_back(formats::mazeLogLine(entry));
        return lines;
    }
    void write(std::vector<std::string> lines) { home.writeLines(personFolder() + "LAB.DAT", lines); }
};

TEST_F(Mazes, ARunIsDrawnAndReplayedAgainstTheClockThenTheNextOne) {
    std::vector<std::string> lines =
        run(8, 2,
            {MazeLogPosition{40, 50}, MazeEvent::Second, MazeEvent::Second, MazeEvent::Help, MazeEvent::BackToStart,
             MazeLogPosition{60, 50}, MazeEvent::TaskEnd});
    for (const std::string& line : run(0, 3, {MazeEvent::TaskEnd})) lines.push_back(line);
    write(lines);
    start("LAB");
    EXPECT_TRUE(player->shows("Anna Alt 09.03.2026 10:11:12 A3 Adp LabNo 2")) << player->screenText();
    EXPECT_EQ(player->pixel({160, 150}), tableColour(15)) << "the left wall of cell 1, 1";
    EXPECT_EQ(player->pixel({200, 96}), tableColour(15)) << "its top wall";
    EXPECT_EQ(player->pixel({240, 144}), tableColour(4)) << "its target mark";
    EXPECT_EQ(player->pixel({400, 144}), tableColour(1)) << "no mark in the last column";
    EXPECT_EQ(player->pixel({46, 56}), tableColour(4)) << "the first position's ring, filled";
    EXPECT_TRUE(player->shows("1 sec"));
    player->wait(0.7);
    EXPECT_FALSE(player->shows("2 sec"));
    player->wait(0.2);
    EXPECT_TRUE(player->shows("2 sec"));
    EXPECT_THAT(player->takeSounds(), IsEmpty());
    EXPECT_EQ(player->pixel({66, 56}), tableColour(1)) << "the second position is still to come";
    player->wait(0.9);
    EXPECT_THAT(player->takeSounds(), ElementsAre("bang1.wav", "bang1.wav")) << "help, and the first of back to start";
    EXPECT_FALSE(player->shows("End of the maze")) << "the second waits for the first to end";
    player->wait(0.3);
    EXPECT_TRUE(player->shows("End of the maze"));
    EXPECT_THAT(player->takeSounds(), ElementsAre("bang1.wav"));
    EXPECT_EQ(player->pixel({66, 56}), tableColour(4)) << "the second position";
    EXPECT_EQ(player->pixel({66, 60}), tableColour(12)) << "its ring";

    player->click(player->find("+ >>")->bounds.centre());
    EXPECT_TRUE(player->shows("Anna Alt 09.03.2026 10:11:12 A3 LabNo 3")) << player->screenText();
    EXPECT_EQ(player->pixel({66, 56}), tableColour(1)) << "the earlier run is gone";
    EXPECT_TRUE(player->shows("End of the maze")) << "a run that ends at once";
    player->click(player->find("+ >>")->bounds.centre());
    expectMessage("There are no more stored runs.");
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Mazes, AMazeShownMirroredHasItsMarksFromTheRightAndTheArrowsSetTheSpeed) {
    std::vector<formats::MazeLogEntry> entries{MazeLogPosition{101, 50}};
    for (int second = 0; second < 20; ++second) entries.push_back(MazeEvent::Second);
    entries.push_back(MazeEvent::TaskEnd);
    write(run(0, 1, entries));
    start("LAB");
    EXPECT_EQ(player->pixel({400, 144}), tableColour(4)) << "the mark of cell 3, 1, counted from the right";
    for (int press = 0; press < 11; ++press) player->press(key::right);
    player->wait(0.1);
    EXPECT_TRUE(player->shows("End of the maze")) << "no wait below zero";
    player->press(key::escape);
    EXPECT_TRUE(player->ended());
}

TEST_F(Mazes, FromTheMenuAMissingFileIsToldAndEscLeavesTheReplay) {
    personFolder();
    start("MEN");
    for (int row = 0; row < 4; ++row) player->press(key::down);
    player->press(key::enter);
    expectMessage("This file was not found:\nresults");
    EXPECT_TRUE(player->shows("Quit"));

    std::vector<formats::MazeLogEntry> entries{MazeLogPosition{40, 50}, MazeEvent::Second, MazeEvent::TaskEnd};
    write(run(0, 1, entries));
    player->press(key::enter);
    EXPECT_TRUE(player->shows("1 sec"));
    player->press(key::escape);
    EXPECT_TRUE(player->shows("Quit")) << "back in the menu";
    EXPECT_FALSE(player->ended());
}

}  // namespace
}  // namespace admin_test

namespace admin_test {
namespace {

class Flights : public Mazes {
protected:
    void write(const std::vector<formats::FlightRecord>& runs) {
        std::string text;
        for (const formats::FlightRecord& run : runs) text += formats::flightRecordText(run) + "\r\n";
        home.writeBytes(personFolder() + "UFO.DAT", text);
    }
    static formats::FlightRecord run(int count, std::array<int, 3> colours, std::vector<formats::Flight> flights) {
        return {
            .heading = {.name = "Bea", .date = "09.03.2026", .time = "10:00:00", .taskCount = count, .alternative = 2},
            .stepSeconds = 1.5,
            .size = 16,
            .colours = colours,
            .flights = std::move(flights)};
    }
};

TEST_F(Flights, EachRunShowsItsFieldAndTracksWithHitAndMissMarks) {
    write(
        {run(3, {1, 15, 4}, {{100, 100, 5, 5, 0}, {200, 200, 2, 0, -3}, {300, 100, 0, 3, 2}}), run(0, {2, 14, 5}, {})});
    start("UFO");
    EXPECT_TRUE(player->shows("Bea 09.03.2026 10:00:00 A2 GA r=16 v=1.50 N=3")) << player->screenText();
    const platform::Colour ink = tableColour(15);
    EXPECT_EQ(player->pixel({0, 240}), tableColour(4)) << "the outer frame";
    EXPECT_EQ(player->pixel({16, 240}), tableColour(4)) << "the frame inside by the radius";
    EXPECT_EQ(player->pixel({100, 100}), ink) << "a hit at once: the star at the start";
    EXPECT_EQ(player->pixel({100, 96}), ink);
    EXPECT_EQ(player->pixel({202, 200}), ink) << "the track of the miss";
    EXPECT_EQ(player->pixel({206, 200}), tableColour(1)) << "the middle of the diamond";
    EXPECT_EQ(player->pixel({206, 196}), ink) << "its top";
    EXPECT_EQ(player->pixel({300, 103}), ink);
    EXPECT_EQ(player->pixel({300, 106}), ink) << "the star one step beyond";

    player->press('A', {.shift = true});
    EXPECT_EQ(player->pixel({0, 240}), tableColour(4)) << "a key with Shift does not go on";
    player->press(platform::key::space);
    EXPECT_EQ(player->pixel({100, 100}), tableColour(2));
    EXPECT_TRUE(player->shows("N=0"));
    player->click({320, 240});
    expectMessage("There are no more stored runs.");
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Flights, AKeyMovesOnOnlyWithoutShiftCtrlOrAlt) {
    std::vector<formats::FlightRecord> runs;
    for (int alternative = 1; alternative <= 4; ++alternative) {
        runs.push_back(run(0, {1, 15, 4}, {}));
        runs.back().heading.alternative = alternative;
    }
    write(runs);
    start("UFO");
    ASSERT_TRUE(player->shows("10:00:00 A1 ")) << player->screenText();
    const std::pair<int, platform::Modifiers> modifiers[] = {
        {key::shift, {.shift = true}}, {key::ctrl, {.ctrl = true}}, {key::alt, {.alt = true}}};
    for (const auto& [modifier, held] : modifiers) {
        for (const int moving : {key::space, int{'B'}, key::enter, key::right}) {
            SCOPED_TRACE(std::to_string(modifier) + "+" + std::to_string(moving));
            // As the display gives them: the modifier's own key-down comes before it counts as held.
            player->keyDown(modifier);
            player->press(moving, held);
            player->keyUp(modifier);
            EXPECT_TRUE(player->shows("10:00:00 A1 ")) << player->screenText();
        }
    }
    int alternative = 1;
    for (const int moving : {key::space, int{'B'}, key::enter}) {
        player->press(moving);
        EXPECT_TRUE(player->shows("10:00:00 A" + std::to_string(++alternative) + " ")) << player->screenText();
    }
    player->press(key::escape);
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Flights, ADamagedRunEndsTheProgramWithItsPlaceAfterTheRunsBeforeIt) {
    const std::string good = formats::flightRecordText(run(1, {1, 15, 4}, {{100, 100, 5, 5, 2}})) + "\r\n";
    const std::string cut = formats::flightRecordText(
        run(5, {2, 14, 5},
            {{100, 100, 5, 5, 2}, {200, 210, 1, 1, -4}, {300, 300, 0, 1, 1}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}}));
    home.writeBytes(personFolder() + "UFO.DAT", good + cut.substr(0, cut.find("210,")));
    start("UFO");
    EXPECT_TRUE(player->shows("N=1")) << "the run before the damage";
    player->press(key::space);
    // The file as the settings name it.
    const std::string message =
        "admin,Ufos:nextUfo, 62,Input past end of file,Datei: results\\vv\\ANNA\\UFO.DAT: run 2";
    expectMessage("Fehler\n" + base::replace(message, ",", "\n"));
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), ElementsAre("03-09-202610:00:00" + message));
}

TEST_F(Flights, AFileOfRandomBytesIsReportedAsDamaged) {
    base::Random random(7);
    std::string bytes(600, ' ');
    for (char& byte : bytes) byte = static_cast<char>(random.below(256));
    home.writeBytes(personFolder() + "UFO.DAT", bytes);
    start("UFO");
    const auto shown = player->messageBox();
    ASSERT_TRUE(shown.has_value()) << player->screenText();
    EXPECT_THAT(*shown, testing::MatchesRegex("Fehler\nadmin\nUfos:nextUfo\n (62\nInput past end of file|321\nInvalid "
                                              "file format)\nDatei: results.vv.ANNA.UFO.DAT: run 1"));
    EXPECT_THAT(*shown, testing::Not(testing::HasSubstr("no more stored runs")));
    player->press(key::enter);
    EXPECT_TRUE(player->ended());
    ASSERT_EQ(home.errorLog().size(), 1u);
    EXPECT_EQ(home.errorLog()[0], "03-09-202610:00:00" + base::replace(shown->substr(7), "\n", ","));
}

TEST_F(Flights, AColourOutsideTheTableIsReported) {
    write({run(0, {1, 70, 4}, {})});
    start("UFO");
    expectMessage("UFO.DAT: colour 70 is not in the table");
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), ElementsAre(testing::HasSubstr("Ufos:nextUfo")));
}

}  // namespace
}  // namespace admin_test

#include "formats/route_log.h"

namespace admin_test {
namespace {

class Routes : public Mazes {
protected:
    static formats::RouteLogRecord route(int sex) { return sampleRoute("Anna", sex); }
    void write(const std::vector<formats::RouteLogRecord>& runs) {
        std::vector<std::string> lines;
        for (const auto& run : runs)
            for (const std::string& line : formats::routeLogLines(run, page)) lines.push_back(line);
        home.writeLines(personFolder() + "ROU.DAT", lines);
    }
};

TEST_F(Routes, YesDrawsTheMapAndBothRoutesSegmentBySegmentNoGoesOn) {
    write({route(3), route(2)});
    start("ROU");
    EXPECT_TRUE(player->shows("Anna  70 years, 09.03.2026 at 10:00:00 h")) << player->screenText();
    EXPECT_FALSE(player->shows("Ms Anna"));
    player->press('N');
    EXPECT_TRUE(player->shows("Ms Anna  70 years,")) << player->screenText();
    player->press('Y');
    EXPECT_TRUE(player->shows("The shortest route")) << player->screenText();
    EXPECT_EQ(player->pixel({5, 5}), tableColour(8)) << "the strip outside the inner frame";
    EXPECT_EQ(player->pixel({100, 100}), tableColour(1)) << "the map";
    EXPECT_EQ(player->pixel({300, 152}), tableColour(7)) << "a street";
    EXPECT_EQ(player->pixel({300, 225}), tableColour(7)) << "the diagonal street";
    player->wait(0.5);
    EXPECT_EQ(player->pixel({202, 150}), tableColour(7)) << "no route yet";
    player->wait(0.4);
    EXPECT_EQ(player->pixel({202, 150}), tableColour(8)) << "the first dot of the shortest route";
    player->wait(0.8);
    EXPECT_EQ(player->pixel({400, 152}), tableColour(8)) << "its second segment";
    player->wait(0.8);
    EXPECT_TRUE(player->shows("The route that was taken"));
    EXPECT_EQ(player->pixel({200, 152}), tableColour(5)) << "the route taken, down from the start";
    EXPECT_FALSE(player->shows("Followed"));
    player->wait(0.8);
    EXPECT_TRUE(player->shows("Followed 1 of 2 segments of the shortest route (50%)")) << player->screenText();
    player->click(player->find("+ >>")->bounds.centre());
    expectMessage("There are no more stored runs.");
    EXPECT_TRUE(player->ended());
    EXPECT_THAT(home.errorLog(), IsEmpty());
}

TEST_F(Routes, EscWhileDrawingGoesBackToTheReviewWhichOffersTheNextRun) {
    write({route(1), route(1)});
    start("ROU");
    player->click("YES");
    player->wait(1);
    player->press(platform::key::escape);
    EXPECT_TRUE(player->shows("Show this route?")) << player->screenText();
    player->press(platform::key::escape);
    EXPECT_TRUE(player->ended());
}

}  // namespace
}  // namespace admin_test

namespace admin_test {
namespace {

TEST_F(Routes, ShortAndObliqueSegmentsEndAtTheirEndNode) {
    formats::RouteLogRecord run = route(1);
    run.columnX = {20, 200, 203, 580};
    run.diagonals = {""};
    run.shown = {{1, 1}, {2, 1}};
    run.driven = {{1, 1}, {2, 2}};
    write({run});
    start("ROU");
    player->click("YES");
    EXPECT_TRUE(player->waitFor("Followed", 3)) << player->screenText();
}

TEST_F(Routes, OneSegmentIsNamedInTheSingular) {
    formats::RouteLogRecord run = route(1);
    run.segments = 1;
    run.percent = 100;
    write({run});
    start("ROU");
    player->click("YES");
    EXPECT_TRUE(player->waitFor("Followed 1 of 1 segment of the shortest route (100%)", 4)) << player->screenText();
}

}  // namespace
}  // namespace admin_test
