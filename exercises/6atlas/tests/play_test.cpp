#include <gmock/gmock.h>

#include <algorithm>

#include "testing/exercise_test.h"

namespace atlas {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A square island of 200 x 200 design pixels about the centre (320, 256), one km to the pixel, cut into a west and
/// an east half. On the 640 x 480 screen of the tests a design pixel is a screen pixel.
class Locating : public test::ExerciseTest {
protected:
    Locating() {
        installation.writeText("vec/ISLE.VEC",
                               "1  <1000;0;0;0>\n"
                               "M1,C8,V4,141.4214,0,0,G1,B100,90,200,270,G1,B50,180,F10,G1,B50,0,F3,\n*island\n");
        // Label, name, texts 2 and 3, two values, distance and angle from the centre, and the mark.
        installation.writeText(installation.languageFile("ISLE.LST"),
                               "3  2,Uplands,Lowlands,/l\n"
                               "*1,North Cape,cape,N,+1.5°,+2.5°,50,90,-1\n"
                               "*2,South Bay,bay,S,-3.5°,-4.5°,50,270,-1\n"
                               "*1,East Point,point,E,+5.5°,+6.5°,80,0,-1\n");
        installation.writeText(installation.languageFile("HALF.LST"),
                               "2  1,Isle,/l\n"
                               "*1,West Half,,,+0,+0,50,180,0\n"
                               "*1,East Half,,,+0,+0,50,0,0\n");
    }

    static std::vector<std::string> texts() {
        std::vector<std::string> texts(16, "-");
        texts[6] = "Every / km cost a point.";
        texts[8] = "Off by / km.";
        texts[9] = "Mean distance:";
        texts[15] = "Practice: / s";
        texts.push_back("Where is it?");
        texts.push_back("16,0,1,41,4,19,26,20,25,32,18,23,7,39,63,8");
        return texts;
    }

    /// Waits, clicks the answer and goes on to the next task.
    static void answerAfter(test::Player& player, double seconds, platform::Point at) {
        player.wait(seconds);
        player.click(at);
        player.press(space);
    }

