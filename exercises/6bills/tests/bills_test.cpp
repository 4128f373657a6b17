#include <gmock/gmock.h>

#include "base/error.h"
#include "base/file.h"
#include "base/random.h"
#include "exercises/6bills/notes.h"
#include "exercises/6bills/parameters.h"
#include "runtime/run/require.h"
#include "testing/exercise_test.h"

namespace bills {
namespace {

using formats::Feedback;
using testing::ElementsAre;
using testing::HasSubstr;

/// One kind of note, a small square of a colour of its own, so that the notes of a task can be counted.
constexpr platform::Colour noteColour{10, 200, 30};

/// 33 unused texts, the four of this program, two colour lines.
std::string exerciseFile(std::string_view alternative) {
    std::string text = "Paper money\n**\n";
    for (int i = 0; i < 33; ++i) text += "\"-\"\n";
    text += "\"Total:\",\"The total is/\",\"Less than\",\"More than\"\n";
    text += "\"@RGB0,255,255,255,1,0,0,0\"\n\"@RGB0,250,250,240,1,0,0,80\"\n**\n";
    text += "Add up the notes.\n*\n" + std::string(alternative) + "\n***\n";
    return text;
}

class Bills : public test::ExerciseTest {
protected:
    Bills() {
        installation.settings().runModeFlags = {};
        installation.settings().feedbackFlags = {Feedback::SuccessSound, Feedback::WarningSound, Feedback::Praise,
                                                 Feedback::ErrorText, Feedback::Solution};
        installation.writeText("ii/GXX", "EU,USA,\nTT,\nEU,\nUSA,\n");
        // Notes of 10 T, 16 design pixels square, 20 apart.
        installation.writeText(installation.languageFile("PAPTT.LST"),
                               "Test\n\"T\",20,30,20,0,5\npicture,value\nbills/t10.bmp,10\n");
        // The installation shares the built content: the picture goes through its own writer.
        const std::string file = testing::TempDir() + "bills_t10.bmp";
        EXPECT_TRUE(platform::Canvas(16, 16, noteColour).save(file));
        installation.writeBytes("bmp/bills/t10.bmp", base::readFile(file));
    }

    test::Player& start(std::string_view alternative, int tasks, int option = 0) {
        installation.writeText(installation.languageFile("BILLT"), exerciseFile(alternative));
        test::Player& player = launch({.file = "BILLT", .tasks = tasks, .option = option, .exercise = 58});
        if (option == 0 && !player.messageBox()) player.press(space);
        return player;
    }

    /// The notes on the screen: separate squares of the note colour.
    int notesShown() const {
        const platform::Canvas screen = player_->screen();
        int count = 0;
        for (int y = 0; y < screen.height(); ++y) {
            bool inside = false;
            for (int x = 0; x < screen.width(); ++x) {
                const bool note = *screen.pixel(platform::PointF(x, y)) == noteColour;
                const bool above = y > 0 && *screen.pixel(platform::PointF(x, y - 1)) == noteColour;
                // The top left corner of a square.
                if (note && !inside && !above) ++count;
                inside = note;
            }
        }
        return count;
    }

    void typeTotal(std::string_view typed) {
        player_->type(typed);
        player_->press(enter);
    }
};

TEST_F(Bills, ATypedRunIsScoredInHalvesFromItsTotalsAndTimes) {
    test::Player& player = start(R"(0,5,3,3,1,8,"PAPX.LST",0,0)", 4);
    // Three notes of 10 in every task; the first comes, then at least a second, then the others a second apart.
    ASSERT_FALSE(player.shows("Total:"));
    ASSERT_TRUE(player.waitFor("Total:")) << player.messageBox().value_or(player.screenText());
    EXPECT_EQ(notesShown(), 3);
    EXPECT_NEAR(player.elapsed(), 2, 0.2);

    player.wait(4);
    typeTotal("30");
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(space);

    ASSERT_TRUE(player.waitFor("Total:"));
    player.wait(6);
    player.takeSounds();
    // Letters and signs are refused with the warning; leading zeros are allowed.
    player.type("x-");
    EXPECT_THAT(player.takeSounds(), ElementsAre("warn.wav", "warn.wav"));
    typeTotal("0035");
    EXPECT_TRUE(player.shows("The total is 30!")) << player.screenText();
    player.press(space);

    ASSERT_TRUE(player.waitFor("Total:"));
    player.wait(3);
    typeTotal("030");
    player.press(space);

    ASSERT_TRUE(player.waitFor("Total:"));
    player.wait(12);
    typeTotal("");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());

