#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "base/code_page.h"
#include "formats/flight_files.h"
#include "testing/exercise_test.h"

namespace saucer {
namespace {

using testing::ElementsAre;

constexpr platform::Colour body{190, 0, 0};

/// Plays flights as a client would, by the colours on the screen.
class SaucerTest : public test::ExerciseTest {
protected:
    /// Texts 1 to 3 and a colour line of white, black text, a red body and a yellow dome; one alternative.
    test::Player& start(const std::string& alternative, int tasks, int practice = 0) {
        return startOn({.name = "SKIES",
                        .heading = "Skies",
                        .texts = {"-", "mean /s", "first /s", "second /s", "63,0,0,4,62,41,0,0,0,0,0,0,0,0,0,0"},
                        .instruction = "Catch the disc.",
                        .alternative = alternative},
                       {.tasks = tasks, .option = practice, .exercise = 36});
    }

    void writePerson(const std::string& code = "am54") {
        installation.writeText("ii/P.DAT", "Miller, Ann\n54,2,0,0,0,0,0,0,0\n\"\"\n\"" + code + "\"\n");
    }

    /// The middle of the red body, if one is shown.
    std::optional<platform::Point> disc() const {
        const platform::Canvas screen = player_->screen();
        long sumX = 0, sumY = 0, count = 0;
        for (int y = 0; y < screen.height(); y += 2) {
            for (int x = 0; x < screen.width(); x += 2) {
                if (screen.pixel({double(x), double(y)}) == body) {
                    sumX += x;
                    sumY += y;
                    ++count;
                }
            }
        }
        if (count == 0) return std::nullopt;
        return platform::Point{int(sumX / count), int(sumY / count)};
    }

