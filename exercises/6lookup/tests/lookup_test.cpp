#include <gmock/gmock.h>

#include "base/text.h"
#include "exercises/6lookup/directory.h"
#include "exercises/6lookup/evaluation.h"
#include "platform/controls.h"
#include "testing/exercise_test.h"

namespace lookup {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Five entries; the second pair of blanks of the third stays inside its number.
constexpr std::string_view directoryFile =
    "/p=@ws\\look\\@row.wav,test\n"
    "Able, Ann  11 11\n"
    "Brown, Bob  22 22\n"
    "Cole, Cid  33  33\n"
    "Dale, Dan  44 44\n"
    "Eden, Eve  55 55\n"
    "***\n"
    "Ignored, Ian  66 66\n";
const std::vector<std::string> names{"Able, Ann", "Brown, Bob", "Cole, Cid", "Dale, Dan", "Eden, Eve"};

std::string exerciseFile(std::string_view alternative) {
    return "Directory enquiries\n**\n\"-\",\"-\",\"Directory\",\"Wanted:\",\"The exercise lasts / seconds.\",\"Hear "
           "again\"\n\"16,0,1,2,4,5,6,7,56,57,58,59,60,61,62,63\"\n**\nFind the names.\n*\n" +
           std::string(alternative) + "\n***\n";
}

class Lookup : public test::ExerciseTest {
protected:
    Lookup() {
        installation.settings().runModeFlags = {};
        installation.writeText(installation.languageFile("LOOKT.LST"), directoryFile);
        const std::string sound = installation.readBytes("wav/all/warn.wav");
        for (int row = 1; row <= 5; ++row) installation.writeBytes(base::format("wav/look/%03d.wav", row), sound);
    }

    test::Player& start(std::string_view alternative, int tasks, int option = 0, bool pastInstruction = true) {
        installation.writeText(installation.languageFile("LOOKT"), exerciseFile(alternative));
        test::Player& player = launch({.file = "LOOKT", .tasks = tasks, .option = option, .exercise = 59});
        if (pastInstruction && option == 0 && !player.messageBox()) player.press(space);
        return player;
    }

    const platform::ListBox& listBox() const {
        for (const platform::Control* control : player_->controls()) {
            if (const auto* list = dynamic_cast<const platform::ListBox*>(control)) return *list;
        }
        throw std::runtime_error("no list: " + player_->screenText());
    }

    /// The row of the name that the screen asks for.
    int requested() const {
        for (size_t row = 0; row < names.size(); ++row) {
            if (player_->shows(names[row] + "?")) return static_cast<int>(row);
        }
        ADD_FAILURE() << "no request: " << player_->screenText();
        return 0;
    }

    void select(int row) { player_->click(listBox().rowBounds(row).centre()); }