    // Halves of two tasks: 50 + 20 - Int(10 / 5) = 68, and 50 + 20 - Int(15 / 5) = 67.
    const formats::GeneralResultRecord g = general();
    EXPECT_DOUBLE_EQ(g.firstHalfScore, 68);
    EXPECT_DOUBLE_EQ(g.secondHalfScore, 67);
    EXPECT_DOUBLE_EQ(g.score, 135);
    EXPECT_DOUBLE_EQ(g.meanTime, 25.0 / 4);
    EXPECT_DOUBLE_EQ(g.timePerRight, 25.0 / 2);
    EXPECT_EQ(g.rightCount, 2);
    EXPECT_EQ(g.wrongCount, 2);
    EXPECT_EQ(g.firstHalfWrongCount, 1);
    EXPECT_EQ(g.helpCount, -999);
    EXPECT_EQ(g.count1, 3) << "the most notes";
    EXPECT_EQ(g.count2, 30) << "the largest total";
    EXPECT_EQ(g.count3, -99999);
    EXPECT_DOUBLE_EQ(g.firstHalfTime, 5);
    EXPECT_DOUBLE_EQ(g.secondHalfTime, 7.5);
    EXPECT_DOUBLE_EQ(g.real3, 5 + 30) << "how far the wrong totals were off";
    EXPECT_EQ(g.taskNo, 5);
    EXPECT_EQ(g.listFlags.word(), 3);
    EXPECT_EQ(g.variantLetter, "T");
    EXPECT_EQ(g.resultState.word(), 1583);
    EXPECT_EQ(g.stateWord1.word(), 32 + 128);
    EXPECT_EQ(g.stateWord2.word(), 0);
    EXPECT_EQ(g.feedbackWord, 31);
    EXPECT_EQ(g.modeWord, 0);
    EXPECT_EQ(g.level, -999);
    EXPECT_THAT(lists().values, ElementsAre(1, 0, 1, 0));
    EXPECT_THAT(lists().times, ElementsAre(4, 6, 3, 12));
    EXPECT_EQ(installation.result().tasks.value().tasksDone, 4);
}

TEST_F(Bills, KeysWhileTheNotesComeCountForNothingAndTheCancelKeyCancels) {
    test::Player& player = start(R"(0,5,3,3,1,8,"PAPX.LST",0,0)", 2);
    player.wait(0.5);
    ASSERT_EQ(notesShown(), 1);
    typeTotal("30");
    player.wait(0.1);
    EXPECT_FALSE(player.shows("Right!"));
    ASSERT_TRUE(player.waitFor("Total:"));
    EXPECT_EQ(notesShown(), 3);
    EXPECT_FALSE(player.shows("Right!")) << "the answer is awaited only now";
    typeTotal("30");
    EXPECT_TRUE(player.shows("Right!")) << player.screenText();
    player.press(space);

    player.wait(0.5);
    ASSERT_EQ(notesShown(), 1);
    player.press('X', {.alt = true});
    EXPECT_TRUE(player.waitForEnd(0.1));
    EXPECT_TRUE(installation.result().cancel);
}

TEST_F(Bills, OneTaskIsAllSecondHalf) {
    installation.writeText(installation.languageFile("PAP_TT.LST"),
                           "Test\n\"T\",20,30,20,0,5\npicture,value\nbills/t10.bmp,10\n");
    test::Player& player = start(R"(0,10,2,2,1,8,"PAP_TT.LST",0,0)", 1);
    ASSERT_TRUE(player.waitFor("Total:"));
    player.wait(25);
    typeTotal("20");
    player.press(space);
    ASSERT_TRUE(player.waitForEnd());
    // 50 + 20 - Int(25 / 10); the run adds the 50 of the first half, which never came.
    EXPECT_DOUBLE_EQ(general().secondHalfScore, 68);
    EXPECT_DOUBLE_EQ(general().score, 118);
    EXPECT_EQ(general().firstHalfScore, -999);
    EXPECT_EQ(general().firstHalfWrongCount, -999);
    EXPECT_DOUBLE_EQ(general().secondHalfTime, 25);
    EXPECT_EQ(general().variantLetter, "T") << "the code in the list's name";
}

TEST_F(Bills, AdaptiveChoicesFollowTheLevel) {
    installation.settings().runModeFlags.set(formats::RunMode::Adaptive);
    test::Player& player = start(R"(b100000000000,5,1,9,1,5,"PAPX.LST",0,0)", 5);
    // The amount on the buttons and the notes' total: the right button, or the first wrong one.
    const auto answer = [&](bool right, double seconds, int mostNotes) {
        ASSERT_TRUE(player.waitFor("Less than")) << player.screenText();
        const int total = 10 * notesShown();
        EXPECT_LE(total, 10 * mostNotes);
        const std::optional<test::ScreenText> middle = player.find("Less than");
        ASSERT_TRUE(middle);
        const int shown = std::stoi(middle->text.substr(std::string("Less than ").size()));
        EXPECT_TRUE(shown == total || shown == total - 10 || shown == total + 10) << shown << " for " << total;
        const std::string rightButton = shown > total   ? "Less than " + std::to_string(shown)
                                        : shown < total ? "More than " + std::to_string(shown)
                                                        : std::to_string(shown);
        const std::string wrongButton = shown > total ? std::to_string(shown) : "Less than " + std::to_string(shown);
        player.wait(seconds);
        player.click(right ? rightButton : wrongButton);
        player.press(space);
    };
    answer(true, 2, 9);   // level 3; two right answers are needed
    answer(true, 2, 3);   // fast enough: level 4
    answer(false, 3, 4);  // one wrong answer after a rise: level 3
    answer(false, 3, 3);  // and a second: level 2
    answer(true, 6, 2);
    ASSERT_TRUE(player.waitForEnd());

    const formats::GeneralResultRecord g = general();
    EXPECT_EQ(installation.result().tasks.value().lists.levelText, "33432");
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.count1, 2) << "the most notes at level 2: 2 x 9 / 9";
    // 50 + 40 - Int(4 / 5), then 50 + 20 - Int(12 / 5).
    EXPECT_DOUBLE_EQ(g.score, 90 + 68);
    EXPECT_EQ(g.real3, -99999) << "nothing typed";
    EXPECT_EQ(g.listFlags.word(), 19);
    EXPECT_EQ(g.stateWord1.word(), 32 + 128 + 8);
    EXPECT_EQ(g.stateWord2.word(), 8);
    EXPECT_EQ(g.modeWord, 2048);
    EXPECT_THAT(lists().values, ElementsAre(1, 1, 0, 0, 1));
}