    /// Waits in steps of a millisecond until a disc shows, and returns how long that took.
    double waitForDisc() {
        const double from = player_->elapsed();
        EXPECT_TRUE(player_->waitUntil([&] { return disc().has_value(); }, 10));
        return player_->elapsed() - from;
    }
};

/// The steps after which a flight from `flight` leaves the 640 x 480 field, by the rule of the field's edges.
int stepsToLeave(const formats::Flight& flight, int size) {
    const int s2 = 2 * size;
    int x = flight.startX - size, y = flight.startY - size;
    for (int steps = 1;; ++steps) {
        x += flight.dx;
        y += flight.dy;
        if (x < 0 || y < 0 || x > 639 - s2 || y > 479 - s2) return steps;
    }
}

TEST_F(SaucerTest, MissedFlightsCountTheirFlightTimeInEveryMeanAndInTheSideFiles) {
    writePerson();
    // Steps every 0.07 s of 5 to 8 pixels, a size of 10, both side files; the pointer rests off the field.
    test::Player& player = start("b100000100000,0,0.07,0.5,5,8,10,1,1,1,1,0", 5);
    player.moveMouse({0, 0});
    ASSERT_TRUE(player.waitFor(">>", 60));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const auto records = formats::parseFlightRecords(
        base::decode(installation.readBytes("results/vv/am54/UFO.DAT"), base::CodePage::Oem850));
    ASSERT_EQ(records.size(), 1u);
    const formats::FlightRecord& record = records[0];
    EXPECT_EQ(record.heading.name, "Miller, Ann");
    EXPECT_EQ(record.heading.personNumber1, 54);
    EXPECT_EQ(record.heading.personNumber2, 2);
    EXPECT_EQ(record.heading.taskCount, 5);
    EXPECT_EQ(record.heading.variantLetter, "V");
    EXPECT_EQ(record.size, 10);
    EXPECT_DOUBLE_EQ(record.stepSeconds, 0.07);
    EXPECT_EQ(record.colours, (std::array{63, 0, 41}));
    ASSERT_EQ(record.flights.size(), 5u);

    std::vector<float> times;
    std::array<double, 4> sums{};
    std::array<int, 4> counts{};
    std::set<int> firstFour;
    for (const formats::Flight& flight : record.flights) {
        const int steps = stepsToLeave(flight, 10);
        EXPECT_EQ(flight.steps, -steps);
        EXPECT_GE(std::abs(flight.dx), 5);
        EXPECT_LE(std::abs(flight.dx), 8);
        // The first step comes as the disc appears, and each further one 0.07 s later.
        times.push_back(static_cast<float>((steps - 1) * 0.07));
        const int quadrant = (flight.dx < 0 ? 1 : 0) + (flight.dy < 0 ? 2 : 0);
        if (firstFour.size() < 4) firstFour.insert(quadrant);
        sums[quadrant] += times.back();
        ++counts[quadrant];
    }
    EXPECT_EQ(firstFour.size(), 4u) << "the first four flights visit every quadrant";

    double total = 0;
    for (const float time : times) total += time;
    const formats::GeneralResultRecord result = general();
    EXPECT_NEAR(result.score, total / 5, 1e-5);
    EXPECT_NEAR(result.meanTime, total / 5, 1e-5);
    EXPECT_NEAR(result.firstHalfScore, (double(times[0]) + times[1]) / 2, 1e-5);
    EXPECT_NEAR(result.secondHalfScore, (total - times[0] - times[1]) / 3, 1e-5);
    EXPECT_EQ(result.timePerRight, -999);
    EXPECT_EQ(result.rightCount, 0);
    EXPECT_EQ(result.wrongCount, 5);
    EXPECT_EQ(result.firstHalfWrongCount, 2);
    EXPECT_EQ(result.count1, 10);
    EXPECT_EQ(result.count2, 8);
    EXPECT_EQ(result.count3, 5);
    EXPECT_DOUBLE_EQ(result.real3, 0.07);
    EXPECT_EQ(result.taskNo, 6);
    EXPECT_EQ(result.listFlags.word(), 3);
    EXPECT_EQ(result.variantLetter, "V");
    EXPECT_EQ(result.resultState.word(), 1);
    EXPECT_EQ(result.stateWord1.word(), 256);
    EXPECT_EQ(result.stateWord2.word(), 256);
    EXPECT_EQ(result.feedbackWord, (installation.settings().feedbackFlags.word() & 1536) + 12);
    EXPECT_EQ(result.modeWord, 2080);
    EXPECT_EQ(result.definitionRecord, 11);
    EXPECT_EQ(result.level, -999);
    // Blocks of one flight each.
    EXPECT_THAT(lists().values, ElementsAre(0, 0, 0, 0, 0));
    ASSERT_EQ(lists().times.size(), 5u);
    for (int task = 0; task < 5; ++task) EXPECT_NEAR(lists().times[task], times[task], 1e-5);

    const auto reports = formats::parseQuadrantReports(
        base::decode(installation.readBytes("results/vv/am54/QUA.DAT"), base::CodePage::Oem850));
    ASSERT_EQ(reports.size(), 1u);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        EXPECT_EQ(reports[0].counts[quadrant], counts[quadrant]);
        EXPECT_NEAR(reports[0].seconds[quadrant], sums[quadrant] / counts[quadrant], 1e-4);
    }
    const std::vector<std::string> report = installation.readLines("results/vv/am54/QUA.DAT");
    ASSERT_EQ(report.size(), 7u);
    EXPECT_EQ(report[0], "Miller, Ann,  54 ,  2 ");
    EXPECT_EQ(report[2], "Total tasks: 5  Alternative: 1  Type of task: 2080");
    EXPECT_THAT(installation.errorLog(), testing::IsEmpty());
}

TEST_F(SaucerTest, TouchingTheDiscCatchesItAndTheTimeRunsFromItsAppearance) {
    // Slow discs of size 20 that step one pixel every 0.1 s, with the hit sound, the mean on screen and no waiting.
    installation.settings().feedbackFlags = {formats::Feedback::FinalResult};
    test::Player& player = start("b1,0,0.1,0,1,1,20,1,1,1,1,0", 3);
    player.moveMouse({0, 0});
    std::vector<double> waits;
    for (int task = 0; task < 3; ++task) {
        waitForDisc();
        player.wait(0.3);
        const std::optional<platform::Point> at = disc();
        ASSERT_TRUE(at);
        player.takeSounds();
        player.moveMouse(*at);
        EXPECT_THAT(player.takeSounds(), ElementsAre("ufos2.wav"));
        player.moveMouse({0, 0});
    }
    // A wait of 0 seconds brought each disc at once; the closing screen shows the mean.
    ASSERT_TRUE(player.waitFor(">>", 5));
    EXPECT_TRUE(player.shows("mean ")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.rightCount, 3);
    EXPECT_EQ(result.wrongCount, 0);
    EXPECT_EQ(result.firstHalfWrongCount, 0);
    EXPECT_NEAR(result.score, 0.3, 0.02);
    EXPECT_EQ(result.feedbackWord, 512 + 12 + 1);
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 1));
    for (const double time : lists().times) EXPECT_NEAR(time, 0.3, 0.02);
    EXPECT_FALSE(installation.has("results/vv"));
}

TEST_F(SaucerTest, APointerHeldStillInThePathCatchesTheDiscWhereverItWasMoved) {
    // A disc of 201 pixels that flies diagonally at 8 pixels a step passes over the middle from every quadrant.
    test::Player& player = start("b0,0,0.05,1,8,8,100,1,1,1,1,0", 2);
    // Moved while the client waits for the first disc, and never again.
    player.moveMouse({320, 240});
    ASSERT_TRUE(player.waitFor(">>", 60));
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().rightCount, 2);
    EXPECT_THAT(lists().values, ElementsAre(1, 1));
}