    test::Player& startOn(const std::string& alternative, int tasks, const test::PlayerSetup& setup = {}) {
        return ExerciseTest::startOn({.name = "ISLEX",
                                      .heading = "Isle",
                                      .texts = texts(),
                                      .instruction = "Find the places.",
                                      .alternative = alternative},
                                     {.tasks = tasks}, setup);
    }
};

TEST_F(Locating, DistancesInKmScoreEachHalf) {
    // Distance mode, the name shown, the place revealed by a cross; tolerance 10 km, palette from the texts.
    test::Player& player = startOn("0,0,b1000000010,0,16,0,10,3,ISLE.VEC,,ISLE.LST,0,-1,0", 3);
    ASSERT_TRUE(player.waitFor("Where is it?")) << player.screenText();
    EXPECT_TRUE(player.shows("North Cape"));

    // North Cape lies at (320, 206): 10 km off after 2 seconds.
    player.moveMouse({320, 216});
    answerAfter(player, 2, {320, 216});
    // A click off the map is no answer.
    ASSERT_TRUE(player.waitFor("South Bay"));
    player.click({600, 300});
    EXPECT_FALSE(player.shows("+ >>"));
    // South Bay at (320, 306): 30 km off after 1 second.
    answerAfter(player, 1, {350, 306});
    // East Point at (400, 256): 80 km off, beyond 5 times the tolerance, after 3 seconds.
    ASSERT_TRUE(player.waitFor("East Point"));
    answerAfter(player, 3, {400, 336});
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();

    const formats::GeneralResultRecord result = general();
    // Tasks 1 and 2 are the first half: 20 x 2 + 50 less 40 km / 10; the second starts from the same 90.
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 86);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 82);
    EXPECT_DOUBLE_EQ(result.score, 168);
    EXPECT_EQ(result.count1, 20);
    EXPECT_EQ(result.count2, 80);
    EXPECT_EQ(result.count3, 1000);
    EXPECT_EQ(result.rightCount, formats::notMeasured);
    EXPECT_DOUBLE_EQ(result.meanTime, 2);
    EXPECT_DOUBLE_EQ(result.firstHalfTime, 1.5);
    EXPECT_DOUBLE_EQ(result.secondHalfTime, 3);
    EXPECT_EQ(result.taskNo, 4);
    EXPECT_EQ(result.listFlags.word(), 15);
    EXPECT_EQ(result.modeWord, 0);
    EXPECT_THAT(lists().values, ElementsAre(10, 30, 80));
    EXPECT_THAT(lists().items, ElementsAre(0, 1, 2));
    EXPECT_EQ(lists().helpText, "---");
    EXPECT_THAT(installation.feedbackLines(), ElementsAre("Mean distance: 40 km."));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Locating, HitsOnAreasAndAMarkThatStaysIsTakenAwayBeforeThePlaceComesAgain) {
    // Hit mode on areas, the name shown. No feedback is asked for, so the marks stay on the map.
    test::Player& player = startOn("b1,0,b100000010,0,16,0,10,3,ISLE.VEC,,HALF.LST,0,-1,0", 3);
    ASSERT_TRUE(player.waitFor("West Half")) << player.screenText();
    // The dividing line is no answer area: only the warning, and the task waits.
    player.click({320, 300});
    EXPECT_FALSE(player.shows("+ >>"));
    answerAfter(player, 2, {250, 256});
    ASSERT_TRUE(player.waitFor("East Half"));
    answerAfter(player, 2, {280, 300});
    // The third task draws among all places but the last: the west half again, still in the mark's colour.
    ASSERT_TRUE(player.waitFor("West Half"));
    answerAfter(player, 2, {260, 220});
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();

    const formats::GeneralResultRecord result = general();
    // Half of 3 is 2: one hit in each half, 20 points each on 50.
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 70);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 70);
    EXPECT_DOUBLE_EQ(result.score, 140);
    EXPECT_EQ(result.rightCount, 2);
    EXPECT_EQ(result.wrongCount, 1);
    EXPECT_EQ(result.firstHalfWrongCount, 1);
    EXPECT_EQ(result.count1, 50);
    EXPECT_EQ(result.count2, 100);
    EXPECT_DOUBLE_EQ(result.timePerRight, 3);
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1));
    EXPECT_THAT(lists().items, ElementsAre(0, 1, 0));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Locating, PracticeCostsItsMinutesAndTheMissedPlacesComeBack) {
    installation.settings().runModeFlags = {formats::RunMode::OfferRepeat, formats::RunMode::ShowTaskNumber};
    installation.settings().outputFlags.set(formats::Output::SwRecords);
    // Free practice of at most a minute, offered by the alternative.
    test::Player& player = startOn("b10000000,b1000000010,b1000000010,0,16,60,10,3,ISLE.VEC,,ISLE.LST,0,-1,0", 3);
    ASSERT_TRUE(player.waitFor("See the demonstration first?")) << player.screenText();
    player.press('Y');
    ASSERT_TRUE(player.waitFor("North Cape")) << player.screenText();
    player.wait(30);
    player.press('E');
    // Keys while the closing text stands change nothing.
    player.wait(1);
    player.press('E');
    player.press('F');
    ASSERT_TRUE(player.waitFor("Where is it?", 10)) << player.screenText();

    // 0 km, then 80 km (missed), then 0 km.
    for (const platform::Point click : {platform::Point{320, 206}, {400, 306}, {400, 256}}) {
        player.wait(1);
        player.click(click);
        player.press(space);
    }
    // The summary, then the question whether the one place missed is to be asked again.
    player.press(space);
    ASSERT_TRUE(player.waitFor("Repeat")) << player.screenText();
    // The first pass wrote its misses to the second of the two logs.
    EXPECT_THAT(installation.readLines("ii/XX"), ElementsAre("1"));
    player.press('Y');
    ASSERT_TRUE(player.waitFor("R1:1/1")) << player.screenText();
    EXPECT_TRUE(player.shows("South Bay"));
    player.click({320, 306});
    player.press(space);
    // The repeat pass sums up its own answer alone.
    EXPECT_TRUE(player.shows("Mean distance: 0 km.")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();

    const formats::GeneralResultRecord result = general();
    // Thirty seconds of practice cost a quarter point in each half.
    EXPECT_DOUBLE_EQ(result.real3, 30);
    EXPECT_DOUBLE_EQ(result.real4, 60);
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 90 - 8 - 0.25);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 90 - 0.25);
    EXPECT_THAT(lists().values, ElementsAre(0, 80, 0));
    // The repeat question follows the result: no feedback file, and only the heading line.
    EXPECT_EQ(result.resultState.word(), 1);
    EXPECT_TRUE(result.stateWord1.has(formats::RunState::Demonstration));
    EXPECT_TRUE(result.stateWord2.has(formats::RunState::Demonstration));
    const std::vector<formats::SwEntry> events = installation.result().events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code() + events[0].text(), "5Y");
    EXPECT_EQ(events[1].code() + events[1].text(), "2Y");
    EXPECT_EQ(events[1].number(), 1);
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Locating, HelpStepsCostFivePointsAndOnlyWhileTheTaskWaits) {
    installation.settings().runModeFlags = {formats::RunMode::HelpOnRequest};
    // Text 2 shown; help reveals the label, then the name.
    test::Player& player = startOn("0,0,b100,b11,16,0,10,3,ISLE.VEC,,ISLE.LST,0,-1,0", 2);
    ASSERT_TRUE(player.waitFor("cape")) << player.screenText();
    player.press(112);
    EXPECT_TRUE(player.waitFor("Uplands"));
    player.wait(1);
    player.click({320, 206});
    // After the click a help step would cover the feedback: F1 does nothing now.
    player.press(112);
    player.wait(1);
    EXPECT_FALSE(player.shows("North Cape")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("bay"));
    answerAfter(player, 1, {320, 306});
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();

    const formats::GeneralResultRecord result = general();
    // One task a half: 20 + 50 each, the help step taken from the first.
    EXPECT_DOUBLE_EQ(result.firstHalfScore, 65);
    EXPECT_DOUBLE_EQ(result.secondHalfScore, 70);
    EXPECT_EQ(result.helpCount, 1);
    EXPECT_EQ(lists().helpText, "10");
    EXPECT_TRUE(result.stateWord1.has(formats::RunState::Help));
    EXPECT_TRUE(result.stateWord2.has(formats::RunState::Help));
}