TEST_F(Bills, APracticeComesFirstAndACancelInItCountsNoAnswers) {
    installation.settings().runModeFlags.set(formats::RunMode::OfferPractice);
    test::Player& player = start(R"(0,5,1,1,1,8,"PAPX.LST",0,0)", 3, 1);
    player.press('Y');
    ASSERT_TRUE(player.waitFor("Total:"));
    typeTotal("10");
    player.press(space);
    ASSERT_TRUE(player.waitFor("The practice is over.")) << player.screenText();
    player.press(space);
    ASSERT_TRUE(player.waitFor("Total:"));
    typeTotal("10");
    player.press(space);
    ASSERT_TRUE(player.waitFor("Total:"));
    player.press('X', {.alt = true});
    ASSERT_TRUE(player.waitForEnd());
    const formats::CancelRecord cancel = installation.result().cancel.value();
    EXPECT_EQ(cancel.tasksDone, 1);
    EXPECT_EQ(cancel.stateWord1.word(), 32 + 128 + 16);
    EXPECT_EQ(cancel.stateWord2.word(), 16);
    EXPECT_THAT(cancel.lists.values, ElementsAre(1));

    start(R"(0,5,1,1,1,8,"PAPX.LST",0,0)", 3, 1);
    player_->press('Y');
    ASSERT_TRUE(player_->waitFor("Total:"));
    typeTotal("10");
    player_->press('X', {.alt = true});
    ASSERT_TRUE(player_->waitForEnd());
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 0);

    // The cancel key also works while the notes appear.
    start(R"(0,5,3,3,1,8,"PAPX.LST",0,0)", 3);
    player_->wait(0.5);
    ASSERT_FALSE(player_->shows("Total:"));
    player_->press('X', {.alt = true});
    ASSERT_TRUE(player_->waitForEnd());
    EXPECT_EQ(installation.result().cancel.value().tasksDone, 0);
}