    /// Waits until the task shown at `shownAt` has run so long.
    void waitUntil(double shownAt, double seconds) { player_->wait(shownAt + seconds - player_->elapsed()); }
};

TEST_F(Lookup, AWrittenRunIsEvaluatedByIntervalsAndHalves) {
    // 16 tasks give 80 seconds, in intervals of 10 + 5 seconds; pauses of 0 seconds last a millisecond.
    test::Player& player = start(R"(0,5,10,0,"LOOKT.LST",0,0)", 16, 0, false);
    EXPECT_TRUE(player.shows("The exercise lasts 80 seconds.")) << player.screenText();
    player.press(space);
    EXPECT_THAT(listBox().items(), ElementsAre(" Able, Ann\t11 11", " Brown, Bob\t22 22", " Cole, Cid\t33  33",
                                               " Dale, Dan\t44 44", " Eden, Eve\t55 55"));
    double shownAt = player.elapsed() + 0.001;
    player.wait(0.01);
    const auto next = [&](double end) {
        shownAt = end + 0.001;
        player.wait(0.01);
    };
    // A double click on the right name after 4 seconds.
    waitUntil(shownAt, 4);
    player.doubleClick(listBox().rowBounds(requested()).centre());
    next(player.elapsed());
    // A wrong name, by Enter, after 6.
    select((requested() + 1) % 5);
    waitUntil(shownAt, 6);
    player.press(enter);
    next(player.elapsed());
    // The time runs out after 10.
    player.wait(10);
    next(shownAt + 10);
    // The right name by OK after 5, then after 2.
    for (const double seconds : {5.0, 2.0}) {
        select(requested());
        waitUntil(shownAt, seconds);
        player.click("OK");
        next(player.elapsed());
    }
    // Right after 9 seconds each, until the run is over: the sixth task ends at 36 seconds, in the first half.
    while (!player.ended()) {
        select(requested());
        waitUntil(shownAt, 9);
        player.press(enter);
        next(player.elapsed());
    }
    ASSERT_TRUE(player.waitForEnd());

    // 11 tasks: 9 right in 81 seconds, two wrong that cost 5 seconds each.
    const formats::GeneralResultRecord g = general();
    constexpr double tolerance = 0.02;
    EXPECT_NEAR(g.meanTime, 81.0 / 11, tolerance);
    EXPECT_NEAR(g.timePerRight, 91.0 / 11, tolerance);
    EXPECT_NEAR(g.score, 91.0 / 11, tolerance);
    EXPECT_EQ(g.rightCount, 9);
    EXPECT_EQ(g.wrongCount, 2);
    // The first half: six tasks in 36 seconds, two of them wrong.
    EXPECT_EQ(g.firstHalfWrongCount, 2);
    EXPECT_EQ(g.count1, 6);
    EXPECT_EQ(g.count2, 5);
    EXPECT_NEAR(g.firstHalfTime, 6, tolerance);
    EXPECT_NEAR(g.firstHalfScore, 46.0 / 6, tolerance);
    EXPECT_NEAR(g.secondHalfTime, 9, tolerance);
    EXPECT_NEAR(g.secondHalfScore, 9, tolerance);
    EXPECT_EQ(g.taskNo, 12);
    EXPECT_EQ(g.listFlags.word(), 1);
    EXPECT_EQ(g.resultState.word(), 1807);
    EXPECT_EQ(g.stateWord1.word(), 128);
    EXPECT_EQ(g.feedbackWord & 1536, 1536);
    EXPECT_EQ(g.definitionRecord, 13);
    EXPECT_EQ(g.real4, 80);
    EXPECT_EQ(g.helpCount, -999);
    EXPECT_EQ(g.count3, -99999);
    // Intervals end at 16, 32, 48, 64 and 80 seconds; a task still shown counts for the next one.
    EXPECT_EQ(installation.result().tasks.value().tasksDone, 5);
    EXPECT_THAT(lists().values, ElementsAre(50, 67, 100, 100, 100));
    // "g" stands on four lines.
    const std::vector<std::string> lines = resultLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_TRUE(lines[0].starts_with("\"g\","));
    EXPECT_TRUE(lines[4].starts_with("\"e\",")) << lines[4];
}

TEST_F(Lookup, AFirstHalfInWhichNoTaskEndedIsNotMeasured) {
    // Each task runs out after 60 seconds, the first after half of the 80.
    test::Player& player = start(R"(0,5,60,0,"LOOKT.LST",0,0)", 16);
    // A letter jumps to the names that begin with it.
    player.type("d");
    EXPECT_EQ(listBox().selected(), 3);
    player.wait(121);
    ASSERT_TRUE(player.waitForEnd());
    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(g.wrongCount, 2);
    EXPECT_EQ(g.firstHalfScore, -999);
    EXPECT_EQ(g.firstHalfWrongCount, -999);
    EXPECT_EQ(g.count1, -99999);
    EXPECT_EQ(g.firstHalfTime, -99999);
    EXPECT_EQ(g.count2, 2);
    EXPECT_NEAR(g.secondHalfTime, 60, 0.01);
    EXPECT_NEAR(g.secondHalfScore, (120 + 2 * 5) / 2.0, 0.01);
}

TEST_F(Lookup, SpokenRequestsPlayTheEntrysRecordingAgainOnF1) {
    test::Player& player = start(R"(b11,5,10,0,"LOOKT.LST",0,0)", 1);
    player.wait(0.01);
    player.takeSounds();
    int answered = 0;
    while (!player.ended()) {
        player.press(112);
        const std::vector<std::string> sounds = player.takeSounds();
        ASSERT_EQ(sounds.size(), 1u) << player.screenText();
        EXPECT_FALSE(player.shows("?")) << "nothing is written";
        // "003.wav" is the third entry.
        const int row = std::stoi(sounds[0]) - 1;
        player.wait(2);
        player.doubleClick(listBox().rowBounds(row).centre());
        ++answered;
        player.wait(0.01);
        player.takeSounds();
    }
    ASSERT_TRUE(player.waitForEnd());
    EXPECT_EQ(general().rightCount, answered);
    EXPECT_EQ(general().wrongCount, 0);
    EXPECT_EQ(general().modeWord, 3);
}

TEST_F(Lookup, APracticeEndsAfterSevenTasksAndACancelInItCountsNothing) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    test::Player& player = start(R"(0,5,10,0,"LOOKT.LST",0,0)", 16, 2);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("?")) << player.screenText();
    EXPECT_TRUE(player.shows("Practice"));
    for (int task = 0; task < 7; ++task) {
        ASSERT_TRUE(player.shows("?")) << task;
        player.doubleClick(listBox().rowBounds(requested()).centre());
        player.wait(0.01);
    }
    EXPECT_TRUE(player.shows("The practice is over.")) << player.screenText();
    player.press(space);
    player.wait(20);
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd());
    // One interval has ended in the real run: its task timed out.
    const formats::CancelRecord cancel = installation.result().cancel.value();
    EXPECT_EQ(cancel.tasksDone, 1);
    EXPECT_THAT(cancel.lists.values, ElementsAre(0));
    EXPECT_EQ(cancel.stateWord1.word(), 128 + 16);
    EXPECT_EQ(cancel.stateWord2.word(), 16);

    start(R"(0,5,10,0,"LOOKT.LST",0,0)", 16, 2);
    player_->press('Y');
    ASSERT_TRUE(player_->waitFor("?"));
    player_->wait(30);
    player_->press('X', {.alt = true});
    ASSERT_TRUE(player_->waitForEnd());
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 0);
    EXPECT_TRUE(installation.result().cancel.value().lists.values.empty());
}