TEST_F(Locating, TheVariantKeyChoosesTheMapAndACancelNamesIt) {
    // The shipped choice between Europe and Africa, with free practice offered.
    test::Player& player = launchWith(installation.prepareRun(60, 8));
    ASSERT_TRUE(player.waitFor("Which variant?")) << player.screenText();
    // A letter that names no variant only sounds the warning.
    player.press('Q');
    EXPECT_TRUE(player.shows("Which variant?"));
    player.press('A');
    ASSERT_TRUE(player.waitFor("See the demonstration first?")) << player.screenText();
    player.press('N');
    ASSERT_TRUE(player.waitFor("Click where this place lies.")) << player.screenText();
    // The African list in its order.
    EXPECT_TRUE(player.shows("Cairo")) << player.screenText();
    player.click({320, 256});
    player.press(space);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();

    const test::RunResult result = installation.result();
    ASSERT_TRUE(result.cancel.has_value());
    EXPECT_EQ(result.cancel->variantLetter, "2");
    EXPECT_EQ(result.cancel->tasksDone, 1);
    EXPECT_EQ(result.cancel->lists.values.size(), 1u);
    EXPECT_TRUE(result.cancel->stateWord1.has(formats::RunState::Demonstration));
    EXPECT_FALSE(result.cancel->stateWord2.has(formats::RunState::Demonstration));
}

TEST_F(Locating, FaultyMapsAndListsAreReportedWithACancelRecord) {
    struct Case {
        const char* map;
        const char* list;
        int palette;
        const char* fault;
    };
    const char* island = "M1,C8,V4,141.4214,0,0,G1,B50,180,F10,\n*island\n";
    const std::string good = std::string("1  <1000;0;0;0>\n") + island;
    const std::string list = "1  1,Isle,/l\n*1,West,,,+0,+0,50,180,0\n";
    for (const Case c : {
             Case{"1  <1000;x;0;0>\n", "", 0, "x"},
             Case{"1  <99999;0;0;0>\n", "", 0, "99999"},
             Case{"1  <1000,5;0;0;0>\n", "", 0, "map kind 1000"},
             Case{"", "1  1,Isle,/l\n*1,West,,,+0,+0,50\n", 0, "fields"},
             Case{"", "1  1,Isle,/l\n*3,West,,,+0,+0,50,180,0\n", 0, "label number 3"},
             Case{"1  <1000;0;0;0> /p1,5,64,0,0,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\n", "", 99,
                  "Overflow (picture colour)"},
             Case{"1  <1000;0;0;0>\nG23,\n*bad point\n", "", 0, ""},
         }) {
        SCOPED_TRACE(std::string(c.map) + c.list);
        installation.writeText(
            "vec/BAD.VEC",
            *c.map ? std::string(c.map) + (std::string(c.map).find('*') == std::string::npos ? island : "") : good);
        installation.writeText(installation.languageFile("BAD.LST"), *c.list ? c.list : list);
        test::Player& player = startOn("0,0,b10,0,16,0,10,3,BAD.VEC,,BAD.LST,0,-1," + std::to_string(c.palette), 1);
        ASSERT_TRUE(endsOnFault(player, c.fault));
        // The log's line is comma-separated: what the message quotes of the faulty file holds no comma of its own.
        const std::vector<std::string> log = installation.errorLog();
        ASSERT_THAT(log, testing::Not(IsEmpty()));
        EXPECT_LE(std::ranges::count(log.back(), ','), 4) << log.back();
        installation.remove("ii/errwin.dat");
        installation.remove("ii/R.DAT");
    }
}