TEST_F(Bills, BadDataEndsTheRunWithACancelRecord) {
    const struct {
        std::string_view list;
        std::string_view alternative;
        std::string_view message;
    } cases[] = {
        {"Test\n\"T\",20,30,20,0,5\npicture,value\nbills/none.bmp,10\n", R"(0,5,1,1,1,8,"PAPX.LST",0,0)", "none.bmp"},
        {"Test\n\"T\",20,30,20,0,5\npicture,value\n", R"(0,5,1,1,1,8,"PAPX.LST",0,0)", "no entry"},
        {"", R"(0,5,1,1,1,8,"PAPY.LST",0,0)", " 111\nApplication-defined or object-defined error\nDatei: ii\\GXX"},
        {"", R"(0,5,3,2,1,8,"PAPX.LST",0,0)", "the most notes"},
    };
    for (const auto& each : cases) {
        if (!each.list.empty()) installation.writeText(installation.languageFile("PAPTT.LST"), each.list);
        test::Player& player = start(each.alternative, 2);
        ASSERT_TRUE(player.messageBox()) << each.message << ": " << player.screenText();
        EXPECT_THAT(*player.messageBox(), HasSubstr(each.message));
        player.press(enter);
        ASSERT_TRUE(player.waitForEnd());
        EXPECT_TRUE(installation.result().cancel) << each.message;
    }
}

TEST(BillsCodes, TheListNameTakesTheClientsCode) {
    base::Random random(7);
    const std::vector<std::string> codes{"EU", "CH", "US"};
    std::string list = "papx.lst";
    EXPECT_EQ(chooseCode(list, codes, random), "EU");
    EXPECT_EQ(list, "PAPEU.LST");
    for (int i = 0; i < 20; ++i) {
        list = "PAPY.LST";
        const std::string code = chooseCode(list, codes, random);
        EXPECT_TRUE(code == "CH" || code == "US") << code;
        EXPECT_EQ(list, "PAP" + code + ".LST");
    }
    list = "MONEY_CH.LST";
    EXPECT_EQ(chooseCode(list, codes, random), "CH");
    EXPECT_EQ(list, "MONEY_CH.LST");
    list = "CASH.LST";
    EXPECT_EQ(chooseCode(list, codes, random), "q");
    list = "PAPY.LST";
    EXPECT_THROW(chooseCode(list, {"EU"}, random), base::Error);
    EXPECT_EQ(variantLetterOf("N"), "n");
    EXPECT_EQ(variantLetterOf("EU"), "E");
}

}  // namespace
}  // namespace bills

namespace bills {
namespace {

TEST(BillsLevel, TheLowestLevelSlowsThePaceAndStillShowsNotes) {
    Parameters parameters{.minNotes = 2, .maxNotes = 3, .noteInterval = 1, .levelUpTime = 5, .adaptive = true};
    parameters.money.notes = {{"a.bmp", 1}, {"b.bmp", 2}};
    base::Random random(5);
    Notes notes(parameters, random);
    notes.startRun();
    EXPECT_DOUBLE_EQ(notes.interval(), 4.0 / 3);
    for (int answer = 0; answer < 4; ++answer) notes.noteAnswer(false, 1);
    EXPECT_EQ(notes.level(), 1);
    EXPECT_EQ(notes.maxNotes(), 0) << "3 x 1 / 9";
    EXPECT_DOUBLE_EQ(notes.interval(), 4);
    for (int task = 0; task < 50; ++task) {
        const Task task_ = notes.nextTask();
        EXPECT_GE(task_.kinds.size(), 1u);
        EXPECT_TRUE(std::ranges::is_sorted(task_.kinds, std::greater<>())) << "values never rise within a task";
    }
}

}  // namespace
}  // namespace bills