TEST_F(Lookup, BadDataEndsTheRunWithACancelRecord) {
    const struct {
        std::string_view alternative;
        std::string_view message;
    } cases[] = {
        {R"(0,5,61,61,"LOOKT.LST",0,0)", "Lookup edatei ta zu groß (max. 60)"},
        {R"(0,5,60,61,"LOOKT.LST",0,0)", "Lookup edatei tp zu groß (max. 60)"},
        {R"(0,5,10,1,"BAD.LST",0,0)", "Fehler Liste\nBrown Bob 22\nzwischen Text und Nummer"},
        {R"(1,5,10,1,"ROW.LST",0,0)", "none.wav"},
    };
    installation.writeText(installation.languageFile("BAD.LST"), "header\nAble, Ann  1\nBrown Bob 22\n");
    installation.writeText(installation.languageFile("ROW.LST"), "/p=@ws\\none.wav\nAble, Ann  1\n");
    for (const auto& each : cases) {
        test::Player& player = start(each.alternative, 16);
        if (!player.messageBox()) player.press(space);
        player.wait(2);
        ASSERT_TRUE(player.messageBox()) << each.message << ": " << player.screenText();
        EXPECT_THAT(*player.messageBox(), HasSubstr(each.message));
        player.press(enter);
        ASSERT_TRUE(player.waitForEnd());
        EXPECT_TRUE(installation.result().cancel) << each.message;
    }
}

TEST(LookupRules, TheRunLastsFiveSecondsATaskInAtMostTenIntervals) {
    EXPECT_EQ(runLength(10, 10, 3).runSeconds, 80);
    EXPECT_EQ(runLength(17, 10, 3).runSeconds, 85);
    const RunLength long_ = runLength(60, 10, 3);
    EXPECT_EQ(long_.runSeconds, 300);
    EXPECT_EQ(long_.intervalSeconds, 30);
    EXPECT_EQ(runLength(16, 2, 8).intervalSeconds, 13);
    EXPECT_EQ(atLeastOne(0), 1);
    EXPECT_EQ(atLeastOne(-99999), 1);
}

TEST(LookupRules, EntriesSplitAtTheirFirstTwoBlanksAndRecordingsAreNumberedByRow) {
    const Directory directory = readDirectory({"Names /p= @ws\\d\\x@row.wav , more", "Smith, Jo  12  34", "Lee  5"});
    EXPECT_EQ(directory.entries[0].name(), "Smith, Jo");
    EXPECT_EQ(directory.entries[0].shown(false), " Smith, Jo\t12  34");
    EXPECT_EQ(directory.entries[1].shown(true), "Lee\t5");
    const Recording recording = directory.recording(1);
    EXPECT_EQ(recording.folder, "@ws\\d\\");
    EXPECT_EQ(recording.file, "x002.wav");
    EXPECT_FALSE(recording.rowMissing);
    Directory same = directory;
    same.header = "/p=all.wav";
    EXPECT_EQ(same.recording(999).file, "all.wav");
    EXPECT_TRUE(same.recording(0).rowMissing);
    same.header = "/p=@row.wav";
    EXPECT_EQ(same.recording(999).file, "1000.wav");
    EXPECT_FALSE(entryFault(directory));
    EXPECT_TRUE(entryFault(readDirectory({"h", "Lee 5"})));
    // Half as likely at both ends: 0 to 0.25 of the way gives the first of three entries, 0.75 on the last.
    int counts[3] = {};
    base::Random random(3);
    for (int i = 0; i < 4000; ++i) ++counts[readDirectory({"h", "a  1", "b  2", "c  3"}).draw(random)];
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[1], 2000, 120);
    EXPECT_NEAR(counts[2], 1000, 120);
}

TEST(LookupRules, AnIntervalWithoutAnEndedTaskRecordsNothing) {
    Evaluation run({.runSeconds = 80, .intervalSeconds = 15}, 0);
    run.beginTask();
    EXPECT_FALSE(run.checkInterval(15, true)) << "not yet over";
    EXPECT_FALSE(run.checkInterval(16, true)) << "the task is still shown";
    run.endTask(true, 20, 20);
    run.beginTask();
    run.endTask(false, 3, 24);
    EXPECT_EQ(run.checkInterval(32, false), 50);
    EXPECT_EQ(run.firstHalf()->tasks, 2);
    run.beginTask();
    run.endTask(true, 1, 41);
    EXPECT_EQ(run.firstHalf()->tasks, 2) << "after half time";
}

}  // namespace
}  // namespace lookup