TEST_F(Locating, APlacePictureComesWithItsLineOfTheList) {
    // Two pictures, of which the alternative takes the second; the list has a line for each picture.
    installation.writeText("vec/SIGNS.VEC", "2  /\nK4,\n*small\nK8,\n*large\n");
    installation.writeText(
        installation.languageFile("SIGNS.LST"),
        "2  2,Uplands,Lowlands,/l\n*1,North Cape,,,+0,+0,50,90,-1\n*2,South Bay,,,+0,+0,50,270,-1\n");
    test::Player& player = startOn("0,0,b11,0,16,0,10,3,ISLE.VEC,SIGNS.VEC,SIGNS.LST,1,1,0", 1);
    ASSERT_TRUE(player.waitFor("South Bay")) << player.screenText();
    EXPECT_TRUE(player.shows("Lowlands")) << player.screenText();
    // The large circle about (57, 33), eight pixels round, in the first colour of the pictures.
    EXPECT_EQ(player.pixel({65, 33}), player.pixel({49, 33}));
    EXPECT_NE(player.pixel({65, 33}), player.pixel({57, 33}));
    player.click({320, 306});
    player.press(space);
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    EXPECT_THAT(lists().items, ElementsAre(1));
    EXPECT_THAT(lists().values, ElementsAre(0));
}

TEST_F(Locating, ATaskOverMidnightTakesItsTrueTime) {
    test::Player& player =
        startOn("0,0,b10,0,16,0,10,3,ISLE.VEC,,ISLE.LST,0,-1,0", 1, {.startTime = "2026-03-09 23:59:58"});
    ASSERT_TRUE(player.waitFor("Where is it?")) << player.screenText();
    answerAfter(player, 5, {320, 206});
    player.press(space);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    EXPECT_DOUBLE_EQ(general().meanTime, 5);
    EXPECT_THAT(lists().times, ElementsAre(5));
}

TEST_F(Locating, ARunOfNoTasksStillLeavesItsResult) {
    test::Player& player = startOn("0,0,b10,0,16,0,10,3,ISLE.VEC,,ISLE.LST,0,-1,0", 0);
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();
    const formats::GeneralResultRecord result = general();
    EXPECT_EQ(result.score, formats::notMeasured);
    EXPECT_EQ(result.taskNo, 1);
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

TEST_F(Locating, TheDemonstrationWalksRoundThePlacesAndLeavesItsRecord) {
    installation.settings().outputFlags.set(formats::Output::SwRecords);
    test::Player& player = startOn("b100000000000000,b1000000010,0,0,16,0,10,3,ISLE.VEC,,ISLE.LST,0,-1,0", 3);
    ASSERT_TRUE(player.waitFor("North Cape")) << player.screenText();
    // Forward and back by the captions' first letters, round the ends.
    player.press('B');
    EXPECT_TRUE(player.waitFor("East Point"));
    player.press('F');
    EXPECT_TRUE(player.waitFor("North Cape"));
    player.press('F');
    EXPECT_TRUE(player.waitFor("South Bay"));
    player.wait(5);
    player.press('E');
    ASSERT_TRUE(player.waitForEnd(5)) << player.screenText();

    const test::RunResult result = installation.result();
    EXPECT_TRUE(result.demoOnly);
    ASSERT_EQ(result.events.size(), 1u);
    EXPECT_EQ(result.events[0].code(), "3");
    EXPECT_EQ(result.events[0].text(), "-");
    // The seconds of the run: the five waited and the moments the keys took.
    EXPECT_EQ(result.events[0].number(), static_cast<int>(std::lround(player.elapsed())));
    EXPECT_THAT(installation.errorLog(), IsEmpty());
}

}  // namespace
}  // namespace atlas