TEST_F(SaucerTest, AFolderNameThatIsNoPlainNameEndsTheRunWithTheCancelRecord) {
    writePerson("../x");
    test::Player& player = start("b100000000000,0,0.05,0,8,8,10,1,1,1,1,0", 1);
    ASSERT_TRUE(player.waitFor(">>", 30));
    player.press(space);
    if (player.messageBox()) player.press(enter);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_TRUE(installation.result().cancel.has_value());
    ASSERT_EQ(installation.errorLog().size(), 1u);
    EXPECT_THAT(installation.errorLog()[0], testing::HasSubstr("form1:ReadPdat"));
    EXPECT_FALSE(installation.has("results/vv"));
}

TEST_F(SaucerTest, AdaptivePracticeEndsOnItsOwnScreenAndMissesLowerTheLevel) {
    writePerson();
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    installation.settings().feedbackFlags = {formats::Feedback::FinalResult, formats::Feedback::FinalComparison};
    // Adaptive, paths at the end, quadrant means on screen and in the report; one practice flight, then three.
    test::Player& player = start("b10000000111000,0,0.05,0.5,8,8,10,1,1,1,1,0", 3, 1);
    ASSERT_TRUE(player.waitFor("Yes"));
    player.press('Y');
    player.moveMouse({0, 0});
    ASSERT_TRUE(player.waitFor(installation.readLines("ll/USA/prb").at(4), 60)) << player.screenText();
    EXPECT_TRUE(player.shows("mean ")) << "the practice's mean time";
    EXPECT_THAT(player.takeSounds(), testing::Contains("bang1.wav"));
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
        player.saveScreenshot(std::string(folder) + "/saucer-practice-end.png");
    }
    player.press(space);
    ASSERT_TRUE(player.waitFor(">>", 60));
    EXPECT_TRUE(player.shows("first ")) << player.screenText();
    EXPECT_TRUE(player.shows("second "));
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS"))
        player.saveScreenshot(std::string(folder) + "/saucer-end.png");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord result = general();
    // Each miss lowers the level from 3; the last flight flew at level 1, the slowest.
    EXPECT_EQ(result.level, 1);
    EXPECT_EQ(lists().levelText, "211");
    EXPECT_THAT(resultLines().at(2), testing::EndsWith(",211"));
    EXPECT_EQ(result.count1, 25);
    EXPECT_DOUBLE_EQ(result.real3, 9 * 0.008);
    EXPECT_EQ(result.listFlags.word(), 19);
    EXPECT_EQ(result.stateWord1.word(), 256 + 16 + 8);
    EXPECT_EQ(result.stateWord2.word(), 256 + 16 + 8);
    EXPECT_EQ(result.wrongCount, 3);
    EXPECT_EQ(result.taskNo, 4);

    // Three flights leave one quadrant empty: its mean is 0.
    const auto reports = formats::parseQuadrantReports(
        base::decode(installation.readBytes("results/vv/am54/QUA.DAT"), base::CodePage::Oem850));
    ASSERT_EQ(reports.size(), 1u);
    const auto& counts = reports[0].counts;
    ASSERT_EQ(std::count(counts.begin(), counts.end(), 0), 1);
    const int empty = static_cast<int>(std::find(counts.begin(), counts.end(), 0) - counts.begin());
    EXPECT_EQ(reports[0].seconds[empty], 0);
    EXPECT_THAT(installation.readLines("results/vv/am54/QUA.DAT").at(4 + empty / 2), testing::HasSubstr(" 0 (n= 0)"));
}

TEST_F(SaucerTest, ASideFileThatCannotBeWrittenIsReportedAndTheResultStillStored) {
    writePerson();
    installation.writeText("results/vv/am54/UFO.DAT/blocked", "");
    test::Player& player = start("b100000100000,0,0.05,0,8,8,10,1,1,1,1,0", 2);
    ASSERT_TRUE(player.waitFor(">>", 30));
    player.press(space);
    ASSERT_TRUE(player.waitUntil([&] { return player.messageBox().has_value() || player.ended(); }, 5));
    EXPECT_TRUE(player.messageBox());
    player.press(enter);
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().wrongCount, 2);
    ASSERT_EQ(installation.errorLog().size(), 1u);
    EXPECT_THAT(installation.errorLog()[0], testing::HasSubstr("UFO.DAT"));
    // The report comes after the record that failed, and is written all the same.
    EXPECT_EQ(installation.readLines("results/vv/am54/QUA.DAT").size(), 7u);
}

}  // namespace
}  // namespace saucer
